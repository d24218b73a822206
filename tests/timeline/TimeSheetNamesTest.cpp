/*
 * Tests of the time sheet's task-name box and task removal on a three-task project entered at the
 * Month scale. Typing goes through Type, which fills the name box and hands a key code to the
 * key-release handler. The checks read the stored task records, the selected row's y, the current
 * task and the box. Removal goes through DeleteTaskFromTimeSheet with answers queued on the test
 * services, and the services' recorded messages show which questions were asked.
 */
#include "timeline/TimeSheetNames.h"

#include "app/BusyGuard.h"
#include "planning/TaskCells.h"
#include "timeline/TimeSheetControls.h"

#include "TimeSheetTestSupport.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

using test::kMarch3;

class TimeSheetNamesTest : public test::TimeSheetTest {
protected:
    // Rows: 1 Survey (outline row 1), 2 Dig and 3 Pour (both on outline row 2).
    void SetUp() override
    {
        TimeSheetTest::SetUp();
        AddTask({"Survey", 0, 0, kMarch3, 0, kMarch3, 31});
        AddTask({"Dig", 1, 0, kMarch3, 0, kMarch3, 31});
        AddTask({"Pour", 1, 1, kMarch3, 0, kMarch3, 31});
        SetOutlineRow(2, 0, "Ground works");
        Renumber();
        Enter(kTimeSheetMonth);
    }

    // Sets the box text before the key is released, since the handler stores whatever the box
    // holds at that moment.
    static void Type(const std::string& text, int16_t key)
    {
        Form(kMainForm)[kTimeSheetNameBox].text = text;
        ReleaseKeyInTimeSheetNameBox(key);
    }
};

// The rows show that leading blanks, a parenthesized number and a run of digits and dots come off,
// that blanks after the number stay and trailing blanks go, and that text starting with none of
// these comes back unchanged.
TEST_F(TimeSheetNamesTest, StripOutlinePrefixTakesTheLeadingNumberOff)
{
    struct Row {
        const char* label;
        const char* stripped;
    };
    const Row rows[] = {
        // label, without its outline number
        {"  1.2 Design", " Design"},
        {"(3)Alpha", "Alpha"},
        {"2nd phase", "nd phase"},
        {"4.1", ""},
        {"  (2)4        Survey ", "        Survey"},
        {"/root", "/root"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.stripped, StripOutlinePrefix(row.label)) << row.label;
}

TEST_F(TimeSheetNamesTest, EnterStoresTheNameAndMovesDown)
{
    // Key 13 stores the box text without its outline number and moves the selection from y 2 to y
    // 3. Task 2 then becomes current and the box is refilled with its outline number and name.
    Type("1 Survey plan", 13);
    EXPECT_EQ("Survey plan", Trim(GetTask(g_SubprojectFiles, 1).Name));
    EXPECT_EQ(3, g_TimelineSelRow);
    EXPECT_EQ(2, g_CurrentTask);
    EXPECT_EQ("2 Dig", Form(kMainForm)[kTimeSheetNameBox].text);
    EXPECT_FALSE(IsBusy());
}

TEST_F(TimeSheetNamesTest, TypingMarksTheProjectChangedWithoutStoring)
{
    g_ProjectDirty = 0;
    // Any other key only flags the project as changed (-1); the stored name and the selection stay
    // as they were.
    Type("1 Surveyx", 'X');
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_EQ("Survey", Trim(GetTask(g_SubprojectFiles, 1).Name));
    EXPECT_EQ(2, g_TimelineSelRow);
}

TEST_F(TimeSheetNamesTest, UpOnTheFirstRowStoresAndStays)
{
    // Key 38 on the first shown row still stores the name, but there is no row above y 2 to move
    // to.
    Type("1 Site survey", 38);
    EXPECT_EQ("Site survey", Trim(GetTask(g_SubprojectFiles, 1).Name));
    EXPECT_EQ(2, g_TimelineSelRow);
    EXPECT_FALSE(IsBusy());
}

TEST_F(TimeSheetNamesTest, ResourceModesStoreNothing)
{
    AddResource("Crane", 1);
    Enter(kTimeSheetMonth, "resources");
    // In resource mode the typed text never reaches the resource record, the selection still moves
    // down, and the box is left empty.
    Type("Hoist", 13);
    EXPECT_EQ("Crane", Trim(g_Resources[1].Name));
    EXPECT_EQ(3, g_TimelineSelRow);
    EXPECT_EQ("", Form(kMainForm)[kTimeSheetNameBox].text);
}

TEST_F(TimeSheetNamesTest, RemovalQuestions)
{
    struct Row {
        const char* name;
        int16_t task;
        std::deque<int> answers;
        std::vector<std::string> prompts;
        int16_t tasksAfter;
    };
    // The rows run in turn on one project, so the counts carry over. The first task and an empty
    // spot are each refused with a message, and Pour, which shares outline row 2 with Dig, goes
    // without a question.
    const Row rows[] = {
        // name, current task, answers, prompts shown, tasks after (in turn)
        {"FirstTaskRefused", 1, {}, {"Cannot Delete First Task"}, 3},
        {"NoTask", 0, {}, {"No Task At This Location"}, 3},
        {"SharedRowAsksNothing", 3, {}, {}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        services->messages.clear();
        services->answers = row.answers;
        g_CurrentTask = row.task;
        DeleteTaskFromTimeSheet();
        std::vector<std::string> prompts;
        for (const ShownMessage& message : services->messages) prompts.push_back(message.prompt);
        EXPECT_EQ(row.prompts, prompts);
        EXPECT_EQ(row.tasksAfter, g_TaskCount);
    }
}

TEST_F(TimeSheetNamesTest, RemovingTheOnlyTaskOfItsRowAsksAboutTheLabel)
{
    // Fence is given outline row 4 to itself, so removing it raises the label question.
    SetOutlineRow(1, 1, "Site");
    AddTask({"Fence", 3, 0, kMarch3, 0, kMarch3, 31});   // alone on outline row 4
    SetOutlineRow(4, 1, "Boundary");
    Renumber();
    int16_t fence = g_TaskCount;
    struct Row {
        const char* name;
        int answer;
        int16_t tasksAfter;
        const char* labelAfter;
    };
    // The rows run in turn: Cancel keeps all four tasks, then No removes Fence but keeps row 4's
    // label.
    const Row rows[] = {
        // name, answer to "Remove Label Info?", tasks after, outline row 4's label after
        {"CancelKeepsTheTask", kAnswerCancel, 4, "Boundary"},
        {"NoKeepsTheLabel", kAnswerNo, 3, "Boundary"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        services->messages.clear();
        services->answers = {row.answer};
        g_CurrentTask = fence;
        DeleteTaskFromTimeSheet();
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ("Remove Label Info?", services->messages[0].prompt);
        EXPECT_EQ(kYesNoCancel, services->messages[0].buttons);
        EXPECT_EQ(row.tasksAfter, g_TaskCount);
        EXPECT_EQ(row.labelAfter, Trim(GetRow(g_SubprojectFiles, 4).Label));
    }
}

TEST_F(TimeSheetNamesTest, YesBlanksTheLabel)
{
    AddTask({"Fence", 3, 0, kMarch3, 0, kMarch3, 31});
    SetOutlineRow(4, 1, "Boundary");
    Renumber();
    // Yes removes the task, blanks the outline row's label and sets its level back to 0.
    services->answers = {kAnswerYes};
    g_CurrentTask = g_TaskCount;
    DeleteTaskFromTimeSheet();
    EXPECT_EQ(3, g_TaskCount);
    OutlineRowRecord row = GetRow(g_SubprojectFiles, 4);
    EXPECT_EQ("", Trim(row.Label));
    EXPECT_EQ(0, row.Level);
}

// Dig (task 2) is Pour's predecessor: Cancel at the warning keeps everything.
TEST_F(TimeSheetNamesTest, PredecessorWarningCancelKeepsTheTask)
{
    // Writing 2 into one of Pour's link slots makes Dig a predecessor, so its removal first brings
    // up the OK/Cancel warning.
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, 3);
    links.Slot[1] = 2;
    PutLinks(g_SubprojectFiles, 3, links);
    services->answers = {kAnswerCancel};
    g_CurrentTask = 2;
    DeleteTaskFromTimeSheet();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Task is Predecessor to Other Tasks.\rContinue with Deletion?", services->messages[0].prompt);
    EXPECT_EQ(kOkCancel, services->messages[0].buttons);
    EXPECT_EQ("Warning", services->messages[0].title);
    EXPECT_EQ(3, g_TaskCount);
}

TEST_F(TimeSheetNamesTest, ProjectListRowsAreNotRemovedHere)
{
    // When the view was opened from the project list, removal is refused with a single message.
    g_CallerForm = kSummaryForm;
    g_CurrentTask = 2;
    DeleteTaskFromTimeSheet();
    EXPECT_EQ(3, g_TaskCount);
    ASSERT_EQ(1u, services->messages.size());
}

}  // namespace
}  // namespace tw
