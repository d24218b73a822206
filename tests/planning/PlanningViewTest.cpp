#include "planning/PlanningView.h"

#include "store/OpenProjectFixture.h"

namespace tw {
namespace {

class PlanningViewTest : public test::OpenProjectTest {};

TEST_F(PlanningViewTest, RowHasDataWhenLabelledOrHoldingAnotherThanTheCurrentTask)
{
    PutRowAt(1, 1, "Design");
    PutRowAt(2, 1, "   ");
    PutRowAt(3, 1, "");
    PutTaskAt(1, 1, 0);   // row record 2
    PutTaskAt(2, 2, 0);   // row record 3
    g_RowsInUse = 3;
    g_CurrentTask = 2;
    EXPECT_TRUE(RowHasData(1));
    EXPECT_TRUE(RowHasData(2));
    EXPECT_FALSE(RowHasData(3));   // only the current task lies there
    g_CurrentTask = 1;
    EXPECT_TRUE(RowHasData(3));
}

TEST_F(PlanningViewTest, RowsInUseReachTheLastTaskOrLabelButNotLeftOverRows)
{
    struct Case {
        const char* name;
        int16_t taskRow;      // 0-based grid row of the only task
        int16_t labelRow;     // record number of the only label within the rows in use
        int16_t expected;
    };
    const Case cases[] = {
        {"TaskBelowLabel", 6, 2, 7},
        {"LabelBelowTask", 0, 4, 4},
        {"BlankTailDropped", 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int16_t r = 1; r <= 9; ++r) PutRowAt(r, 0, "");
        PutRowAt(c.labelRow, 1, "Label");
        PutRowAt(9, 1, "another subproject's row");
        PutTaskAt(1, c.taskRow, 0);
        g_TaskCount = 1;
        g_RowsInUse = 5;
        UpdateRowsInUse();
        EXPECT_EQ(c.expected, g_RowsInUse);
    }
}

}  // namespace
}  // namespace tw
