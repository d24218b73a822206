// Every subproject of a project at the limits (100 subprojects of 200 tasks, five
// predecessors each) written as MPX, task-list CSV, CSV with Microsoft Project's
// columns and outline text, and read back: the same tasks, dates, slots, links
// and assignments as far as each format carries them.
#include "costs/ResourceList.h"
#include "exchange/CsvExport.h"
#include "exchange/CsvImport.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/MpxExport.h"
#include "exchange/MpxImport.h"
#include "exchange/OutlineText.h"
#include "schedule/Schedule.h"

#include <map>

namespace tw::test {
namespace {

// Each subproject holds 200 tasks laid out ten to a row, so each has 20 outline rows. Task t sits
// at row (t-1)/10 and column (t-1)%10.
constexpr int kSubprojects = 100;
constexpr int kTasks = 200;
constexpr int kPerRow = 10;
// Task t gets predecessors t-1, t-2, t-3, t-5 and t-8. The guard t > 8 in PutStoreTask keeps every
// one at 1 or more; for t=9 they are 8, 7, 6, 4 and 1.
constexpr int16_t kPredecessorOffsets[5] = {1, 2, 3, 5, 8};

class RoundTripTest : public ExchangeTest {
protected:
    // Fills the store directly for every subproject and records its counts. It then loads
    // subproject 1 into the working files and recalculates only that one, which must succeed.
    void BuildLargestProject()
    {
        const double start = DateSerial(2025, 3, 3);
        // Entries are 1-based. The resource names hold a comma, and their units run 41 to 45.
        for (int i = 1; i <= 5; ++i) g_Resources[static_cast<size_t>(i)] = Entry("Crew, " + std::to_string(i), 2, 40 + i);
        for (int j = 1; j <= 2; ++j) g_CommonExpenditures[static_cast<size_t>(j)] = Entry("Steel " + std::to_string(j), 0, 90);
        g_ResourceCount = 5;
        g_ExpenditureCount = 2;
        g_SubprojectCount = kSubprojects;
        for (int s = 1; s <= kSubprojects; ++s) {
            for (int t = 1; t <= kTasks; ++t) PutStoreTask(s, t, start);
            for (int r = 1; r <= kTasks / kPerRow; ++r) {
                OutlineRowRecord row;
                // r%4 keeps 1, 2 and 3 and maps multiples of 4 to 2, so levels cycle 1, 2, 3, 2.
                // For example, r=4 gives 2 and r=5 gives 1.
                row.Level = static_cast<int16_t>(r % 4 == 0 ? 2 : r % 4);
                row.Label = FixedText("Phase " + std::to_string(s) + "." + std::to_string(r), kRowLabelWidth);
                PutRow(g_StoreFiles, StoreRecord(s, r), row);
            }
            g_Subprojects[static_cast<size_t>(s)].Name = FixedText("Part " + std::to_string(s), kSubprojectNameWidth);
            g_Subprojects[static_cast<size_t>(s)].TaskCount = kTasks;
            g_Subprojects[static_cast<size_t>(s)].RowCount = kTasks / kPerRow;
        }
        g_CurrentSubproject = 1;
        LoadSubproject(g_CurrentSubproject);
        ASSERT_TRUE(RecalculateSchedule(g_CurrentTask));
    }

    static ResourceRecord Entry(const std::string& name, float quantity, int32_t units)
    {
        ResourceRecord entry;
        entry.Name = FixedText(name, kResourceNameWidth);
        entry.Quantity = quantity;
        entry.Cost.Units = units;
        return entry;
    }

    // Each field is a function of t, so every format sees varied dates, slots and durations. For
    // t=23: row 2, column 2, start date +2 days, slot 3, and a duration of 2 days and 161%32=1
    // slot. Every ninth name holds a comma and quotes for CsvName and MpxName to rewrite.
    static void PutStoreTask(int s, int t, double start)
    {
        TaskRecord task;
        task.Number = static_cast<int16_t>(t);
        task.Name = FixedText("Task " + std::to_string(s) + "-" + std::to_string(t) + (t % 9 == 0 ? ", \"cut\"" : ""),
                              kTaskNameWidth);
        task.Row = static_cast<int16_t>((t - 1) / kPerRow);
        task.Col = static_cast<int16_t>((t - 1) % kPerRow);
        task.StartDate = start + t % 3;
        task.StartSlot = static_cast<int16_t>(t % 5);
        task.DurationDays = static_cast<int16_t>(t % 4);
        task.DurationSlots = static_cast<int16_t>(t * 7 % 32);
        task.Asap = -1;
        PutTask(g_StoreFiles, StoreRecord(s, t), task);
        TaskLinksRecord links;
        for (size_t k = 0; k < 5 && t > 8; ++k) links.Slot[k + 1] = static_cast<int16_t>(t - kPredecessorOffsets[k]);
        // In every subproject after the first, each tenth task has slot 5 (t-8) overwritten with a
        // reference built from the previous subproject's store record. SameSubprojectLinks keeps
        // only values from 1 to g_TaskCount, which is what the formats are expected to carry.
        if (t % 10 == 0 && s > 1) links.Slot[5] = static_cast<int16_t>(200 + StoreRecord(s - 1, t));
        PutLinks(g_StoreFiles, StoreRecord(s, t), links);
        TaskResourceRecord assigned;
        // Every seventh task gets one crew and one expenditure; t=14 gets "Crew, 5" with units 45
        // and quantity 1.5. All other tasks store an empty assignment record.
        if (t % 7 == 0) {
            assigned.ResourceCount = 1;
            assigned.Resources[1] = Entry("Crew, " + std::to_string(t % 5 + 1), 2, 40 + t % 5 + 1);
            assigned.Quantity[1] = assigned.EffectiveLoad[1] = 1.5f;
            assigned.ExpenditureCount = 1;
            assigned.Expenditures[1] = Entry("Steel 2", 3, 90);
        }
        PutTaskResources(g_StoreFiles, StoreRecord(s, t), assigned);
    }

    // What every format carries of a task: its name and its place in time.
    static std::string Timing(const TaskRecord& task)
    {
        // Duration is counted as days*32 + slots, so 2 days 1 slot gives 65. Both sides are
        // compared after ResolveStagedTask, so end dates and slots must agree too.
        return ShortDateText(task.StartDate) + " " + std::to_string(task.StartSlot) + " - " +
               ShortDateText(task.EndDate) + " " + std::to_string(task.EndSlot) + " / " +
               std::to_string(task.DurationDays * 32 + task.DurationSlots);
    }

    // Reads the links of the loaded subproject in slot order. Zero slots and values above the task
    // count are dropped.
    static std::vector<int16_t> SameSubprojectLinks(long record)
    {
        std::vector<int16_t> links;
        for (size_t slot = 1; slot <= 5; ++slot) {
            int16_t value = GetLinks(g_SubprojectFiles, record).Slot[slot];
            if (value >= 1 && value <= g_TaskCount) links.push_back(value);
        }
        return links;
    }

    // Nonzero predecessors in slot order, the same order SameSubprojectLinks yields.
    static std::vector<int16_t> StagedLinks(const StagedTask& task)
    {
        std::vector<int16_t> links;
        for (size_t slot = 1; slot <= 5; ++slot)
            if (task.predecessors[slot] != 0) links.push_back(task.predecessors[slot]);
        return links;
    }

    // Commas become '-' and double quotes become single quotes, so Task 1-9, "cut" is expected
    // back as Task 1-9- 'cut'.
    static std::string CsvName(const TaskRecord& task)
    {
        std::string name = Trim(task.Name);
        for (char& c : name) c = c == ',' ? '-' : c == '"' ? '\'' : c;
        return name;
    }

    // MPX keeps commas; only double quotes are expected as single quotes.
    static std::string MpxName(const TaskRecord& task)
    {
        std::string name = Trim(task.Name);
        for (char& c : name) c = c == '"' ? '\'' : c;
        return name;
    }

    // One "name*quantity;" per entry, all resources before all expenditures.
    static std::string Assignments(const TaskResourceRecord& record)
    {
        std::string text;
        for (int j = 1; j <= record.ResourceCount; ++j)
            text += Trim(record.Resources[static_cast<size_t>(j)].Name) + "*" + Str(record.Quantity[static_cast<size_t>(j)]) + ";";
        for (int j = 1; j <= record.ExpenditureCount; ++j)
            text += Trim(record.Expenditures[static_cast<size_t>(j)].Name) + "*" +
                    Str(record.Expenditures[static_cast<size_t>(j)].Quantity) + ";";
        return text;
    }

    // Two passes put resources first whatever order the reader staged the assignments in, so the
    // text matches Assignments.
    static std::string StagedAssignments(const StagedSubproject& staged, const StagedTask& task)
    {
        std::string text;
        for (const StagedAssignment& a : task.assignments)
            if (!a.expenditure) text += Trim(staged.resources[a.entry].Name) + "*" + Str(a.quantity) + ";";
        for (const StagedAssignment& a : task.assignments)
            if (a.expenditure) text += Trim(staged.expenditures[a.entry].Name) + "*" + Str(a.quantity) + ";";
        return text;
    }

    // The items of the outline text as the reader staged them: rows in order,
    // each followed by its tasks by column.
    static std::string OutlineOfStaged(const StagedSubproject& staged)
    {
        std::vector<OutlineItem> items;
        for (size_t r = 0; r < staged.rows.size(); ++r) {
            // The label goes one level above its tasks, matching the list the test writes. The map
            // orders a row's tasks by column whatever their staging order. Here r is 0-based, like
            // Task.Row.
            items.push_back({staged.rows[r].Level - 1, staged.rows[r].Label});
            std::map<int16_t, std::string> row;
            for (const StagedTask& task : staged.tasks)
                if (task.task.Row == static_cast<int16_t>(r)) row[task.task.Col] = task.task.Name;
            for (const auto& [col, name] : row) items.push_back({staged.rows[r].Level, name});
        }
        return OutlineText(g_ProjectName, items);
    }
};

TEST_F(RoundTripTest, EverySubprojectComesBackThroughEachFormat)
{
    BuildLargestProject();
    for (int16_t s = 1; s <= kSubprojects; ++s) {
        SCOPED_TRACE("subproject " + std::to_string(s));
        LoadSubproject(s);
        StagedSubproject mpx, taskList, msProject, outline;
        ASSERT_EQ(ReadMpxText(MpxText(), mpx), "");
        // One id text per entry, sized kTasks + 1, every entry the same.
        std::vector<std::string> ids(kTasks + 1, "1.1");
        ASSERT_EQ(ReadCsvText(TasksCsvText(ids), taskList), "");
        ASSERT_EQ(ReadCsvText(MsProjectCsvText(), msProject), "");
        ASSERT_EQ(mpx.tasks.size(), static_cast<size_t>(kTasks));
        ASSERT_EQ(taskList.tasks.size(), static_cast<size_t>(kTasks));
        ASSERT_EQ(msProject.tasks.size(), static_cast<size_t>(kTasks));
        for (long n = 1; n <= kTasks; ++n) {
            SCOPED_TRACE("task " + std::to_string(n));
            // Task n of the working files corresponds to staged index n-1.
            const TaskRecord task = GetTask(g_SubprojectFiles, n);
            const size_t i = static_cast<size_t>(n - 1);
            EXPECT_EQ(Trim(mpx.tasks[i].task.Name), MpxName(task));
            EXPECT_EQ(Timing(ResolveStagedTask(mpx.tasks[i])), Timing(task));
            EXPECT_EQ(StagedLinks(mpx.tasks[i]), SameSubprojectLinks(n));
            // Only MPX is checked for assignments; the two CSV forms are checked for name, timing
            // and links.
            EXPECT_EQ(StagedAssignments(mpx, mpx.tasks[i]), Assignments(GetTaskResources(g_SubprojectFiles, n)));
            for (const StagedSubproject* csv : {&taskList, &msProject}) {
                EXPECT_EQ(Trim(csv->tasks[i].task.Name), CsvName(task));
                EXPECT_EQ(Timing(ResolveStagedTask(csv->tasks[i])), Timing(task));
                EXPECT_EQ(StagedLinks(csv->tasks[i]), SameSubprojectLinks(n));
            }
        }
        std::vector<OutlineItem> items;
        // Row r holds tasks (r-1)*10+1 to r*10, so row 3 lists tasks 21 to 30.
        for (int r = 1; r <= kTasks / kPerRow; ++r) {
            OutlineRowRecord row = GetRow(g_SubprojectFiles, r);
            items.push_back({row.Level - 1, row.Label});
            for (int c = 0; c < kPerRow; ++c)
                items.push_back({row.Level, GetTask(g_SubprojectFiles, (r - 1) * kPerRow + c + 1).Name});
        }
        const std::string written = OutlineText(g_ProjectName, items);
        ASSERT_EQ(ReadOutlineText(written, outline), "");
        // Rebuilding the text from what the reader staged must reproduce the written text exactly.
        EXPECT_EQ(OutlineOfStaged(outline), written);
    }
}

}  // namespace
}  // namespace tw::test
