/*
 * Tests editing in the Timeline window's task grid and its edit box. Two plain tests call pure
 * helpers directly. ClassifyTimelineGridKey maps a key, its Shift and Ctrl state and the caret
 * position to a grid action, and ParsePercentEntry turns typed text into a percent. The fixture
 * tests open the window on TimelineEditingTest's outlined subproject, click cells, type or release
 * keys, and press the mouse. They then read the task and outline records from the working files,
 * the store copy, a written and reread project file and the grid's text to see what each edit
 * stored or rescheduled.
 */
#include "timeline/TimelineGridEditing.h"

#include "app/Values.h"
#include "mainwindow/SummaryTimeLine.h"
#include "planning/DurationEntry.h"
#include "projectlist/ProjectListCommands.h"
#include "projectlist/SummarySubproject.h"
#include "schedulewindows/LinkManagerEdits.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "store/WorkFiles.h"
#include "timeline/TimelineContent.h"
#include "timeline/TimelineShell.h"
#include "timeline/TimelineWindowState.h"

#include "TimelineEditingTestSupport.h"
#include "planning/TaskNotes.h"

namespace tw {
namespace {

using test::kMarch3;

TEST(TimelineGridKeyTable, FirstMatchingLineDecides)
{
    struct Row {
        const char* name;
        int key, shift, caret, length;
        GridKeyAction action;
    } rows[] = {
        {"ShiftTabGoesLeft", kKeyTab, kShiftMask, 3, 5, GridKeyAction::ColumnLeft},
        {"ShiftAloneIgnoresLetters", 'A', kShiftMask, 0, 0, GridKeyAction::Ignore},
        {"ShiftAloneIgnoresEnter", kKeyReturn, kShiftMask, 0, 0, GridKeyAction::Ignore},
        {"CtrlSSaves", 'S', kCtrlMask, 0, 0, GridKeyAction::Save},
        {"CtrlShiftSIsAnotherKey", 'S', kCtrlMask | kShiftMask, 0, 0, GridKeyAction::Commit},
        {"RightAtTheEndGoesRight", kKeyRight, 0, 4, 4, GridKeyAction::ColumnRight},
        {"RightInsideTheTextStays", kKeyRight, 0, 2, 4, GridKeyAction::Commit},
        {"TabGoesRight", kKeyTab, 0, 0, 4, GridKeyAction::ColumnRight},
        {"LeftAtTheStartGoesLeft", kKeyLeft, 0, 0, 4, GridKeyAction::ColumnLeft},
        {"LeftInsideTheTextStays", kKeyLeft, 0, 1, 4, GridKeyAction::Commit},
        {"EnterWithCtrlIsEnter", kKeyReturn, kCtrlMask, 0, 0, GridKeyAction::Enter},
        {"Up", kKeyUp, 0, 0, 0, GridKeyAction::RowUp},
        {"Down", kKeyDown, 0, 0, 0, GridKeyAction::RowDown},
        {"PageUp", kKeyPageUp, 0, 0, 0, GridKeyAction::PageUp},
        {"PageDown", kKeyPageDown, 0, 0, 0, GridKeyAction::PageDown},
        {"LetterCommits", 'P', 0, 1, 1, GridKeyAction::Commit},
    };
    // Each row pins one line of the classifier. Shift alone swallows letters and Enter but not
    // Tab, and Ctrl with Shift is not Ctrl+S. Right or Left move the column only with the caret at
    // the text's end (4 of 4) or start (0); anywhere else the key just commits.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.action, ClassifyTimelineGridKey(row.key, row.shift, row.caret, row.length));
    }
}

TEST(TimelinePercentEntry, TakesTheNumberRoundedWithinTheRange)
{
    // 40 is the value already held. Text with no number keeps it; other text is rounded and held
    // within 0 to 100, so "7.5" gives 8, "250" gives 100 and "-5" gives 0.
    struct Row {
        const char* name;
        const char* text;
        int16_t expected;
    } rows[] = {
        {"Plain", "5", 5},          {"AboveTheRange", "250", 100}, {"FarAbove", "1000", 100},
        {"Negative", "-5", 0},      {"NegativeLong", "-50", 0},    {"Fraction", "7.5", 8},
        {"LeadingZero", "050", 50}, {"Blanks", " 75 ", 75},       {"NoNumberKeeps", "abc", 40},
        {"ShortWord", "ab", 40},    {"Empty", "", 40},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.expected, ParsePercentEntry(row.text, 40));
    }
}

class TimelineGridEditingTest : public test::TimelineEditingTest {};

TEST_F(TimelineGridEditingTest, NameIsStoredAtEveryKeyWithoutRescheduling)
{
    // Out of step with its predecessor on purpose: a recalculation would move it.
    TaskRecord clear = Task(2);
    clear.StartDate = kMarch3 + 20;
    PutTask(g_SubprojectFiles, 2, clear);
    Open();
    ClickCell(3, 1);
    ASSERT_TRUE(EditBox().visible);
    EditBox().text.clear();
    // The name is read back after every single letter, because each released key stores it, and
    // the grid cell must match the box each time.
    std::vector<std::string> stored;
    for (char c : std::string("plan")) {
        Type(std::string(1, c));
        stored.push_back(Name(2));
        EXPECT_EQ(EditBox().text, Grid().Text(3, 1));
    }
    EXPECT_EQ((std::vector<std::string>{"p", "pl", "pla", "plan"}), stored);
    // The start still at kMarch3 + 20 shows that storing the name did not reschedule the task.
    EXPECT_DOUBLE_EQ(kMarch3 + 20, Task(2).StartDate);
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_TRUE(services->messages.empty());

    // A letter released with Shift alone is ignored by the key table, so the added "s" is never
    // stored and the name stays "plan".
    EditBox().text += "s";
    Release('S', kShiftMask);
    EXPECT_EQ("plan", Name(2));
}

// The project file holds one task per line: a name never carries a line break into it.
TEST_F(TimelineGridEditingTest, TypedNameKeepsOnlyPrintableCharacters)
{
    Open();
    ClickCell(2, 1);
    // The leading blanks, the line break and the tab are all dropped; 'H' is just a letter key,
    // which commits the text.
    Enter("  Survey\r\nnorth\t", 'H');
    EXPECT_EQ("Surveynorth", Name(1));
}

// Names, labels and notes are Windows-1252 text: every character of that set is
// kept where it is typed or shown, and a save and a reopen keep it too.
TEST_F(TimelineGridEditingTest, Windows1252TextKeepsEveryCharacterThroughSaveAndReopen)
{
    struct Row {
        const char* name;
        std::string text;
    } const rows[] = {
        {"Umlaut", "\xDC" "bergabe"},
        {"Circumflex", "T\xE2" "che"},
        {"SharpSAfterABlank", "Gr\xF6\xDF" "e"},
        {"EuroPoundAndQuotes", "\x93" "Caf\xE9\x94 \x80" "5 \xA3" "3"},
        {"LastLetterOfTheSet", "na\xEFve \xFF"},
    };
    // Each row runs one text through a task name (grid row 2), the "Walls" outline label (grid row
    // 4) and task 2's notes, shown when grid row 3 is clicked with the notes window open. The
    // subproject is then stored, written to a project file and read back into the store copy.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Open();
        ClickCell(2, 1);
        Enter(row.text, 'E');
        EXPECT_EQ(row.text, Name(1)) << "task name";
        ClickCell(4, 1);
        Enter(row.text, 'E');
        EXPECT_EQ(row.text, Trim(GetRow(g_SubprojectFiles, 2).Label)) << "outline label";
        PutNotes(g_SubprojectFiles, 2, TaskNotesRecord{FixedText(row.text + "\r\n" + row.text, 1000)});
        Form(kNotesForm).visible = true;
        ClickCell(3, 1);
        EXPECT_EQ(row.text + "\r\n" + row.text, Form(kNotesForm)["Text1"].text) << "notes shown";
        Form(kNotesForm).visible = false;

        g_ProjectDir = Path("");
        g_ProjectName = g_FileName = "accents";
        StoreSubproject(g_CurrentSubproject);
        g_Subprojects[1].TaskCount = g_TaskCount;
        g_Subprojects[1].RowCount = g_RowsInUse;
        // Both calls return an empty string on success; any text is an error and stops the row.
        ASSERT_EQ("", WriteProjectFile(Path("accents.prm")));
        ASSERT_EQ("", ReadProjectFile(Path("accents.prm"), 0));
        EXPECT_EQ(row.text, Trim(GetTask(g_StoreFiles, StoreRecord(1, 1)).Name)) << "reopened name";
        EXPECT_EQ(row.text, Trim(GetRow(g_StoreFiles, StoreRecord(1, 2)).Label)) << "reopened label";
        EXPECT_EQ(row.text + "\r\n" + row.text, TrimRight(GetNotes(g_StoreFiles, StoreRecord(1, 2)).Text))
            << "reopened notes";
    }
}

// The Link Manager's refresh commits the duration of the current task while
// another cell than its duration may be current: the task keeps its duration
// unless the duration cell holds a new one.
TEST_F(TimelineGridEditingTest, LinkEditCommitsTheDurationTheHeldCellHolds)
{
    // Each row resets Brickwork to 3 days, clicks one of its cells in grid row 5 and may type into
    // the box. It then adds Rafters as a second predecessor and refreshes. Only the duration cell
    // holding a new number changes the duration, in the working copy and the store copy alike.
    struct Row {
        const char* name;
        int col;
        const char* typed;   // nullptr: the box keeps what the click put there
        int16_t days;
    } const rows[] = {
        {"DescriptionCell", 1, nullptr, 3},
        {"DescriptionCellWithANameTyped", 1, "Brick walls 2", 3},
        {"ItemNumberCell", 0, nullptr, 3},
        {"DurationCell", 2, nullptr, 3},
        {"DurationCellWithANewDuration", 2, "4", 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TaskRecord brickwork = Task(3);
        brickwork.DurationDays = 3;
        PutTask(g_SubprojectFiles, 3, brickwork);
        Open();
        ClickCell(5, row.col);
        ASSERT_EQ(3, g_CurrentTask);
        if (row.typed) EditBox().text = row.typed;
        Link(3, 4, 2);   // Make Predecessor: Rafters
        RefreshAfterLinkChange();
        EXPECT_EQ(row.days, Task(3).DurationDays);
        EXPECT_EQ(row.days, GetTask(g_StoreFiles, StoreRecord(1, 3)).DurationDays);
        EXPECT_TRUE(services->messages.empty());
        // Clearing slot 2 again gives the next row Brickwork with its one predecessor.
        Link(3, 0, 2);
    }
}

TEST_F(TimelineGridEditingTest, OutlineLabelIsStoredAsTyped)
{
    Open();
    // Grid row 4 is the "Walls" outline row, outline row 2, so the box edits its label; the
    // released 'S' stores it.
    ClickCell(4, 1);
    Enter("Outer walls", 'S');
    EXPECT_EQ("Outer walls", Trim(GetRow(g_SubprojectFiles, 2).Label));
}

TEST_F(TimelineGridEditingTest, EnterOnAnEmptyFirstNameStoresADot)
{
    Open();
    ClickCell(2, 1);
    // Three blanks in the first task's name store a single dot, not an empty name, and Enter moves
    // the cell down to grid row 3.
    Enter("   ");
    EXPECT_EQ(".", Name(1));
    EXPECT_EQ(3, Grid().row);
}

TEST_F(TimelineGridEditingTest, MovementKeysMoveTheCellWithinItsLimits)
{
    Open();
    struct Row {
        const char* name;
        int row, col;
        int key, shift;
        int caret;   // -1: after the text
        int toRow, toCol;
    } rows[] = {
        {"RightInsideTheText", 2, 1, kKeyRight, 0, 2, 2, 1},
        {"RightAfterTheText", 2, 1, kKeyRight, 0, -1, 2, 2},
        {"LeftNeverIntoTheNumbers", 2, 1, kKeyLeft, 0, 0, 2, 1},
        {"LeftFromTheDuration", 2, 2, kKeyLeft, 0, 0, 2, 1},
        {"ShiftTabFromTheDuration", 2, 2, kKeyTab, kShiftMask, 0, 2, 1},
        {"TabInTheLastColumnStays", 2, 6, kKeyTab, 0, 0, 2, 6},
        {"UpNeverAboveTheFirstRow", 1, 1, kKeyUp, 0, 0, 1, 1},
        {"DownOnTheLastGridRowStays", Grid().Rows() - 1, 1, kKeyDown, 0, 0, Grid().Rows() - 1, 1},
        {"PageUpNearTheTopGoesToTheFirstRow", 5, 1, kKeyPageUp, 0, 0, 1, 1},
    };
    // Each row moves to its start cell, places the caret and releases the key. Column 0 holds item
    // numbers and column 6 is the last, so Left stops at the name, Tab stops at column 6, Up stops
    // at row 1 and Down stops at the grid's last row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MoveGridCell(kTimelineForm, kTimelineGrid, row.row, row.col);
        EditBox().selStart = row.caret < 0 ? static_cast<int>(Trim(EditBox().text).size()) : row.caret;
        Release(row.key, row.shift);
        EXPECT_EQ(row.toRow, Grid().row);
        EXPECT_EQ(row.toCol, Grid().col);
    }
}

TEST_F(TimelineGridEditingTest, DurationEnteredMovesTheSuccessorsInGridAndChart)
{
    Open();
    // Brickwork's start is kept from before the edit to prove the grid was redrawn.
    const std::string brickworkStart = Grid().Text(5, 3);
    ClickCell(2, 2);
    // Survey goes from 2 days to 3 and ends on kMarch3 + 2. Clear site, its successor, moves to
    // kMarch3 + 3, and Brickwork, after Clear site's one day, to kMarch3 + 4. Enter also moves to
    // grid row 3 and clears the pending flag.
    Enter("3");
    EXPECT_EQ(3, Task(1).DurationDays);
    EXPECT_DOUBLE_EQ(kMarch3 + 2, Task(1).EndDate);
    EXPECT_DOUBLE_EQ(kMarch3 + 3, Task(2).StartDate);
    EXPECT_NE(brickworkStart, Grid().Text(5, 3));
    EXPECT_EQ(ShortDateText(kMarch3 + 4), Grid().Text(5, 3));
    EXPECT_EQ(3, Grid().row);
    EXPECT_EQ(0, g_DurationEditPending);
}

TEST_F(TimelineGridEditingTest, DurationTypedIsPendingUntilEnter)
{
    Open();
    ClickCell(2, 2);
    // A digit typed into the duration only marks it pending (-1) and leaves Survey at 2 days; the
    // Down key then commits the 4.
    EditBox().text = "4";
    Release('4');
    EXPECT_EQ(-1, g_DurationEditPending);
    EXPECT_EQ(2, Task(1).DurationDays);
    Release(kKeyDown);
    EXPECT_EQ(4, Task(1).DurationDays);
}

TEST_F(TimelineGridEditingTest, EnterInTheDurationOfAnOutlineRowChangesNothing)
{
    Open();
    // Grid row 4 is an outline row with no duration of its own, so none of the five tasks takes
    // the 9 and no message shows.
    ClickCell(4, 2);
    Enter("9");
    EXPECT_TRUE(services->messages.empty());
    for (int16_t t = 1; t <= 5; ++t) EXPECT_NE(9, Task(t).DurationDays);
}

TEST_F(TimelineGridEditingTest, NameTypedBelowTheLastRowAddsATaskOfOneDay)
{
    Open();
    // Grid row 9 is the empty row after the eight shown rows. The new task joins the last outline
    // row, Roof, in column 2 after Tiles, lasts one day, and the cell moves on to the new empty
    // row 10.
    ClickCell(9, 1);
    Enter("Gutters");
    ASSERT_EQ(6, g_TaskCount);
    EXPECT_EQ("Gutters", Name(6));
    EXPECT_EQ(1, Task(6).DurationDays);
    EXPECT_EQ(2, Task(6).Row);
    EXPECT_EQ(2, Task(6).Col);
    EXPECT_EQ(9, g_TimelineRowCount);
    EXPECT_EQ(10, Grid().row);
    EXPECT_EQ(-1, g_ProjectDirty);
}

TEST_F(TimelineGridEditingTest, BlankNameBelowTheLastRowAddsNothing)
{
    Open();
    ClickCell(9, 1);
    Enter("   ");
    EXPECT_EQ(5, g_TaskCount);
}

TEST_F(TimelineGridEditingTest, WithOutlineItemsHiddenTheDurationColumnAddsTooAndUpDoesAsEnter)
{
    // Numbering style 1 with no outline rows leaves just the five task rows, so row 6 is the empty
    // row. A name entered in its duration column adds a task too, and Up commits as Enter would.
    g_TaskNumberingStyle = 1;
    g_DisplaySummaryInfo = 0;
    Open();
    ASSERT_EQ(5, g_TimelineRowCount);
    ClickCell(6, 2);
    Enter("Fence", kKeyUp);
    ASSERT_EQ(6, g_TaskCount);
    EXPECT_EQ("Fence", Name(6));
}

TEST_F(TimelineGridEditingTest, FullSubprojectRefusesTheTypedTask)
{
    // Tasks 6 to g_MaxTasks fill outline row 3. The name typed on the empty row after them is
    // refused with a Notice, and the count stays at the limit.
    for (int t = 6; t <= g_MaxTasks; ++t) AddTask({"Task", 3, t, kMarch3, 0, kMarch3, 31, 1});
    Renumber();
    Open();
    ClickCell(g_TimelineRowCount + 1, 1);
    Enter("One more");
    EXPECT_EQ(g_MaxTasks, g_TaskCount);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Cannot Add More Tasks.\r\n 200 is Max Supported.", services->messages[0].prompt);
    EXPECT_EQ("Notice", services->messages[0].title);
}

TEST_F(TimelineGridEditingTest, PercentTypedIsStoredAndTheScheduleFollows)
{
    Open();
    ClickCell(5, 1);
    struct Row {
        const char* name;
        const char* text;
        int16_t stored;
    } rows[] = {{"Typed", "25", 25}, {"TooLarge", "250", 100}, {"Negative", "-50", 0}, {"NotANumber", "abc", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each entry is typed into Combo2 and then Enter is released. "250" is held to 100, "-50"
        // to 0, and "abc" keeps the 0 left by the row before. The grid column stays 1, and the
        // update depth is back to 0 after each entry.
        Window()["Combo2"].text = row.text;
        ControlEvent enter;
        enter.kind = EventKind::KeyUp;
        enter.keyCode = kKeyReturn;
        FireEvent(kTimelineForm, "Combo2", enter);
        EXPECT_EQ(row.stored, GetPercentComplete(g_SubprojectFiles, 3));
        EXPECT_EQ(1, Grid().col);
        EXPECT_EQ(0, g_Timeline2GridUpdateDepth);
    }
}

TEST_F(TimelineGridEditingTest, ImportantClickTogglesTheSelectedTask)
{
    Open();
    ClickCell(5, 1);
    // Each click on Label2 flips Brickwork's Important between -1 and 0 and repaints the label
    // with pattern 4 or 1.
    Fire("Label2");
    EXPECT_EQ(-1, Task(3).Important);
    EXPECT_EQ(PatternBackColor(4), Window()["Label2"].backColor);
    Fire("Label2");
    EXPECT_EQ(0, Task(3).Important);
    EXPECT_EQ(PatternBackColor(1), Window()["Label2"].backColor);
}

TEST_F(TimelineGridEditingTest, ImportantClickWithoutATaskChangesNoRecord)
{
    Open();
    ClickCell(4, 1);
    // An outline row has no task behind it, so the work file's bytes must be the same after the
    // click.
    const std::string before = ReadBytes(Path("pwork1.dat"));
    Fire("Label2");
    EXPECT_EQ(before, ReadBytes(Path("pwork1.dat")));
    EXPECT_EQ(-1, g_ProjectDirty);
}

TEST_F(TimelineGridEditingTest, EditBoxPopUpOnlyOverATaskBelowTheFirstRow)
{
    std::vector<std::string> shown;
    // The hook counts each time the edit box's pop-up menu would show.
    services->SetHook("F_Timeline2.m2a_PopUp", [&shown] { shown.push_back("m2a_PopUp"); });
    g_TaskNumberingStyle = 1;
    g_DisplaySummaryInfo = 0;
    Open();
    // With no outline rows, grid row 1 is task 1, and a right press there shows no menu. Neither
    // does one with g_CurrentTask cleared. Only task 2 in grid row 3 gets it: once, for the right
    // press and not the left.
    ClickCell(1, 1);
    ASSERT_EQ(1, g_CurrentTask);
    Press("Text1", kRightButton, 10, 10);
    ClickCell(2, 1);
    g_CurrentTask = 0;
    Press("Text1", kRightButton, 10, 10);
    EXPECT_TRUE(shown.empty());
    ClickCell(3, 1);
    Press("Text1", kLeftButton, 10, 10);
    Press("Text1", kRightButton, 10, 10);
    EXPECT_EQ(1u, shown.size());
}

// With no task selected the edit box's "0" is committed for nobody: the last
// task of the subproject before this one keeps its duration.
TEST_F(TimelineGridEditingTest, CommitWithoutATaskLeavesThePreviousSubprojectAlone)
{
    // This record is the last task slot of subproject 1 in the store copy. With subproject 2
    // current and no task selected, the box shows "0", and committing it must not reach that
    // record.
    TaskRecord last;
    last.Name = FixedText("Handover", kTaskNameWidth);
    last.DurationDays = 7;
    last.StartDate = kMarch3;
    last.EndDate = kMarch3 + 8;
    g_SubprojectCount = 2;
    StoreSubproject(g_CurrentSubproject);
    PutTask(g_StoreFiles, StoreRecord(1, g_MaxTasks), last);
    g_CurrentSubproject = 2;
    Open();
    g_CurrentTask = 0;
    ShowTimelineTaskCompletion();
    EXPECT_EQ("0", EditBox().text);
    CommitDurationEntry();
    EXPECT_EQ(7, GetTask(g_StoreFiles, StoreRecord(1, g_MaxTasks)).DurationDays);
}

// The edit box belongs to the task grid: after a switch to the resource contents
// it must not stay over their cells still showing a task's name.
TEST_F(TimelineGridEditingTest, EditBoxIsGoneWhenTheResourceContentsAreShown)
{
    struct Row {
        const char* name;
        void (*show)();
    } rows[] = {
        {"ResourcesFromTheMenu", ShowTimelineResources},
        {"ResourcesByTaskFromTheMenu", ShowTimelineResourcesByTask},
        {"ResourcesByTaskReopenedAfterTop",
         [] {
             ReturnTimelineToSummary();
             g_TimelineMode = "resourcesbytask";
             SetTimelineMode(g_TimelineMode);
             OpenTimelineWindow();
         }},
    };
    // Each row reopens on Brickwork's name with the box showing, then switches to resource
    // contents in its own way; every route must hide the box.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_TimelineMode = "tasks";
        Open();
        ClickCell(5, 1);
        ASSERT_TRUE(EditBox().visible);
        row.show();
        EXPECT_FALSE(EditBox().visible);
    }
}

// Just opened, the window stands on the first cell with the edit box still hidden
// and empty: a key typed into the grid must not store that emptiness as a name,
// and a click on that cell opens the edit box over it.
TEST_F(TimelineGridEditingTest, FirstCellOfAFreshWindowKeepsItsNameAndTakesAClick)
{
    // The box is hidden and emptied before the window opens, so it starts as a fresh window would.
    EditBox().text.clear();
    EditBox().visible = false;
    OpenTimelineWindow();
    ASSERT_EQ(1, Grid().row);
    ASSERT_EQ(1, Grid().col);
    ASSERT_FALSE(EditBox().visible);
    ControlEvent key;
    key.kind = EventKind::KeyDown;
    key.keyCode = 'A';
    // A key sent to the grid itself while the box is hidden must leave the "Groundwork" label as
    // it was, in the record and in the grid.
    FireEvent(kTimelineForm, kTimelineGrid, key);
    EXPECT_EQ("Groundwork", Trim(GetRow(g_SubprojectFiles, 1).Label));
    EXPECT_EQ("Groundwork", Grid().Text(1, 1));

    // A press inside cell (1, 1) with mouse row 1, followed by the grid's Click, opens the box
    // over that cell holding the label.
    Press(kTimelineGrid, kLeftButton, Grid().ColPos(1) + 30, Grid().RowPos(1) + 30, 1);
    Fire(kTimelineGrid);
    EXPECT_TRUE(EditBox().visible);
    EXPECT_EQ("Groundwork", EditBox().text);
}

// The window over the whole project list (the summary subproject, one row per
// project): a duration typed into the row of a project with a detailed schedule
// is refused as the list's panel refuses it, and the project stays as it was; a
// project of one task takes it, with its dates.
TEST_F(TimelineGridEditingTest, ProjectRowsTakeADurationOnlyWithoutADetailedSchedule)
{
    // Plant becomes stored subproject 1 with its five tasks. Fence becomes subproject 2 with one
    // task copied from Survey.
    StoreSubproject(g_CurrentSubproject);
    g_SubprojectCount = 2;
    g_ProjectSummaries[1].Title = FixedText("Plant", kSummaryTitleWidth);
    g_ProjectSummaries[2].Title = FixedText("Fence", kSummaryTitleWidth);
    TaskRecord fence = Task(1);
    fence.Name = FixedText("Fence", kTaskNameWidth);
    PutTask(g_StoreFiles, StoreRecord(2, 1), fence);
    g_Subprojects[2].TaskCount = 1;
    ResetProjectOrder();
    // Collects the duration, start and end of each of Plant's tasks in the store copy, to prove
    // the refused entry moved none of them.
    auto plantSchedule = [] {
        std::vector<double> fields;
        for (int t = 1; t <= 5; ++t) {
            const TaskRecord task = GetTask(g_StoreFiles, StoreRecord(1, t));
            fields.insert(fields.end(), {double(task.DurationDays), task.StartDate, task.EndDate});
        }
        return fields;
    };
    const std::vector<double> plantBefore = plantSchedule();
    RecalculateProjectSummaries();
    g_DisplaySummaryInfo = 0;
    Open();
    // The window now shows the summary subproject, numbered past the real ones, with one row per
    // project.
    ASSERT_GT(g_CurrentSubproject, g_SubprojectCount);

    // Row 1 is Plant, which has a detailed schedule. The entry is refused with the list's notice,
    // and the box does not keep the "10".
    ClickCell(1, 2);
    Enter("10");
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ(DetailedScheduleNotice(1, 1), services->messages[0].prompt);
    EXPECT_EQ("Notice", services->messages[0].title);
    EXPECT_EQ(plantBefore, plantSchedule());
    EXPECT_NE(10, GetTask(g_SubprojectFiles, 1).DurationDays);
    EXPECT_NE("10", Trim(EditBox().text));

    services->messages.clear();
    // Row 2 is Fence, with one task, so its stored task takes the 10 days with no message.
    ClickCell(2, 2);
    Enter("10");
    EXPECT_TRUE(services->messages.empty());
    const TaskRecord stored = GetTask(g_StoreFiles, StoreRecord(2, 1));
    EXPECT_EQ(10, stored.DurationDays);
    EXPECT_EQ(stored.StartDate + 11, stored.EndDate) << "ten working days from a Monday end on the next week's Friday";
    EXPECT_EQ(-1, g_ProjectDirty);
}

}  // namespace
}  // namespace tw
