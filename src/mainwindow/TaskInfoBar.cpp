/*
 * Connects the task info bar's boxes and labels to their events. Keys in the name box add, rename
 * or clear a task. Keys in the duration, date and time boxes go to the planning module's edit
 * routines. The percent box stores a rounded percent held within 0..100, and the "!" label toggles
 * Important. RegisterTaskInfoBar installs a table of handlers, plus a MouseMove hint handler for
 * every hinted control. Most handlers run under the shared busy guard and drop events that arrive
 * while it is held. Afterwards they redraw whichever view is current: the entry grid, the PERT
 * chart or the time sheet.
 */
#include "mainwindow/TaskInfoBar.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SummaryTimeLine.h"
#include "mainwindow/TaskButtons.h"
#include "mainwindow/TaskDetails.h"
#include "mainwindow/Toolbar.h"
#include "planning/DurationEntry.h"
#include "planning/InfoBarEdits.h"
#include "planning/PlanningView.h"
#include "planning/TaskCommands.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "projectlist/ProjectList.h"
#include "projectlist/SummarySubproject.h"
#include "schedulewindows/PredecessorEditor.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"

#include <algorithm>
#include <cctype>

namespace tw {

namespace {

// The prompt has two lines, so it is shown untranslated and may name the task.
std::string PendingDurationWarning(const std::string& taskName)
{
    return "Enter key must be pressed to change duration.\r\nNew duration entry for " + taskName +
           " may have been lost.";
}
// Shown only while a task is current; with none, the hint bar is emptied instead.
constexpr const char* kImportantHint =
    "Click/Toggle To Select A Task as 'Important'. Use Options+Overall+CriticalPath to Display on Chart Also.";
constexpr const char* kPercentHint = "Set Percent Complete for Task = 0-100";
// The tooltip item armed by the percent label's hover when the hint bar is off.
constexpr int16_t kPercentTooltipItem = 0;

// The bar's hover hints: whether the pointer there takes the toolbar's tooltip
// away (and lets the next toolbar item arm it again), and the hint, if any.
struct InfoBarHint {
    const char* control;
    bool dropsTooltip;
    const char* hint;   // nullptr: none
};
// Entries are looked up by exact name and the first match wins. A hint of " " blanks the hint bar,
// nullptr leaves whatever it shows, and a control missing from the table does nothing on hover.
constexpr InfoBarHint kInfoBarHints[] = {
    // control, drops the tooltip, hint
    {kTaskInfoBar, true, " "},
    {kTaskNumberCaption, true, nullptr},
    {kOutlineNumberLabel, true, "Outline number of selected task."},
    {kDurationCaption, true, nullptr},
    {kTaskDurationBox, true, "Task duration in days or hours. Include the 'd' or 'h' to change from current 'h' or 'd'"},
    {kStartCaption, true, " "},
    {kTaskStartDateBox, true, "Click for calendar to select start date. NOTE: Cannot set Start Date for tasks with predecessors. "},
    {kTaskStartTimeBox, false, "Click for a clock to select start time. NOTE: Cannot set Start Time for tasks with predecessors."},
    {kEndCaption, true, nullptr},
    {kTaskEndDateBox, true, nullptr},
    {kEndDateLabel, true, "End Date of Task. This is calculated and cannot be manually set."},
    {kTaskEndTimeBox, true, nullptr},
    {kEndTimeLabel, false, "End Time of Task. This is calculated and cannot be manually set."},
    {kDescriptionCaption, true, nullptr},
    {kTaskNameBox, false, "Enter a description for this task up to 40 Characters long."},
    {kPredecessorsLabel, true, "List of predecessors of this task"},
    {kTaskCostLabel, true, "Total cost of this task"},
    {kTooltipBox, true, nullptr},
    {kNotesButton, true, nullptr},
    {kLinksButton, true, "Use Links to Create or Remove dependencies between tasks"},
    {kCostButton, true, "Edit Resources or Expenditure for this task"},
};

FormState& Main() { return Form(kMainForm); }

// Task numbers run from 1 to g_TaskCount; 0, a negative number or one past the count means nothing
// is selected.
bool IsTaskSelected() { return g_CurrentTask >= 1 && g_CurrentTask <= g_TaskCount; }

// Hints come with every mouse move: the model is written only when the tip shows.
void DropTooltip()
{
    const FormState* main = FindForm(kMainForm);
    if (main && main->Has(kTooltipBox) && main->controls.at(kTooltipBox).visible) Form(kMainForm)[kTooltipBox].visible = false;
    g_TooltipItem = -1;
}

void AddTaskFromNameBox()
{
    const std::string name = Main()[kTaskNameBox].text;   // adding the task refills the box
    if (!AddTaskWithAutoLink(name)) return;           // the task limit was reached
    // Only the entry grid and the PERT chart are redrawn here; the other views keep their drawing.
    if (g_CurrentView == "entry") {
        RedrawPlanningGrid(0);
        UpdateViewControls(-1);
    } else if (g_CurrentView == "pert") {
        RouteTaskLinks();
        RedrawPertChart(0);
    }
    // Once a task has been added, the add/remove button switches to delete mode "-T" and the
    // insert button becomes usable.
    FormState& main = Main();
    main[kAddRemoveTaskButton].enabled = true;
    main[kAddRemoveTaskButton].caption = "-T";
    main[kInsertTaskButton].enabled = true;
}

void RenameSelectedTask(int keyCode)
{
    ControlState& box = Main()[kTaskNameBox];
    // Enter on task 1 with a blank name box stores "." so the first task is not left nameless; any
    // other task or key commits the text unchanged.
    if (keyCode == kKeyReturn && g_CurrentTask == 1 && Trim(box.text).empty()) box.text = ".";
    CommitTaskDescription();
    g_ProjectDirty = -1;
}

// The view redrawn while the bar (and the percent box being edited) stays as it is.
void RedrawKeepingTheBar()
{
    // The percent list's refill is switched off for the redraw and on again after it. In a time
    // sheet view the load files are rebuilt before the sheet is refreshed.
    g_RefillPercentList = 0;
    if (g_CurrentView == "pert") {
        RedrawPertChart(0);
    } else if (IsTimeSheetView(g_CurrentView)) {
        RebuildTimeSheetLoadFiles();
        RefreshTimeSheet();
    } else if (g_CurrentView == "entry") {
        RedrawPlanningGrid(0);
    }
    g_RefillPercentList = -1;
}

// After a percent is stored: redraw, commit the duration box as Enter would, back to the box.
void FinishPercentEntry()
{
    RedrawKeepingTheBar();
    // The duration box is committed as if Enter were pressed, so a duration typed before the
    // percent is not left pending; the focus returns to the percent box last.
    EditTaskDuration(kKeyReturn);
    SetFocusTo(kMainForm, kTaskPercentBox);
}

// The leading number of a text, if it has one (blanks, a sign, then a digit or a point and a digit).
bool HasLeadingNumber(const std::string& text)
{
    // Only spaces are skipped. For example "  -5x" and "+.5" count, while "abc", "-" and "." do
    // not, because a point needs a digit after it.
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    auto digit = [&](size_t at) { return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); };
    return digit(i) || (i < text.size() && text[i] == '.' && digit(i + 1));
}

int16_t RoundedPercent(double value)
{
    // The value is rounded with RoundBankers and then held within 0..100, so 150 gives 100 and -3
    // gives 0.
    return static_cast<int16_t>(std::clamp(RoundBankers(value), 0.0, 100.0));
}

// Returns 0 when no task is selected, so no record is read for an empty selection.
int16_t StoredPercent() { return IsTaskSelected() ? GetPercentComplete(g_SubprojectFiles, g_CurrentTask) : 0; }

// A task still named "New" keeps the focus in its name, ready to be typed over.
void FocusAfterToggle(const char* drawing)
{
    // The name is trimmed and compared exactly, and the selection 0..3 covers the whole word.
    // Otherwise the drawing takes the focus only when it is enabled.
    if (Trim(Main()[kTaskNameBox].text) == "New") {
        SetFocusTo(kMainForm, kTaskNameBox);
        Main()[kTaskNameBox].selStart = 0;
        Main()[kTaskNameBox].selLength = 3;
    } else if (Main()[drawing].enabled) {
        SetFocusTo(kMainForm, drawing);
    }
}

void RedrawAfterToggle()
{
    if (IsTimeSheetView(g_CurrentView)) {
        // On the project list's timeline a summary row stands for a project, so that project's
        // summary record copies the task's new Important flag. A row with no project (0) is
        // skipped.
        if (ShowsProjectListTimeLine() && IsTaskSelected())
            if (int16_t project = ProjectOfSummaryRow(g_CurrentTask))
                g_ProjectSummaries[project].Important = GetTask(g_SubprojectFiles, g_CurrentTask).Important;
        RebuildTimeSheetLoadFiles();
        RefreshTimeSheet();
    } else if (g_CurrentView == "pert") {
        RedrawPertChart(0);
        FocusAfterToggle(kChartCanvas);
    } else if (g_CurrentView == "entry") {
        RedrawPlanningGrid(0);
        FocusAfterToggle(kPlanningGrid);
    }
}

// With the hint bar off, the percent label shows its hint in the floating tip box.
void ShowPercentTooltip()
{
    // The box is placed at the add/remove task button's left edge, not at the percent label.
    ArmTooltipTimer(kPercentTooltipItem);
    Main()[kTooltipBox].text = kPercentHint;
    PlaceTooltipBox(kAddRemoveTaskButton, kPercentHint);
}

void HintImportantLabel()
{
    // Both floating boxes are hidden if shown. Unlike in DropTooltip, the armed tooltip item is
    // left as it is.
    for (const char* box : {kTooltipBox, kCellInfoBox}) {
        const FormState* main = FindForm(kMainForm);
        if (main && main->Has(box) && main->controls.at(box).visible) Form(kMainForm)[box].visible = false;
    }
    // With no current task, the hint bar is emptied.
    ShowHintBar(g_CurrentTask > 0 ? kImportantHint : "", "");
}

void MouseDownOnName()
{
    // A press in the name box commits a duration that is still being typed; it is ignored while
    // another handler holds the busy guard.
    if (IsBusy()) return;
    BeginBusy();
    CommitDurationEntry();
    EndBusy();
}

// Leaving the start date box takes the date as Enter would, without the refusals.
void LeaveStartDate()
{
    // Nothing is committed while no task is current (0 or negative).
    if (g_CurrentTask <= 0) return;
    CommitStartDateEntry();
}

void ClickStartDate()
{
    // Only the time sheet views move the focus here, and only to an enabled box.
    if (IsTimeSheetView(g_CurrentView) && Main()[kTaskStartDateBox].enabled) SetFocusTo(kMainForm, kTaskStartDateBox);
}

void PercentBoxFocused()
{
    ControlState& box = Main()[kTaskPercentBox];
    box.selLength = 0;
    // Nothing is selected, and the caret goes to the position equal to the trimmed text's length.
    box.selStart = static_cast<int>(Trim(box.text).size());
}

// The project list's own timeline shows projects, whose links are made elsewhere.
void EditPredecessorsFromInfoBar()
{
    if (!ShowsProjectListTimeLine()) OpenPredecessorEditor();
}

using Handler = void (*)(ControlEvent&);
struct InfoBarHandler {
    const char* control;
    EventKind kind;
    Handler handler;
};
// Captureless lambdas convert to plain function pointers. A control appears once for each event it
// answers.
constexpr InfoBarHandler kInfoBarHandlers[] = {
    // control, event, handler
    {kTaskNameBox, EventKind::KeyUp, [](ControlEvent& e) { TypeTaskName(e.keyCode); }},
    {kTaskNameBox, EventKind::MouseDown, [](ControlEvent&) { MouseDownOnName(); }},
    {kTaskNameBox, EventKind::DblClick, [](ControlEvent&) { G_NOTES_BUTTON(); }},
    {kTaskDurationBox, EventKind::KeyDown, [](ControlEvent& e) { KeyDownInDurationBox(e.keyCode, e.shift); }},
    {kTaskDurationBox, EventKind::LostFocus, [](ControlEvent&) { WarnPendingDuration(); }},
    {kTaskStartDateBox, EventKind::KeyDown, [](ControlEvent& e) { EditTaskStartDate(e.keyCode); }},
    {kTaskStartDateBox, EventKind::LostFocus, [](ControlEvent&) { LeaveStartDate(); }},
    {kTaskStartDateBox, EventKind::Click, [](ControlEvent&) { ClickStartDate(); }},
    {kTaskStartTimeBox, EventKind::KeyDown, [](ControlEvent& e) { EditTaskStartTime(e.keyCode); }},
    {kTaskEndDateBox, EventKind::KeyDown, [](ControlEvent& e) { EditTaskEnd(e.keyCode, "d"); }},
    {kTaskEndTimeBox, EventKind::KeyDown, [](ControlEvent& e) { EditTaskEnd(e.keyCode, "h"); }},
    {kTaskPercentBox, EventKind::GotFocus, [](ControlEvent&) { PercentBoxFocused(); }},
    {kTaskPercentBox, EventKind::Click, [](ControlEvent&) { PickPercentComplete(); }},
    {kTaskPercentBox, EventKind::KeyUp, [](ControlEvent& e) { TypePercentComplete(e.keyCode); }},
    {kTaskImportantMark, EventKind::Click, [](ControlEvent&) { ToggleImportant(); }},
    {kPredecessorsLabel, EventKind::DblClick, [](ControlEvent&) { EditPredecessorsFromInfoBar(); }},
};

}  // namespace

void TypeTaskName(int keyCode)
{
    if (IsBusy()) return;
    BeginBusy();
    const bool selected = IsTaskSelected();
    // The order of the branches matters. Escape with nothing selected empties the box and drops
    // the focus. On the project list's timeline, keys only rename the selected project and never
    // add one. Enter with nothing selected adds a task named by the box, and any key with a task
    // selected renames it. Other keys with no selection do nothing.
    if (keyCode == kKeyEscape && !selected) {
        Main()[kTaskNameBox].text.clear();
        SetFocusTo(kMainForm, "");
    } else if (ShowsProjectListTimeLine()) {
        if (selected) RenameProjectFromTimeLineView();
    } else if (keyCode == kKeyReturn && !selected) {
        AddTaskFromNameBox();
    } else if (selected) {
        RenameSelectedTask(keyCode);
    }
    EndBusy();
}

void PickPercentComplete()
{
    if (IsBusy()) return;
    BeginBusy();
    // Val reads the box's number and RoundedPercent rounds and clamps it, so "120" is stored as
    // 100.
    SetTaskPercentComplete(RoundedPercent(Val(Main()[kTaskPercentBox].text)));
    EndBusy();   // the duration commit below takes the guard itself
    if (ShowsProjectListTimeLine()) {
        // A copy of the current task is passed, so whatever the call does to its argument leaves
        // g_CurrentTask alone. The summaries are recalculated after the project has taken the
        // row's values.
        int16_t row = g_CurrentTask;
        ApplySummaryTaskToProject(row);
        RecalculateProjectSummaries();
    }
    FinishPercentEntry();
}

// A typed text without a number keeps the stored percent; any number is rounded
// and held within 0..100, as a picked one is.
void TypePercentComplete(int keyCode)
{
    // Only Enter stores a value; every other key just edits the box.
    if (IsBusy() || keyCode != kKeyReturn) return;
    BeginBusy();
    ControlState& box = Main()[kTaskPercentBox];
    const std::string typed = Trim(box.text);
    int16_t percent = 0;
    // For example, "" stores 0, "abc" keeps the stored percent, "250" stores 100 and "37.2" stores
    // 37.
    if (typed.empty()) percent = 0;
    else if (!HasLeadingNumber(typed)) percent = StoredPercent();
    else percent = RoundedPercent(Val(typed));
    SetTaskPercentComplete(percent);
    // The box is rewritten with the value actually stored, and the caret is put at its end.
    box.text = Trim(StrInt(percent));
    box.selStart = static_cast<int>(box.text.size());
    EndBusy();
    FinishPercentEntry();
}

void ToggleImportant()
{
    if (IsBusy()) return;
    BeginBusy();
    if (IsTaskSelected()) ToggleCurrentTaskImportant();
    // The project is marked changed and the view redrawn even when no task is selected.
    g_ProjectDirty = -1;
    RedrawAfterToggle();
    EndBusy();
}

void WarnPendingDuration()
{
    // Runs only while a typed duration is waiting for Enter, which the flag marks with -1.
    if (g_DurationEditPending != -1) return;
    const bool shown = g_CurrentTask >= 1 && g_CurrentTask <= g_TaskCount;
    std::string name = shown ? Trim(GetTask(g_SubprojectFiles, g_CurrentTask).Name) : Trim(Main()[kTaskNameBox].text);
    // The task's stored name is used when one is selected, and the name box's text otherwise.
    // Whichever button is pressed, the pending entry is then dropped, the drag source cleared and
    // both drag lines hidden.
    ShowMessage(PendingDurationWarning(name), kOkCancel, "Warning");
    g_DurationEditPending = 0;
    g_DragSourceTask = 0;
    for (const char* line : {kChartDragLine, kDragLine}) Main()[line].visible = false;
}

void HintInfoBarControl(const char* control)
{
    const std::string name = control;
    // The Important mark and the percent sign are not in kInfoBarHints, so they are answered here
    // before the table lookup.
    if (name == kTaskImportantMark) return HintImportantLabel();
    if (name == kPercentSign) {
        if (g_ShowHintBar != 0) ShowHintBar(kPercentHint, "");
        else ShowPercentTooltip();
        return;
    }
    for (const InfoBarHint& entry : kInfoBarHints) {
        if (name != entry.control) continue;
        if (entry.dropsTooltip) DropTooltip();
        if (entry.hint) ShowHintBar(entry.hint, "");
        return;
    }
}

void RegisterTaskInfoBar()
{
    // Registration takes three passes: the event table, a MouseMove hint for each control in
    // kInfoBarHints, and the two controls hinted outside that table. The lambdas capture pointers
    // to static string constants, so the pointers stay valid.
    for (const InfoBarHandler& entry : kInfoBarHandlers)
        SetEventHandler(kMainForm, entry.control, entry.kind, entry.handler);
    for (const InfoBarHint& entry : kInfoBarHints) {
        const char* control = entry.control;
        SetEventHandler(kMainForm, control, EventKind::MouseMove, [control](ControlEvent&) { HintInfoBarControl(control); });
    }
    for (const char* control : {kTaskImportantMark, kPercentSign})
        SetEventHandler(kMainForm, control, EventKind::MouseMove, [control](ControlEvent&) { HintInfoBarControl(control); });
}

}  // namespace tw
