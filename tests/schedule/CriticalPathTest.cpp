#include "schedule/CriticalPath.h"

#include "ScheduleTestSupport.h"
#include "schedule/Schedule.h"

namespace tw {
namespace {

class CriticalPathTest : public test::ScheduleTest {
protected:
    // The tasks of subproject s marked critical, by task number.
    static std::vector<int> CriticalTasks(int s)
    {
        std::vector<int> critical;
        for (int t = 1; t <= g_Subprojects[s].TaskCount; ++t)
            if (Fields(s, t).critical == -1) critical.push_back(t);
        return critical;
    }
    static void SetCritical(int s, int t, int16_t flag)
    {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(s, t));
        task.Critical = flag;
        PutTask(g_StoreFiles, StoreRecord(s, t), task);
    }
};

//            Mon        Tue        Wed
// 1 A        [=========]
// 2 B = A               [=========]
// 3 D        [===================]          ends one slot before B
// 4 C = B, D                       [=========]   ends last
TEST_F(CriticalPathTest, ModesMarkTheDrivingChainAllOrNone)
{
    AddTask(1, test::Task(1).Named("A"));
    AddTask(1, test::Task(1).Named("B").After({1}));
    AddTask(1, test::Task(1, 31).Named("D"));
    AddTask(1, test::Task(1).Named("C").After({2, 3}));
    const struct {
        const char* mode;
        std::vector<int> critical;
    } cases[] = {
        {"normal", {1, 2, 4}},
        {"important", {1, 2, 4}},
        {"allcritical", {1, 2, 3, 4}},
        {"noncritical", {}},
    };
    for (const auto& c : cases) {
        g_CriticalPathMode = c.mode;
        ASSERT_TRUE(Recalculate());
        EXPECT_EQ(c.critical, CriticalTasks(1)) << c.mode;
    }
}

//            Mon        Tue
// 1 A        [=========]
// 2 B        [=========]
// 3 C = A, B            [=========]   ends last, its predecessors tie
// 4 F        [=========]
// 5 E = F               [=========]   ends in the same slot as C
// 6 G        [=========]               leads nowhere
TEST_F(CriticalPathTest, TiedPredecessorsAndTiedLastTasksAreAllTraced)
{
    AddTask(1, test::Task(1).Named("A"));
    AddTask(1, test::Task(1).Named("B"));
    AddTask(1, test::Task(1).Named("C").After({1, 2}));
    AddTask(1, test::Task(1).Named("F"));
    AddTask(1, test::Task(1).Named("E").After({4}));
    AddTask(1, test::Task(1).Named("G"));
    ASSERT_TRUE(Recalculate());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), CriticalTasks(1));
}

//  sub 2:  1 X  [Mon]                 2 Z (marked critical when sub 2 was current)
//  sub 1:  1 Y = X (interlock) [Tue]  2 W [Mon]
TEST_F(CriticalPathTest, InterlocksAreNotFollowedAndOtherSubprojectsKeepTheirFlags)
{
    UseSubprojects(2);
    AddTask(2, test::Task(1).Named("X"));
    AddTask(2, test::Task(1).Named("Z"));
    AddTask(1, test::Task(1).Named("Y").After({Interlock(2, 1)}));
    AddTask(1, test::Task(1).Named("W"));
    SetCritical(2, 2, -1);
    g_CurrentSubproject = 1;
    ASSERT_TRUE(Recalculate());
    EXPECT_EQ(std::vector<int>{1}, CriticalTasks(1));
    EXPECT_EQ(std::vector<int>{2}, CriticalTasks(2));
    g_CurrentSubproject = 2;
    MarkCriticalPath();
    EXPECT_EQ((std::vector<int>{1, 2}), CriticalTasks(2)) << "both end on Monday's last slot";
}

TEST_F(CriticalPathTest, LocalTask200IsFollowedLikeAnyOther)
{
    for (int t = 1; t <= 199; ++t) AddTask(1, test::Task(0, 1));
    AddTask(1, test::Task(1).Named("Two hundred"));
    SetLinks(1, 1, {200});
    ASSERT_TRUE(Recalculate());
    EXPECT_EQ((std::vector<int>{1, 200}), CriticalTasks(1));
}

}  // namespace
}  // namespace tw
