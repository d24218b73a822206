#include "files/Interlocks.h"

#include "start/Startup.h"
#include "files/FileCommands.h"
#include "projectlist/ProjectList.h"

#include "platform/FakeServices.h"
#include "platform/Services.h"
#include "schedule/ScheduleTestSupport.h"
#include "schedule/TaskLinks.h"
#include "store/Paging.h"

#include <string>
#include <vector>

namespace tw {
namespace {

using test::At;
using test::Point;

const char* const kLoopPrompt = "Cannot Add Predecessor\r This Would Create A\rCircular Dependency Loop";

// As the switch command leaves it: the edited subproject stored, s loaded, task current.
void EditTask(int16_t s, int16_t task)
{
    StoreSubproject(g_CurrentSubproject);
    g_CurrentSubproject = s;
    LoadSubproject(g_CurrentSubproject);
    g_CurrentTask = task;
}

class InterlocksTest : public test::ScheduleTest {
protected:
    // Three subprojects: 1 of four one-day tasks in a chain, 2 of two, 3 of
    // seven one-day tasks in a chain; scheduled, subproject 1 edited.
    void SetUp() override
    {
        ScheduleTest::SetUp();
        UseSubprojects(3);
        AddChain(1, 4);
        for (int t = 1; t <= 2; ++t) AddTask(2, test::Task(1));
        AddChain(3, 7);
        ASSERT_TRUE(Recalculate());
        g_CurrentSubproject = 1;
        LoadSubproject(g_CurrentSubproject);
    }
    // n one-day tasks, each after the one before.
    static void AddChain(int s, int n)
    {
        AddTask(s, test::Task(1));
        for (int t = 2; t <= n; ++t) AddTask(s, test::Task(1).After({static_cast<int16_t>(t - 1)}));
    }
    // Links written straight into the store, scheduled, and the edited subproject loaded again.
    static void SetStoredLinks(int s, int t, const std::vector<int16_t>& codes)
    {
        SetLinks(s, t, codes);
        ASSERT_TRUE(Recalculate());
        LoadSubproject(g_CurrentSubproject);
    }
    // Source task (s, t), then destination task (ds, dt) with `answer` to the confirmation.
    void Link(int16_t s, int16_t t, int16_t ds, int16_t dt, int answer = kAnswerYes)
    {
        EditTask(s, t);
        SelectInterlockSource();
        EditTask(ds, dt);
        services->answers = {answer};
        SetInterlockDestination();
    }
    // Predecessor slots 1..5 of the edited task dt, as the edited set and the store hold them.
    static std::vector<int16_t> EditedSlots(int16_t dt)
    {
        const auto slots = GetLinks(g_SubprojectFiles, dt).Slot;
        return {slots.begin() + 1, slots.begin() + 6};
    }
    static std::vector<int16_t> StoredSlots(int s, int t)
    {
        const auto slots = Slots(s, t);
        return {slots.begin() + 1, slots.begin() + 6};
    }
    std::vector<std::string> Prompts() const
    {
        std::vector<std::string> shown;
        for (const ShownMessage& m : services->messages) shown.push_back(m.prompt + " | " + m.title);
        return shown;
    }
};

// Sub 3:  1 .. 7, one day each from Monday: task 7 runs on day 8 (the Tuesday after)
// Sub 1:  2 after 1 (twice), and now after task 7 of Sub 3: starts on day 9
TEST_F(InterlocksTest, InterlockTakesTheFirstEmptySlotInBothSetsAndIsScheduled)
{
    SetStoredLinks(1, 2, {1, 1});
    Link(3, 7, 1, 2);
    EXPECT_EQ((std::vector<std::string>{"Set [Task 7] in SubProject [Sub 3]\n\ras predecessor of\n\r[Task 2] in "
                                        "SubProject [Sub 1]   ? | Confirm Interlock"}),
              Prompts());
    EXPECT_EQ((std::vector<int16_t>{1, 1, 607, 0, 0}), EditedSlots(2));
    EXPECT_EQ((std::vector<int16_t>{1, 1, 607, 0, 0}), StoredSlots(1, 2));
    EXPECT_EQ(At(9, 0), StartOf(1, 2));
    EXPECT_EQ(-1, g_ProjectDirty);
}

TEST_F(InterlocksTest, SlotsAreFilledLowestFirstAndTheSameLinkTwiceTakesTwo)
{
    SetStoredLinks(1, 4, {3, 0, 1, 1, 1});
    Link(2, 1, 1, 4);
    EXPECT_EQ((std::vector<int16_t>{3, 401, 1, 1, 1}), StoredSlots(1, 4));
    Link(2, 2, 1, 3);
    // The source stays chosen: a second destination links to it without choosing it again.
    EditTask(1, 3);
    services->answers = {kAnswerYes};
    SetInterlockDestination();
    EXPECT_EQ((std::vector<int16_t>{2, 402, 402, 0, 0}), StoredSlots(1, 3));
}

struct RefusalCase {
    const char* name;
    void (*arrange)();   // after the source task 1 of subproject 2 was chosen, with task 3 of subproject 1 current
    const char* shown;
};

const RefusalCase kRefusals[] = {
    {"SourceInTheSameSubproject", [] { EditTask(2, 2); }, "Interlock Source and Destination\n\rMust Be In Different Windows. | Error"},
    {"NoDestinationHighlighted", [] { g_CurrentTask = 0; }, "No Destination Selected. | Error"},
    {"NoSourceChosen", [] { ClearInterlockSource(); }, "No Source Selected. | Error"},
    {"SourceTaskRenamedOrRenumbered",
     [] {
         TaskRecord source = GetTask(g_StoreFiles, StoreRecord(2, 1));
         source.Name = FixedText("Other", kTaskNameWidth);
         PutTask(g_StoreFiles, StoreRecord(2, 1), source);
     },
     "The Interlock Source Task No Longer Exists.\r\nSelect the Source Again. | Error"},
    {"SourceTaskDeleted", [] { g_Subprojects[2].TaskCount = 0; },
     "The Interlock Source Task No Longer Exists.\r\nSelect the Source Again. | Error"},
};

class InterlockRefusalTest : public InterlocksTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(InterlockRefusalTest, RefusesWithItsMessageAndChangesNoLink)
{
    EditTask(2, 1);
    SelectInterlockSource();
    EditTask(1, 3);
    GetParam().arrange();
    services->answers = {kAnswerYes};
    SetInterlockDestination();
    EXPECT_EQ(std::vector<std::string>{GetParam().shown}, Prompts());
    EXPECT_EQ((std::vector<int16_t>{2, 0, 0, 0, 0}), StoredSlots(1, 3));
    if (g_CurrentSubproject == 1) {
        EXPECT_EQ((std::vector<int16_t>{2, 0, 0, 0, 0}), EditedSlots(3));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InterlockRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterlocksTest, AnsweringNoChangesNothing)
{
    Link(3, 7, 1, 2, kAnswerNo);
    EXPECT_EQ((std::vector<int16_t>{1, 0, 0, 0, 0}), StoredSlots(1, 2));
    EXPECT_EQ(0, g_ProjectDirty);
}

TEST_F(InterlocksTest, SourceChosenWithoutTaskForgetsTheEarlierOne)
{
    EditTask(3, 7);
    SelectInterlockSource();
    EditTask(3, 0);
    SelectInterlockSource();
    EditTask(1, 2);
    SetInterlockDestination();
    EXPECT_EQ((std::vector<std::string>{"No Task Highlighted | Error - Interlock Not Selected",
                                        "No Source Selected. | Error"}),
              Prompts());
}

TEST_F(InterlocksTest, SixthPredecessorIsRefused)
{
    SetStoredLinks(1, 4, {1, 2, 3, 1, 2});
    Link(2, 1, 1, 4);
    EXPECT_EQ("Cannot Add More Predecessors | Error", Prompts().back());
    EXPECT_EQ((std::vector<int16_t>{1, 2, 3, 1, 2}), StoredSlots(1, 4));
}

// Sub 1 task 1 already follows Sub 3 task 2; Sub 3 task 2 after Sub 1 task 4
// (which follows task 1 through 2 and 3) would close the loop 1 > 2 > 3 > 4 > 3/2 > 1.
TEST_F(InterlocksTest, LinkClosingALoopAcrossSubprojectsIsRefusedEverywhere)
{
    SetStoredLinks(1, 1, {602});
    const Point before = StartOf(3, 2);
    Link(1, 4, 3, 2);
    EXPECT_EQ(std::string(kLoopPrompt) + " | Error", Prompts().back());
    EXPECT_EQ((std::vector<int16_t>{1, 0, 0, 0, 0}), StoredSlots(3, 2));
    EXPECT_EQ((std::vector<int16_t>{1, 0, 0, 0, 0}), EditedSlots(2));
    EXPECT_EQ(before, StartOf(3, 2));
    EXPECT_TRUE(CheckLinksAcyclic());
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// The source names a subproject and task by number: a project that replaces
// the open one must not inherit it.
class InterlockSourceLifetimeTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Main();
        ASSERT_EQ(-1, services->endedWithCode);
        g_ProjectDir = Path("");
        g_FileName = g_ProjectName = "house";
        SaveProjectFile();
        g_CurrentTask = 1;
        SelectInterlockSource();
        ASSERT_EQ(1, g_InterlockSourceTask);
    }
};

TEST_F(InterlockSourceLifetimeTest, NewProjectForgetsTheSource)
{
    NewProjectFromList();
    EXPECT_EQ(0, g_InterlockSourceTask);
    EXPECT_EQ(0, g_InterlockSourceSubproject);
}

TEST_F(InterlockSourceLifetimeTest, DeletedProjectOfTheListForgetsTheSource)
{
    AddSubproject();
    services->answers = {kAnswerYes};
    DeleteSubproject();
    ASSERT_EQ(1, g_SubprojectCount);
    EXPECT_EQ(0, g_InterlockSourceTask);
}

TEST_F(InterlockSourceLifetimeTest, OpenedProjectForgetsTheSource)
{
    g_CommandLineFile = Path("house.prm");
    OpenProjectFile();
    EXPECT_EQ(0, g_InterlockSourceTask);
}

}  // namespace
}  // namespace tw
