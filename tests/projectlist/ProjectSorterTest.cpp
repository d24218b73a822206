/*
 * Tests the sort window that reorders the rows of the project list. The helpers open it with the
 * main window's m1_SetOrder, set the key list index and the ascending or descending option, press
 * Sort Now, and read back g_ListOrder for rows 1 to g_SubprojectCount. The checks cover name, user
 * field, start and duration keys, ties, and a missing key or a lone project. They also check that
 * sorting changes only the row order, keeping the selected project and its number, and that the
 * list form is enabled again however the sort window closes. Last come the money-text helpers that
 * the field key relies on.
 */
#include "projectlist/ProjectSorter.h"

#include "projectlist/ProjectListFixture.h"

namespace tw {
namespace {

using test::ProjectListTest;

class ProjectSorterTest : public ProjectListTest {
protected:
    // g_ListOrder is indexed from 1. Entry r holds the number of the project shown at row r.
    static std::vector<int16_t> Rows()
    {
        std::vector<int16_t> rows;
        for (int r = 1; r <= g_SubprojectCount; ++r) rows.push_back(g_ListOrder[r]);
        return rows;
    }
    static void OpenSort() { Fire("m1_SetOrder", EventKind::Click); }
    // Sets both options each time, so ascending and descending are never both checked.
    static std::vector<int16_t> SortBy(int key, bool descending)
    {
        FormState& form = Form(kSortForm);
        form[kSortKeyList].listIndex = key;
        form[kAscendingOption].checked = !descending;
        form[kDescendingOption].checked = descending;
        ControlEvent e;
        FireEvent(kSortForm, kSortNowButton, e);
        return Rows();
    }
    // Gives task 1 of project s a schedule that starts at `start`, then stores the project.
    static void SetStart(int16_t s, double start)
    {
        Select(s);
        PutSchedule(1, start, 0, start + 2, 0, 2, 0);
        StoreSubproject(g_CurrentSubproject);
    }
    static void SetField(int16_t s, const std::string& value) { g_ProjectSummaries[s].FieldValue1 = value; }
};

TEST_F(ProjectSorterTest, KeysOrderTheRowsAndEqualValuesKeepTheirDefinedOrder)
{
    struct Row {
        const char* name;
        std::vector<std::string> titles;   // of projects 1..n
        std::vector<std::string> fields;   // user field 1 of projects 1..n, empty: none set
        int key;
        std::vector<int16_t> ascending;
    };
    // Worked cases: empty titles go last, and between two empty ones the higher number comes first
    // ({4,3,1,5,2}). Money reads "$1,200" as 1200 and "1000.5" as 1000.5, so 900, 1000.5, 1200
    // gives {2,3,1}. "$1,000" and "1000" tie after "7", giving {3,1,2}. "900" against "abc"
    // compares as text, giving {2,1}.
    const Row rows[] = {
        {"NameIgnoresCaseAndPutsEmptyLast", {"beta", "Alpha", "", "alpha"}, {}, kSortByName, {2, 4, 1, 3}},
        {"EmptyTitlesLastInDescendingNumber", {"d", "", "b", "a", ""}, {}, kSortByName, {4, 3, 1, 5, 2}},
        {"BlanksAroundTitlesDoNotCount", {"  b", "a  ", "c"}, {}, kSortByName, {2, 1, 3}},
        {"AccentedCapitalsCompareAsLowerCase", {"\xC9t\xE9", "\xE9t\xE9", "zoo"}, {}, kSortByName, {3, 1, 2}},
        {"MoneyFieldsCompareAsNumbers", {"a", "b", "c"}, {"$1,200", "900", "1000.5"}, kSortByField1, {2, 3, 1}},
        {"NumberAgainstTextComparesAsText", {"a", "b"}, {"abc", "900"}, kSortByField1, {2, 1}},
        {"EmptyFieldCountsAsZero", {"a", "b"}, {"5", ""}, kSortByField1, {2, 1}},
        {"EqualMoneyKeepsNumberOrder", {"a", "b", "c"}, {"$1,000", "1000", "7"}, kSortByField1, {3, 1, 2}},
    };
    for (const Row& row : rows) {
        MakeProjects(static_cast<int>(row.titles.size()));
        for (size_t i = 0; i < row.titles.size(); ++i) {
            int16_t s = static_cast<int16_t>(i + 1);
            g_ProjectSummaries[s].Title = FixedText(row.titles[i], kSummaryTitleWidth);
            // A row without user fields gives every project 50 blanks.
            SetField(s, i < row.fields.size() ? FixedText(row.fields[i], kSummaryFieldWidth) : std::string(50, ' '));
        }
        Select(1);   // the panel shows what the menu command stores back
        OpenSort();
        EXPECT_EQ(row.ascending, SortBy(row.key, false)) << row.name;
        std::vector<int16_t> reversed(row.ascending.rbegin(), row.ascending.rend());
        // Descending must be the exact reverse of ascending, ties included.
        EXPECT_EQ(reversed, SortBy(row.key, true)) << row.name << " descending";
        EXPECT_TRUE(OrderIsConsistent()) << row.name;
        // Deletes projects until one is left before the next row, queueing a Yes answer for each
        // deletion prompt.
        while (g_SubprojectCount > 1) {
            services->answers = {kAnswerYes};
            DeleteSubproject();
        }
    }
}

TEST_F(ProjectSorterTest, EqualStartDatesPutTheHigherProjectFirst)
{
    MakeProjects(4);
    // Projects 1 and 2 share a start. Project 3 starts earliest and project 4 latest.
    const double starts[] = {46000, 46000, 45990, 46010};
    for (int16_t s = 1; s <= 4; ++s) SetStart(s, starts[s - 1]);
    Select(2);
    OpenSort();
    // In the tie, project 2 comes before project 1, so ascending gives {3,2,1,4}.
    EXPECT_EQ((std::vector<int16_t>{3, 2, 1, 4}), SortBy(kSortByStart, false));
    EXPECT_EQ((std::vector<int16_t>{4, 1, 2, 3}), SortBy(kSortByStart, true));
    EXPECT_EQ(2, g_CurrentSubproject) << "the selected project stays selected";
    EXPECT_EQ("P2", Trim(g_Subprojects[2].Name)) << "project numbers do not change";
    EXPECT_EQ((std::vector<int16_t>{1, 2, 3, 4}), SortBy(kSortByName, false)) << "back by title";
}

// By duration, a milestone that ends a project adds no time to it (equal
// durations would put the higher project first):
//
//   Mon 3/3 .. Fri 3/7        Mon 3/10
//   |P1.....................| ^         5 days, then a milestone at 08:00 AM
//   |P2.....................|.|         5 days and a quarter hour
TEST_F(ProjectSorterTest, AMilestoneThatEndsAProjectAddsNoDuration)
{
    const double monday = 45719;
    MakeProjects(2);
    Select(1);
    PutSchedule(1, monday, 0, monday + 4, 31, 5, 0);
    // Clearing record 2 and raising g_TaskCount to 2 before PutSchedule(2, ...) gives project 1 a
    // second task, a zero-length milestone at monday + 7.
    ClearTaskRecords(2);
    g_TaskCount = 2;
    PutSchedule(2, monday + 7, 0, monday + 7, 0, 0, 0);
    StoreSubproject(g_CurrentSubproject);
    Select(2);
    PutSchedule(1, monday, 0, monday + 7, 0, 5, 1);
    StoreSubproject(g_CurrentSubproject);
    OpenSort();
    // Project 1 ranks shorter although its milestone ends later, because the milestone adds
    // nothing to its duration.
    EXPECT_EQ((std::vector<int16_t>{1, 2}), SortBy(kSortByDuration, false));
    EXPECT_EQ((std::vector<int16_t>{2, 1}), SortBy(kSortByDuration, true));
}

TEST_F(ProjectSorterTest, NothingMovesWithOneProjectOrNoKey)
{
    MakeProjects(3);
    SetOrder({3, 1, 2});
    OpenSort();
    // Key -1 leaves the set order {3,1,2} as it was.
    EXPECT_EQ((std::vector<int16_t>{3, 1, 2}), SortBy(-1, false));
    while (g_SubprojectCount > 1) {
        services->answers = {kAnswerYes};
        DeleteSubproject();
    }
    EXPECT_EQ((std::vector<int16_t>{1}), SortBy(kSortByName, true));
}

TEST_F(ProjectSorterTest, TheListWindowTakesInputAgainHoweverTheSortWindowCloses)
{
    MakeProjects(2);
    // The sort window is opened twice, so the second pass also proves that the first close enabled
    // the list again.
    for (bool byFrame : {false, true}) {
        OpenSort();
        ASSERT_TRUE(Form(kSortForm).visible);
        EXPECT_FALSE(Form(kSummaryForm).enabled);
        ControlEvent e;
        if (byFrame) {
            // An Unload event with no control name stands for closing by the window frame.
            e.kind = EventKind::Unload;
            FireEvent(kSortForm, "", e);
        } else {
            FireEvent(kSortForm, kSortDoneButton, e);
        }
        EXPECT_TRUE(Form(kSummaryForm).enabled) << (byFrame ? "closed by its frame" : "Done");
    }
}

TEST(MoneyText, RecognisesAmountsWithOptionalDollarAndGroupCommas)
{
    struct {
        const char* text;
        bool money;
    } rows[] = {{"$1,250.50", true}, {"1250", true}, {"12,5", true},  {"", true},     {"$", true},
                {"-5", false},       {"1.2.3", false}, {"12.345,67", false}, {"5 eur", false}, {"abc", false}};
    for (const auto& row : rows) EXPECT_EQ(row.money, IsMoneyText(row.text)) << row.text;
    // Drops the dollar sign and the commas, and keeps the digits and the point.
    EXPECT_EQ("1250.50", KeepDigitsAndPoint("$1,250.50"));
}

}  // namespace
}  // namespace tw
