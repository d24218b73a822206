/*
 * Handles edits in the selected project's panel: field labels and values, comments, the Important
 * mark, the percent box and the schedule boxes. Text edits are stored at once through
 * StoreChangesProject, and g_ProjectDirty is set to -1 when it reports a change. Schedule boxes
 * act on task 1. A project with more than one task, or whose first task has predecessors, gets a
 * numbered notice instead of a typed or picked start. With the main window's Date Picker option
 * on, a click opens the date or time picker, with this window disabled and g_CallerForm naming the
 * box. Label editing is a mode held in g_FieldLabelsEditing.
 */
#include "projectlist/ProjectPanel.h"

#include "app/BusyGuard.h"
#include "app/WindowNames.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendarwindows/DatePicker.h"
#include "calendarwindows/TimePicker.h"
#include "calendar/WorkingTime.h"
#include "charts/GanttChart.h"
#include "charts/PertChart.h"
#include "mainwindow/MainLayout.h"
#include "planning/PlanningView.h"
#include "planning/ProjectRowEdits.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectList.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/ProjectListWindow.h"
#include "projectlist/SummaryControls.h"
#include "store/OutlineLookups.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"

#include <algorithm>
#include <initializer_list>

namespace tw {

// -1 while the label editors are shown, 0 otherwise.
int16_t g_FieldLabelsEditing = 0;

namespace {

std::string NoticeText(std::initializer_list<const char*> lines)
{
    std::string text;
    bool first = true;
    for (const char* line : lines) {
        // Lines are joined with "\n\r", and an empty entry gives a blank line in the message.
        if (!first) text += "\n\r";
        text += line;
        first = false;
    }
    return text;
}

// The notices of the schedule boxes, N1 to N6.
void ShowNotice(int number)
{
    // Indexed by number - 1, so number must be 1..6.
    const std::initializer_list<const char*> notices[] = {
        {"This Project has one or more predecessors.", "", "The Start Date cannot be manually entered here.",
         "This project has predecessors in other projects.", "", "The Start Date is calculated from the",
         "End Dates of the predecessors."},
        {"This Project has one or more predecessors.", "", "The Start Date cannot be manually entered here.", "",
         "The Start Date is calculated from the", "End Dates of the predecessors."},
        {"This Project has a detailed schedule.", "", "Please make all edits in the detailled schedule."},
        {"This project has a detailed schedule.", "", "Use the detail schedule to make changes."},
        {"This Project has a detailed schedule.", "The End Date shown here is based on the tasks ",
         "in the detail schedule.", "", "Please make all edits in the detailled schedule."},
        {"This Project has a detailed schedule.", "The End Time shown here is based on the tasks ",
         "in the detail schedule.", "", "Please make all edits in the detailled schedule."},
    };
    ShowMessage(NoticeText(notices[number - 1]), kOkOnly, "Notice");
}

FormState& Summary() { return Form(kSummaryForm); }

void PutCaretAfterText(const std::string& control)
{
    ControlState& box = Summary()[control];
    box.selStart = static_cast<int>(TrimRight(box.text).size());
    box.selLength = 0;
}

void FocusFieldValue(int index)
{
    std::string control = ControlName(kFieldValue, index);
    PutCaretAfterText(control);
    SetFocusTo(kSummaryForm, control);
}

// Exactly one task; a count of zero is not single either.
bool IsSingleTask() { return g_Subprojects[g_CurrentSubproject].TaskCount == 1; }

bool FirstTaskHasPredecessors()
{
    // Checks task 1's predecessor slots 1..5, where any positive slot counts.
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, 1);
    for (int p = 1; p <= 5; ++p)
        if (links.Slot[p] > 0) return true;
    return false;
}

// The Date Picker option of the main window's menu.
bool IsPickerOn() { return Form(kMainForm)["m1_DatePicker"].checked; }

// A click into a box changes nothing: the picker it may open marks the project
// changed when it stores a date.
void MakeTaskOneCurrent()
{
    CurrentServices().Yield();
    g_CurrentTask = 1;
}

// The list window waits, disabled, while a picker is open; the picker enables
// it again when it closes.
void OpenDatePicker(const char* caller)
{
    Summary().enabled = false;
    g_CallerForm = caller;
    ShowCalendarForm(0);
}

void OpenTimePicker(const char* caller)
{
    Summary().enabled = false;
    g_CallerForm = caller;
    ShowTimePicker();
    // Shown here, after ShowTimePicker has filled it.
    Form(kTimePickerForm).visible = true;
}

// Task 1 becomes current; with the picker on, the date picker opens on that task's date.
void PickTaskOneDate(double TaskRecord::*date, const char* caller)
{
    // date is a member pointer, so one helper serves both StartDate and EndDate. g_PickedDate
    // takes task 1's value before the picker opens.
    MakeTaskOneCurrent();
    if (!IsPickerOn()) return;
    g_PickedDate = GetTask(g_SubprojectFiles, 1).*date;
    OpenDatePicker(caller);
}

void ClickStartDate()
{
    double shown = 0;
    // The shown start is kept in g_OldProjectStart before anything changes it. An unparsable text
    // leaves the previous value.
    if (ParseDateText(Summary()[kStartDateBox].text, shown)) g_OldProjectStart = shown;
    if (FirstTaskHasPredecessors()) {
        ShowNotice(1);
        return;
    }
    PickTaskOneDate(&TaskRecord::StartDate, "F_SummaryStartDate");
}

void ClickStartTime()
{
    // Notice 3 for a detailed schedule comes first, then notice 2 for predecessors. The picker
    // opens only when the current task has no predecessors.
    if (!IsSingleTask()) return ShowNotice(3);
    if (FirstTaskHasPredecessors()) return ShowNotice(2);
    if (IsPickerOn() && g_CurrentTask >= 1 && !HasPredecessors(g_CurrentTask)) OpenTimePicker("f_summarystarthours");
}

void ClickEndDate()
{
    // Only single-task projects reach the picker. The end date has no predecessor check.
    if (!IsSingleTask()) return ShowNotice(5);
    PickTaskOneDate(&TaskRecord::EndDate, "F_SummaryEndDate");
}

void ClickEndTime()
{
    if (!IsSingleTask()) return ShowNotice(6);
    MakeTaskOneCurrent();
    if (IsPickerOn()) OpenTimePicker("F_Summaryendhours");
}

// The hidden main window's current view shows the new percent without
// refilling its percent list.
void RedrawMainView()
{
    // Set to 0 for the redraw and back to -1 after it.
    g_RefillPercentList = 0;
    std::string view = g_CurrentView;
    if (view == "pert") {
        RedrawPertChart(0);
    } else if (view == "gantt_n") {
        RedrawGanttAfterEdit();
    } else if (IsTimeSheetView(view)) {
        RebuildTimeSheetLoadFiles();
        RefreshTimeSheet();
    } else if (view == "entry" && g_AutoReposition == -1) {
        RedrawPlanningGrid(0);
    }
    g_RefillPercentList = -1;
}

// The typed or picked percent: its number rounded half to even, within 0..100.
int16_t PercentFromText(const std::string& text)
{
    // "62.5" gives 62, "63.5" gives 64, "150" is clamped to 100 and "-3" to 0.
    double value = RoundBankers(Val(Trim(text)));
    return static_cast<int16_t>(std::clamp(value, 0.0, 100.0));
}

void SetPercentFromBox()
{
    // Busy guard around the write, so PercentPicked and PercentKeyUp ignore percent events raised
    // meanwhile.
    BeginBusy();
    SetTaskPercentComplete(PercentFromText(Summary()[kPercentBox].text));
    g_ProjectDirty = -1;
    EndBusy();
}

// A typed start is refused with the notice a click on its box gives: a project
// with a detailed schedule takes its start from its tasks (the typed start would
// move task 1 alone), a first task with predecessors from them.
bool RefuseTypedStart(const std::string& box)
{
    // Returns true after a notice was shown, and false to let the key through.
    const bool timeBox = box == kStartTimeBox;
    if (!IsSingleTask()) ShowNotice(3);
    else if (FirstTaskHasPredecessors()) ShowNotice(timeBox ? 2 : 1);
    else return false;
    return true;
}

}  // namespace

void BeginLabelEditing(int index)
{
    // Editing is entered once; a second call during editing does nothing.
    if (g_FieldLabelsEditing != 0) return;
    g_FieldLabelsEditing = -1;
    FormState& form = Summary();
    for (int k = 0; k < kFieldCount; ++k) {
        ControlState& editor = form[ControlName(kFieldLabelEditor, k)];
        editor.visible = true;
        // The editors start from the current captions.
        editor.text = form[ControlName(kFieldLabel, k)].caption;
    }
    CurrentServices().Yield();
    SetFocusTo(kSummaryForm, ControlName(kFieldLabelEditor, index));
}

void EndLabelEditing()
{
    FormState& form = Summary();
    for (int k = 0; k < kFieldCount; ++k) {
        ControlState& editor = form[ControlName(kFieldLabelEditor, k)];
        editor.visible = false;
        // The captions take the editors' texts, and then the summary fields are stored.
        form[ControlName(kFieldLabel, k)].caption = editor.text;
    }
    StoreSummaryFields();
    g_FieldLabelsEditing = 0;
    CurrentServices().Yield();
}

void LabelEditorKeyUp(int index, int keyCode)
{
    // The labels take the editors' texts when the editing ends: a text typed
    // there changes the project already.
    bool changed = false;
    FormState& form = Summary();
    // Any editor differing from its label counts as a change, even if StoreChangesProject reports
    // none.
    for (int k = 0; k < kFieldCount; ++k)
        if (form[ControlName(kFieldLabelEditor, k)].text != form[ControlName(kFieldLabel, k)].caption) changed = true;
    changed = StoreChangesProject([index, keyCode] {
        StoreSummaryFields();
        // Return or Tab ends editing and moves the caret to the value of the same row.
        if (keyCode == kKeyReturn || keyCode == kKeyTab) {
            EndLabelEditing();
            FocusFieldValue(index);
        }
    }) || changed;
    if (changed) g_ProjectDirty = -1;
}

void FieldValueGotFocus(int index)
{
    ControlState& box = Summary()[ControlName(kFieldValue, index)];
    // The caret goes after the trimmed text; selLength is left as it is.
    box.selStart = static_cast<int>(Trim(box.text).size());
}

void FieldValueKeyUp(int index, int keyCode, int shift)
{
    if (StoreChangesProject(StoreSummaryFields)) g_ProjectDirty = -1;
    // Return moves to the next value, and from the last index back to 0.
    if (keyCode == kKeyReturn) FocusFieldValue((index + 1) % kFieldCount);
    SaveOnCtrlS(keyCode, shift, ControlName(kFieldValue, index));
}

void CommentsKeyUp(int keyCode, int shift)
{
    if (StoreChangesProject(StoreSummaryFields)) g_ProjectDirty = -1;
    SaveOnCtrlS(keyCode, shift, kCommentsBox);
}

void ToggleProjectImportant()
{
    // Works only while task 1 is current. It flips Important between -1 and 0, mirrors the value
    // in the summary record, then stores and refreshes.
    if (g_CurrentTask != 1) return;
    TaskRecord task = GetTask(g_SubprojectFiles, 1);
    task.Important = task.Important == -1 ? 0 : -1;
    PutTask(g_SubprojectFiles, 1, task);
    g_ProjectSummaries[g_CurrentSubproject].Important = task.Important;
    StoreSubproject(g_CurrentSubproject);
    g_ProjectDirty = -1;
    RefreshProjectList(kRefreshAll);
}

void PercentGotFocus()
{
    PutCaretAfterText(kPercentBox);
}

void PercentPicked()
{
    // Ignored while a command is busy.
    if (IsBusy()) return;
    SetPercentFromBox();
}

void PercentKeyUp(int keyCode, int shift)
{
    // Enter commits the typed percent and redraws the main view. A picked item commits without the
    // redraw.
    if (keyCode == kKeyReturn && !IsBusy()) {
        SetPercentFromBox();
        RedrawMainView();
    }
    SaveOnCtrlS(keyCode, shift, kPercentBox);
}

void PercentCaptionKeyUp()
{
    // Resets the caption text and passes the focus to the percent box.
    Summary()[kPercentCaption].text = "% Complete";
    SetFocusTo(kSummaryForm, kPercentBox);
}

void ScheduleBoxKeyDown(const std::string& box, int keyCode, int shift)
{
    // A refused start sets code to 0, so the start edit gets no key. Ctrl+S still sees the real
    // keyCode.
    auto code = static_cast<int16_t>(keyCode);
    const bool startBox = box == kStartDateBox || box == kStartTimeBox;
    if (startBox && RefuseTypedStart(box)) code = 0;   // no key reaches the start commits
    if (box == kStartDateBox) EditProjectStartDate(code);
    else if (box == kStartTimeBox) EditProjectStartTime(code);
    else if (box == kDurationBox) EditProjectDuration(code);
    else if (box == kEndDateBox) EditProjectEndDate(code);
    else if (box == kEndTimeBox) EditProjectEndTime(code);
    SaveOnCtrlS(keyCode, shift, box);
}

void ScheduleBoxMouseDown(const std::string& box)
{
    // The duration box shows notice 4 for a detailed schedule, and does nothing on a single task.
    if (box == kStartDateBox) ClickStartDate();
    else if (box == kStartTimeBox) ClickStartTime();
    else if (box == kDurationBox && !IsSingleTask()) ShowNotice(4);
    else if (box == kEndDateBox) ClickEndDate();
    else if (box == kEndTimeBox) ClickEndTime();
}

}  // namespace tw
