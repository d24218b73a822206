// The Cost Summary and Earned Value text reports of a small two-subproject
// plan, against reference texts in tests/data/reports/textreports/, for each
// combination of scope and destination that changes what they write; amounts
// too wide for their columns, which must still add up.
#include "costs/AssignmentFields.h"
#include "reports/builders/CostReports.h"

#include "ReportProjectFixture.h"
#include "ShownAmounts.h"


namespace tw {
namespace {

using test::kMonday;
using test::ReportProjectTest;

struct CostSlot {
    const char* name;
    float quantity;
    int32_t units;
    int16_t cents;
};

class CostReportsTest : public ReportProjectTest {
protected:
    void SetUp() override
    {
        ReportProjectTest::SetUp();
        g_StdDaySlots = 32;
        MakeProjects({"Site", "Roof"});
        PutStoredTask(1, 1, {.name = "Dig the footings", .start = kMonday, .end = kMonday + 1, .durationDays = 2,
                             .percent = 50});
        PutCosts(1, 1, {{"Crew", 1, 10, 0}}, {{"Gravel", 3, 12, 50}});
        PutStoredTask(1, 2, {.name = "Pour", .start = kMonday + 2, .end = kMonday + 2, .percent = 0});
        PutCosts(1, 2, {}, {{"Concrete", 1, 100, 0}});
        // Number 3 is missing: no record carries it.
        PutStoredTask(1, 3, {.name = "Sign off", .start = kMonday + 3, .end = kMonday + 3, .durationDays = 0,
                             .percent = 100});
        RenumberStoredTask(1, 3, 4);
        PutStoredTask(2, 1, {.name = "Tile", .start = kMonday, .end = kMonday, .percent = 25});
        PutCosts(2, 1, {{"Roofer", 2, 20, 0}}, {});
        LoadCurrent();
    }
    static void PutCosts(int16_t s, int16_t t, std::initializer_list<CostSlot> resources,
                         std::initializer_list<CostSlot> expenditures)
    {
        AssignmentFields slots(g_StoreFiles.resources, StoreRecord(s, t));
        auto put = [&slots](EntryKind kind, std::initializer_list<CostSlot> list) {
            int k = 0;
            for (const CostSlot& slot : list) {
                ResourceRecord entry;
                entry.Name = FixedText(slot.name, kResourceNameWidth);
                entry.Quantity = slot.quantity;
                entry.Cost = {slot.units, slot.cents};
                slots.SetEntry(kind, ++k, entry);
                if (kind == EntryKind::Resource) {
                    slots.SetQuantity(k, slot.quantity);
                    slots.SetLoad(k, slot.quantity);
                }
            }
            slots.SetCount(kind, k);
        };
        put(EntryKind::Resource, resources);
        put(EntryKind::Expenditure, expenditures);
    }
    // Task record t of subproject s carries number `number`.
    static void RenumberStoredTask(int16_t s, int16_t t, int16_t number)
    {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(s, t));
        task.Number = number;
        PutTask(g_StoreFiles, StoreRecord(s, t), task);
    }
    static std::string Written(void (*writer)(const TextReportSettings&), bool all, bool screen,
                               const std::string& idPrefix = "1.")
    {
        std::string text;
        TextReportSettings settings;
        settings.allSubprojects = all;
        settings.toScreen = screen;
        settings.title = "  Costs of the plant  ";
        settings.today = kMonday;
        settings.taskId = [&idPrefix](int16_t record) { return idPrefix + std::to_string(record); };
        settings.writeLine = [&text](const std::string& line) { text += line + "\n"; };
        writer(settings);
        return text;
    }
};

struct CostCase {
    const char* reference;
    void (*writer)(const TextReportSettings&);
    bool all;
    bool screen;
};

const CostCase kCases[] = {
    {"cost-screen-current.txt", WriteCostReport, false, true},
    {"cost-file-all.txt", WriteCostReport, true, false},
    {"earned-screen-all.txt", WriteEarnedValueReport, true, true},
    {"earned-file-current.txt", WriteEarnedValueReport, false, false},
};

TEST_F(CostReportsTest, WritesTheReferenceTexts)
{
    for (const CostCase& c : kCases) {
        const std::string actual = Written(c.writer, c.all, c.screen);
        EXPECT_EQ(actual, Reference(c.reference)) << c.reference << "\n----8<----\n" << actual << "----8<----";
        EXPECT_EQ(g_CurrentSubproject, 1) << c.reference;
    }
}

// Every column filled past its width (names, outline numbers; eight-figure
// amounts, which give up their "$" rather than a digit), so that each column's
// place, width and cut is pinned, and the headings over them.
TEST_F(CostReportsTest, CutsEachColumnAtItsWidth)
{
    g_ProjectName = "The long-running plant extension project";
    g_Subprojects[1].Name = FixedText("Foundations and site", kSubprojectNameWidth);
    PutStoredTask(1, 1, {.name = "Dig the footings along the whole north wall", .start = kMonday, .end = kMonday + 11,
                         .durationDays = 12, .percent = 37});
    PutCosts(1, 1, {{"Crew", 3, 99999, 99}}, {{"Gravel", 300, 12345, 67}});
    LoadCurrent();
    const std::pair<const char*, void (*)(const TextReportSettings&)> cases[] = {
        {"cost-file-all-wide.txt", WriteCostReport},
        {"earned-file-all-wide.txt", WriteEarnedValueReport},
    };
    for (const auto& [reference, writer] : cases) {
        const std::string actual = Written(writer, true, false, "1.2.3.4.5.6.");
        EXPECT_EQ(actual, Reference(reference)) << reference << "\n----8<----\n" << actual << "----8<----";
    }
}

TEST_F(CostReportsTest, LeavesTheEditedSubprojectLoaded)
{
    g_CurrentSubproject = 2;
    LoadCurrent();
    Written(WriteCostReport, true, true);
    EXPECT_EQ(g_CurrentSubproject, 2);
    EXPECT_EQ(Trim(GetTask(g_SubprojectFiles, 1).Name), "Tile");
}

// Site: 16,000,000 of labour, 88,000,000 and 4,000,000 of expenses, each too
// wide for its nine places with "$" but not without; Roof: 10,000,000,000 of
// expenses, too wide even without. Cut to nine places, 16000000 showed as
// 1600000 and the lines no longer added up to their totals.
TEST_F(CostReportsTest, AmountsWiderThanTheirColumnsStillAddUp)
{
    PutStoredTask(1, 1, {.name = "Dig the footings", .start = kMonday, .end = kMonday, .percent = 50});
    PutCosts(1, 1, {{"Crew", 1, 2000000, 0}}, {{"Steel", 1, 88000000, 0}});
    PutCosts(1, 2, {}, {{"Concrete", 2, 2000000, 0}});
    PutCosts(2, 1, {{"Roofer", 2, 20, 0}}, {{"Slate", 1000, 10000000, 0}});
    LoadCurrent();
    using test::AmountColumn;
    const struct {
        void (*writer)(const TextReportSettings&);
        std::vector<AmountColumn> columns;   // labour, expenses, cost; or value, earned value
        std::vector<std::string> figures;    // Site's totals
    } cases[] = {
        {WriteCostReport, {{33, 9}, {43, 9}, {53, 9}}, {"16000000", "92000000", "108000000"}},
        {WriteEarnedValueReport, {{33, 9}, {53, 9}}, {"108000000", "52000000"}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = test::TextLines(Written(c.writer, true, false));
        test::ExpectColumnsAddUp(lines, c.columns, "Totals =", "Project Totals =");
        std::vector<std::string> totals;
        for (const std::string& line : lines)
            if (line.find(" Totals =") == 10)
                for (const AmountColumn& column : c.columns) totals.push_back(test::ColumnText(line, column));
        ASSERT_EQ(totals.size(), 2 * c.columns.size()) << "Site and Roof each end with their totals";
        EXPECT_EQ(std::vector<std::string>(totals.begin(), totals.begin() + c.columns.size()), c.figures);
        EXPECT_EQ(totals.back(), "*********") << "ten thousand million do not fit nine places";
    }
}

// "Totals =" at 12, the value right-aligned in 9 at 33, the percent in 6 at 43, the earned value in 9 at 53.
std::string TotalsLine(const std::string& value, const std::string& percent, const std::string& earned)
{
    return "Totals =" + std::string(13 + 9 - value.size(), ' ') + value + std::string(1 + 6 - percent.size(), ' ') +
           percent + std::string(4 + 9 - earned.size(), ' ') + earned;
}

TEST_F(CostReportsTest, EarnedValuePercentOfTotalsRoundsHalfToEven)
{
    // Value 1000 over two tasks: earned 333 gives 33; earned 125 of 1000 is 12.5, giving 12.
    MakeProjects({"Even"});
    PutStoredTask(1, 1, {.name = "A", .start = kMonday, .end = kMonday, .percent = 33});
    PutCosts(1, 1, {}, {{"Sand", 1, 1000, 0}});
    LoadCurrent();
    std::string text = Written(WriteEarnedValueReport, false, true);
    EXPECT_NE(text.find(TotalsLine("$ 1000", "33", "$ 330")), std::string::npos) << text;
    PutStoredTask(1, 1, {.name = "A", .start = kMonday, .end = kMonday, .percent = 25});
    PutCosts(1, 1, {}, {{"Sand", 1, 500, 0}});
    PutStoredTask(1, 2, {.name = "B", .start = kMonday, .end = kMonday, .percent = 0});
    PutCosts(1, 2, {}, {{"Sand", 1, 500, 0}});
    LoadCurrent();
    text = Written(WriteEarnedValueReport, false, true);
    EXPECT_NE(text.find(TotalsLine("$ 1000", "12", "$ 125")), std::string::npos) << text;
}

}  // namespace
}  // namespace tw
