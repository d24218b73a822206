/*
 * Tests three kinds of lookup over task records written straight into the edited subproject's work
 * files: from an outline cell to a task, from a display number to a record, and from a task to its
 * predecessors' placement. The fixture opens only the subproject work files and zeroes
 * g_TaskCount, so AddTask hands out records 1, 2, 3 in call order. Each table-driven test keeps
 * one row per case and names the row in every failed expectation.
 */
#include "store/OutlineLookups.h"

#include "TestSupport.h"

namespace tw {
namespace {

class OutlineLookupsTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        g_TaskCount = 0;
    }
    // Appends a task record at (row, col) with display number `number`.
    int16_t AddTask(int16_t row, int16_t col, int16_t number, std::array<int16_t, 5> predecessors = {})
    {
        // The record number is the new task count, so g_TaskCount always covers every record
        // written and the lookups that stop at it see the new task.
        int16_t t = ++g_TaskCount;
        TaskRecord task;
        task.Number = number;
        task.Row = row;
        task.Col = col;
        PutTask(g_SubprojectFiles, t, task);
        TaskLinksRecord links;
        // Entry k of the array lands in Slot[k + 1], so Slot[0] is left unset.
        for (int slot = 1; slot <= 5; ++slot) links.Slot[slot] = predecessors[slot - 1];
        PutLinks(g_SubprojectFiles, t, links);
        return t;
    }
};

//          col 0   col 1   ...  col 5   col 6
//  row 0   [1]     [2,3]
//  row 10                       [4]
//  row 11  [5]                          ([6] at row 2, col 6)
TEST_F(OutlineLookupsTest, CellMapKeepsTheLaterTaskAndOnlyItsRange)
{
    AddTask(0, 0, 1);
    AddTask(0, 1, 2);
    AddTask(0, 1, 3);
    AddTask(10, 5, 4);
    AddTask(11, 0, 5);
    AddTask(2, 6, 6);
    // Before BuildCellTaskMap runs, TaskAtCell gives 0 even for a cell that holds a task, while
    // FindTaskAtCell needs no map.
    EXPECT_EQ(0, TaskAtCell(0, 0)) << "no map built yet";
    // The map covers rows 0..10 and columns 0..5, as the corner (10, 5) is found and (11, 0) and
    // (2, 6) are not.
    BuildCellTaskMap(10, 5);
    struct Row { const char* name; int16_t row, col, map, search; };
    // For the shared cell the map gives 3, written after 2, while the search gives 2; a search
    // also finds tasks outside the map's bounds.
    const Row rows[] = {
        {"single task", 0, 0, 1, 1},
        {"shared cell", 0, 1, 3, 2},
        {"corner of the map", 10, 5, 4, 4},
        {"row beyond the map", 11, 0, 0, 5},
        {"column beyond the map", 2, 6, 0, 6},
        {"empty cell", 5, 3, 0, 0},
        {"negative cell", -1, -1, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.map, TaskAtCell(row.row, row.col)) << row.name;
        EXPECT_EQ(row.search, FindTaskAtCell(row.row, row.col)) << row.name;
    }
}

TEST_F(OutlineLookupsTest, DisplayNumberFindsItsRecord)
{
    AddTask(0, 0, 2);
    AddTask(0, 1, 1);
    AddTask(0, 2, 1);
    // Records 2 and 3 both carry display number 1, and the lookup gives the lower record, 2.
    EXPECT_EQ(2, FindRecordByTaskNumber(1));
    EXPECT_EQ(1, FindRecordByTaskNumber(2));
    EXPECT_EQ(0, FindRecordByTaskNumber(9));
}

//  row 2   .   .   .   [2]
//  row 3   .   .   .   [1]  [3]     task 4 at (3,4) too, linked to 2
TEST_F(OutlineLookupsTest, AdjacencyNeedsTheSameRowAndTheColumnJustLeft)
{
    int16_t left = AddTask(3, 3, 1);
    int16_t above = AddTask(2, 3, 2);
    // The link to `left` sits in slot 2, so adjacency does not depend on which slot holds the
    // predecessor.
    int16_t linkedLeft = AddTask(3, 4, 3, {0, left, 0, 0, 0});
    int16_t linkedAbove = AddTask(3, 4, 4, {above, 0, 0, 0, 0});
    // Link value 305 stands for a task of another subproject, as the row below names it.
    int16_t interlock = AddTask(3, 4, 5, {0, 0, 0, 0, 305});
    struct Row { const char* name; int16_t task; bool has, adjacent, elsewhere; };
    const Row rows[] = {
        {"no predecessors", left, false, false, false},
        {"predecessor just left", linkedLeft, true, true, false},
        {"predecessor in the row above", linkedAbove, true, false, true},
        {"task of another subproject", interlock, true, false, true},
        {"no task record", 0, false, false, false},
        {"beyond the task count", 9, false, false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.has, HasPredecessors(row.task)) << row.name;
        EXPECT_EQ(row.adjacent, HasAdjacentPredecessor(row.task)) << row.name;
        EXPECT_EQ(row.elsewhere, CheckAdjacentLink(row.task)) << row.name;
    }
}

}  // namespace
}  // namespace tw
