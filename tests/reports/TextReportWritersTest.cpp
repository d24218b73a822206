// The Project Data, Customized Expense and Expenditures/Headcount Summary text reports of a small
// two-subproject plan, against reference texts in
// tests/data/reports/textreports/, for tables of their include boxes, scope and
// destination; the cutting of notes into lines; amounts too wide for their
// columns, which must still add up, and hours, quantities, durations and
// percents too wide for theirs, which are rounded or starred, never cut.
#include "costs/AssignmentFields.h"
#include "reports/builders/CostReports.h"
#include "reports/builders/ExpenditureSummaryReport.h"
#include "reports/builders/ExpenseReport.h"
#include "reports/builders/ProjectDataReport.h"

#include "ReportProjectFixture.h"
#include "ShownAmounts.h"

#include <optional>

namespace tw {
namespace {

using test::kMonday;
using test::ReportProjectTest;

class TextReportWritersTest : public ReportProjectTest {
protected:
    void SetUp() override
    {
        ReportProjectTest::SetUp();
        g_StdDaySlots = 32;
        MakeProjects({"Site", "Roof"});
        PutStoredTask(1, 1, {.name = "Dig the footings", .start = kMonday, .end = kMonday + 1, .durationDays = 2,
                             .critical = true, .resources = {"Crew"}, .expenditures = {"Gravel"}});
        PutCosts(1, 1, Rate{"Crew", 0.5f, {0, 0}}, Rate{"Gravel", 3, {12, 5}});
        PutStoredTask(1, 2, {.name = "Pour", .start = kMonday + 2, .end = kMonday + 2});
        PutNotes(g_StoreFiles, StoreRecord(1, 2), {"Use\r\nmix"});
        // Links: slots 2 and 4 of task 3 hold task 1 and the roof's first task.
        PutStoredTask(1, 3, {.name = "Sign off the footings and the pour", .start = kMonday + 3,
                             .end = kMonday + 3, .durationDays = 0});
        PutLinks(g_StoreFiles, StoreRecord(1, 3), LinksTo({0, 1, 0, static_cast<int16_t>(kStoreBlock + StoreRecord(2, 1))}));
        MoveToRow(1, 3, 1);
        PutRows(1, {"Ground works", "Hand over"});
        PutStoredTask(2, 1, {.name = "Tile", .start = kMonday, .end = kMonday});
        PutRows(2, {"Roof"});
        LoadCurrent();
    }
    static TaskLinksRecord LinksTo(std::initializer_list<int16_t> slots)
    {
        TaskLinksRecord links;
        size_t k = 1;
        for (int16_t value : slots) links.Slot[k++] = value;
        return links;
    }
    static void MoveToRow(int16_t s, int16_t t, int16_t row)
    {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(s, t));
        task.Row = row;
        PutTask(g_StoreFiles, StoreRecord(s, t), task);
        g_Subprojects[s].RowCount = std::max<int16_t>(g_Subprojects[s].RowCount, static_cast<int16_t>(row + 1));
    }
    static void PutRows(int16_t s, std::initializer_list<const char*> labels)
    {
        int16_t r = 0;
        for (const char* label : labels) {
            OutlineRowRecord row;
            row.Level = 1;
            row.D1 = ++r;
            row.Label = FixedText(label, 60);
            PutRow(g_StoreFiles, StoreRecord(s, r), row);
        }
    }
    struct Rate {
        const char* name;
        float quantity;
        MoneyRecord cost;
    };
    // Slot 1 of the task's resources gets the load and rate, of its expenditures the quantity and cost each.
    static void PutCosts(int16_t s, int16_t t, std::optional<Rate> resource, std::optional<Rate> expenditure)
    {
        AssignmentFields slots(g_StoreFiles.resources, StoreRecord(s, t));
        if (resource) {
            ResourceRecord entry = slots.Entry(EntryKind::Resource, 1);
            entry.Name = FixedText(resource->name, kResourceNameWidth);
            entry.Cost = resource->cost;
            slots.SetEntry(EntryKind::Resource, 1, entry);
            slots.SetCount(EntryKind::Resource, 1);
            slots.SetQuantity(1, resource->quantity);
            slots.SetLoad(1, resource->quantity);
        }
        if (expenditure) {
            ResourceRecord entry = slots.Entry(EntryKind::Expenditure, 1);
            entry.Name = FixedText(expenditure->name, kResourceNameWidth);
            entry.Quantity = expenditure->quantity;
            entry.Cost = expenditure->cost;
            slots.SetEntry(EntryKind::Expenditure, 1, entry);
            slots.SetCount(EntryKind::Expenditure, 1);
        }
    }
    static TextReportSettings Settings(std::string& text, bool all, bool screen)
    {
        TextReportSettings settings;
        settings.allSubprojects = all;
        settings.toScreen = screen;
        settings.title = "  Data of the plant  ";
        settings.today = kMonday;
        settings.taskId = [](int16_t record) { return "1." + std::to_string(record); };
        settings.rowWbs = [](int16_t record) { return "W" + std::to_string(record); };
        settings.storedTaskId = [](long record) { return "S" + std::to_string(record); };
        settings.writeLine = [&text](const std::string& line) { text += line + "\n"; };
        return settings;
    }
};

struct DataCase {
    const char* reference;
    bool all, screen, includes, summary, pageBreak;
};

const DataCase kCases[] = {
    {"data-screen-current-all-boxes.txt", false, true, true, true, false},
    {"data-file-all-page-breaks.txt", true, false, false, true, true},
    {"data-screen-current-no-boxes.txt", false, true, false, false, false},
};

TEST_F(TextReportWritersTest, ProjectDataWritesTheReferenceTexts)
{
    for (const DataCase& c : kCases) {
        std::string text;
        TextReportSettings settings = Settings(text, c.all, c.screen);
        settings.headcount = settings.notes = settings.predecessors = settings.expenditures = c.includes;
        settings.summaryLine = c.summary;
        settings.pageBreak = c.pageBreak;
        WriteProjectDataReport(settings);
        EXPECT_EQ(text, Reference(c.reference)) << c.reference << "\n----8<----\n" << text << "----8<----";
        EXPECT_EQ(g_CurrentSubproject, 1) << c.reference;
    }
}

struct NoteCase {
    const char* notes;
    std::vector<std::string> lines;
};

TEST(ProjectDataNoteLines, CutsAtLineFeedsAndAtABlankPastForty)
{
    const std::string forty(39, 'a');
    const NoteCase cases[] = {
        {"abc\r\ndef", {"abc", "def"}},
        {"one\n\ntwo   ", {"one", "", "two"}},
        {"", {}},
    };
    for (const NoteCase& c : cases) EXPECT_EQ(ProjectDataNoteLines(c.notes), c.lines) << c.notes;
    // The blank that ends a long line stays at its end; a line without a blank runs on.
    EXPECT_EQ(ProjectDataNoteLines(forty + "b cd"), (std::vector<std::string>{forty + "b ", "cd"}));
    EXPECT_EQ(ProjectDataNoteLines(std::string("ab\0\0\0", 5)), (std::vector<std::string>{"ab"}));
    EXPECT_EQ(ProjectDataNoteLines(std::string(45, 'x')), (std::vector<std::string>{std::string(45, 'x')}));
}

struct ExpenseCase {
    const char* reference;
    bool all, screen, notes, headcount, expenses, pageBreak;
};

const ExpenseCase kExpenseCases[] = {
    {"expense-screen-current-all-boxes.txt", false, true, true, true, true, false},
    {"expense-file-all-costs-page-breaks.txt", true, false, false, true, true, true},
    // A task with expenditures but no headcount still gets its zero task total.
    {"expense-screen-all-headcount-only.txt", true, true, false, true, false, false},
};

TEST_F(TextReportWritersTest, CustomizedExpenseWritesTheReferenceTexts)
{
    PutCosts(1, 1, Rate{"Crew", 1, {20, 0}}, std::nullopt);
    PutCosts(1, 2, std::nullopt, Rate{"Concrete", 1, {100, 0}});
    PutCosts(2, 1, Rate{"Roofer", 2, {10, 50}}, std::nullopt);
    LoadCurrent();
    for (const ExpenseCase& c : kExpenseCases) {
        std::string text;
        TextReportSettings settings = Settings(text, c.all, c.screen);
        settings.notes = c.notes;
        settings.headcount = c.headcount;
        settings.expenditures = c.expenses;
        settings.pageBreak = c.pageBreak;
        WriteTaskDetailReport(settings);
        EXPECT_EQ(text, Reference(c.reference)) << c.reference << "\n----8<----\n" << text << "----8<----";
        EXPECT_EQ(g_CurrentSubproject, 1) << c.reference;
    }
}

// Five printed entries make five sheets: the break separates entries, none follows the last.
TEST_F(TextReportWritersTest, ExpensePageBreaksOnlyBetweenEntries)
{
    PutStoredTask(1, 4, {.name = "Frame", .start = kMonday + 4, .end = kMonday + 4});
    PutStoredTask(1, 5, {.name = "Clad", .start = kMonday + 4, .end = kMonday + 4});
    LoadCurrent();
    std::string text;
    TextReportSettings settings = Settings(text, false, false);
    settings.pageBreak = true;
    WriteTaskDetailReport(settings);
    size_t breaks = 0;
    for (size_t at = text.find("CHR$(12)"); at != std::string::npos; at = text.find("CHR$(12)", at + 1)) ++breaks;
    EXPECT_EQ(4u, breaks) << text;
    EXPECT_NE("CHR$(12)\n", text.substr(text.size() - 9)) << text;
}

struct SummaryCase {
    const char* reference;
    bool all, screen, headcount;
};

const SummaryCase kSummaryCases[] = {
    {"summary-expenditures-file-current.txt", false, false, false},
    {"summary-expenditures-screen-all.txt", true, true, false},
    {"summary-headcount-file-all.txt", true, false, true},
};

TEST_F(TextReportWritersTest, ExpenditureSummaryWritesTheReferenceTexts)
{
    // Crew and Gravel are shared; Concrete and Roofer are used once.
    PutCosts(1, 1, Rate{"Crew", 1, {20, 0}}, std::nullopt);
    PutCosts(1, 2, Rate{"Crew", 2, {20, 0}}, Rate{"Concrete", 1, {100, 0}});
    PutCosts(2, 1, Rate{"Roofer", 2, {10, 0}}, Rate{"Gravel", 1, {12, 5}});
    LoadCurrent();
    for (const SummaryCase& c : kSummaryCases) {
        std::string text;
        TextReportSettings settings = Settings(text, c.all, c.screen);
        settings.headcountVariant = c.headcount;
        WriteExpenditureReport(settings);
        EXPECT_EQ(text, Reference(c.reference)) << c.reference << "\n----8<----\n" << text << "----8<----";
        EXPECT_EQ(g_CurrentSubproject, 1) << c.reference;
    }
}

struct WideCase {
    const char* reference;
    void (*writer)(const TextReportSettings&);
    bool headcountVariant;
};

const WideCase kWideCases[] = {
    {"data-file-all-wide.txt", WriteProjectDataReport, false},
    {"expense-file-all-wide.txt", WriteTaskDetailReport, false},
    {"summary-expenditures-file-all-wide.txt", WriteExpenditureReport, false},
    {"summary-headcount-file-all-wide.txt", WriteExpenditureReport, true},
};

// Every column filled past its width (names, outline numbers, notes; amounts,
// which give up cents and "$" rather than digits, or show "*"), with times of
// day, a predecessor name wrapped over lines and the heading again before a
// later row group: each column's place, width and cut is pinned, and the
// headings over them.
TEST_F(TextReportWritersTest, CutsEachColumnAtItsWidth)
{
    g_ProjectName = "The long-running plant extension project";
    g_Subprojects[1].Name = FixedText("Foundations and site", kSubprojectNameWidth);
    g_HoursMode = -1;
    PutStoredTask(1, 1, {.name = "Dig the footings along the whole north wall", .start = kMonday, .end = kMonday + 11,
                         .durationDays = 12, .critical = true, .startSlot = 2, .endSlot = 29,
                         .resources = {"Crew"}, .expenditures = {"Gravel"}});
    PutCosts(1, 1, Rate{"Concrete mixer with driver and pump", 1234.5f, {99999, 99}},
             Rate{"Washed gravel of the finest grade", 123456, {12345, 67}});
    // The same names on a second task: the summary groups them and totals the group.
    PutCosts(1, 2, Rate{"Concrete mixer with driver and pump", 9999999, {1, 0}},
             Rate{"Washed gravel of the finest grade", 9999999, {1, 0}});
    PutNotes(g_StoreFiles, StoreRecord(1, 1), {std::string(65, 'n') + " and then the rest of a long note line"});
    PutRows(1, {"Ground works under the whole building", "Hand over"});
    LoadCurrent();
    for (const WideCase& c : kWideCases) {
        std::string text;
        TextReportSettings settings = Settings(text, true, false);
        settings.headcount = settings.notes = settings.predecessors = settings.expenditures = true;
        settings.summaryLine = settings.showHours = settings.pageBreak = true;
        settings.headcountVariant = c.headcountVariant;
        settings.taskId = [](int16_t record) { return "1.2.3.4.5.6." + std::to_string(record); };
        settings.rowWbs = [](int16_t record) { return "W.1.2.3.4.5." + std::to_string(record); };
        settings.storedTaskId = [](long record) { return "S.1.2.3.4.5." + std::to_string(record); };
        c.writer(settings);
        EXPECT_EQ(text, Reference(c.reference)) << c.reference << "\n----8<----\n" << text << "----8<----";
    }
}

// The text of the first line that holds `name`, in the column of `width` places from `start`.
std::string ColumnOfLineWith(const std::string& text, const std::string& name, int start, int width)
{
    for (const std::string& line : test::TextLines(text))
        if (line.find(name) != std::string::npos) return test::ColumnText(line, {start, width});
    ADD_FAILURE() << "no line with " << name << " in:\n" << text;
    return "";
}

// The texts of every line that holds `name`, in the column of `width` places from `start`.
std::vector<std::string> ColumnOfLinesWith(const std::string& text, const std::string& name, int start, int width)
{
    std::vector<std::string> shown;
    for (const std::string& line : test::TextLines(text))
        if (line.find(name) != std::string::npos) shown.push_back(test::ColumnText(line, {start, width}));
    return shown;
}

// Two tasks of 14,814 days (118,512 hours at 8 hours a day): Crew at a load of
// 1 on the first and of 202.5 on the second (23,999,760 hours), Gravel 1234.5
// and 123,456 of it. A figure too wide for its column shows its decimals
// rounded away or "*", where the cut showed 11851, 23999, 1234. or 12345, and
// the predecessor's 14814 days 1481.
TEST_F(TextReportWritersTest, FiguresWiderThanTheirColumnsAreNeverCut)
{
    for (int16_t t = 1; t <= 2; ++t)
        PutStoredTask(1, t, {.name = t == 1 ? "Dig the footings" : "Pour", .start = kMonday, .end = kMonday + 20736,
                             .durationDays = 14814, .resources = {"Crew"}, .expenditures = {"Gravel"}});
    PutCosts(1, 1, Rate{"Crew", 1, {1, 0}}, Rate{"Gravel", 1234.5f, {1, 0}});
    PutCosts(1, 2, Rate{"Crew", 202.5f, {1, 0}}, Rate{"Gravel", 123456, {1, 0}});
    LoadCurrent();
    using Shown = std::vector<std::string>;
    const struct {
        const char* name;
        void (*writer)(const TextReportSettings&);
        bool headcountVariant;
        const char* lines;   // every line that holds this
        int start, width;
        Shown shown;
    } cases[] = {
        {"expense quantities", WriteTaskDetailReport, false, "Crew", 5, 5, {"1", "202.5"}},
        {"expense hours", WriteTaskDetailReport, false, "Crew", 40, 5, {"*****", "*****"}},
        {"expense expenditure quantities", WriteTaskDetailReport, false, "Gravel", 5, 5, {"1234", "*****"}},
        {"summary quantities", WriteExpenditureReport, false, "|Site", 39, 4, {"1234", "****"}},
        {"summary group quantity", WriteExpenditureReport, false, "  Total =", 36, 7, {"124690"}},
        {"summary loads", WriteExpenditureReport, true, "|Site", 39, 4, {"1", "202"}},
        {"data loads", WriteProjectDataReport, false, "Crew", 12, 5, {"1", "202.5"}},
        {"data quantities", WriteProjectDataReport, false, "Gravel", 12, 5, {"1234", "*****"}},
        {"data predecessor duration", WriteProjectDataReport, false, "S1 ", 36, 5, {"14814"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        TextReportSettings settings = Settings(text, false, false);
        settings.headcount = settings.predecessors = settings.expenditures = true;
        settings.headcountVariant = c.headcountVariant;
        c.writer(settings);
        EXPECT_EQ(ColumnOfLinesWith(text, c.lines, c.start, c.width), c.shown) << text;
    }
}

// Gravel at 10,000.00 on a task 100 % complete and a refund of 9,999.99 on a
// task not started leave a value of 0.01 with 10,000.00 earned: 100,000,000 %
// complete, too wide for the six places of the percent, where the 16-bit
// percent showed a wrapped number.
TEST_F(TextReportWritersTest, EarnedValuePercentTooWideShowsStars)
{
    PutStoredTask(1, 1, {.name = "Dig", .start = kMonday, .end = kMonday, .percent = 100, .expenditures = {"Gravel"}});
    PutCosts(1, 1, std::nullopt, Rate{"Gravel", 1, {10000, 0}});
    PutStoredTask(1, 2, {.name = "Refund", .start = kMonday, .end = kMonday, .expenditures = {"Refund"}});
    PutCosts(1, 2, std::nullopt, Rate{"Refund", 1, {-10000, 1}});
    LoadCurrent();
    std::string text;
    WriteEarnedValueReport(Settings(text, false, true));
    EXPECT_EQ(ColumnOfLinesWith(text, "Dig", 43, 6), std::vector<std::string>{"100"}) << text;
    EXPECT_EQ(ColumnOfLinesWith(text, "Totals =", 43, 6), std::vector<std::string>{"******"}) << text;
}

// Rates and costs each in seven places, costs in ten: 999,999.99 an hour shows
// as 1000000 (cut, it showed as 999999.9), 98,765.55 as 98766, and
// 10,000,000,000 of concrete as "*". The lists, tasks and overall costs add up.
TEST_F(TextReportWritersTest, CustomizedExpenseAmountsWiderThanTheirColumnsStillAddUp)
{
    PutCosts(1, 1, Rate{"Crew", 1, {999999, 99}}, Rate{"Gravel", 100, {1000000, 0}});
    PutCosts(1, 2, std::nullopt, Rate{"Concrete", 1000, {10000000, 0}});
    PutCosts(2, 1, Rate{"Roofer", 2, {98765, 55}}, std::nullopt);
    LoadCurrent();
    std::string text;
    TextReportSettings settings = Settings(text, true, false);
    settings.headcount = settings.expenditures = true;
    WriteTaskDetailReport(settings);
    test::ExpectTaskCostsAddUp(test::TextLines(text), {46, 10}, {46, 10});
    const struct {
        const char* name;
        int start, width;
        const char* shown;
    } figures[] = {
        {"Crew", 32, 7, "1000000"},        {"Crew", 46, 10, "$ 16000000"},
        {"Gravel", 32, 7, "1000000"},      {"Gravel", 46, 10, "100000000"},
        {"Total Task Costs", 46, 10, "116000000"},
        {"Concrete", 32, 7, "*******"},    {"Concrete", 46, 10, "**********"},
        {"Roofer", 32, 7, "98766"},        {"Project Headcount Cost", 46, 10, "$ 17580249"},
    };
    for (const auto& f : figures) EXPECT_EQ(ColumnOfLineWith(text, f.name, f.start, f.width), f.shown) << f.name;
}

// Costs each in ten places with cents, net costs in ten without: Crew's rate of
// 1,000,000.00 shows as "$ 1000000" (cut, "$ 1000000."), the Roofer's
// 1,000,000,000.00 as 1000000000 (cut, "$ 10000000"). Each group and the grand
// total add up; with every subproject, the Slate's 10,000,000,000 shows "*".
TEST_F(TextReportWritersTest, ExpenditureSummaryAmountsWiderThanTheirColumnsStillAddUp)
{
    // Crew and Steel are shared by the two tasks of Site; the Roofer and the Slate are used once.
    PutCosts(1, 1, Rate{"Crew", 1, {1000000, 0}}, Rate{"Steel", 1, {10000000, 0}});
    PutCosts(1, 2, Rate{"Crew", 1, {1000000, 0}}, Rate{"Steel", 9, {10000000, 0}});
    PutCosts(2, 1, Rate{"Roofer", 2, {1000000000, 0}}, Rate{"Slate", 1000, {10000000, 0}});
    LoadCurrent();
    const struct {
        bool headcount, all;
        std::vector<std::pair<const char*, const char*>> net, each;   // a line's name and its figure
    } cases[] = {
        {false, false, {{"Total =", "100000000"}, {"Grand Total =", "100000000"}}, {{"1.1", "$ 10000000"}}},
        {false, true, {{"1.2", "$ 90000000"}, {"Total =", "100000000"}, {"Grand Total =", "**********"}}, {}},
        {true, false, {{"Total =", "$ 24000000"}, {"Grand Total =", "$ 24000000"}}, {{"1.1", "$ 1000000"}}},
        {true, true, {{"Total =", "$ 24000000"}, {"Grand Total =", "**********"}}, {{"|Roof", "1000000000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.headcount ? "headcount" : "expenditures") + (c.all ? ", all" : ", current"));
        std::string text;
        TextReportSettings settings = Settings(text, c.all, true);
        settings.headcountVariant = c.headcount;
        WriteExpenditureReport(settings);
        test::ExpectColumnsAddUp(test::TextLines(text), {{55, 10}}, "Total =", "Grand Total =");
        for (const auto& [name, shown] : c.net) EXPECT_EQ(ColumnOfLineWith(text, name, 55, 10), shown) << name;
        for (const auto& [name, shown] : c.each) EXPECT_EQ(ColumnOfLineWith(text, name, 45, 10), shown) << name;
    }
}

// A cost each of 12,345,678.90 in ten places: "$ 12345679", where the cut showed "$ 12345678".
TEST_F(TextReportWritersTest, ProjectDataRoundsAWideCostEach)
{
    PutCosts(1, 1, std::nullopt, Rate{"Gravel", 1, {12345678, 90}});
    LoadCurrent();
    std::string text;
    TextReportSettings settings = Settings(text, false, true);
    settings.expenditures = true;
    WriteProjectDataReport(settings);
    EXPECT_EQ(ColumnOfLineWith(text, "Gravel", 40, 10), "$ 12345679");
}

}  // namespace
}  // namespace tw
