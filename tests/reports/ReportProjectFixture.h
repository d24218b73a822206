// The report tests' project: both work sets open, the default calendar, and
// helpers that put tasks and their assignments straight into the project store.
#pragma once

#include "TestDataFolder.h"
#include "../calendar/CalendarTestSupport.h"
#include "app/Values.h"
#include "costs/AssignmentFields.h"
#include "reports/builders/ReportCatalogue.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tw::test {

// A task as a test wants it stored; PutStoredTask turns the three flags into -1 for true and 0 for
// false, and stores alap inverted as Asap (alap true gives 0). The defaults give a one-day task
// over slots 0 to 31.
struct StoredTask {
    std::string name;
    double start = 0;
    double end = 0;
    int durationDays = 1;
    int durationSlots = 0;
    int percent = 0;
    bool critical = false;
    bool important = false;
    bool late = false;
    bool alap = false;
    int startSlot = 0;
    int endSlot = 31;
    std::vector<std::string> resources{};
    std::vector<std::string> expenditures{};
};

// SetUp leaves subproject 1, named "Plant", current and empty, so each test builds its own tasks
// on a known start.
class ReportProjectTest : public CalendarTest {
protected:
    void SetUp() override
    {
        // The calendar setup runs first. A failed ASSERT in SetUp ends SetUp, so the test body
        // never runs on work files that did not open.
        CalendarTest::SetUp();
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        ASSERT_TRUE(OpenProjectWorkFiles());
        g_ProjectName = "Plant";
        g_SubprojectCount = 1;
        g_CurrentSubproject = 1;
        // Counts start at zero because PutStoredTask only raises TaskCount.
        g_Subprojects[1].TaskCount = g_Subprojects[1].RowCount = 0;
        g_TaskCount = 0;
        g_RowsInUse = 0;
    }

    // The expected text of a text report, as kept under the test data.
    static std::string Reference(const std::string& name)
    {
        return ReadBytes(tw::test::TestDataFolder() + "/reports/textreports/" + name);
    }

    // Projects 1..count named, shown in file order, each without tasks.
    static void MakeProjects(std::initializer_list<const char*> names)
    {
        // Numbering starts at 1: {"Site", "Roof"} fills projects 1 and 2, each with list position
        // and order equal to its number, and sets the count to 2. An empty list sets the count to
        // 0.
        int16_t s = 0;
        for (const char* name : names) {
            ++s;
            g_Subprojects[s].Name = FixedText(name, kSubprojectNameWidth);
            g_Subprojects[s].TaskCount = g_Subprojects[s].RowCount = 0;
            g_ProjectSummaries[s].Title = FixedText(name, kSummaryTitleWidth);
            g_ListPosition[s] = g_ListOrder[s] = s;
        }
        g_SubprojectCount = s;
    }

    // Task t of subproject s in the store, numbered t, in row 0 and column t - 1.
    static void PutStoredTask(int16_t s, int16_t t, const StoredTask& wanted)
    {
        TaskRecord task;
        task.Number = t;
        task.Name = FixedText(wanted.name, kTaskNameWidth);
        // Every task goes in row 0, one column per task number, so task 3 takes column 2.
        task.Col = static_cast<int16_t>(t - 1);
        task.StartDate = wanted.start;
        task.StartSlot = static_cast<int16_t>(wanted.startSlot);
        task.EndDate = wanted.end;
        task.EndSlot = static_cast<int16_t>(wanted.endSlot);
        task.DurationDays = static_cast<int16_t>(wanted.durationDays);
        task.DurationSlots = static_cast<int16_t>(wanted.durationSlots);
        task.Critical = wanted.critical ? -1 : 0;
        task.Important = wanted.important ? -1 : 0;
        task.Late = wanted.late ? -1 : 0;
        // The stored flag is the opposite of alap.
        task.Asap = wanted.alap ? 0 : -1;
        PutTask(g_StoreFiles, StoreRecord(s, t), task);
        TaskResourceRecord assignments;
        // Percent complete goes into the task's resource record, not into the task record.
        assignments.PercentComplete = static_cast<int16_t>(wanted.percent);
        PutTaskResources(g_StoreFiles, StoreRecord(s, t), assignments);
        // The resource and expenditure names are written through the same store record as the
        // task.
        AssignmentFields slots(g_StoreFiles.resources, StoreRecord(s, t));
        PutNames(slots, EntryKind::Resource, wanted.resources);
        PutNames(slots, EntryKind::Expenditure, wanted.expenditures);
        // TaskCount only grows, so tasks put out of order still leave the highest number. RowCount
        // is 1 because every task sits in row 0.
        if (t > g_Subprojects[s].TaskCount) g_Subprojects[s].TaskCount = t;
        g_Subprojects[s].RowCount = 1;
    }

    // The edited subproject loaded from the store.
    static void LoadCurrent() { LoadSubproject(g_CurrentSubproject); }

    static ReportSettings AllTasksSettings()
    {
        ReportSettings settings;
        // This reads g_CurrentSubproject when called, so choose the subproject first.
        settings.editedSubproject = g_CurrentSubproject;
        settings.storedTaskIds = nullptr;
        return settings;
    }

private:
    // Entries are numbered from 1, each with quantity 1. The count is set after the loop, so an
    // empty list sets it to 0.
    static void PutNames(AssignmentFields& slots, EntryKind kind, const std::vector<std::string>& names)
    {
        int k = 0;
        for (const std::string& name : names) {
            ResourceRecord entry;
            entry.Name = FixedText(name, kResourceNameWidth);
            entry.Quantity = 1;
            slots.SetEntry(kind, ++k, entry);
        }
        slots.SetCount(kind, k);
    }
};

}  // namespace tw::test
