#include "schedulewindows/AutoReposition.h"

#include "app/BusyGuard.h"
#include "planning/PlanningGridState.h"
#include "store/OpenProjectFixture.h"
#include "app/WindowNames.h"

#include <algorithm>
#include <vector>

namespace tw {
namespace {

// A task box of the edited subproject: its cell and its predecessor codes.
struct Box {
    int16_t row = 0;
    int16_t col = 0;
    std::vector<int16_t> after;
};

class AutoRepositionTest : public test::OpenProjectTest {
protected:
    void SetUp() override
    {
        OpenProjectTest::SetUp();
        // Subproject 2 holds one task, so that an interlock to it is valid.
        g_SubprojectCount = 2;
        g_Subprojects[2].TaskCount = 1;
    }
    static void Lay(const std::vector<Box>& boxes)
    {
        for (size_t i = 0; i < boxes.size(); ++i) {
            const auto t = static_cast<int16_t>(i + 1);
            PutTaskAt(t, boxes[i].row, boxes[i].col);
            TaskLinksRecord links;
            for (size_t s = 0; s < boxes[i].after.size(); ++s) links.Slot[s + 1] = boxes[i].after[s];
            PutLinks(g_SubprojectFiles, t, links);
        }
        g_TaskCount = static_cast<int16_t>(boxes.size());
        g_RowsInUse = 0;
        for (const Box& box : boxes) g_RowsInUse = std::max<int16_t>(g_RowsInUse, static_cast<int16_t>(box.row + 1));
    }
    static std::vector<int16_t> Columns()
    {
        std::vector<int16_t> columns;
        for (int16_t t = 1; t <= g_TaskCount; ++t) columns.push_back(GetTask(g_SubprojectFiles, t).Col);
        return columns;
    }
    static void Reposition(int16_t mode)
    {
        AutoRepositionTasks(mode);
    }
    static int16_t Interlock(int s, int t) { return static_cast<int16_t>(kStoreBlock + StoreRecord(s, t)); }
};

// Links: 2 after 3, 3 after 1, 5 after 2 and 4.
// Before:                                  After:
//         0    1    2    3    4    5    6           0    1    2    3    4
// row 0:  1    2                           row 0:   1         2
// row 1:  3              4                 row 1:        3    4
// row 2:  5                             6  row 2:                  5    6
// row 3:                      7            row 3:                       7
// 1 and 7 have neither predecessors nor a left neighbour and stay; 4 and 6
// follow their left neighbours 3 and 5; 2 waits a pass for 3.
TEST_F(AutoRepositionTest, PlacesEachTaskRightOfItsPredecessorsAndLeftNeighbour)
{
    Lay({{0, 0, {}}, {0, 1, {3}}, {1, 0, {1}}, {1, 3, {}}, {2, 0, {2, 4}}, {2, 6, {}}, {3, 4, {}}});
    g_CurrentTask = 5;
    Reposition(1);
    EXPECT_EQ((std::vector<int16_t>{0, 2, 1, 2, 3, 4, 4}), Columns());
    EXPECT_EQ(2, g_SelectedCell.row);
    EXPECT_EQ(3, g_SelectedCell.col);
    EXPECT_EQ(kPointerHourglass, Form(kMainForm).mousePointer);
}

TEST_F(AutoRepositionTest, PlacementCases)
{
    struct Case {
        const char* name;
        std::vector<Box> boxes;
        std::vector<int16_t> columns;
    };
    const Case cases[] = {
        {"PredecessorInColumnZeroOfAnotherRow", {{0, 0, {}}, {1, 0, {1}}}, {0, 1}},
        // 2 stays in 4; 1 goes to 5 after it; 3, left neighbour 1, from 2 to 5, goes to 6.
        {"TaskFollowsItsMovedLeftNeighbour", {{0, 2, {2}}, {1, 4, {}}, {0, 3, {}}}, {5, 4, 6}},
        {"LoneTaskKeepsALargeColumn", {{0, 90, {}}}, {90}},
        {"InterlockOnlyCountsAsAPredecessorInColumnZero", {{0, 5, {Interlock(2, 1)}}, {0, 7, {}}}, {1, 2}},
        {"InvalidCodesCountAsEmpty", {{0, 5, {150}}, {1, 6, {Interlock(2, 9)}}}, {5, 6}},
        {"SelfLinkKeepsItsColumn", {{0, 4, {1}}}, {4}},
        // 1 and 2 wait on each other, 3 waits on them; 5 stays and 4 follows it.
        {"LoopAndItsDependentsKeepTheirColumns", {{0, 3, {2}}, {1, 3, {1}}, {2, 0, {1}}, {3, 2, {5}}, {4, 0, {}}},
         {3, 3, 0, 1, 0}},
        // 2's left neighbour is its own successor 1: both wait.
        {"PredecessorRightOfItsSuccessorInOneRowBlocksBoth", {{0, 0, {2}}, {0, 3, {}}, {1, 4, {}}}, {0, 3, 4}},
        // 2 and 3 wait on each other and keep 2; 1 would land on 2 in (0, 2),
        // so nothing moves, not even 5, which could go to 2.
        {"TaskLandingOnOneThatKeptItsColumnMovesNothing",
         {{0, 0, {4}}, {0, 2, {3}}, {2, 0, {2}}, {1, 1, {}}, {3, 0, {4}}}, {0, 2, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        Lay(c.boxes);
        Reposition(1);
        EXPECT_EQ(c.columns, Columns()) << c.name;
    }
}

// Task k (row k - 1) follows task k - 1: the last of n tasks goes to column n - 1.
TEST_F(AutoRepositionTest, ChainLongerThanTheGridMovesNothing)
{
    for (int16_t length : {100, 101}) {
        std::vector<Box> chain{{0, 0, {}}};
        for (int16_t t = 2; t <= length; ++t) {
            const auto previous = static_cast<int16_t>(t - 1);
            chain.push_back(Box{previous, 0, {previous}});
        }
        Lay(chain);
        Reposition(1);
        EXPECT_EQ(length == 100 ? 99 : 0, GetTask(g_SubprojectFiles, length).Col) << length;
        EXPECT_EQ(length == 100 ? 50 : 0, GetTask(g_SubprojectFiles, 51).Col) << length;
    }
}

TEST_F(AutoRepositionTest, OptionOffOrAnotherModeOnlySetsTheHourglass)
{
    Lay({{0, 0, {}}, {1, 0, {1}}, {1, 4, {}}});
    g_CurrentTask = 2;
    g_AutoRepositionTasks = 0;
    for (int16_t mode : {1, 2}) {
        Form(kMainForm).mousePointer = kPointerArrow;
        Reposition(mode);
        EXPECT_EQ(kPointerHourglass, Form(kMainForm).mousePointer);
    }
    g_AutoRepositionTasks = -1;
    Reposition(0);
    EXPECT_EQ((std::vector<int16_t>{0, 0, 4}), Columns());
    EXPECT_EQ(-1, g_SelectedCell.row);
}

// Task 1 stands in (2, 3) and stays there; the grid shows from the first visible row and column.
TEST_F(AutoRepositionTest, CurrentTaskOutOfViewOrMissingSelectsNothing)
{
    struct Case {
        const char* name;
        int16_t current, firstRow, firstCol;
        bool selected;
    };
    const Case cases[] = {
        {"InView", 1, 2, 3, true},
        {"ScrolledBelowItsRow", 1, 3, 0, false},
        {"ScrolledRightOfItsColumn", 1, 0, 4, false},
        {"NoCurrentTask", -1, 0, 0, false},
    };
    for (const Case& c : cases) {
        Lay({{2, 3, {}}});
        g_CurrentTask = c.current;
        g_FirstVisibleRow = c.firstRow;
        g_FirstVisibleCol = c.firstCol;
        g_SelectedCell = GridCell{0, 0};
        Form(kMainForm)["Text4"].text = "Task 1";
        Reposition(1);
        EXPECT_EQ(c.selected ? 2 : -1, g_SelectedCell.row) << c.name;
        EXPECT_EQ(c.selected ? 3 : -1, g_SelectedCell.col) << c.name;
        EXPECT_EQ(c.selected ? "Task 1" : "", Form(kMainForm)["Text4"].text) << c.name;
    }
}

// Before:                                      After:
//         0  1  2  3  4  5  6  7  8  9                  0  1  2
// row 0:           1           2     3          row 0:  1  2  3
// row 1:     4           6                      row 1:  4  5  6
//            5 (in 4's cell)
// row 2 lies beyond the rows in use and stays.
TEST_F(AutoRepositionTest, PackingClosesGapsInEachRow)
{
    Lay({{0, 3, {}}, {0, 7, {}}, {0, 9, {}}, {1, 1, {}}, {1, 1, {}}, {1, 5, {}}, {2, 6, {}}});
    g_RowsInUse = 2;
    g_CurrentTask = 1;
    g_SelectedCell = GridCell{0, 0};
    Reposition(2);
    EXPECT_EQ((std::vector<int16_t>{0, 1, 2, 0, 1, 2, 6}), Columns());
    EXPECT_EQ(-1, g_SelectedCell.row);
    EXPECT_EQ("+-T", Form(kMainForm)["Command3(0)"].caption);
    EXPECT_FALSE(Form(kMainForm)["Command3(1)"].enabled);
}

// Packing keeps the left-to-right order, not the task order.
TEST_F(AutoRepositionTest, PackingKeepsTheOrderOfColumns)
{
    Lay({{0, 9, {}}, {0, 3, {}}, {0, 7, {}}});
    Reposition(2);
    EXPECT_EQ((std::vector<int16_t>{2, 0, 1}), Columns());
}

}  // namespace
}  // namespace tw
