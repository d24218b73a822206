/*
 * Checks ShowTaskDetails, which fills the main window's task panel and, when it is open, the notes
 * window for the chosen task; the text helpers the panel uses are checked too. Tasks, links, notes
 * and percent records are written straight into the subproject work files before each Show. Each
 * test then checks what the panel and notes window take from those records. Notes typed in the
 * notes window are saved back when another task, or the same one, is shown, so the order of Show
 * calls matters.
 */
#include "mainwindow/TaskDetails.h"

#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "costs/Costs.h"
#include "windowmodels/Forms.h"
#include "timeline/TimelineWindowState.h"

#include "TestSupport.h"
#include "app/WindowNames.h"
#include "planning/TaskNotes.h"

namespace tw {
namespace {

// Label34's back colours for an important task and for a plain one.
constexpr long kImportantRed = 0x8080FF;
constexpr long kPlainGrey = 0xE0E0E0;

class TaskDetailsTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        Form(kMainForm).visible = true;
    }

    // Task n numbered n, one working day long, ASAP.
    static TaskRecord PutSimpleTask(int16_t n, const std::string& name)
    {
        TaskRecord task;
        task.Number = n;
        task.Name = FixedText(name, kTaskNameWidth);
        task.Row = 0;
        // Column n - 1 puts the tasks side by side on row 0.
        task.Col = static_cast<int16_t>(n - 1);
        task.StartDate = DateSerial(2025, 3, 3);
        task.EndDate = DateSerial(2025, 3, 3);
        task.EndSlot = 31;
        task.DurationDays = 1;
        task.Asap = -1;
        PutTask(g_SubprojectFiles, n, task);
        g_TaskCount = std::max(g_TaskCount, n);
        // The record is returned so that a test can change fields and write it again.
        return task;
    }

    // Notes are kept as fixed-length records, so stored text reads back padded to
    // TaskNotesRecord::kLength.
    static void PutNotesText(int16_t n, const std::string& text) { PutNotes(g_SubprojectFiles, n, TaskNotesRecord{text}); }
    static std::string StoredNotes(int16_t n) { return GetNotes(g_SubprojectFiles, n).Text; }

    static void Show(int16_t task)
    {
        g_CurrentTask = task;
        ShowTaskDetails(g_CurrentTask);
    }

    static const ControlState& Main(const std::string& control) { return Form(kMainForm)[control]; }
};

TEST_F(TaskDetailsTest, ShowsTaskWithPredecessorsNotesCostAndPercent)
{
    PutSimpleTask(1, "Survey");
    PutSimpleTask(2, "Dig");
    // The spaces around the name show that the panel trims it.
    TaskRecord task = PutSimpleTask(3, "  Pour foundations  ");
    task.DurationDays = 2;
    task.DurationSlots = 4;
    task.Asap = 0;
    task.Important = -1;
    PutTask(g_SubprojectFiles, 3, task);
    TaskLinksRecord links;
    // Slots 1, 2 and 4 are filled, and the list shows them in slot order.
    links.Slot[1] = 1;
    links.Slot[2] = 2;
    links.Slot[4] = 205;   // a task of another subproject
    PutLinks(g_SubprojectFiles, 3, links);
    // 41 characters: the preview keeps 40, the accented letter and all.
    const std::string notes = "Crane booked for caf\xE9 delivery\r\nCall site";
    PutNotesText(3, notes);
    PutPercentComplete(g_SubprojectFiles, 3, 75);
    Form(kNotesForm).visible = true;

    Show(3);

    EXPECT_EQ("3", Main("Label15").caption);
    EXPECT_EQ("3", Main("Label9").caption);
    EXPECT_EQ("Pour foundations", Main("Text4").text);
    EXPECT_EQ(DurationText(2, 4), Main("Text5").text);
    EXPECT_EQ(ShortDateText(task.StartDate), Main("Text6").text);
    EXPECT_EQ(WorkSlotToTimeText(task.StartSlot, task.StartDate, 0, 0), Main("Text3").text);
    EXPECT_EQ(WorkSlotToTimeText(task.EndSlot, task.EndDate, -1, 0), Main("Text8").text);
    // Asap 0 relabels the start field as LateStart.
    EXPECT_EQ("LateStart:", Main("Label7").caption);
    EXPECT_EQ("1, 2, [L]", Main("Label12").caption);
    EXPECT_EQ(FormatCurrencyAmount(TaskResourceCost(3) + TaskExpenditureCost(3), 0) + " ", Main("Label16").caption);
    // The first 40 characters, "Call sit" included, with the CRLF dropped from the preview.
    EXPECT_EQ("Crane booked for caf\xE9 deliveryCall sit", Main("Label13").caption);
    EXPECT_EQ(kImportantRed, Main("Label34").backColor);
    EXPECT_EQ("75", Main("Combo2").text);
    EXPECT_EQ((std::vector<std::string>{"100", "75", "50", "25", "0"}), Main("Combo2").items);
    EXPECT_TRUE(Main("Combo2").enabled);
    // The shown percent is also kept in g_PercentComplete.
    EXPECT_EQ(75, g_PercentComplete);
    for (const char* name : {"Label9", "Text4", "Text5", "Text7", "Text8", "Label12", "Label13", "Label15", "Label16"})
        EXPECT_TRUE(Main(name).enabled) << name;
    EXPECT_FALSE(Main("Text6").enabled);   // a task with predecessors takes its start from them
    EXPECT_FALSE(Main("Text3").enabled);
    EXPECT_TRUE(Main("Picture10(7)").visible);
    EXPECT_EQ("Picture20(1)", Main("Picture10(7)").picture);   // the icon of a task with notes

    const FormState& notesWindow = Form(kNotesForm);
    EXPECT_EQ("Task: Pour foundations", notesWindow.caption);
    EXPECT_EQ(notes, notesWindow.controls.at("Text1").text);
    // The caret is placed after the whole text.
    EXPECT_EQ(static_cast<int>(notes.size()), notesWindow.controls.at("Text1").selStart);
    EXPECT_TRUE(notesWindow.enabled);
    EXPECT_EQ(3, g_NotesTask);
}

TEST_F(TaskDetailsTest, BrowsingTasksLeavesUneditedNotesAsStored)
{
    PutSimpleTask(1, "Menu");
    PutSimpleTask(2, "Tables");
    // Notes with a tab, a CRLF and accented letters that are shown, left for another task and
    // shown again must be stored and shown exactly as written.
    const std::string accented = "Caf\xE9\tcr\xE8me br\xFBl\xE9\x65\r\nfor 40";
    PutNotesText(1, accented);
    Form(kNotesForm).visible = true;

    Show(1);
    EXPECT_EQ(accented, Form(kNotesForm)["Text1"].text);
    Show(2);
    Show(1);

    EXPECT_EQ(FixedText(accented, TaskNotesRecord::kLength), StoredNotes(1));
    EXPECT_EQ(accented, Form(kNotesForm)["Text1"].text);
}

TEST_F(TaskDetailsTest, EditedNotesAreSavedBeforeAnotherTaskIsShown)
{
    PutSimpleTask(2, "Tables");
    PutSimpleTask(4, "Chairs");
    Form(kNotesForm).visible = true;
    Show(2);

    // A bare \n and trailing spaces typed in the box are saved as CRLF with the spaces trimmed
    // when task 4 is shown.
    Form(kNotesForm)["Text1"].text = "Order 12 tables\nfrom caf\xE9 supplier   ";
    Show(4);
    EXPECT_EQ(FixedText("Order 12 tables\r\nfrom caf\xE9 supplier", TaskNotesRecord::kLength), StoredNotes(2));
    EXPECT_EQ(4, g_NotesTask);

    Show(2);
    EXPECT_EQ("Order 12 tables\r\nfrom caf\xE9 supplier", Form(kNotesForm)["Text1"].text);
}

TEST_F(TaskDetailsTest, RefreshingTheSameTaskKeepsTypedNotes)
{
    PutSimpleTask(2, "Tables");
    Form(kNotesForm).visible = true;
    Show(2);
    // Showing the same task again saves the typed text and leaves it in the box.
    Form(kNotesForm)["Text1"].text = "typed before a duration commit";

    Show(2);

    EXPECT_EQ("typed before a duration commit", Form(kNotesForm)["Text1"].text);
    EXPECT_EQ(FixedText("typed before a duration commit", TaskNotesRecord::kLength), StoredNotes(2));
}

TEST_F(TaskDetailsTest, NoTaskEmptiesAndDisablesThePanel)
{
    TaskRecord task = PutSimpleTask(1, "Survey");
    task.Important = -1;
    task.Asap = 0;
    PutTask(g_SubprojectFiles, 1, task);
    Form(kNotesForm).visible = true;
    Show(1);

    // Task 1 was shown first, so the important colour and the LateStart label are seen to reset.
    Show(0);

    EXPECT_EQ("Task: (None Selected)", Form(kNotesForm).caption);
    EXPECT_FALSE(Form(kNotesForm).enabled);
    EXPECT_EQ("", Form(kNotesForm)["Text1"].text);
    EXPECT_EQ(0, g_NotesTask);
    EXPECT_EQ("Start:", Main("Label7").caption);
    EXPECT_EQ(kPlainGrey, Main("Label34").backColor);
    EXPECT_FALSE(Main("Combo2").enabled);
    EXPECT_EQ("", Main("Combo2").text);
    // The percent list keeps its five entries even though the box is emptied and disabled.
    EXPECT_EQ(5u, Main("Combo2").items.size());
    for (const char* name : {"Label9", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Label12", "Label13",
                             "Label15", "Label16"}) {
        EXPECT_EQ("", Main(name).caption + Main(name).text) << name;
        EXPECT_FALSE(Main(name).enabled) << name;
    }
}

TEST_F(TaskDetailsTest, HeldPanelChangesNothingEvenForNoTask)
{
    PutSimpleTask(1, "Survey");
    Form(kMainForm)["Label9"].caption = "7";
    // With g_RefillPercentList cleared, neither call writes the panel: Label9 keeps its "7" and
    // Text4 stays empty.
    g_RefillPercentList = 0;

    Show(0);
    Show(1);

    EXPECT_EQ("7", Main("Label9").caption);
    EXPECT_EQ("", Main("Text4").text);
}

TEST_F(TaskDetailsTest, DaysModeShowsWholeDaysOnly)
{
    TaskRecord task = PutSimpleTask(1, "Survey");
    task.DurationDays = 2;
    task.DurationSlots = 4;
    PutTask(g_SubprojectFiles, 1, task);
    // With hours mode off, the 4 slots are dropped from the 2-day duration.
    g_HoursMode = 0;
    Show(1);
    EXPECT_EQ("2", Main("Text5").text);
}

// On the project list's summary subproject, task n stands for the project in list
// row n; a project with a detailed schedule keeps its percent box locked.
TEST_F(TaskDetailsTest, SummaryTaskOfDetailedProjectLocksThePercentBox)
{
    struct Case {
        const char* name;
        int16_t task;
        bool locked;
    };
    // Task 3 is list row 3, which is subproject 1 with two tasks, so the box is locked with an
    // empty list. Task 2 is subproject 2, which has one task.
    const Case cases[] = {
        {"RowOfProjectWithTwoTasks", 3, true},
        {"RowOfProjectWithOneTask", 2, false},
    };
    g_SubprojectCount = 3;
    // Subproject 4 is one past the 3 real subprojects; list rows 1..3 map to subprojects 3, 2 and
    // 1.
    g_CurrentSubproject = 4;
    g_ListOrder[1] = 3;
    g_ListOrder[2] = 2;
    g_ListOrder[3] = 1;
    g_Subprojects[1].TaskCount = 2;
    g_Subprojects[2].TaskCount = 1;
    g_Subprojects[3].TaskCount = 1;
    for (int16_t n = 1; n <= 3; ++n) {
        PutSimpleTask(n, "Project " + std::to_string(n));
        PutPercentComplete(g_SubprojectFiles, n, 50);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.task);
        EXPECT_EQ("50", Main("Combo2").text);
        EXPECT_EQ(!c.locked, Main("Combo2").enabled);
        EXPECT_EQ(c.locked, Main("Combo2").items.empty());
    }
}

TEST(TaskDetailsTexts, PredecessorListSeparators)
{
    struct Case {
        const char* name;
        std::array<int16_t, 6> slots;   // 1..5 used
        const char* expected;
    };
    // Index 0 is unused. A task number is followed by ", " and [L] by "," alone, and empty slots
    // add nothing.
    const Case cases[] = {
        {"TasksThenInterlock", {0, 3, 5, 0, 250, 0}, "3, 5, [L]"},
        {"InterlockThenTask", {0, 250, 7, 0, 0, 0}, "[L],7"},
        {"OnlySlotFive", {0, 0, 0, 0, 0, 9}, "9"},
        {"NoPredecessors", {0, 0, 0, 0, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        TaskLinksRecord links;
        for (int i = 1; i <= 5; ++i) links.Slot[i] = c.slots[i];
        // The lambda turns each task number into its digits.
        EXPECT_EQ(c.expected, PredecessorListText(links, [](int16_t t) { return std::to_string(t); })) << c.name;
    }
}

TEST(TaskDetailsTexts, NotesCaptionCutsLongNames)
{
    // Names are trimmed, and a name longer than 30 characters is cut to 30 and followed by "...".
    const std::string thirty = "Install the kitchen cabinets 1";   // 30 characters
    EXPECT_EQ("Task: " + thirty, NotesWindowCaption("  " + thirty + "  "));
    EXPECT_EQ("Task: " + thirty + "...", NotesWindowCaption(thirty + " and the sink"));
}

// End at midnight of Friday 2025-03-07 (working days Monday to Friday):
//   Fri 7 |########| 12:00 AM -> shown as Mon 10
TEST(TaskDetailsTexts, EndAtMidnightShowsNextWorkingDay)
{
    // An end at 12:00 AM moves to the next working day, past the weekend; a milestone (true) or a
    // daytime end keeps its date.
    const double friday = DateSerial(2025, 3, 7);
    EXPECT_EQ(DateSerial(2025, 3, 10), ShownEndDate(friday, "12:00 AM", false));
    EXPECT_EQ(friday, ShownEndDate(friday, "12:00 AM", true));   // a milestone never moves
    EXPECT_EQ(friday, ShownEndDate(friday, "5:00 PM", false));
}

TEST(TaskDetailsTexts, NotesEditTextDropsOnlyWhatTheBoxCannotHold)
{
    // The length 7 and the separate one-character string put an embedded NUL into the text. The
    // literal is split after "\xE9" so that d is not read into the hex escape. Only the NUL and
    // the trailing spaces are dropped.
    std::string stored = std::string("a\tb\r\nc\xE9", 7) + std::string(1, '\0') + "d" + std::string(20, ' ');
    EXPECT_EQ("a\tb\r\nc\xE9" "d", NotesEditText(stored));
}

}  // namespace
}  // namespace tw
