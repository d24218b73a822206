/*
 * Checks the main window's task info bar: the percent-complete combo, the name box, the Important
 * toggle, the duration box and their hover hints. Each test fires control events on the main form
 * and then reads back stored task records, control state and shown messages. The fixture builds
 * two one-day tasks, puts Dig in column 1 with 40 percent complete, recalculates, enters the
 * Planning View and selects Dig. Every test therefore starts with task 2 current, no messages and
 * a clean project flag. A last test checks through the chart-view fixture that dates typed into
 * the bar reach every view.
 */
#include "mainwindow/TaskInfoBar.h"

#include "../calendarwindows/ChartViewTestSupport.h"
#include "app/BusyGuard.h"
#include "app/Options.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Views.h"
#include "planning/PlanningView.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "schedule/ScheduleTestSupport.h"
#include "store/Paging.h"
#include "mainwindow/TaskDetails.h"
#include "app/WindowNames.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/MainControls.h"

#include <algorithm>

namespace tw {
namespace {

// Two one-day tasks side by side in the Planning View: 1 "Survey", 2 "Dig" after it.
class TaskInfoBarTest : public test::ScheduleTest {
protected:
    void SetUp() override
    {
        ScheduleTest::SetUp();
        AddTask(1, test::Task(1).Named("Survey"));
        AddTask(1, test::Task(1).Named("Dig").After({1}));
        // Dig is read back from subproject 1's store record so its column can be set beside
        // Survey, and the change is written back before the recalculation so the schedule sees the
        // layout.
        TaskRecord dig = GetTask(g_StoreFiles, StoreRecord(1, 2));
        dig.Col = 1;
        PutTask(g_StoreFiles, StoreRecord(1, 2), dig);
        PutPercentComplete(g_StoreFiles, StoreRecord(1, 2), 40);
        // The recalculation must succeed before the subproject is loaded, otherwise the following
        // checks would read an unscheduled project.
        ASSERT_TRUE(Recalculate());
        LoadSubproject(g_CurrentSubproject);
        Form(kMainForm).visible = true;
        g_DisplaySizeClass = 1;
        EnterPlanningView(true);
        // SelectPlanningCell takes the column first, so (1, 0) is Dig's cell in column 1, row 0.
        SelectPlanningCell(1, 0);   // task 2
        // Messages and the dirty flag are reset after setup so each test sees only what its own
        // events produce.
        services->messages.clear();
        g_ProjectDirty = 0;
    }
    static ControlState& Main(const char* control) { return Form(kMainForm)[control]; }
    // Builds an event with only kind, key code and shift set and routes it through FireEvent on
    // the main form, the same path a real key or click takes.
    static void Fire(const char* control, EventKind kind, int keyCode = 0, int shift = 0)
    {
        ControlEvent event;
        event.kind = kind;
        event.keyCode = keyCode;
        event.shift = shift;
        FireEvent(kMainForm, control, event);
    }
    std::vector<ShownMessage>& Messages() { return services->messages; }
};

TEST_F(TaskInfoBarTest, TypedPercentIsANumberWithin0To100)
{
    struct Case {
        const char* typed;
        int16_t stored;
    };
    // Entries are clamped to 0..100 and rounded: "150" gives 100, "-5" gives 0, "7.5" gives 8,
    // spaces around the number are ignored, an empty entry stores 0, and text that is not a number
    // keeps the old 40.
    const Case cases[] = {
        {"75", 75}, {"150", 100}, {"7.5", 8}, {"-5", 0}, {"", 0}, {"7.", 7}, {" 25 ", 25}, {"abc", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The store is reset to 40 before each case so the "abc" case can show that a rejected
        // entry leaves the previous value.
        PutPercentComplete(g_SubprojectFiles, 2, 40);
        Main("Combo2").text = c.typed;
        Fire("Combo2", EventKind::KeyUp, 'A');   // only Enter takes the entry
        EXPECT_EQ(40, GetPercentComplete(g_SubprojectFiles, 2));
        Fire("Combo2", EventKind::KeyUp, kKeyReturn);
        EXPECT_EQ(c.stored, GetPercentComplete(g_SubprojectFiles, 2));
        // After Enter the box shows the stored number with the caret at its end, so "150" becomes
        // "100" with selStart 3.
        EXPECT_EQ(std::to_string(c.stored), Main("Combo2").text);
        EXPECT_EQ(static_cast<int>(Main("Combo2").text.size()), Main("Combo2").selStart);
    }
    // No entry in the table shows a message, even one out of range or not a number.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TaskInfoBarTest, PickedPercentIsStoredAndTheViewRedrawn)
{
    Main("Combo2").text = "50";
    // A click takes the combo's current text, here 50, with no Enter needed.
    Fire("Combo2", EventKind::Click);
    EXPECT_EQ(50, GetPercentComplete(g_SubprojectFiles, 2));
    // Focus stays on the combo and the busy flag is back to 0 once the click is handled.
    EXPECT_EQ("Combo2", Form(kMainForm).activeControl);
    EXPECT_EQ(0, g_BusyFlag);
}

TEST_F(TaskInfoBarTest, NameTypingRenamesKeyByKey)
{
    Main("Text4").text = "Dig the trench";
    // Any key release writes the name box into the task, and the project is marked dirty with -1.
    Fire("Text4", EventKind::KeyUp, 'H');
    EXPECT_EQ("Dig the trench", TrimRight(GetTask(g_SubprojectFiles, 2).Name));
    EXPECT_EQ(-1, g_ProjectDirty);
    SelectPlanningCell(0, 0);
    // A name of spaces only is given to task 1 here, which the store then holds as ".".
    Main("Text4").text = "   ";
    Fire("Text4", EventKind::KeyUp, kKeyReturn);
    EXPECT_EQ(".", TrimRight(GetTask(g_SubprojectFiles, 1).Name));   // the first task is never nameless
}

TEST_F(TaskInfoBarTest, EnterWithoutATaskAddsOneNamedFromTheBox)
{
    SelectPlanningCell(0, 2);   // an empty cell
    ASSERT_EQ(0, g_CurrentTask);
    Main("Text4").text = "Walls";
    Fire("Text4", EventKind::KeyUp, kKeyReturn);
    // Enter with no current task adds task 3 named from the box; the task button then reads "-T"
    // because the new task is the selected one.
    ASSERT_EQ(3, g_TaskCount);
    EXPECT_EQ("Walls", TrimRight(GetTask(g_SubprojectFiles, 3).Name));
    EXPECT_EQ("-T", Main("Command3(0)").caption);
    SelectPlanningCell(3, 3);
    Main("Text4").text = "typed";
    // Escape in an empty cell clears the box and adds no task, so the count stays at 3.
    Fire("Text4", EventKind::KeyUp, kKeyEscape);
    EXPECT_EQ("", Main("Text4").text);
    EXPECT_EQ(3, g_TaskCount);
}

TEST_F(TaskInfoBarTest, ImportantToggleFlipsAndReschedules)
{
    // The first click sets Important to -1 and paints the label in palette box 4's colour; the
    // second click clears it and gives palette box 1's colour.
    Fire("Label34", EventKind::Click);
    EXPECT_EQ(-1, GetTask(g_StoreFiles, StoreRecord(1, 2)).Important);
    EXPECT_EQ(Main(ControlName(kPaletteBox, 4).c_str()).backColor, Main("Label34").backColor);
    Fire("Label34", EventKind::Click);
    EXPECT_EQ(0, GetTask(g_SubprojectFiles, 2).Important);
    EXPECT_EQ(Main(ControlName(kPaletteBox, 1).c_str()).backColor, Main("Label34").backColor);
    // With an empty cell selected the click still marks the project dirty but leaves the raw task
    // records exactly as they were.
    SelectPlanningCell(3, 3);
    g_ProjectDirty = 0;
    const std::string before = RawRecords(g_StoreFiles.tasks, 2);
    Fire("Label34", EventKind::Click);
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_EQ(before, RawRecords(g_StoreFiles.tasks, 2));
}

TEST_F(TaskInfoBarTest, LeavingAPendingDurationWarnsOnce)
{
    Main("Text5").text = "4";
    // A digit key going down leaves the typed duration pending without storing it.
    Fire("Text5", EventKind::KeyDown, '4');
    // A drag source is set so the test can show that leaving the box resets it to 0.
    g_DragSourceTask = 2;
    Fire("Text5", EventKind::LostFocus);
    ASSERT_EQ(1u, Messages().size());
    EXPECT_EQ("Enter key must be pressed to change duration.\r\nNew duration entry for Dig may have been lost.",
              Messages()[0].prompt);
    EXPECT_EQ(kOkCancel, Messages()[0].buttons);
    EXPECT_EQ("Warning", Messages()[0].title);
    EXPECT_EQ(0, g_DragSourceTask);
    EXPECT_EQ(1, GetTask(g_StoreFiles, StoreRecord(1, 2)).DurationDays);   // nothing stored
    // A second focus loss shows nothing more, so the first warning already cleared the pending
    // state.
    Fire("Text5", EventKind::LostFocus);
    EXPECT_EQ(1u, Messages().size());
    // Enter stores the typed 4 days, so the pending entry was still in the box after the warning.
    Fire("Text5", EventKind::KeyDown, kKeyReturn);
    EXPECT_EQ(4, GetTask(g_StoreFiles, StoreRecord(1, 2)).DurationDays);
}

// Only a key that may change the text leaves a duration pending: leaving the
// box after Alt (on the way to a menu's access key), Shift, Ctrl or an arrow
// warns of nothing.
TEST_F(TaskInfoBarTest, OnlyAKeyThatMayChangeTheTextLeavesTheDurationPending)
{
    struct Case {
        const char* name;
        int keyCode, shift;
        bool pending;
    };
    // Ctrl+C leaves nothing pending but Ctrl+V does, and a Shift-ed letter is pending while an
    // Alt-ed letter is not.
    const Case cases[] = {
        {"Tab", kKeyTab, 0, false},          {"AltAlone", kKeyMenu, kAltMask, false},
        {"ShiftAlone", kKeyShift, kShiftMask, false}, {"CtrlAlone", kKeyControl, kCtrlMask, false},
        {"AccessKey", 'F', kAltMask, false}, {"Arrow", kKeyLeft, 0, false},
        {"Copy", 'C', kCtrlMask, false},     {"FunctionKey", kKeyF1, 0, false},
        {"Digit", '4', 0, true},             {"ShiftedLetter", 'D', kShiftMask, true},
        {"Backspace", kKeyBack, 0, true},    {"Delete", kKeyDelete, 0, true},
        {"Paste", 'V', kCtrlMask, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case clears the messages and then presses one key and leaves the box, so exactly
        // one warning means pending and none means not.
        Messages().clear();
        Fire("Text5", EventKind::KeyDown, c.keyCode, c.shift);
        Fire("Text5", EventKind::LostFocus);
        EXPECT_EQ(c.pending ? 1u : 0u, Messages().size());
    }
}

TEST_F(TaskInfoBarTest, HoverHintsGoToTheHintBarOrTheTooltip)
{
    // With the hint-bar menu item checked and the option on, each hover writes its hint into the
    // hint bar and the tooltip timer stays off.
    Form(kMainForm)["m1_ShowHintBar"].checked = true;
    g_ShowHintBar = -1;
    Fire("Label15", EventKind::MouseMove);
    EXPECT_EQ("Outline number of selected task.", Main(kHintBar).caption);
    Fire("Label34", EventKind::MouseMove);
    EXPECT_EQ("Click/Toggle To Select A Task as 'Important'. Use Options+Overall+CriticalPath to Display on Chart Also.",
              Main(kHintBar).caption);
    Fire("Label32", EventKind::MouseMove);
    EXPECT_EQ("Set Percent Complete for Task = 0-100", Main(kHintBar).caption);
    EXPECT_FALSE(Main("Timer2").enabled);

    // With the option off, Label16 writes nothing to the hint bar and Label32's hint goes into the
    // Text1 tooltip instead.
    Form(kMainForm)["m1_ShowHintBar"].checked = false;
    g_ShowHintBar = 0;
    Main(kHintBar).caption.clear();
    Fire("Label16", EventKind::MouseMove);
    EXPECT_EQ("", Main(kHintBar).caption);
    Fire("Label32", EventKind::MouseMove);
    const ControlState& tip = Main("Text1");
    EXPECT_EQ("Set Percent Complete for Task = 0-100", tip.text);
    const int toolbarWidth = Main("Picture8").width;   // the tip starts at "+-T" unless it would leave the toolbar
    // The tip's left is the smaller of the "+-T" button's left and the width that still fits
    // inside the toolbar.
    EXPECT_EQ(std::min(Main("Command3(0)").left, toolbarWidth - tip.width), tip.left);
    EXPECT_LE(tip.left + tip.width, toolbarWidth);
    EXPECT_EQ(Main("Label15").top, tip.top);
    EXPECT_GT(tip.width, 200);
    EXPECT_TRUE(Main("Timer2").enabled);
    // The percent hint records tooltip item 0; moving over Picture2 sets the item to -1.
    EXPECT_EQ(0, g_TooltipItem);
    Fire("Picture2", EventKind::MouseMove);
    EXPECT_EQ(-1, g_TooltipItem);
}

using TypedDatesViewTest = test::ChartViewTest;

// A start, end or duration typed into the info bar shows at once in the view.
// The start commit draws the Planning View again only through a later
// recalculation: its cells show no dates, and the commit is also the project
// list's, behind which the grid must keep its selection.
TEST_F(TypedDatesViewTest, EveryViewShowsTheTypedDates)
{
    // Each edit pairs a case name with an action that types into one of the info bar's boxes and
    // presses Enter; the start edit also carries "entry".
    const Edit edits[] = {
        {"TypedStart", [] { TypeAndEnter(kTaskStartDateBox, ShortDateText(kFriday12)); }, "entry"},
        {"TypedEnd", [] { TypeAndEnter(kTaskEndDateBox, ShortDateText(kFriday12)); }},
        {"TypedDuration", [] { TypeAndEnter(kTaskDurationBox, " 3"); }},
    };
    ExpectEveryViewFollows(edits);
}

}  // namespace
}  // namespace tw
