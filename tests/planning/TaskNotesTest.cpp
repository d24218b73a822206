/*
 * Drives the task-notes window through the fixture's forms. SetUp builds a one-row plan with tasks
 * A and B, stores a two-line note for the first and an empty one for the second, and shows the
 * main form. Each test sets g_CurrentTask, opens the window with OpenTaskNotes and edits the Text1
 * box. It then closes the window by a Command1 click or an Unload event and reads the note back
 * from g_SubprojectFiles. The task the window shows is kept in g_NotesTask, and that is the task a
 * save writes to.
 */
#include "planning/TaskNotes.h"

#include "PlanningEditFixture.h"
#include "windowmodels/Events.h"
#include "mainwindow/TaskDetails.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

//   row 1 "Plan"   A(0,0)  B(0,1)
// A has a two-line note.
class TaskNotesTest : public test::PlanningEditTest {
protected:
    void SetUp() override
    {
        PlanningEditTest::SetUp();
        UseSubprojects(1);
        Title(1, 1, "Plan");
        Put("A", 0, 0);
        Put("B with a name longer than thirty characters", 0, 1);
        Open();
        // Record 1 is task A and record 2 is task B, as the captions checked below show.
        PutNotes(g_SubprojectFiles, 1, TaskNotesRecord{"Pour on Monday\r\nCheck the weather"});
        PutNotes(g_SubprojectFiles, 2, TaskNotesRecord{""});
        Form(kMainForm).visible = true;
    }
    static FormState& Notes() { return Form(kNotesForm); }
    static ControlState& Box() { return Notes()["Text1"]; }
    static std::string Note(int16_t task) { return TrimRight(GetNotes(g_SubprojectFiles, task).Text); }
    // Declaring this Open hides the base class's Open(), so the using-declaration below brings it
    // back for the Open() call in SetUp.
    static void Open(int16_t task)
    {
        g_CurrentTask = task;
        OpenTaskNotes();
    }
    using PlanningEditTest::Open;
    static void Click(int index) { FireEvent(kNotesForm, ControlName("Command1", index), EventKind::Click); }
};

TEST_F(TaskNotesTest, OpensOnTheCurrentTasksNoteWithTheCaretAtItsEnd)
{
    // With no current task (0), the window is not shown.
    g_CurrentTask = 0;
    OpenTaskNotes();
    EXPECT_FALSE(Notes().visible);
    Open(2);
    EXPECT_TRUE(Notes().visible);
    // The name is cut to its first 30 characters, "B with a name longer than thir", and "..." is
    // added.
    EXPECT_EQ("Task: B with a name longer than thir...", Notes().caption);
    EXPECT_EQ("", Box().text);
    EXPECT_EQ(2, g_NotesTask);
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_EQ("Text1", Notes().activeControl);
    Open(1);
    EXPECT_EQ("Task: A", Notes().caption);
    EXPECT_EQ("Pour on Monday\r\nCheck the weather", Box().text);
    EXPECT_EQ(static_cast<int>(Box().text.size()), Box().selStart);
    EXPECT_EQ("Picture20(1)", Main("Picture10(7)").picture);
}

TEST_F(TaskNotesTest, SaveCloseStoresTheNoteAndCancelDropsIt)
{
    Open(2);
    Box().text = "Order tiles\nfrom the yard  ";
    Click(1);
    // The bare LF typed in the box is stored as CR LF.
    EXPECT_EQ("Order tiles\r\nfrom the yard", Note(2));
    EXPECT_EQ("Order tilesfrom the yard", Main("Label13").caption);   // lines run together
    EXPECT_EQ("Picture20(1)", Main("Picture10(7)").picture);
    EXPECT_FALSE(Notes().visible);
    EXPECT_TRUE(Form(kMainForm).visible);
    EXPECT_TRUE(Form(kMainForm).enabled);

    Open(2);
    Box().text = "Something else";
    Click(0);
    EXPECT_EQ("Order tiles\r\nfrom the yard", Note(2));
    Open(2);
    EXPECT_EQ("Order tiles\r\nfrom the yard", Box().text);

    Box().text.clear();
    Click(1);
    EXPECT_EQ("", Note(2));
    EXPECT_EQ("", Main("Label13").caption);
    EXPECT_EQ("Picture20(0)", Main("Picture10(7)").picture);
}

TEST_F(TaskNotesTest, CloseBoxStoresTheNoteLikeSaveClose)
{
    Open(1);
    Box().text = "Pour on Tuesday";
    // The main form is disabled while the window is open, so closing by the close box must enable
    // it again, as the buttons do.
    Form(kMainForm).enabled = false;
    FireEvent(kNotesForm, "", EventKind::Unload);
    EXPECT_EQ("Pour on Tuesday", Note(1));
    EXPECT_FALSE(Notes().visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
}

// The selection can move while the window is open: the text belongs to the task
// the window shows, never to the task selected meanwhile.
TEST_F(TaskNotesTest, NoteGoesToTheTaskTheWindowShows)
{
    Open(1);
    Box().text = "Pour on Friday";
    g_CurrentTask = 2;   // selected without the info bar having followed yet
    Click(1);
    EXPECT_EQ("Pour on Friday", Note(1));
    EXPECT_EQ("", Note(2));

    Open(1);
    Box().text = "Pour at dawn";
    int16_t second = 2;
    // ShowTaskDetails saves the pending text to task 1 before the window moves on to task 2, whose
    // note is empty.
    ShowTaskDetails(second);   // the info bar follows the selection and the window follows it
    EXPECT_EQ("Pour at dawn", Note(1));
    EXPECT_EQ(2, g_NotesTask);
    EXPECT_EQ("", Box().text);
}

TEST_F(TaskNotesTest, TabsAndAccentedLettersSurviveARoundTrip)
{
    PutNotes(g_SubprojectFiles, 2, TaskNotesRecord{"Caf\xE9\tterrace"});
    Open(2);
    EXPECT_EQ("Caf\xE9\tterrace", Box().text);
    Click(1);
    EXPECT_EQ("Caf\xE9\tterrace", Note(2));
    EXPECT_EQ(1000, Box().maxLength);
}

TEST_F(TaskNotesTest, ClosingReturnsToTheTimelineWindowWhenItShowsTasks)
{
    // While the timeline form shows tasks, closing the window gives that form back enabled and
    // leaves the main form hidden, even though SetUp showed it.
    Form(kTimelineForm).visible = true;
    Form(kTimelineForm).enabled = false;
    g_CurrentView = "TimeSheet-Week";
    g_TimelineMode = "tasks";
    Open(1);
    Click(0);
    EXPECT_TRUE(Form(kTimelineForm).visible);
    EXPECT_TRUE(Form(kTimelineForm).enabled);
    EXPECT_FALSE(Form(kMainForm).visible);
}

}  // namespace
}  // namespace tw
