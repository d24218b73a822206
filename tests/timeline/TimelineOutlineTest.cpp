/*
 * Checks the timeline's outline editing. It covers the print-legend column count, promote and
 * demote of outline items with the rows under them, the dirty flag and renumbering after a level
 * change, a hidden column surviving a rebuild and a preferences save, and how visible grid rows
 * map to timeline rows. The fixture starts with one task in row 1. Outline then writes the given
 * levels, renumbers and opens the window. Select moves the grid's current row, and Levels reads
 * the stored levels back for comparison.
 */
#include "timeline/TimelineOutline.h"

#include "app/Options.h"
#include "start/Preferences.h"
#include "store/WorkFiles.h"

#include "TimelineEditingTestSupport.h"
#include "app/WindowNames.h"

#include <vector>

namespace tw {
namespace {

// The expected counts fit perScale × twips / 1500 rounded half to even. For example, 2.5 × 1500 /
// 1500 = 2.5 gives 2, 1.5 also gives 2, and 2.5 × 1800 / 1500 = 3 gives 3.
TEST(TimelinePrintLegend, NameColumnScalesTheLegendWidthRoundingHalvesToEven)
{
    struct Row {
        const char* name;
        double perScale;
        int twips;
        int columns;
    } rows[] = {
        {"WeekScaleStandardColumn", 2.5, 1500, 2}, {"WeekScaleWiderColumn", 2.5, 1800, 3},
        {"WeekScaleDoubleColumn", 2.5, 3000, 5},   {"MonthScaleStandardColumn", 10, 1500, 10},
        {"HalfGoesDown", 1.5, 1500, 2},            {"ZeroWidth", 10, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.columns, TimelinePrintLegendColumns(row.perScale, row.twips));
    }
}

// Outline rows 1..n with the levels given, one task in row 1; row n of the
// outline (n >= 2) is grid row n + 1, below the task.
class TimelineOutlineTest : public test::TimelineTest {
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        Form(kMainForm)["Label24"].caption = "Days";
        g_SubprojectCount = g_CurrentSubproject = 1;
        g_TaskNumberingStyle = 3;
        // -1 keeps outline items as grid rows, which the row + 1 mapping in Select relies on. With
        // 0 only tasks are listed, as the last test shows.
        g_DisplaySummaryInfo = -1;
        g_TimelineScaleChoice = kScaleByMonth;
        AddTask({"Survey", 0, 0, test::kMarch3, 0, test::kMarch3, 31, 1});
    }
    static void Outline(const std::vector<int>& levels)
    {
        // Outline rows are numbered from 1 and named "Item n". Renumbering runs before the window
        // opens, so the grid shows numbers built from the new levels.
        for (size_t n = 1; n <= levels.size(); ++n) SetOutlineRow(static_cast<int>(n), levels[n - 1], "Item " + std::to_string(n));
        Renumber();
        OpenTimelineWindow();
    }
    static std::vector<int> Levels(size_t count)
    {
        std::vector<int> levels;
        for (size_t n = 1; n <= count; ++n) levels.push_back(GetRow(g_SubprojectFiles, static_cast<long>(n)).Level);
        return levels;
    }
    static void Select(int outlineRow)
    {
        // The row change is bracketed as an update made by code rather than a click by the user.
        EnterGridUpdate();
        SetGridRow(kTimelineForm, kTimelineGrid, outlineRow + 1);
        LeaveGridUpdate();
    }
};

TEST_F(TimelineOutlineTest, PromoteAndDemoteMoveTheItemWithWhatHangsUnderIt)
{
    // Direction 0 promotes and 1 demotes. For {1,1,2,3,3,2,1}, promoting item 3 lowers rows 3 to 6
    // by one and stops at row 7, the first row shallower than the item. A demote that would go
    // more than one below the row above, or push a child past level 5, changes nothing. A stored
    // level 0 is promoted to 1.
    struct Row {
        const char* name;
        std::vector<int> levels;
        int item;
        int16_t direction;
        std::vector<int> after;
    } rows[] = {
        {"PromoteTakesFollowingSiblingsUpToAShallowerRow", {1, 1, 2, 3, 3, 2, 1}, 3, 0, {1, 1, 1, 2, 2, 1, 1}},
        {"PromoteOfLevelZeroStoresOne", {1, 1, 0, 2}, 3, 0, {1, 1, 1, 2}},
        {"DemoteNotDeeperThanTheRowAbove", {1, 1, 2, 3}, 3, 1, {1, 1, 2, 3}},
        {"DemoteTakesItsChildren", {1, 2, 2, 3, 4, 2}, 3, 1, {1, 2, 3, 4, 5, 2}},
        {"DemotePastLevelFiveChangesNothing", {1, 2, 2, 3, 5}, 3, 1, {1, 2, 2, 3, 5}},
        {"FirstRowStays", {2, 1}, 1, 0, {2, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Outline(row.levels);
        Select(row.item);
        PromoteDemoteOutlineItem(row.direction);
        EXPECT_EQ(row.after, Levels(row.levels.size()));
    }
}

// A level change is kept by a save like every other edit.
TEST_F(TimelineOutlineTest, LevelChangeMarksTheProjectChangedAndRenumbers)
{
    Outline({1, 1, 2});
    // The flag is cleared first, so the -1 checked below can only come from the button click.
    g_ProjectDirty = 0;
    Select(3);
    FireEvent(kTimelineForm, "Command4(0)", EventKind::Click);
    EXPECT_EQ(-1, g_ProjectDirty);
    // Grid row 4 holds outline row 3. "3.0" shows that it now numbers as the third level-1 item.
    EXPECT_EQ("3.0", Trim(Form(kTimelineForm)[kTimelineGrid].grid.Text(4, 0)));
    FireEvent(kTimelineForm, "Command4(2)", EventKind::Click);
    EXPECT_EQ((std::vector<int>{1, 1, 1}), Levels(3));
}

TEST_F(TimelineOutlineTest, HiddenColumnOutlivesARebuildUntilRestored)
{
    Outline({1});
    GridState& grid = Form(kTimelineForm)[kTimelineGrid].grid;
    SetGridCol(kTimelineForm, kTimelineGrid, 4);
    HideTimelineColumn();
    EXPECT_EQ(0, grid.ColWidth(4));
    SaveTimelineColumnWidths();
    // Only the saved preferences text is checked here. The zero width must then also survive
    // reopening the window.
    EXPECT_NE(std::string::npos, g_PreferencesWrittenText.find("tskcol4  =0"));
    OpenTimelineWindow();
    EXPECT_EQ(0, Form(kTimelineForm)[kTimelineGrid].grid.ColWidth(4));
    RestoreAllTimelineColumns();
    EXPECT_EQ(1000, Form(kTimelineForm)[kTimelineGrid].grid.ColWidth(4));
    EXPECT_EQ(1500, Form(kTimelineForm)[kTimelineGrid].grid.ColWidth(1));
    for (bool shown : g_TimelineColumnVisible[kModeTasks]) EXPECT_TRUE(shown);
}

TEST_F(TimelineOutlineTest, GridRowsOfTasksWithOutlineItemsHidden)
{
    g_TaskNumberingStyle = 1;
    g_DisplaySummaryInfo = 0;
    AddTask({"Walls", 1, 0, test::kMarch3, 0, test::kMarch3, 31, 1});
    Outline({1, 1});
    // With outline items hidden, only the two tasks fill grid rows 1 and 2, so row 3 maps to no
    // row (0). With items shown, the mapping is one to one.
    EXPECT_EQ(2, VisibleRowToTimelineRow(2));
    EXPECT_EQ(0, VisibleRowToTimelineRow(3));
    g_DisplaySummaryInfo = -1;
    EXPECT_EQ(7, VisibleRowToTimelineRow(7));
}

}  // namespace
}  // namespace tw
