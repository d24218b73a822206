// The Project Data, Customized Expense and Expenditures/Headcount Summary text reports of a small
// two-subproject plan, against reference texts in
// tests/data/reports/textreports/, for tables of their include boxes, scope and
// destination; the cutting of notes into lines and the rate texts.
#include "costs/AssignmentFields.h"
#include "reports/builders/ExpenditureSummaryReport.h"
#include "reports/builders/ExpenseReport.h"
#include "reports/builders/ProjectDataReport.h"

#include "ReportProjectFixture.h"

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

// Every column filled past its width (names, outline numbers, notes, amounts),
// with times of day, a predecessor name wrapped over lines and the heading
// again before a later row group: each column's place, width and cut is
// pinned, and the headings over them.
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

TEST(MoneyUnitsText, WritesTwoDigitCents)
{
    const std::pair<MoneyRecord, const char*> cases[] = {
        {{12, 5}, "12.05"}, {{0, 0}, "0.00"}, {{1234, 50}, "1234.50"}, {{7, 99}, "7.99"}};
    for (const auto& [money, text] : cases) EXPECT_EQ(MoneyUnitsText(money), text) << text;
}

}  // namespace
}  // namespace tw
