/*
 * Tests the project summary panel through the events a user sends it: clicks on the schedule
 * boxes, typed percent complete, the important mark, field labels and values, comments, and typed
 * dates on projects that may not take them. Before each test the fixture makes two projects, gives
 * project 2 a detailed schedule and selects project 1. GivePredecessor links a project's first
 * task to a task elsewhere. Each check drives the panel with Fire, Type, KeyUp or KeyDown, then
 * reads the stored records, g_ProjectDirty (-1 changed, 0 unchanged), g_CallerForm and the notices
 * kept in services->messages. Table tests clear the flag and the messages on every row, so each
 * row is judged alone.
 */
#include "projectlist/ProjectPanel.h"

#include "calendar/WorkingTime.h"

#include "projectlist/ProjectListFixture.h"
#include "app/WindowNames.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendarwindows/TimePicker.h"
#include "mainwindow/MainControls.h"

namespace tw {
namespace {

using test::ProjectListTest;

class ProjectPanelTest : public ProjectListTest {
protected:
    // The base SetUp must run first. Project 2 has to exist before GiveDetailedSchedule(2).
    // Select(1) leaves the panel on project 1, which has no detailed schedule.
    void SetUp() override
    {
        ProjectListTest::SetUp();
        MakeProjects(2);
        GiveDetailedSchedule(2);
        Select(1);
    }
    // Selects s so that its tasks are the working set, puts a link in slot 2 of record 1 of that
    // set, then stores the selected subproject with the link in it.
    static void GivePredecessor(int16_t s)
    {
        Select(s);
        TaskLinksRecord links;
        links.Slot[2] = 205;   // task 5 of another project
        PutLinks(g_SubprojectFiles, 1, links);
        StoreSubproject(g_CurrentSubproject);
    }
};

// Notices begin with their first line; the lines are joined by LF CR.
struct ClickCase {
    const char* name;
    const char* box;
    // With predecessors, this picks which project a row selects (see the loop below).
    bool detailed;
    bool predecessors;
    // Sets the main window's m1_DatePicker check box before the click.
    bool pickerOn;
    const char* noticeStart;   // "" none
    const char* pickerCaller;  // g_CallerForm afterwards, "" unchanged
};

// The notice is matched only as the start of the prompt, so each row gives just enough of it to
// tell the notices apart.
const ClickCase kClickCases[] = {
    // name, box, detailed, predecessors, picker on, notice, caller
    {"StartDateWithPredecessors", "Text6", false, true, true,
     "This Project has one or more predecessors.\n\r\n\rThe Start Date cannot be manually entered here.\n\r"
     "This project has predecessors in other projects.", ""},
    {"StartDateOpensThePicker", "Text6", false, false, true, "", "F_SummaryStartDate"},
    {"StartDateOfADetailedScheduleToo", "Text6", true, false, true, "", "F_SummaryStartDate"},
    {"StartDatePickerOffDoesNothing", "Text6", false, false, false, "", ""},
    {"StartTimeOfADetailedSchedule", "Text9", true, false, true,
     "This Project has a detailed schedule.\n\r\n\rPlease make all edits", ""},
    {"StartTimeWithPredecessors", "Text9", false, true, true,
     "This Project has one or more predecessors.\n\r\n\rThe Start Date cannot be manually entered here.\n\r\n\r", ""},
    {"StartTimeOpensTheTimePicker", "Text9", false, false, true, "", "f_summarystarthours"},
    {"DurationOfASingleTaskDoesNothing", "Text7", false, false, true, "", ""},
    {"DurationOfADetailedSchedule", "Text7", true, false, true,
     "This project has a detailed schedule.\n\r\n\rUse the detail schedule", ""},
    {"EndDateOpensThePicker", "Text8", false, false, true, "", "F_SummaryEndDate"},
    {"EndDateOfADetailedSchedule", "Text8", true, false, true,
     "This Project has a detailed schedule.\n\rThe End Date shown here", ""},
    {"EndTimeOpensTheTimePicker", "Text10", false, false, true, "", "F_Summaryendhours"},
    {"EndTimePickerOffDoesNothing", "Text10", false, false, false, "", ""},
    {"EndTimeOfADetailedSchedule", "Text10", true, false, true,
     "This Project has a detailed schedule.\n\rThe End Time shown here", ""},
};

TEST_F(ProjectPanelTest, ClicksOnTheScheduleBoxes)
{
    GivePredecessor(1);
    // Made after GivePredecessor(1), so project 3 has neither a detailed schedule nor
    // predecessors.
    MakeProjects(3);   // project 3: a single task without predecessors
    for (const ClickCase& c : kClickCases) {
        // A detailed schedule wins over predecessors. For example, "StartDateWithPredecessors"
        // (false, true) selects project 1, and "StartDateOpensThePicker" (false, false) selects
        // project 3.
        Select(c.detailed ? 2 : c.predecessors ? 1 : 3);
        Form(kMainForm)["m1_DatePicker"].checked = c.pickerOn;
        g_ProjectDirty = 0;
        // Setting the caller to the summary form first lets a row with an empty pickerCaller check
        // that the click left it as it was.
        g_CallerForm = kSummaryForm;
        services->messages.clear();
        Fire(c.box, EventKind::MouseDown);
        if (*c.noticeStart) {
            ASSERT_EQ(1u, services->messages.size()) << c.name;
            const std::string& prompt = services->messages[0].prompt;
            // find() returning 0 means the prompt begins with noticeStart. Whatever follows is not
            // checked.
            EXPECT_EQ(0u, prompt.find(c.noticeStart)) << c.name << ": " << prompt;
            EXPECT_EQ("Notice", services->messages[0].title) << c.name;
        } else {
            EXPECT_TRUE(services->messages.empty()) << c.name;
        }
        EXPECT_EQ(0, g_ProjectDirty) << c.name << ": a click changes no data";
        EXPECT_EQ(*c.pickerCaller ? c.pickerCaller : kSummaryForm, g_CallerForm) << c.name;
        bool pickerOpened = *c.pickerCaller != 0;
        // The list form is disabled exactly when a picker opened. It stays enabled after a notice
        // or when nothing happens.
        EXPECT_EQ(!pickerOpened, Form(kSummaryForm).enabled) << c.name << ": the list waits while a picker is open";
        if (pickerOpened) {
            // Both sides are turned into std::string so the box names are compared by text and not
            // by pointer.
            const char* picker = c.box == std::string(kStartTimeBox) || c.box == std::string(kEndTimeBox) ? kTimePickerForm
                                                                                                          : kCalendarForm;
            EXPECT_TRUE(Form(picker).visible) << c.name;
            // Closes the picker and enables the list by hand, so the next row starts from the same
            // state as the first.
            Form(picker).visible = false;
            Form(kSummaryForm).enabled = true;
        }
    }
}

struct PercentCase {
    const char* name;
    const char* typed;
    int16_t stored;
};

// Halves round to even (5.5 gives 6, 4.5 gives 4). Values are held to 0..100 (250 gives 100, -3
// gives 0). Empty or non-numeric text stores 0.
const PercentCase kPercentCases[] = {
    {"WholeNumber", "7", 7},
    {"HalfRoundsToEven", "5.5", 6},
    {"HalfRoundsDownToEven", "4.5", 4},
    {"AboveTheRangeIsOneHundred", "250", 100},
    {"OneHundred", "100", 100},
    {"NegativeIsZero", "-3", 0},
    {"EmptyIsZero", "", 0},
    {"NotANumberIsZero", "abc", 0},
};

TEST_F(ProjectPanelTest, TypedPercentCompleteTable)
{
    for (const PercentCase& c : kPercentCases) {
        g_ProjectDirty = 0;
        // Each row is committed with Return and marks the project changed, even when the stored
        // value is 0.
        Type(kPercentBox, c.typed);
        KeyUp(kPercentBox, kKeyReturn);
        EXPECT_EQ(c.stored, GetPercentComplete(g_SubprojectFiles, 1)) << c.name;
        EXPECT_EQ(-1, g_ProjectDirty) << c.name;
    }
    Type(kPercentBox, "75");
    // A click, as when picking from the list, stores the typed value as well.
    Fire(kPercentBox, EventKind::Click);
    EXPECT_EQ(75, GetPercentComplete(g_SubprojectFiles, 1)) << "picked from the list";
    // Between BeginBusy and EndBusy neither the click nor Return stores "25", so 75 remains.
    BeginBusy();
    Type(kPercentBox, "25");
    Fire(kPercentBox, EventKind::Click);
    KeyUp(kPercentBox, kKeyReturn);
    EndBusy();
    EXPECT_EQ(75, GetPercentComplete(g_SubprojectFiles, 1)) << "a busy command drops the entry";
}

TEST_F(ProjectPanelTest, ImportantFlagTogglesTaskOneAndTheRecord)
{
    // Reads the palette colours first, so the mark's colour can be compared with palette entries 1
    // and 4.
    long grey = Form(kMainForm)[ControlName(kPaletteBox, 1)].backColor;
    long red = Form(kMainForm)[ControlName(kPaletteBox, 4)].backColor;
    // The first click sets Important to -1 on project 1's task 1 in the store set and on its
    // summary, and colours the mark red. The second click sets both back to 0 and colours it grey.
    Fire(kImportantMark, EventKind::Click);
    EXPECT_EQ(-1, GetTask(g_StoreFiles, StoreRecord(1, 1)).Important);
    EXPECT_EQ(-1, g_ProjectSummaries[1].Important);
    EXPECT_EQ(red, Form(kSummaryForm)[kImportantMark].backColor);
    // Cleared so the check at the end shows that clearing the flag also marks the project changed.
    g_ProjectDirty = 0;
    Fire(kImportantMark, EventKind::Click);
    EXPECT_EQ(0, GetTask(g_StoreFiles, StoreRecord(1, 1)).Important);
    EXPECT_EQ(0, g_ProjectSummaries[1].Important);
    EXPECT_EQ(grey, Form(kSummaryForm)[kImportantMark].backColor);
    EXPECT_EQ(-1, g_ProjectDirty);
}

TEST_F(ProjectPanelTest, FieldLabelsAreEditedInPlace)
{
    FormState& form = Form(kSummaryForm);
    // A MouseUp on a label turns on label editing for all the editors: editor 3 becomes visible
    // too, and focus goes to editor 1.
    Fire(ControlName(kFieldLabel, 1), EventKind::MouseUp);
    EXPECT_EQ(-1, g_FieldLabelsEditing);
    EXPECT_TRUE(form[ControlName(kFieldLabelEditor, 3)].visible);
    EXPECT_EQ(ControlName(kFieldLabelEditor, 1), form.activeControl);
    Type(ControlName(kFieldLabelEditor, 1), "Owner");
    // An editor left empty gives the caption ":" (checked below).
    Type(ControlName(kFieldLabelEditor, 2), "");
    // Tab ends editing. It hides the editors, copies them into the captions, moves focus to field
    // value 1 and marks the project changed.
    KeyUp(ControlName(kFieldLabelEditor, 1), kKeyTab);
    EXPECT_EQ(0, g_FieldLabelsEditing);
    EXPECT_FALSE(form[ControlName(kFieldLabelEditor, 1)].visible);
    EXPECT_EQ("Owner", form[ControlName(kFieldLabel, 1)].caption);
    EXPECT_EQ(":", form[ControlName(kFieldLabel, 2)].caption);
    // Editor and label 1 are stored in FieldLabel2, padded to kSummaryFieldWidth.
    EXPECT_EQ(FixedText("Owner", kSummaryFieldWidth), g_ProjectSummaries[1].FieldLabel2);
    EXPECT_EQ(ControlName(kFieldValue, 1), form.activeControl);
    EXPECT_EQ(-1, g_ProjectDirty);
}

TEST_F(ProjectPanelTest, FieldValuesAndCommentsAreStoredAsTyped)
{
    FormState& form = Form(kSummaryForm);
    g_ProjectDirty = 0;
    Type(ControlName(kFieldValue, 3), "North");
    // Return in field value 3 stores FieldValue4 and moves focus back round to field value 0.
    KeyUp(ControlName(kFieldValue, 3), kKeyReturn);
    EXPECT_EQ(ControlName(kFieldValue, 0), form.activeControl) << "Enter in the last field goes to the first";
    EXPECT_EQ(FixedText("North", kSummaryFieldWidth), g_ProjectSummaries[1].FieldValue4);
    EXPECT_EQ(-1, g_ProjectDirty);
    g_ProjectDirty = 0;
    Type(kCommentsBox, "Call the client");
    // An ordinary letter key is enough to store the comments box.
    KeyUp(kCommentsBox, 'T');
    EXPECT_EQ("Call the client", TrimRight(g_ProjectSummaries[1].Comments));
    EXPECT_EQ(-1, g_ProjectDirty);
}

// Keys that only move about the window's boxes change nothing, so leaving the
// program asks nothing; a key that changes a box's text marks the project changed.
TEST_F(ProjectPanelTest, KeysThatOnlyMoveLeaveTheProjectUnchanged)
{
    struct Row {
        const char* name;
        std::string box;
        int key;
        const char* typed;   // nullptr: the box keeps what it shows
    } const rows[] = {
        {"TitleLeft", kTitleBox, kKeyLeft, nullptr},
        {"TitleUpOnTheFirstRow", kTitleBox, kKeyUp, nullptr},
        {"TitleHome", kTitleBox, kKeyHome, nullptr},
        {"FieldValueTab", ControlName(kFieldValue, 1), kKeyTab, nullptr},
        {"FieldValueShift", ControlName(kFieldValue, 1), kKeyShift, nullptr},
        {"CommentsDown", kCommentsBox, kKeyDown, nullptr},
        {"CommentsControl", kCommentsBox, kKeyControl, nullptr},
        {"LabelEditorRight", ControlName(kFieldLabelEditor, 0), kKeyRight, nullptr},
        {"TitleTyped", kTitleBox, 'X', "P1X"},
        {"FieldValueTyped", ControlName(kFieldValue, 1), 'A', "Ann"},
        {"CommentsTyped", kCommentsBox, 'E', "Note"},
        {"LabelEditorTyped", ControlName(kFieldLabelEditor, 0), 'O', "Who"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from project 1, freshly shown, with label editing on so the label editor
        // boxes are in use.
        Select(1);
        RefreshProjectList(kRefreshAll);
        Fire(ControlName(kFieldLabel, 0), EventKind::MouseUp);
        // Cleared after the set-up steps, so only the row's key decides the flag.
        g_ProjectDirty = 0;
        if (row.typed) Type(row.box, row.typed);
        KeyUp(row.box, row.key);
        EXPECT_EQ(row.typed ? -1 : 0, g_ProjectDirty);
        // Turns label editing off again so the next row's MouseUp starts it afresh.
        EndLabelEditing();
    }
}

TEST_F(ProjectPanelTest, CommentsTypedAtTheEndOfTheShownTextAreKept)
{
    // FixedText pads to the comments width. The panel shows the text without the padding, as the
    // next check proves.
    g_ProjectSummaries[1].Comments = FixedText("Stored", kSummaryCommentsWidth);
    RefreshProjectList(kRefreshAll);
    std::string shown = Form(kSummaryForm)[kCommentsBox].text;
    EXPECT_EQ("Stored", shown);
    // Appending to the shown text stores the whole line with no padding between the parts.
    Type(kCommentsBox, shown + " and added");
    KeyUp(kCommentsBox, 'D');
    EXPECT_EQ("Stored and added", TrimRight(g_ProjectSummaries[1].Comments));
}

// A project with a detailed schedule takes its dates from its tasks: a typed
// date, time or duration would move task 1 alone, and is refused.
TEST_F(ProjectPanelTest, TypedScheduleOfADetailedScheduleIsRefused)
{
    // Project 2 is the one with the detailed schedule.
    Select(2);
    TaskRecord before = GetTask(g_SubprojectFiles, 1);
    // A date typed into the duration box is refused with the same notice, before anything parses
    // it.
    const std::pair<const char*, const char*> typed[] = {
        {kEndTimeBox, "1/1/2031"}, {kEndDateBox, "1/1/2031"},  {kDurationBox, "1/1/2031"},
        {kStartDateBox, "1/1/2031"}, {kStartTimeBox, "10:00 AM"},
    };
    // Each box is committed with KeyDown of Return, and each one gives exactly one notice.
    for (auto [box, text] : typed) {
        services->messages.clear();
        Type(box, text);
        KeyDown(box, kKeyReturn);
        ASSERT_EQ(1u, services->messages.size()) << box;
        EXPECT_EQ(0u, services->messages[0].prompt.find("This Project has a detailed schedule.")) << box;
        EXPECT_EQ("Notice", services->messages[0].title) << box;
    }
    // Task 1's start and end are unchanged after all five refusals.
    TaskRecord after = GetTask(g_SubprojectFiles, 1);
    EXPECT_EQ(before.StartDate, after.StartDate);
    EXPECT_EQ(before.StartSlot, after.StartSlot);
    EXPECT_EQ(before.EndDate, after.EndDate);
    EXPECT_EQ(before.EndSlot, after.EndSlot);
}

// A first task with predecessors takes its start from them: typed starts get the notices of a click.
TEST_F(ProjectPanelTest, TypedStartOfATaskWithPredecessorsIsRefused)
{
    // GivePredecessor(1) leaves project 1 selected with a linked task 1.
    GivePredecessor(1);
    TaskRecord before = GetTask(g_SubprojectFiles, 1);
    const std::pair<const char*, const char*> typed[] = {
        {kStartDateBox, "This Project has one or more predecessors.\n\r\n\rThe Start Date cannot be manually "
                        "entered here.\n\rThis project has predecessors in other projects."},
        {kStartTimeBox, "This Project has one or more predecessors.\n\r\n\rThe Start Date cannot be manually "
                        "entered here.\n\r\n\r"},
    };
    for (auto [box, notice] : typed) {
        services->messages.clear();
        // The start date box gets a date and the start time box gets a time, so the refusal does
        // not depend on the text being badly formed.
        Type(box, box == std::string(kStartDateBox) ? "1/1/2031" : "10:00 AM");
        KeyDown(box, kKeyReturn);
        ASSERT_EQ(1u, services->messages.size()) << box;
        EXPECT_EQ(0u, services->messages[0].prompt.find(notice)) << box;
    }
    EXPECT_EQ(before.StartDate, GetTask(g_SubprojectFiles, 1).StartDate);
    EXPECT_EQ(before.StartSlot, GetTask(g_SubprojectFiles, 1).StartSlot);
}

}  // namespace
}  // namespace tw
