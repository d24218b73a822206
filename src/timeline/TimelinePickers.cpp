/*
 * Opens the date and time pickers for the Timeline grid's date and time cells.
 * EditTimelineDateTimeCell resolves the grid's current row to a task, shows its importance mark
 * and copies its grid values into the main window's task boxes. In the tasks mode it then opens
 * the picker of the current column. SelectTimelineDateTimeColumn, reached from the pop-up items,
 * first moves the grid to a column. OpenPicker disables the Timeline window and stores a caller
 * key in g_CallerForm before it shows the calendar or the time picker.
 */
#include "timeline/TimelinePickers.h"

#include "app/Values.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendarwindows/DatePicker.h"
#include "calendarwindows/TimePicker.h"
#include "charts/GanttChart.h"
#include "mainwindow/MainControls.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/OutlineLookups.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineScale.h"
#include "timeline/TimelineWindow.h"

namespace tw {

namespace {

// One row per picker: the grid column that opens it and the key stored in g_CallerForm when it
// opens.
struct PickerOpener {
    int16_t column;
    const char* callerKey;
    bool date;    // the date picker; else the time picker
    bool start;   // refused for a task with predecessors
};
constexpr PickerOpener kOpeners[] = {
    // grid column, caller key, date picker, start field
    {3, kTimelineStartDateKey, true, true},
    {4, kTimelineStartTimeKey, false, true},
    {5, kTimelineEndDateKey, true, false},
    {6, kTimelineEndTimeKey, false, false},
};

// Grid columns and the main window's task boxes the pickers commit through.
struct TaskBox {
    int16_t column;
    const char* box;
};
// The duration in column 2 is copied along with the four date and time cells.
constexpr TaskBox kTaskBoxes[] = {{3, kTaskStartDateBox}, {4, kTaskStartTimeBox}, {5, kTaskEndDateBox}, {6, kTaskEndTimeBox}, {2, kTaskDurationBox}};

// The date and time items of the edit box's pop-up m2a_PopUp and their columns.
struct PopUpItem {
    const char* entry;
    int16_t column;
};
constexpr PopUpItem kPopUpItems[] = {
    {"m3_PopStartDate", 3}, {"m3_PoPStartTime", 4}, {"m3_PopEndDate", 5}, {"m3_PopEndTime", 6}};

GridState& TaskGrid() { return Form(kTimelineForm)[kTimelineGrid].grid; }

void ShowImportantColour(bool important) { Form(kTimelineForm)[kTimelineImportantMark].backColor = PatternBackColor(important ? 4 : 1); }

// The pickers commit through the main window's boxes: they must hold the
// selected task's values, not those of a task shown there before.
void FillMainTaskBoxes(int row)
{
    EnterGridUpdate();
    const GridState& grid = TaskGrid();
    FormState& main = Form(kMainForm);
    // Each box takes its column's text with the surrounding spaces trimmed.
    for (const TaskBox& field : kTaskBoxes) main[field.box].text = Trim(grid.Text(row, field.column));
    LeaveGridUpdate();
}

bool IsPickerOptionOn() { return Form(kMainForm)["m1_DatePicker"].checked; }

void OpenPicker(const PickerOpener& opener)
{
    // Only the date pickers run inside a grid update; start fields first yield to pending events.
    if (opener.date) EnterGridUpdate();
    if (opener.start) CurrentServices().Yield();
    // Opens only for a current task in range with the main window's m1_DatePicker option checked,
    // and never for a start field of a task that has predecessors.
    bool allowed = g_CurrentTask > 0 && g_CurrentTask <= g_TaskCount && IsPickerOptionOn() &&
                   !(opener.start && HasPredecessors(g_CurrentTask));
    if (allowed) {
        // The Timeline window is disabled before the picker shows.
        Form(kTimelineForm).enabled = false;
        g_CallerForm = opener.callerKey;
        if (opener.date) {
            TaskRecord record = GetTask(g_SubprojectFiles, g_CurrentTask);
            // The calendar starts at the task's stored start or end date.
            g_PickedDate = opener.start ? record.StartDate : record.EndDate;
            if (opener.start) Form(kTimelineForm)[kTimelineEditBox].visible = false;
            ShowCalendarForm(0);
        } else {
            ShowTimePicker();
            Form(kTimePickerForm).visible = true;
        }
    }
    if (opener.date) LeaveGridUpdate();
}

}  // namespace

void EditTimelineDateTimeCell()
{
    const int row = TaskGrid().row;
    // A row outside the report's rows clears the current task and leaves the mark as it is.
    if (row < 1 || row > g_ReportRowCount) {
        g_CurrentTask = 0;
        return;
    }
    GanttRowEntry entry = DisplayRowEntry(row);
    // Only a task entry (flag -1) with a number in range selects a task; any other entry clears
    // the current task and turns the mark to its ordinary colour.
    if (entry.flag != -1 || entry.number < 1 || entry.number > g_TaskCount) {
        g_CurrentTask = 0;
        ShowImportantColour(false);
        return;
    }
    g_CurrentTask = entry.number;
    ShowImportantColour(GetTask(g_SubprojectFiles, g_CurrentTask).Important == -1);
    FillMainTaskBoxes(row);
    // Outside the tasks mode the boxes are filled, but no picker opens.
    if (CurrentTimelineMode() != kModeTasks) return;
    for (const PickerOpener& opener : kOpeners) {
        if (TaskGrid().col != opener.column) continue;
        OpenPicker(opener);
        // The edit box is hidden for the matching column whether or not the picker was allowed to
        // open.
        Form(kTimelineForm)[kTimelineEditBox].visible = false;
    }
}

void SelectTimelineDateTimeColumn(int16_t column)
{
    // Does nothing while a grid update is in progress.
    if (g_Timeline2GridUpdating != 0) return;
    // The grid's previous column is kept in g_TimelinePickerCol before the grid moves to the
    // item's column.
    g_TimelinePickerCol = static_cast<int16_t>(TaskGrid().col);
    EnterGridUpdate();
    SetGridCol(kTimelineForm, kTimelineGrid, column);
    LeaveGridUpdate();
    EditTimelineDateTimeCell();
}

// These open a picker directly, without the row lookup and box filling of
// EditTimelineDateTimeCell.
void OpenTimelineStartDatePicker() { OpenPicker(kOpeners[0]); }
void OpenTimelineStartTimePicker() { OpenPicker(kOpeners[1]); }
void OpenTimelineEndDatePicker() { OpenPicker(kOpeners[2]); }
void OpenTimelineEndTimePicker() { OpenPicker(kOpeners[3]); }

void RegisterTimelinePickers()
{
    for (const PopUpItem& item : kPopUpItems) {
        // The column is copied into the closure, so each item opens its own column.
        int16_t column = item.column;
        SetEventHandler(kTimelineForm, item.entry, EventKind::Click,
                        [column](ControlEvent&) { SelectTimelineDateTimeColumn(column); });
    }
}

}  // namespace tw
