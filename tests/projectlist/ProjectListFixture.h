// A started program (the default project, the project list shown) with helpers
// that build a list of projects, order it and read it back by display row.
#pragma once

#include "app/BusyGuard.h"
#include "start/Startup.h"
#include "app/Values.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "projectlist/ProjectList.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/SummaryControls.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include "TestSupport.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tw::test {

class ProjectListTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Main();
        ASSERT_EQ(-1, services->endedWithCode) << "start-up stopped";
        services->messages.clear();
    }

    // Projects 1..count titled "P1".. and named the same, shown in file order.
    static void MakeProjects(int count)
    {
        while (g_SubprojectCount < count) AddSubproject();
        for (int16_t s = 1; s <= g_SubprojectCount; ++s) {
            g_ProjectSummaries[s].Title = FixedText("P" + std::to_string(s), kSummaryTitleWidth);
            g_Subprojects[s].Name = FixedText("P" + std::to_string(s), kSubprojectNameWidth);
            g_ListPosition[s] = s;
        }
        RebuildProjectOrderIndex();
        Select(1);
    }
    // Display rows: order[r - 1] is the project shown on row r.
    static void SetOrder(std::initializer_list<int16_t> order)
    {
        int16_t row = 0;
        for (int16_t s : order) g_ListPosition[s] = ++row;
        RebuildProjectOrderIndex();
    }
    static void Select(int16_t s)
    {
        g_CurrentSubproject = s;
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = 1;
        RefreshProjectList(kRefreshAll);
    }
    // Titles of the projects by display row, from the model.
    static std::vector<std::string> TitlesByRow()
    {
        std::vector<std::string> titles;
        for (int r = 1; r <= g_SubprojectCount; ++r) titles.push_back(Trim(g_ProjectSummaries[g_ListOrder[r]].Title));
        return titles;
    }
    // The titles the list grid shows, rows 1..count.
    static std::vector<std::string> GridTitles()
    {
        const GridState& grid = Form(kSummaryForm)[kProjectGrid].grid;
        std::vector<std::string> titles;
        for (int r = 1; r < grid.Rows(); ++r) titles.push_back(grid.Text(r, 1));
        return titles;
    }
    // Positions 1..count each once, the others their own number, and the order
    // their inverse.
    static ::testing::AssertionResult OrderIsConsistent()
    {
        std::vector<bool> seen(static_cast<size_t>(g_MaxProjects) + 2, false);
        for (int s = 1; s <= g_MaxProjects; ++s) {
            int p = g_ListPosition[s];
            bool inList = s <= g_SubprojectCount;
            if (inList && (p < 1 || p > g_SubprojectCount || seen[p]))
                return ::testing::AssertionFailure() << "project " << s << " at row " << p;
            if (!inList && p != s) return ::testing::AssertionFailure() << "unused slot " << s << " at row " << p;
            seen[p] = true;
            if (g_ListOrder[p] != s) return ::testing::AssertionFailure() << "row " << p << " shows " << g_ListOrder[p];
        }
        return ::testing::AssertionSuccess();
    }
    static void Type(const std::string& control, const std::string& text) { Form(kSummaryForm)[control].text = text; }
    static void KeyUp(const std::string& control, int key, int shift = 0)
    {
        ControlEvent e;
        e.kind = EventKind::KeyUp;
        e.keyCode = key;
        e.shift = shift;
        FireEvent(kSummaryForm, control, e);
    }
    static void KeyDown(const std::string& control, int key, int shift = 0)
    {
        ControlEvent e;
        e.kind = EventKind::KeyDown;
        e.keyCode = key;
        e.shift = shift;
        FireEvent(kSummaryForm, control, e);
    }
    static void Fire(const std::string& control, EventKind kind)
    {
        ControlEvent e;
        e.kind = kind;
        e.button = kLeftButton;
        FireEvent(kSummaryForm, control, e);
    }
    // Project s gets a second task: a detailed schedule.
    static void GiveDetailedSchedule(int16_t s)
    {
        int16_t selected = g_CurrentSubproject;
        g_CurrentSubproject = s;
        LoadSubproject(g_CurrentSubproject);
        ClearTaskRecords(2);
        g_TaskCount = 2;
        PutSchedule(2, GetTask(g_SubprojectFiles, 1).StartDate, 0, GetTask(g_SubprojectFiles, 1).EndDate, 5, 0, 6);
        StoreSubproject(g_CurrentSubproject);
        Select(selected);
    }
    // A task of the edited subproject with its dates, stored.
    static void PutSchedule(int16_t t, double start, int16_t startSlot, double end, int16_t endSlot, int16_t days,
                            int16_t slots)
    {
        TaskRecord task = GetTask(g_SubprojectFiles, t);
        task.StartDate = start;
        task.StartSlot = startSlot;
        task.EndDate = end;
        task.EndSlot = endSlot;
        task.DurationDays = days;
        task.DurationSlots = slots;
        PutTask(g_SubprojectFiles, t, task);
    }
};

}  // namespace tw::test
