/*
 * BuildWbsNumbers derives each used row's parts D1 to D3 from the levels of the used rows above
 * it. WbsCodeText, TaskIdText and StoredTaskIdText turn parts and task places into text according
 * to g_TaskNumberingStyle. ChangeOutlineLevel promotes or demotes the selected row with its
 * subordinate rows. The fixture helpers write titled rows from a list of levels and read back
 * levels or codes for rows 1 to g_RowsInUse.
 */
#include "planning/OutlineNumbering.h"

#include "app/Options.h"
#include "planning/RowTitles.h"
#include "store/OpenProjectFixture.h"
#include "app/WindowNames.h"

#include <vector>

namespace tw {
namespace {

class OutlineNumberingTest : public test::OpenProjectTest {
protected:
    // Rows 1.. with these levels, each titled; rows in use follow.
    static void Rows(const std::vector<int16_t>& levels)
    {
        // Every row gets a title, which alone makes it count as used, so numbering sees all the
        // listed levels.
        for (size_t i = 0; i < levels.size(); ++i)
            PutRowAt(static_cast<int16_t>(i + 1), levels[i], "Row " + std::to_string(i + 1));
        // The read-back helpers stop at g_RowsInUse, so it must match the list length.
        g_RowsInUse = static_cast<int16_t>(levels.size());
    }
    static std::vector<int16_t> Levels()
    {
        std::vector<int16_t> levels;
        for (int16_t row = 1; row <= g_RowsInUse; ++row) levels.push_back(GetRow(g_SubprojectFiles, row).Level);
        return levels;
    }
    static std::vector<std::string> Codes()
    {
        std::vector<std::string> codes;
        for (int16_t row = 1; row <= g_RowsInUse; ++row) codes.push_back(WbsCodeText(GetRowRecord(row)));
        return codes;
    }
};

TEST_F(OutlineNumberingTest, PartsFollowTheLevelsOfTheUsedRowsAbove)
{
    struct Case {
        const char* name;
        std::vector<int16_t> levels;   // 0 in a sketch column: an untitled row without task
        std::vector<std::array<int16_t, 3>> parts;   // d1..d3 per row
    };
    // In ShallowerRowCountsOnAndClearsTheDeeper, levels 1, 2, 3 give 1, 1.1, 1.1.1; the next level
    // 1 raises D1 to 2 and zeroes D2 and D3, and level 2 then gives 2.1. In the bounded case -3
    // counts as 1, so D1 becomes 2. Then 9 counts as 5 but goes only one level below level 1,
    // giving 2.1, and 7 likewise gives 2.1.1.
    const Case cases[] = {
        {"FirstUsedRowIsOneWhateverItsLevel", {3, 3}, {{1, 0, 0}, {1, 1, 0}}},
        {"DeeperRowGoesOneLevelDownOnly", {1, 4, 2}, {{1, 0, 0}, {1, 1, 0}, {1, 2, 0}}},
        {"ShallowerRowCountsOnAndClearsTheDeeper", {1, 2, 3, 1, 2}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 0, 0}, {2, 1, 0}}},
        {"LevelZeroCountsAsOne", {1, 0, 2}, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}}},
        // A level a damaged file or a row move left outside 0..5 counts as 1 or 5.
        {"LevelsOutsideTheRangeAreBounded", {1, -3, 9, 7}, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 1, 1}}},
    };
    // Style 3 is set because the numbers style keeps the stored parts instead of building them, as
    // a later test shows.
    g_TaskNumberingStyle = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows(c.levels);
        BuildWbsNumbers();
        for (int16_t row = 1; row <= g_RowsInUse; ++row) {
            OutlineRowRecord record = GetRowRecord(row);
            EXPECT_EQ(c.parts[row - 1], (std::array<int16_t, 3>{record.D1, record.D2, record.D3})) << "row " << row;
        }
    }
}

TEST_F(OutlineNumberingTest, UnusedRowsGetNoNumberAndAdvanceNothing)
{
    Rows({1, 1, 1});
    PutRowAt(2, 1, "");
    g_TaskNumberingStyle = 2;
    BuildWbsNumbers();
    // The untitled row without a task keeps a zero table entry, and row 3 takes D1 2, not 3.
    EXPECT_EQ(0, g_WbsTable[2][1]);
    EXPECT_EQ(2, GetRowRecord(3).D1);
    PutTaskAt(1, 1, 4);   // a task makes the untitled row count
    BuildWbsNumbers();
    EXPECT_EQ(3, GetRowRecord(3).D1);
}

TEST_F(OutlineNumberingTest, CodesByNumberingStyle)
{
    struct Case {
        const char* name;
        int16_t style;
        std::vector<int16_t> levels;
        std::vector<std::string> codes;
    };
    // Outline style shows only D1 for levels 1 to 4 but all five parts at level 5. Indented style
    // shows as many parts as the level plus a trailing 0, except at level 5, where no 0 follows.
    const Case cases[] = {
        {"OutlineShowsTheTopLevelNumber", 2, {1, 2, 1}, {"1", "1", "2"}},
        {"IndentedShowsOnePartBelowTheLevel", 3, {1, 2, 1}, {"1.0", "1.1.0", "2.0"}},
        {"LevelsFourAndFiveShowFiveParts", 3, {1, 2, 3, 4, 5}, {"1.0", "1.1.0", "1.1.1.0", "1.1.1.1.0", "1.1.1.1.1"}},
        {"OutlineLevelFiveShowsFiveParts", 2, {1, 2, 3, 4, 5}, {"1", "1", "1", "1", "1.1.1.1.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_TaskNumberingStyle = c.style;
        Rows(c.levels);
        BuildWbsNumbers();
        EXPECT_EQ(c.codes, Codes());
    }
}

TEST_F(OutlineNumberingTest, NumbersStyleShowsNoCodesAndKeepsTheStoredParts)
{
    Rows({1, 2});
    g_TaskNumberingStyle = 3;
    BuildWbsNumbers();
    g_TaskNumberingStyle = 1;
    PutRowAt(1, 1, "");   // the row loses its title, which would renumber in styles 2 and 3
    BuildWbsNumbers();
    EXPECT_EQ((std::vector<std::string>{"", ""}), Codes());
    // D2 from the style-3 build survives the numbers-style build.
    EXPECT_EQ(1, GetRowRecord(2).D2);
    // A level-0 row gives empty text even in indented style with parts stored.
    OutlineRowRecord level0 = GetRowRecord(2);
    level0.Level = 0;
    g_TaskNumberingStyle = 3;
    EXPECT_EQ("", WbsCodeText(level0));
}

//   row 1 level 1   A(0,0)
//   row 2 level 2   B(1,3) C(1,1) D(1,5)
//   row 3 level 0   E(2,0)
TEST_F(OutlineNumberingTest, TaskNumbersByStyle)
{
    Rows({1, 2, 0});
    PutTaskAt(1, 0, 0);
    PutTaskAt(2, 1, 3);
    PutTaskAt(3, 1, 1);
    PutTaskAt(4, 1, 5);
    PutTaskAt(5, 2, 0);
    for (int16_t t = 1; t <= 5; ++t) {
        TaskRecord task = GetTask(g_SubprojectFiles, t);
        // Numbers 11 to 15 let style 1 show each task's Number rather than its place.
        task.Number = static_cast<int16_t>(10 + t);
        PutTask(g_SubprojectFiles, t, task);
    }
    struct Case {
        const char* name;
        int16_t style;
        std::vector<std::string> ids;   // tasks 1..5
    };
    // Within a row tasks count by column, so in row 2 C (column 1) comes before B (3) and D (5).
    // The level-0 row that E stands in has an empty code, leaving only .1.
    const Case cases[] = {
        {"NumbersShowTheRank", 1, {"11", "12", "13", "14", "15"}},
        // Row 2 shows row 1's number, so its tasks number on after A: no number twice.
        {"OutlineNumbersOnThroughRowsOfOneNumber", 2, {"1.1", "1.3", "1.2", "1.4", ".1"}},
        {"IndentedShowsRowAndPlace", 3, {"1.0.1", "1.1.0.2", "1.1.0.1", "1.1.0.3", ".1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_TaskNumberingStyle = c.style;
        BuildWbsNumbers();
        std::vector<std::string> ids;
        for (int16_t t = 1; t <= 5; ++t) ids.push_back(TaskIdText(t));
        EXPECT_EQ(c.ids, ids);
    }
    // Task numbers outside the five placed give empty text.
    EXPECT_EQ("", TaskIdText(0));
    EXPECT_EQ("", TaskIdText(6));
    // TaskRowWbsText gives the code of the task's row, here row 2 in indented style.
    EXPECT_EQ("1.1.0", TaskRowWbsText(2));
}

// Tasks 1 and 2 of subproject 2 in the store share its row 3 (level 1, number 3);
// task 2 stands left of task 1. Task 3 stands in row 4, a level-2 row under it.
TEST_F(OutlineNumberingTest, StoredTasksOfAnotherSubproject)
{
    g_SubprojectCount = 2;
    g_Subprojects[2].TaskCount = 3;
    for (int16_t t = 1; t <= 3; ++t) {
        TaskRecord task;
        task.Number = t;
        // Row is 0-based, so tasks 1 and 2 go to store row 3 and task 3 to row 4. Columns 1 and 0
        // put task 2 left of task 1.
        task.Row = t == 3 ? 3 : 2;
        task.Col = static_cast<int16_t>(t == 3 ? 0 : 2 - t);
        PutTask(g_StoreFiles, StoreRecord(2, t), task);
    }
    OutlineRowRecord row;
    row.Level = 1;
    row.D1 = 3;
    PutRow(g_StoreFiles, StoreRecord(2, 3), row);
    // The record is reused, so row 4 keeps D1 3 and reads 3.1 at level 2.
    row.Level = 2;
    row.D2 = 1;
    PutRow(g_StoreFiles, StoreRecord(2, 4), row);
    g_TaskNumberingStyle = 2;
    EXPECT_EQ("3.3", StoredTaskIdText(StoreRecord(2, 3)));   // numbers on after row 3's two tasks
    g_TaskNumberingStyle = 3;
    // In indented style row 3 reads 3.0, so task 2 in column 0 is .1 and task 1 is .2.
    EXPECT_EQ("3.0.2", StoredTaskIdText(StoreRecord(2, 1)));
    EXPECT_EQ("3.0.1", StoredTaskIdText(StoreRecord(2, 2)));
    EXPECT_EQ("3.1.0.1", StoredTaskIdText(StoreRecord(2, 3)));
    g_TaskNumberingStyle = 1;
    EXPECT_EQ("2", StoredTaskIdText(StoreRecord(2, 2)));
}

TEST_F(OutlineNumberingTest, PromoteAndDemoteCarryTheSubordinateRows)
{
    struct Case {
        const char* name;
        std::vector<int16_t> before;
        int16_t row;    // the selected row, from 1
        int16_t mode;   // 0 promote, 1 demote
        std::vector<int16_t> after;
    };
    // In DemoteTakesItsSubordinates, row 2 goes from 1 to 2, and rows 3 and 4, deeper than it, go
    // down one level too, until row 5 at level 1 stops the run. A subordinate already at level 5
    // would pass 5, so that whole demote is refused.
    const Case cases[] = {
        {"DemoteTakesItsSubordinates", {1, 1, 2, 3, 1}, 2, 1, {1, 2, 3, 4, 1}},
        {"DemoteStopsAtTheNextRowOfItsLevel", {1, 1, 2, 1, 2}, 2, 1, {1, 2, 3, 1, 2}},
        {"DemoteDeeperThanTheRowAboveChangesNothing", {1, 2, 3}, 3, 1, {1, 2, 3}},
        {"DemoteWhoseSubordinatesReachFiveChangesNothing", {1, 1, 2, 3, 4, 5}, 2, 1, {1, 1, 2, 3, 4, 5}},
        {"PromoteLiftsTheRowsBelowDeeperThanItsNewLevel", {1, 2, 3, 2, 1}, 2, 0, {1, 1, 2, 1, 1}},
        {"PromoteAtLevelOneWritesLevelZeroAsOne", {1, 0, 2}, 2, 0, {1, 1, 2}},
        {"FirstRowNeverChanges", {2, 2}, 1, 0, {2, 2}},
    };
    g_TaskNumberingStyle = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows(c.before);
        // g_SelectedCell rows count from 0, while the case rows count from 1.
        g_SelectedCell = {static_cast<int16_t>(c.row - 1), 0};
        ChangeOutlineLevel(c.mode);
        EXPECT_EQ(c.after, Levels());
    }
}

TEST_F(OutlineNumberingTest, LevelChangeSkipsUnusedRowsAndRefreshesTheTitles)
{
    Rows({1, 1, 2, 2});
    PutRowAt(3, 2, "");   // unused: neither counted nor changed
    g_TaskNumberingStyle = 3;
    g_CurrentView = "entry";
    g_SelectedCell = {1, 0};
    // Demoting row 2 takes row 4 with it from 2 to 3 and skips row 3.
    ChangeOutlineLevel(1);
    EXPECT_EQ((std::vector<int16_t>{1, 2, 0, 3}), Levels());   // the refresh clears the unused row's level
    // Label11 captions are indexed from 0, so these two are rows 2 and 4.
    EXPECT_EQ("1.1.0", Form(kMainForm)["Label11(1)"].caption);
    EXPECT_EQ("1.1.1.0", Form(kMainForm)["Label11(3)"].caption);
    g_SelectedCell = {2, 0};
    ChangeOutlineLevel(0);   // an unused row is not promoted
    EXPECT_EQ(0, GetRowRecord(3).Level);
}

TEST_F(OutlineNumberingTest, LevelChangeRenumbersTheSelectedTaskInTheInfoBar)
{
    Rows({1, 1, 1});
    PutTaskAt(1, 1, 0);
    PutTaskAt(2, 2, 0);
    PutPredecessors(g_SubprojectFiles, 2, {1});
    g_TaskNumberingStyle = 3;
    g_CurrentView = "entry";
    g_CurrentTask = 2;
    g_SelectedCell = {2, 0};
    ChangeOutlineLevel(1);
    EXPECT_EQ("2.1.0.1", Form(kMainForm)["Label15"].caption);
    EXPECT_EQ("2.0.1", Form(kMainForm)["Label12"].caption);
}

}  // namespace
}  // namespace tw
