#include "mainwindow/InfoBarPickers.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendarwindows/DatePicker.h"
#include "calendarwindows/TimePicker.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/SummaryTimeLine.h"
#include "planning/DurationEntry.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/OutlineLookups.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <string>

namespace tw {

namespace {

// Caller keys by box: in the other views, and on the project list's TimeLine rows.
struct PickerBox {
    bool end, time;
    const char* mainKey;
    const char* listKey;
};
constexpr PickerBox kPickerBoxes[] = {
    // end, time, caller key, caller key on the project list's TimeLine rows
    {false, false, "F_Main1startdate", "F_SummaryTimeLineStartDate"},
    {false, true, "F_Main1starthours", "F_SummaryTimeLineStartHours"},
    {true, false, "F_Main1enddate", "F_SummaryTimeLineEndDate"},
    {true, true, "F_Main1endhours", "F_SummaryTimelineEndHours"},
};

const PickerBox& BoxOf(bool end, bool time)
{
    for (const PickerBox& box : kPickerBoxes)
        if (box.end == end && box.time == time) return box;
    return kPickerBoxes[0];
}

bool IsPickerOn() { return Form(kMainForm)["m1_DatePicker"].checked; }

void OpenPicker(const PickerBox& box, const char* callerKey)
{
    Form(kMainForm).enabled = false;
    g_CallerForm = callerKey;
    if (box.time) {
        ShowTimePicker();
        Form(kTimePickerForm).visible = true;
        return;
    }
    const TaskRecord task = GetTask(g_SubprojectFiles, g_CurrentTask);
    g_PickedDate = box.end ? task.EndDate : task.StartDate;
    ShowCalendarForm(0);
}

// A project row opens its picker only for a project whose schedule is its one
// task; without a selected row there is no project to test, and nothing opens.
void PickOnProjectRow(const PickerBox& box)
{
    const int16_t project = ProjectOfSummaryRow(g_CurrentTask);
    if (project == 0) return;
    if (HasDetailedSchedule(project)) {
        ShowMessage(DetailedScheduleNotice(g_CurrentTask, project), kOkOnly, "Notice");
        return;
    }
    OpenPicker(box, box.listKey);
}

bool ShowsResourceTimeLine() { return IsTimeSheetView(g_CurrentView) && g_TimelineMode != "tasks"; }

}  // namespace

void PressInStartBox(bool time)
{
    const PickerBox& box = BoxOf(false, time);
    if (ShowsProjectListTimeLine()) return PickOnProjectRow(box);
    CommitDurationEntry();   // marks the project changed when a pending duration was stored
    Form(kMainForm).mousePointer = kPointerArrow;
    CurrentServices().Yield();
    // A start that follows from predecessors is not picked: the box's hint says so.
    if (IsPickerOn() && g_CurrentTask > 0 && !HasPredecessors(g_CurrentTask)) OpenPicker(box, box.mainKey);
}

void PressInEndBox(bool time)
{
    const PickerBox& box = BoxOf(true, time);
    if (ShowsProjectListTimeLine()) return PickOnProjectRow(box);
    if (IsPickerOn() && g_CurrentTask > 0) OpenPicker(box, box.mainKey);
}

void PressInDurationBox()
{
    if (IsBusy()) return;
    BeginBusy();
    if (!ShowsResourceTimeLine() && !ShowsProjectListTimeLine()) CommitDurationEntry();
    EndBusy();
}

void RegisterInfoBarPickers()
{
    auto on = [](const char* box, void (*press)()) {
        SetEventHandler(kMainForm, box, EventKind::MouseDown, [press](ControlEvent&) { press(); });
    };
    on(kTaskStartDateBox, [] { PressInStartBox(false); });
    on(kTaskStartTimeBox, [] { PressInStartBox(true); });
    on(kTaskEndDateBox, [] { PressInEndBox(false); });
    on(kTaskEndTimeBox, [] { PressInEndBox(true); });
    on(kTaskDurationBox, PressInDurationBox);
}

}  // namespace tw
