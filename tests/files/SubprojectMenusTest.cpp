/*
 * Checks how the subproject entries in the main and timeline window menus follow the global
 * subproject table, how the open task note is stored, and how choosing an entry switches the
 * edited subproject. Each test first sets the globals (subproject count, current subproject, names
 * and tasks). It then calls RefreshWindowMenus, StoreOpenNote or a switch command, and finally
 * reads form control states and stored records. Each form has five entries, so larger counts still
 * show five, and the check mark appears only when the current subproject is one of them.
 */
#include "files/SubprojectMenus.h"

#include "app/BusyGuard.h"
#include "charts/GanttChart.h"
#include "charts/PertChart.h"
#include "planning/PendingNotes.h"
#include "windowmodels/Events.h"
#include "store/Paging.h"

#include "schedule/ScheduleTestSupport.h"
#include "store/OpenProjectFixture.h"
#include "app/WindowNames.h"
#include "planning/TaskNotes.h"

namespace tw {
namespace {

// Builds on the open-project fixture; its helpers write the subproject globals directly, so each
// table row can be set up without loading anything.
class SubprojectMenusTest : public test::OpenProjectTest {
protected:
    // Subprojects named "Alpha 1", "Alpha 2", ... as the table stores them.
    static void NameSubprojects(int16_t count, int16_t current)
    {
        // Names are written to slots 1..count only, so slots above count keep whatever an earlier
        // call left there.
        g_SubprojectCount = count;
        g_CurrentSubproject = current;
        for (int s = 1; s <= count; ++s)
            g_Subprojects[static_cast<size_t>(s)].Name = FixedText("Alpha " + std::to_string(s), kSubprojectNameWidth);
    }
    // Builds a control name such as m1_Window3 from a form's entry prefix and an entry number.
    static std::string Entry(const char* prefix, int k) { return prefix + std::to_string(k); }
};

// One row of the menu table: the subproject count and current subproject fed in, and which of the
// five entries should show and carry the mark.
struct MenuCase {
    const char* name;
    int16_t count, current;
    int offered;        // entries 1..offered visible and enabled, the rest hidden and disabled
    int checkedEntry;   // 0: none carries the mark
};
// With more than five subprojects, five entries are still offered, and the mark lands only when
// the current subproject is 1 to 5. For example, 9 subprojects with 7 current offer 5 entries and
// mark none, while 100 with 1 current mark entry 1.
constexpr MenuCase kMenuCases[] = {
    // name, subprojects, current, entries offered, checked entry
    {"OneSubproject", 1, 1, 1, 1},
    {"ThreeSubprojectsSecondCurrent", 3, 2, 3, 2},
    {"FiveSubprojectsLastCurrent", 5, 5, 5, 5},
    {"NineSubprojectsSeventhCurrentMarksNone", 9, 7, 5, 0},
    {"HundredSubprojectsHundredthCurrent", 100, 100, 5, 0},
    {"HundredSubprojectsFirstCurrent", 100, 1, 5, 1},
};

TEST_F(SubprojectMenusTest, BothMenusOfferNameAndMarkTheExistingSubprojects)
{
    // All rows run one after another on one fixture, so each row also checks that a refresh
    // overrides the menu state the previous row left.
    for (const MenuCase& row : kMenuCases) {
        SCOPED_TRACE(row.name);
        NameSubprojects(row.count, row.current);
        RefreshWindowMenus();
        for (const char* form : {kMainForm, kTimelineForm}) {
            // Main form entries are named m1_Window<k>, timeline entries m3_Window<k>.
            const char* prefix = std::string(form) == kMainForm ? "m1_Window" : "m3_Window";
            for (int k = 1; k <= 5; ++k) {
                SCOPED_TRACE(Entry(prefix, k));
                const ControlState& entry = Form(form)[Entry(prefix, k)];
                // Visibility and enabling go together: both are true for k up to offered and both
                // are false after it.
                EXPECT_EQ(k <= row.offered, entry.visible);
                EXPECT_EQ(k <= row.offered, entry.enabled);
                EXPECT_EQ(k == row.checkedEntry, entry.checked);
                // Captions are checked only for entries that have a subproject, because hidden
                // entries beyond the count may keep any caption.
                if (k <= row.count) {
                    EXPECT_EQ(FixedText("Alpha " + std::to_string(k), kSubprojectNameWidth), entry.caption);
                }
            }
        }
    }
}

TEST_F(SubprojectMenusTest, FewerSubprojectsHideTheEntriesOfTheOnesThatAreGone)
{
    NameSubprojects(5, 5);
    RefreshWindowMenus();
    // Refreshing with five and then two subprojects shows that a refresh also hides, disables and
    // unchecks entries that were shown before.
    NameSubprojects(2, 1);
    RefreshWindowMenus();

    // Entry 2 stays visible and entry 3 is hidden, matching count 2; entry 5 loses the mark it had
    // as current, and the mark moves to entry 1.
    EXPECT_TRUE(Form(kTimelineForm)["m3_Window2"].visible);
    EXPECT_FALSE(Form(kTimelineForm)["m3_Window3"].visible);
    EXPECT_FALSE(Form(kMainForm)["m1_Window5"].enabled);
    EXPECT_FALSE(Form(kMainForm)["m1_Window5"].checked);
    EXPECT_TRUE(Form(kMainForm)["m1_Window1"].checked);
}

// Fixture for StoreOpenNote; ShowNote puts the notes window into the state of a note being edited
// for a given task.
class OpenNoteStepTest : public SubprojectMenusTest {
protected:
    void ShowNote(int16_t task, const std::string& shown, const std::string& typed)
    {
        // Puts tasks 1 and 2 in place so that either can own the note.
        PutTaskAt(1, 0, 0);
        PutTaskAt(2, 0, 1);
        // g_NotesTask names the task the window is tied to, and Text1 holds the text typed into
        // the window.
        g_NotesTask = task;
        g_NotesShownText = shown;
        FormState& notes = Form(kNotesForm);
        notes.visible = true;
        notes["Text1"].text = typed;
    }
};

TEST_F(OpenNoteStepTest, TypedNoteGoesIntoItsTaskAndTheWindowFollowsNoTask)
{
    // The trailing blanks vanish in the fixed-width record, which equals "new note" padded to
    // TaskNotesRecord::kLength.
    ShowNote(2, "old", "new note   ");
    // The yield count is recorded so the test can require exactly one yield during the store.
    const int yieldsBefore = services->yields;

    StoreOpenNote();

    EXPECT_EQ(FixedText("new note", TaskNotesRecord::kLength), GetNotes(g_SubprojectFiles, 2).Text);
    // After storing, the window is tied to no task (0).
    EXPECT_EQ(0, g_NotesTask);
    EXPECT_EQ(yieldsBefore + 1, services->yields);
}

TEST_F(OpenNoteStepTest, NoteLongerThanTheRecordIsCut)
{
    // At 1200 characters the note is longer than the record, so only the first kLength characters
    // are kept.
    ShowNote(1, "", std::string(1200, 'x'));
    StoreOpenNote();
    EXPECT_EQ(std::string(TaskNotesRecord::kLength, 'x'), GetNotes(g_SubprojectFiles, 1).Text);
}

TEST_F(OpenNoteStepTest, HiddenNotesWindowWritesNothingButStillFollowsNoTask)
{
    ShowNote(2, "old", "typed but the window is hidden");
    PutNotes(g_SubprojectFiles, 2, TaskNotesRecord{"kept"});
    // With the window hidden, the note already in the record must survive even though the typed
    // text differs.
    Form(kNotesForm).visible = false;

    StoreOpenNote();

    EXPECT_EQ("kept", TrimRight(GetNotes(g_SubprojectFiles, 2).Text));
    // The task link is cleared even though nothing was written.
    EXPECT_EQ(0, g_NotesTask);
}

// Subprojects "Sub 1", "Sub 2", ... each with two tasks named after it
// ("S2 first", "S2 second"), subproject 1 edited, the main window on the view given.
class SwitchTest : public test::ScheduleTest {
protected:
    void Open(int count, const char* view = "entry")
    {
        UseSubprojects(count);
        for (int s = 1; s <= count; ++s) {
            AddTask(s, test::Task(1).Named("S" + std::to_string(s) + " first"));
            AddTask(s, test::Task(1).Named("S" + std::to_string(s) + " second"));
            // Every subproject has one row and two tasks, so task 1 of subproject s is named "S<s>
            // first".
            g_Subprojects[static_cast<size_t>(s)].RowCount = 1;
        }
        g_ProjectName = "plant";
        g_CurrentSubproject = 1;
        // Subproject 1 is loaded as the edited one before the menus refresh, so the menus start
        // out matching it.
        LoadSubproject(g_CurrentSubproject);
        g_CurrentView = view;
        Form(kMainForm).visible = true;
        RefreshWindowMenus();
    }
    // A default-constructed ControlEvent is fired as the click on the named entry.
    static void Click(const char* form, const std::string& entry)
    {
        ControlEvent click;
        FireEvent(form, entry, click);
    }
    // Reads task t of subproject s from the store with the blanks trimmed, unlike TaskName, which
    // reads the edited subproject's files.
    static std::string StoredName(int s, int t) { return TrimRight(GetTask(g_StoreFiles, StoreRecord(s, t)).Name); }
};

TEST_F(SwitchTest, EntryClickStoresTheEditedSubprojectAndLoadsTheChosenOne)
{
    Open(3);
    // Task 2 is renamed only in the edited copy, so the switch must write it to the store as task
    // 2 of subproject 1 before it loads subproject 3.
    PutTaskAt(2, 0, 1, "renamed before the switch");
    g_CurrentTask = 2;

    Click(kMainForm, "m1_Window3");

    EXPECT_EQ(3, g_CurrentSubproject);
    EXPECT_EQ("S3 first", TaskName(g_SubprojectFiles, 1));
    EXPECT_EQ("renamed before the switch", StoredName(1, 2));
    EXPECT_EQ(1, g_CurrentTask);
    EXPECT_FALSE(IsBusy());
    // The main caption is the project name, a backslash and then the padded subproject name.
    EXPECT_EQ("plant\\" + FixedText("Sub 3", kSubprojectNameWidth), Form(kMainForm).caption);
    EXPECT_TRUE(Form(kMainForm)["m1_Window3"].checked);
    EXPECT_FALSE(Form(kMainForm)["m1_Window1"].checked);
    EXPECT_TRUE(Form(kTimelineForm)["m3_Window3"].checked);
}

TEST_F(SwitchTest, TimelineEntriesSwitchToo)
{
    Open(5);
    Click(kTimelineForm, "m3_Window5");
    EXPECT_EQ(5, g_CurrentSubproject);
    // A second switch, from 5 to 2, checks that a switch also works from a subproject other than
    // 1.
    Click(kTimelineForm, "m3_Window2");
    EXPECT_EQ(2, g_CurrentSubproject);
    EXPECT_EQ("S2 second", TaskName(g_SubprojectFiles, 2));
}

TEST_F(SwitchTest, EveryEntryReachesItsSubprojectAmongAHundred)
{
    Open(100);
    // Starts on subproject 100, which no entry shows, so the first click leaves a subproject
    // outside the menu.
    g_CurrentSubproject = 100;
    LoadSubproject(g_CurrentSubproject);
    for (int k : {5, 1, 4, 2, 3}) {
        SCOPED_TRACE(k);
        Click(kMainForm, "m1_Window" + std::to_string(k));
        EXPECT_EQ(k, g_CurrentSubproject);
        EXPECT_EQ("S" + std::to_string(k) + " first", TaskName(g_SubprojectFiles, 1));
    }
    // Subproject 100 was stored on the first switch with its second task intact.
    EXPECT_EQ("S100 second", StoredName(100, 2));
}

TEST_F(SwitchTest, ChoosingTheCurrentSubprojectChangesNothing)
{
    Open(3);
    g_CurrentSubproject = 2;
    LoadSubproject(g_CurrentSubproject);
    PutTaskAt(1, 0, 0, "edited, not stored");
    g_CurrentTask = 2;
    const std::string caption = Form(kMainForm).caption;

    // Choosing the subproject already edited skips the store, the load and the caption change: the
    // edited name stays unstored and the current task stays 2.
    SwitchToSubproject2();

    EXPECT_EQ("S2 first", StoredName(2, 1));
    EXPECT_EQ("edited, not stored", TaskName(g_SubprojectFiles, 1));
    EXPECT_EQ(2, g_CurrentTask);
    EXPECT_EQ(caption, Form(kMainForm).caption);
    EXPECT_FALSE(IsBusy());
}

TEST_F(SwitchTest, NothingHappensWhileAnotherCommandHoldsTheGuardOrWithoutThatSubproject)
{
    Open(2);
    // While BeginBusy holds the guard the switch is ignored; EndBusy runs before the next step, so
    // the second refusal can come only from subproject 3 being absent.
    BeginBusy();
    SwitchToSubproject2();
    EXPECT_EQ(1, g_CurrentSubproject);
    EndBusy();

    SwitchToSubproject3();
    EXPECT_EQ(1, g_CurrentSubproject);
    EXPECT_EQ("S1 first", TaskName(g_SubprojectFiles, 1));
    EXPECT_FALSE(IsBusy());
}

TEST_F(SwitchTest, NoteOpenInTheNotesWindowIsStoredWithTheSubprojectLeft)
{
    Open(2);
    // A note typed for task 2 of subproject 1 must go to subproject 1's stored record, not to task
    // 2 of the subproject loaded next.
    g_NotesTask = 2;
    g_NotesShownText = "";
    Form(kNotesForm).visible = true;
    Form(kNotesForm)["Text1"].text = "check the formwork";

    SwitchToSubproject2();

    EXPECT_EQ("check the formwork", TrimRight(GetNotes(g_StoreFiles, StoreRecord(1, 2)).Text));
    EXPECT_NE("check the formwork", TrimRight(GetNotes(g_SubprojectFiles, 2).Text)) << "not in subproject 2";
    // The notes box no longer shows the typed note after the switch.
    EXPECT_NE("check the formwork", Form(kNotesForm)["Text1"].text);
}

struct ViewCase {
    const char* name;
    const char* view;
};
// View keys as g_CurrentView holds them; each row switches to subproject 3 with its view current.
constexpr ViewCase kViewCases[] = {
    // name, view key
    {"PertChart", "pert"},
    {"GanttChart", "gantt_n"},
    {"CompactGanttTakesThePlanningBranch", "gantt_c"},
    {"PlanningView", "entry"},
    {"TimeLineByWeek", "TimeSheet-Week"},
};

TEST_F(SwitchTest, EveryViewShowsTheNewSubprojectFromItsStart)
{
    for (const ViewCase& row : kViewCases) {
        SCOPED_TRACE(row.name);
        Open(3, row.view);
        // Selection and scroll positions are moved off their start so the test can see which views
        // reset them.
        g_PertSelRow = g_PertSelCol = 7;
        g_GanttFirstPeriod = g_GanttFirstRow = g_GanttSelRow = 4;

        SwitchToSubproject3();

        EXPECT_EQ(3, g_CurrentSubproject);
        EXPECT_EQ(1, g_CurrentTask);
        EXPECT_FALSE(IsBusy());
        // The Pert selection must be back at 1,1 in the pert view. The Gantt first period, first
        // row and selected row reset to 1 only in the gantt_n view, and every other view leaves
        // the first period at 4.
        if (std::string(row.view) == "pert") {
            EXPECT_EQ(1, g_PertSelRow);
            EXPECT_EQ(1, g_PertSelCol);
        }
        if (std::string(row.view) == "gantt_n") {
            EXPECT_EQ(1, g_GanttFirstPeriod);
            EXPECT_EQ(1, g_GanttFirstRow);
            EXPECT_EQ(1, g_GanttSelRow);
        } else {
            EXPECT_EQ(4, g_GanttFirstPeriod) << "only the Gantt chart restarts";
        }
    }
}

}  // namespace
}  // namespace tw
