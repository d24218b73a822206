/*
 * Tests moving a titled row, with its subordinate rows, to another place in the Planning View's
 * outline. MarkRowRange takes the start row from g_MoveStartRow and sets g_RangeFirstRow and
 * g_RangeLastRow. MoveRowRange then moves that block to g_MoveDestinationRow: it reassigns levels,
 * shifts the rows in between, and moves the tasks along with their rows. The popup menu events
 * drive the same steps, and each refused move leaves rows and tasks unchanged and shows one note.
 */
#include "planning/RowRangeMove.h"

#include "PlanningEditFixture.h"
#include "app/ProgramFolder.h"
#include "planning/RowTitles.h"
#include "windowmodels/Events.h"
#include "app/WindowNames.h"

#include <filesystem>

namespace tw {
namespace {

// Rows (level, title) and the tasks in them:
//   1  1 Site        S(0,0)
//   2  1 Frame       F(1,0)
//   3  2   Walls     W(2,1)
//   4  0   (blank)   X(3,2)
//   5  3     Studs
//   6  1 Roof        R(5,0)
//   7  2   Tiles
class RowRangeMoveTest : public test::PlanningEditTest {
protected:
    void SetUp() override
    {
        PlanningEditTest::SetUp();
        UseSubprojects(1);
        const std::pair<int16_t, const char*> rows[] = {{1, "Site"}, {1, "Frame"}, {2, "Walls"}, {0, ""},
                                                        {3, "Studs"}, {1, "Roof"}, {2, "Tiles"}};
        int16_t n = 1;
        // Writes row records 1 to 7 in order, as the table above shows.
        for (auto [level, title] : rows) Title(n++, level, title);
        // Put counts rows from 0, so S lies in row record 1 and R in row record 6.
        Put("S", 0, 0);
        Put("F", 1, 0);
        Put("W", 2, 1);
        Put("X", 3, 2);
        Put("R", 5, 0);
        Open();
        // Rows in use come to 7, ending at the titled Tiles row.
        UpdateRowsInUse();
    }
    // Titles and levels of rows 1..7, as "title:level".
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int16_t row = 1; row <= 7; ++row) rows.push_back(Label(row) + ":" + std::to_string(Level(row)));
        return rows;
    }
    // Grid rows count from 0 and row records from 1.
    static int16_t RowOf(int16_t task) { return static_cast<int16_t>(CellOf(task).row + 1); }
    static void Move(int16_t first, int16_t destination)
    {
        g_MoveStartRow = first;
        g_MoveDestinationRow = destination;
        MoveRowRange();
    }
};

TEST_F(RowRangeMoveTest, RangeTakesDeeperAndUntitledRowsUpToTheNextPeer)
{
    struct Case {
        const char* name;
        int16_t first, last;
    };
    // From Frame (level 1): Walls, the blank row and Studs, ending before Roof, a peer. From Walls
    // (level 2): up to Studs, ending before the shallower Roof. Studs alone, since Roof is
    // shallower. Roof with Tiles, up to row 7, the last row in use.
    const Case cases[] = {
        {"WithSubordinateAndBlankRows", 2, 5},
        {"FollowedByAPeer", 3, 5},
        {"OneRowBeforeAShallowerOne", 5, 5},
        {"EndsAtTheRowsInUse", 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_MoveStartRow = c.first;
        MarkRowRange();
        EXPECT_EQ(c.first, g_RangeFirstRow);
        EXPECT_EQ(c.last, g_RangeLastRow);
    }
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ(1, Main("Text2(5)").fontBold);   // row 6's title, marked last, shows in bold
    EXPECT_EQ(0, Main("Text2(1)").fontBold);
}

// Roof's block [Roof, Tiles] above Frame: Site, [Roof, Tiles], Frame, Walls, -, Studs.
TEST_F(RowRangeMoveTest, MovingUpPutsTheBlockAboveTheDestinationOneLevelBelowTheRowAbove)
{
    // Site, above the destination, is level 1, so Roof goes to level 2 and Tiles stays one deeper
    // at 3; rows 2 to 5 shift down by two.
    Move(6, 2);
    EXPECT_EQ((std::vector<std::string>{"Site:1", "Roof:2", "Tiles:3", "Frame:1", "Walls:2", ":0", "Studs:3"}),
              Rows());
    EXPECT_EQ(2, RowOf(5));   // R
    EXPECT_EQ(4, RowOf(2));   // F
    EXPECT_EQ(5, RowOf(3));   // W
    EXPECT_EQ(6, RowOf(4));   // X
    EXPECT_EQ(1, RowOf(1));   // S stays
    EXPECT_EQ(1, CellOf(3).col);   // columns stay
    // A finished move clears the marked range.
    EXPECT_EQ(0, g_RangeFirstRow);
    EXPECT_EQ(0, g_RangeLastRow);
}

// Frame's block [Frame, Walls, -, Studs] just below the last row in use:
// Site, Roof, Tiles, [Frame, Walls, -, Studs], hung one level below Tiles.
TEST_F(RowRangeMoveTest, MovingDownShiftsTheRowsBetweenUpAndFlattensAtLevelFive)
{
    // Studs at level 4, so adding the block's level offset goes past level 5.
    Title(5, 4, "Studs");
    Open();
    UpdateRowsInUse();
    // Block rows 2 to 5 move below row 7, and Roof and Tiles shift up four rows. Hung under Tiles
    // at level 2, each level gains 2: Frame 1 to 3, Walls 2 to 4, the blank 0 to 2, and Studs 4 to
    // 6, held at 5.
    Move(2, 8);
    EXPECT_EQ((std::vector<std::string>{"Site:1", "Roof:1", "Tiles:2", "Frame:3", "Walls:4", ":2", "Studs:5"}),
              Rows());
    EXPECT_EQ(2, RowOf(5));   // R moved up by the block's four rows
    EXPECT_EQ(4, RowOf(2));   // F
    EXPECT_EQ(5, RowOf(3));   // W
    EXPECT_EQ(6, RowOf(4));   // X
}

TEST_F(RowRangeMoveTest, DestinationRightAfterTheBlockOnlyGivesItNewLevels)
{
    // Walls' block already ends right above row 6, so it stays in place; under Frame at level 1,
    // Walls keeps level 2.
    Move(3, 6);
    EXPECT_EQ((std::vector<std::string>{"Site:1", "Frame:1", "Walls:2", ":0", "Studs:3", "Roof:1", "Tiles:2"}),
              Rows());
    // Roof's block ends at row 7, so destination 8 leaves it in place and hangs it below Studs at
    // level 3: Roof 4, Tiles 5.
    Move(6, 8);
    EXPECT_EQ((std::vector<std::string>{"Site:1", "Frame:1", "Walls:2", ":0", "Studs:3", "Roof:4", "Tiles:5"}),
              Rows());
}

TEST_F(RowRangeMoveTest, RefusalsChangeNothing)
{
    struct Case {
        const char* name;
        int16_t first, destination;
        const char* message;
    };
    // Start row 4 is untitled; destinations 4 and 2 lie in Frame's block of rows 2 to 5;
    // destination 9 lies past row 8, the one just below the last row in use.
    const Case cases[] = {
        {"NoStartRow", 0, 4, "No Range Selected"},
        {"FirstRow", 1, 4, "Cannot move first row in project"},
        {"ToTheFirstRow", 3, 1, "Cannot move to first row in project"},
        {"UntitledStart", 4, 2, "Start Row must have a label."},
        {"InsideTheBlock", 2, 4,
         "The destination cannot lie within the range to be moved.\r\n"
         "The range consists of the selected row plus any subservient rows."},
        {"OntoItsOwnFirstRow", 2, 2,
         "The destination cannot lie within the range to be moved.\r\n"
         "The range consists of the selected row plus any subservient rows."},
        {"BeyondTheRowsInUse", 2, 9, "Destination row must lie within existing range."},
    };
    const std::vector<std::string> before = Rows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->messages.clear();
        Move(c.first, c.destination);
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ(c.message, services->messages[0].prompt);
        EXPECT_EQ("Note", services->messages[0].title);
        EXPECT_EQ(kOkCancel, services->messages[0].buttons);
        EXPECT_EQ(before, Rows());
        // F keeps row record 2, so no task moved.
        EXPECT_EQ(2, RowOf(2));
    }
}

TEST_F(RowRangeMoveTest, BlockWaitsInTheBufferFileRowByRow)
{
    Move(6, 2);
    // Roof's block is two rows, each written to labelmv.dat in the program folder, 72 bytes a row
    // as the size shows.
    EXPECT_EQ(2 * 72, std::filesystem::file_size(ProgramPath("labelmv.dat")));
}

TEST_F(RowRangeMoveTest, PopupSelectsDeselectsAndMovesTheBlock)
{
    struct Case {
        const char* name;
        int16_t row;
        const char* message;   // nullptr: the block is marked
    };
    const Case cases[] = {
        {"FirstRow", 1, "Cannot Move First Row In Project"},
        {"PastTheRowsInUse", 8, "Selcted row must lie within existing range."},
        {"UntitledRow", 4, "Start Row must have a label."},
        {"TitledRow", 6, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->messages.clear();
        g_PopupRow = c.row;
        FireEvent(kMainForm, "m1_PopUp1Select", EventKind::Click);
        // The start row is recorded even when the popup refuses it.
        EXPECT_EQ(c.row, g_MoveStartRow);
        if (c.message) {
            ASSERT_EQ(1u, services->messages.size());
            EXPECT_EQ(c.message, services->messages[0].prompt);
        } else {
            EXPECT_TRUE(services->messages.empty());
            // Row 6 marks Roof's block, rows 6 to 7.
            EXPECT_EQ(7, g_RangeLastRow);
        }
    }
    FireEvent(kMainForm, "m1_Popup1Deselect", EventKind::Click);
    EXPECT_EQ(0, g_MoveStartRow);
    EXPECT_EQ(0, g_RangeFirstRow);
    EXPECT_EQ(0, g_RangeLastRow);
    g_PopupRow = 6;
    FireEvent(kMainForm, "m1_PopUp1Select", EventKind::Click);
    g_PopupRow = 2;
    // Selecting Roof again and moving it to row 2 repeats the move up through the popup.
    FireEvent(kMainForm, "m1_Popup1MoveSelectedToHere", EventKind::Click);
    EXPECT_EQ(2, g_MoveDestinationRow);
    EXPECT_EQ("Roof", Label(2));
}

}  // namespace
}  // namespace tw
