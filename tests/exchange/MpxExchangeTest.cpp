// MPX both ways on a realistic project: outline rows over several tasks each,
// resources in every usage mode, expenditures, progress and links. The export
// is read by the tests' own reader against what its records 10 to 12 promise,
// and read back by the program's import into the same project.
#include "costs/Costs.h"
#include "costs/CostsFixture.h"
#include "costs/Money.h"
#include "costs/ResourceList.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/MpxExport.h"
#include "exchange/MpxImport.h"
#include "exchange/MpxTestReader.h"
#include "schedule/Schedule.h"

#include <algorithm>
#include <map>
#include <set>

namespace tw::test {
namespace {

//   row 1 L1 Site works    Survey  Clear site
//   row 2 L2 Foundations   Dig  Pour  .  Cure      (a column left free)
//   row 3 L3 Frame         Erect
//   row 4 L1 Handover      Handover                (one task of the row's name)
//   row 5 L1 Inspect       Inspect                 (the same, but a deeper row follows)
//   row 6 L2 Snags         Fix snags
//   row 7    (unused)
//   row 8 L1 Closing       Close out
struct PlannedTask {
    const char* name;
    // Row and col are zero-based: row 0 is outline row 1, which is why Views reads GetRow at
    // task.Row + 1. Days and slots give the duration together, with 32 slots to a day; so 3 days
    // 16 slots is (96 + 16) / 4 = 28 hours.
    int16_t row, col, days, slots, percent;
    // Predecessor names are turned into record numbers only after every task is stored, so a name
    // may refer to a task that comes later in kTasks.
    std::vector<const char*> after;
};
// Records in an order of their own, not the outline's.
const PlannedTask kTasks[] = {
    // name, row, column, days, slots, % complete, predecessors
    {"Close out", 7, 0, 1, 0, 0, {"Fix snags"}},
    {"Dig", 1, 0, 4, 0, 55, {"Clear site"}},
    {"Survey", 0, 0, 2, 0, 100, {}},
    {"Clear site", 0, 1, 3, 16, 60, {"Survey"}},
    {"Pour", 1, 1, 1, 8, 0, {"Dig"}},
    {"Cure", 1, 3, 5, 0, 0, {"Pour"}},
    {"Erect", 2, 0, 6, 0, 0, {"Cure", "Pour"}},
    {"Handover", 3, 0, 0, 0, 0, {"Erect"}},
    {"Inspect", 4, 0, 1, 0, 0, {"Handover"}},
    {"Fix snags", 5, 0, 2, 0, 10, {"Inspect"}},
};
// Outline level and label for rows 1 to 8, in row order: entry r becomes row r + 1. Row 7 holds no
// task, so only the direct row checks in the round-trip test see it.
const std::pair<int16_t, const char*> kRows[] = {
    {1, "Site works"}, {2, "Foundations"}, {3, "Frame"}, {1, "Handover"},
    {1, "Inspect"},    {2, "Snags"},       {1, ""},      {1, "Closing"},
};

struct AssignmentSpec {
    const char* task;
    bool expenditure;
    // A one-based index into g_Resources or g_CommonExpenditures, depending on the expenditure
    // flag.
    int list;          // entry of the resource or expenditure list
    // For a resource, this goes into Quantity[m], read according to the mode; for an expenditure,
    // it replaces the Quantity of the copied list entry.
    float quantity;
    int32_t mode;      // resources only
};
// Each task's entries are appended in this order. Dig therefore gets resource 1 (Labourer) and
// then resource 2 (Crane), and Pour mixes a resource with an expenditure. Five usage modes appear.
const AssignmentSpec kAssignments[] = {
    // task, expenditure, list entry, quantity, usage mode
    {"Survey", false, 3, 1, kUsageFullTime},      {"Survey", true, 2, 1, 0},
    {"Dig", false, 1, 2, kUsageFullTime},         {"Dig", false, 2, 6, kUsageHours},
    {"Pour", false, 1, 50, kUsagePercent},        {"Pour", true, 1, 12.5f, 0},
    {"Erect", false, 2, 2, kUsageDays},           {"Erect", false, 3, 4, kUsageHoursPerDay},
};

// What the program shows of a task, in outline order.
struct TaskView {
    // Every field is text or a number, so any difference shows in a failed comparison. Start and
    // end are a date plus a slot number, duration reads like "4d0", and predecessors are sorted
    // names, each ending in ";".
    std::string name, rowLabel, start, end, duration, cost, predecessors;
    int rowLevel = 0, rank = 0, percent = 0;
    // The defaulted comparison covers every field, so one EXPECT_EQ catches a change in any of
    // them.
    bool operator==(const TaskView&) const = default;
};

// Gives gtest a readable form for failures, for example "Dig [2 Foundations #1] ...".
std::ostream& operator<<(std::ostream& out, const TaskView& v)
{
    return out << v.name << " [" << v.rowLevel << " " << v.rowLabel << " #" << v.rank << "] " << v.start << " - "
               << v.end << " (" << v.duration << ") " << v.cost << " " << v.percent << "% after " << v.predecessors;
}

class MpxExchangeTest : public ExchangeTest {
protected:
    // Fixes the currency to a symbol placed before the amount, so that cost texts and record 10
    // come out the same on every run; the record-10 test sets its own symbol and side for each
    // case.
    void SetUp() override
    {
        ExchangeTest::SetUp();
        g_CurrencySymbol = "$";
        // In the currency cases, -1 goes with the symbol before the amount (position 1) and 0 with
        // the symbol after it (position 0).
        g_CurrencyBefore = -1;
    }

    // Returns the first record from 1 to g_TaskCount with this name, or 0 when no task has it;
    // callers treat 0 as not found.
    static long RecordOf(const std::string& name)
    {
        for (long n = 1; n <= g_TaskCount; ++n)
            if (TaskName(g_SubprojectFiles, n) == name) return n;
        return 0;
    }

    void BuildSiteProject()
    {
        g_Resources[1] = ListEntry("Labourer", 4, 25, 0);
        g_Resources[2] = ListEntry("Crane", 1, 120, 50);
        g_Resources[3] = ListEntry("Engineer", 2, 60, 0);
        // Expenditures are exported after the three resources, as resources 4 and 5 of the file;
        // the Permit's 250 is expected as a cost per use.
        g_CommonExpenditures[1] = ListEntry("Concrete m3", 0, 95, 0);
        g_CommonExpenditures[2] = ListEntry("Permit", 0, 250, 0);
        g_ResourceCount = 3;
        g_ExpenditureCount = 2;
        for (size_t r = 0; r < std::size(kRows); ++r)
            PutRowAt(static_cast<int16_t>(r + 1), kRows[r].first, kRows[r].second);
        g_RowsInUse = static_cast<int16_t>(std::size(kRows));
        // Tasks are stored at record i + 1 in kTasks order, not in outline order, so "Close out"
        // is record 1.
        for (size_t i = 0; i < std::size(kTasks); ++i) {
            const PlannedTask& planned = kTasks[i];
            TaskRecord task;
            task.Name = FixedText(planned.name, kTaskNameWidth);
            task.Row = planned.row;
            task.Col = planned.col;
            // These are placeholder dates: the schedule recalculation below sets the real start
            // and end.
            task.StartDate = task.EndDate = g_ProjectStartDate;
            task.DurationDays = planned.days;
            task.DurationSlots = planned.slots;
            task.Asap = -1;
            PutTask(g_SubprojectFiles, static_cast<long>(i + 1), task);
        }
        // The count has to be set before the link loop, because RecordOf only searches records up
        // to g_TaskCount.
        g_TaskCount = static_cast<int16_t>(std::size(kTasks));
        for (size_t i = 0; i < std::size(kTasks); ++i) {
            TaskLinksRecord links;
            // Link slots are one-based. Views reads slots 1 to 5 and keeps only values above 0, so
            // slots left unset are ignored.
            int slot = 1;
            for (const char* name : kTasks[i].after) links.Slot[static_cast<size_t>(slot++)] = static_cast<int16_t>(RecordOf(name));
            PutLinks(g_SubprojectFiles, static_cast<long>(i + 1), links);
            TaskResourceRecord assigned;
            // Progress is kept in the task's resource record, not in its TaskRecord.
            assigned.PercentComplete = kTasks[i].percent;
            for (const AssignmentSpec& a : kAssignments) {
                // The std::string on the right makes this a comparison of contents rather than of
                // two pointers.
                if (a.task != std::string(kTasks[i].name)) continue;
                if (a.expenditure) {
                    // Pre-incrementing fills the one-based arrays from index 1. For Pour, Concrete
                    // goes to Expenditures[1] with quantity 12.5.
                    const size_t m = static_cast<size_t>(++assigned.ExpenditureCount);
                    assigned.Expenditures[m] = g_CommonExpenditures[static_cast<size_t>(a.list)];
                    assigned.Expenditures[m].Quantity = a.quantity;
                } else {
                    const size_t m = static_cast<size_t>(++assigned.ResourceCount);
                    assigned.Resources[m] = g_Resources[static_cast<size_t>(a.list)];
                    assigned.Quantity[m] = a.quantity;
                    assigned.UsageMode[m] = a.mode;
                }
            }
            PutTaskResources(g_SubprojectFiles, static_cast<long>(i + 1), assigned);
            PutNotes(g_SubprojectFiles, static_cast<long>(i + 1), TaskNotesRecord{});
        }
        // Order matters: the records are stored, the schedule is recalculated from them, and then
        // they are loaded back so the globals hold the computed dates before resource loads are
        // worked out.
        StoreSubproject(g_CurrentSubproject);
        g_CurrentTask = 1;
        ASSERT_TRUE(RecalculateSchedule(g_CurrentTask));
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = 1;
        ComputeAllResourceLoads();
    }

    static std::string Cost(long n)
    {
        const int16_t task = static_cast<int16_t>(n);
        // The task's cost is its resource cost plus its expenditure cost, formatted with the
        // current currency settings.
        return FormatCurrencyAmount(TaskResourceCost(task) + TaskExpenditureCost(task), -1);
    }

    // Every task as the views show it, in outline order: its row, its rank in
    // the row, its dates, duration, costs, progress and predecessors by name.
    static std::vector<TaskView> Views()
    {
        std::vector<TaskView> views;
        // Each entry is a (row, column) cell paired with a record number; sorting by these puts
        // the tasks in outline order.
        std::vector<std::pair<std::pair<int, int>, long>> order;
        for (long n = 1; n <= g_TaskCount; ++n) {
            const TaskRecord task = GetTask(g_SubprojectFiles, n);
            order.push_back({{task.Row, task.Col}, n});
        }
        std::sort(order.begin(), order.end());
        for (const auto& [cell, n] : order) {
            const TaskRecord task = GetTask(g_SubprojectFiles, n);
            const OutlineRowRecord row = GetRow(g_SubprojectFiles, task.Row + 1);
            TaskView view;
            view.name = Trim(task.Name);
            view.rowLabel = Trim(row.Label);
            view.rowLevel = row.Level;
            // Rank counts the tasks in the same row whose column is no greater than this one. In
            // row 2, Dig, Pour and Cure rank 1, 2 and 3 even though column 2 is empty, so only the
            // order within the row is compared, not the column numbers.
            for (const auto& [other, m] : order) view.rank += other.first == cell.first && other.second <= cell.second ? 1 : 0;
            view.start = ShortDateText(task.StartDate) + " " + std::to_string(task.StartSlot);
            view.end = ShortDateText(task.EndDate) + " " + std::to_string(task.EndSlot);
            view.duration = std::to_string(task.DurationDays) + "d" + std::to_string(task.DurationSlots);
            view.cost = Cost(n);
            view.percent = GetTaskResources(g_SubprojectFiles, n).PercentComplete;
            // A set sorts the names and removes duplicates, so the order of the link slots does
            // not matter. Erect gives "Cure;Pour;".
            std::set<std::string> after;
            for (size_t slot = 1; slot <= 5; ++slot)
                if (int16_t p = GetLinks(g_SubprojectFiles, n).Slot[slot]; p > 0) after.insert(TaskName(g_SubprojectFiles, p));
            for (const std::string& name : after) view.predecessors += name + ";";
            views.push_back(view);
        }
        return views;
    }

    // Names, quantities and costs of resources, then names and costs of expenditures. This is
    // compared as a whole, so leftover entries show up.
    static std::string Lists()
    {
        std::string text;
        for (int i = 1; i <= g_ResourceCount; ++i)
            text += Trim(g_Resources[static_cast<size_t>(i)].Name) + " " + Str(g_Resources[static_cast<size_t>(i)].Quantity) +
                    " " + MoneyRecordText(g_Resources[static_cast<size_t>(i)].Cost) + "; ";
        for (int j = 1; j <= g_ExpenditureCount; ++j)
            text += Trim(g_CommonExpenditures[static_cast<size_t>(j)].Name) + " " +
                    MoneyRecordText(g_CommonExpenditures[static_cast<size_t>(j)].Cost) + "; ";
        return text;
    }

    // The clock minutes at which a working slot of the standard day (8 to 12, 1 to 5) starts, or ends.
    static int ClockMinutes(int16_t slot, bool end)
    {
        // Each slot is 15 minutes long. Slots 0 to 15 run from 480 (8:00) and slots 16 to 31 from
        // 780 (13:00). A slot ends where the next one starts: slot 15 ends at 720 and slot 31 at
        // 1020.
        if (end) return slot < 16 ? 480 + 15 * (slot + 1) : 780 + 15 * (slot - 15);
        return slot < 16 ? 480 + 15 * slot : 780 + 15 * (slot - 16);
    }
};

TEST_F(MpxExchangeTest, AnExportReadBackGivesTheSameProject)
{
    BuildSiteProject();
    const std::vector<TaskView> before = Views();
    const std::string lists = Lists();
    ASSERT_EQ(before.size(), std::size(kTasks));
    WriteBytes(Path("site.mpx"), MpxText());
    // Another project is open when the export is opened.
    g_ResourceCount = 100;
    // A larger list that is already open must be replaced, not added to. Entries 4 to 100 would
    // change Lists() if the import kept them.
    for (int i = 1; i <= 100; ++i) g_Resources[static_cast<size_t>(i)] = ListEntry("Other " + std::to_string(i), 1, 9, 0);
    ImportMpxFile(Path("site.mpx"), 0);
    ASSERT_EQ(g_MpxImportError, "");
    // An export from this program should need none of the import's notes.
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{});
    EXPECT_EQ(Lists(), lists);
    g_CurrentTask = 1;
    const std::vector<TaskView> after = Views();
    ASSERT_EQ(after.size(), before.size());
    // Tasks are compared one by one, so a failure names the task through operator<<.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]);
    // Rows are checked here directly because Views only shows rows that hold a task, and row 7
    // holds none.
    for (size_t r = 0; r < std::size(kRows); ++r) {
        EXPECT_EQ(GetRow(g_SubprojectFiles, static_cast<long>(r + 1)).Level, kRows[r].first) << "row " << r + 1;
        EXPECT_EQ(Trim(GetRow(g_SubprojectFiles, static_cast<long>(r + 1)).Label), kRows[r].second) << "row " << r + 1;
    }
}

struct CurrencyCase {
    const char* name;
    const char* symbol;
    int16_t before;
    int position;   // record 10's symbol position
};
// The second case gives its symbol as a single byte placed after the amount.
const CurrencyCase kCurrencies[] = {
    // name, symbol, before, position
    {"DollarsBefore", "$", -1, 1},
    {"EuroAfter", "\x80", 0, 0},
};

TEST_F(MpxExchangeTest, AnIndependentReaderFindsWhatRecordsTenToTwelvePromise)
{
    BuildSiteProject();
    for (const CurrencyCase& c : kCurrencies) {
        SCOPED_TRACE(c.name);
        g_CurrencySymbol = c.symbol;
        g_CurrencyBefore = c.before;
        // The export text is read straight from MpxText for each currency setting, without writing
        // a file.
        const MpxTestFile file = ReadMpxForTest(MpxText());
        EXPECT_EQ(file.problems, std::vector<std::string>{});
        EXPECT_TRUE(file.taskNames && file.taskNumbers && file.resourceNames && file.resourceNumbers);
        EXPECT_EQ(file.currency, c.symbol);
        EXPECT_EQ(file.symbolPosition, c.position);
        EXPECT_DOUBLE_EQ(file.hoursPerDay, 8);
        EXPECT_DOUBLE_EQ(file.hoursPerWeek, 40);
        // Three resources followed by two expenditures, in list order.
        ASSERT_EQ(file.resources.size(), 5u);
        EXPECT_EQ(file.resources[1].name, "Crane");
        EXPECT_DOUBLE_EQ(file.resources[1].rate, 120.5);
        EXPECT_DOUBLE_EQ(file.resources[4].perUse, 250);
        std::map<std::string, std::string> nameOfId;
        // IDs are mapped to names first, because field 70 may name tasks that appear further down
        // the file.
        for (const MpxTestFile::Task& line : file.tasks) nameOfId[line.fields.at(90)] = line.fields.at(1);
        size_t tasksRead = 0;
        for (const MpxTestFile::Task& line : file.tasks) {
            const std::string name = line.fields.at(1);
            SCOPED_TRACE(name);
            // Summary lines stand for outline rows, carry no assignment and are not counted as
            // tasks.
            if (line.fields.at(120) == "Yes") {
                EXPECT_TRUE(line.assignments.empty());
                continue;
            }
            ++tasksRead;
            const long n = RecordOf(name);
            ASSERT_NE(n, 0);
            const TaskRecord task = GetTask(g_SubprojectFiles, n);
            const OutlineRowRecord row = GetRow(g_SubprojectFiles, task.Row + 1);
            const bool alone = name == "Handover";
            // A task sits one level below its row's summary. The exception is Handover: its row
            // holds one task of the same name, so it is written as that task alone at level 1.
            // Inspect, whose row is followed by a deeper row, stays as a summary plus a task.
            EXPECT_EQ(line.fields.at(3), std::to_string(alone ? 1 : row.Level + 1));
            EXPECT_DOUBLE_EQ(*mpxtest::HoursOf(file, line.fields.at(40)), (task.DurationDays * 32 + task.DurationSlots) / 4.0);
            EXPECT_EQ(line.fields.at(44), std::to_string(GetTaskResources(g_SubprojectFiles, n).PercentComplete) + "%");
            const auto start = *mpxtest::DateOf(file, line.fields.at(50)), end = *mpxtest::DateOf(file, line.fields.at(51));
            EXPECT_EQ(DateSerial(start.year, start.month, start.day), task.StartDate);
            EXPECT_EQ(DateSerial(end.year, end.month, end.day), task.EndDate);
            // A milestone (0 days, 0 slots) finishes at the start of its end slot, so it does not
            // look as if it ends a slot later than it starts.
            const bool milestone = task.DurationDays + task.DurationSlots == 0;
            EXPECT_EQ(start.minutes, ClockMinutes(task.StartSlot, false));
            EXPECT_EQ(end.minutes, ClockMinutes(task.EndSlot, !milestone));
            double cost = 0;
            for (const MpxTestFile::Assignment& a : line.assignments) {
                const MpxTestFile::Resource* resource = file.FindResource(a.resource);
                ASSERT_NE(resource, nullptr);
                // Expenditures have no rate, so they count only through units times cost per use;
                // for example, Concrete costs 95 × 12.5.
                cost += resource->rate * a.workHours + resource->perUse * a.units;
            }
            EXPECT_NEAR(cost, TaskResourceCost(static_cast<int16_t>(n)) + TaskExpenditureCost(static_cast<int16_t>(n)), 0.005);
            std::set<std::string> after, expected;
            // Field 70 holds IDs separated by commas. Empty IDs are skipped, so a task with no
            // predecessor gives an empty set.
            for (const std::string& id : mpxtest::Fields(line.fields.at(70), ',')) if (!id.empty()) after.insert(nameOfId[id]);
            for (size_t slot = 1; slot <= 5; ++slot)
                if (int16_t p = GetLinks(g_SubprojectFiles, n).Slot[slot]; p > 0) expected.insert(TaskName(g_SubprojectFiles, p));
            EXPECT_EQ(after, expected);
        }
        // Every planned task must appear exactly once as a non-summary line.
        EXPECT_EQ(tasksRead, std::size(kTasks));
    }
}

}  // namespace
}  // namespace tw::test
