/*
 * Drives the main window's embedded TimeLine panel: its button captions and hints, the name box
 * over the selected row, the task strip for that row, row scrolling and the redraw sequence. The
 * shared first-row and selected-row globals map chart rows to built rows; chart row 2 shows row
 * g_TimelineFirstRow. SetupEmbeddedTimeLine designs and lays out the panel before the first
 * RefreshTimeSheet. RefreshTimeSheet draws nothing until the columns and visible rows have been
 * laid out. ResetTimeSheetViewState clears the row and load stamps, so the next Ensure builds the
 * rows again.
 */
#include "timeline/TimeSheetView.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "charts/GanttChart.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/TaskDetails.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetChart.h"
#include "timeline/TimeSheetControls.h"
#include "timeline/TimeSheetLayout.h"
#include "timeline/TimeSheetRows.h"
#include "timeline/TimelineWindowState.h"

#include <algorithm>
#include <cmath>

namespace tw {

// g_TimelineSelRow counts chart rows, where 2 is the first row under the header, so it is kept
// between 2 and the visible rows plus 1.
int16_t g_TimelineFirstRow = 1, g_TimelineSelRow = 2, g_TimelineSelCol = 1;

namespace {

// Captions and hints are indexed alike, from the back-year button through to ZoomOut.
constexpr const char* kButtonCaptions[12] = {"<<", ">>", "<", ">", "-M", "+M", "-W", "+W", "-D", "+D", "ZoomIn", "ZoomOut"};
constexpr const char* kButtonHints[12] = {
    "Go Back One Year",
    "Go Forwards One Year",
    "Go Back One Quarter (3 Months)",
    "Go Forwards Quarter (3 Months)",
    "Go Back One Month",
    "Go Forwards One Month",
    "Go Back One Week",
    "Go Forwards One Week",
    "Go Back One Day",
    "Go Forwards One Day",
    "Zoom In - Year/Quarter/Month/Week/Day",
    "Zoom Out - Year/Quarter/Month/Week/Day",
};
constexpr long kNameBoxYellow = 0x80FFFF;

Surface& Chart() { return CurrentServices().ControlSurface(kMainForm, kTimeSheetChart); }

bool IsLaidOut() { return g_TimelineColumns > 0 && g_TimelineVisibleRows > 0; }

void DesignPanelControls()
{
    FormState& main = Form(kMainForm);
    for (int i = 0; i <= kZoomOutButton; ++i) main[ControlName(kTimeSheetButton, i)].caption = kButtonCaptions[i];
    main[kTimeSheetNameBox].backColor = kNameBoxYellow;
    main[kTimeSheetNameBox].visible = true;
    main[kTimeSheetCaption].alignment = 2;
}

// The task strip follows the selected row of the shown subproject; in the
// resource modes, and on a row without a task, it is empty and no task is
// current, so nothing edits a task the view does not show.
void ShowSelectedTaskDetails()
{
    g_CurrentTask = g_TimelineMode == "tasks" ? SelectedTimeSheetTask() : int16_t{0};
    if (g_CurrentTask <= 0) {
        ClearTaskDetails();
        ShowTimeSheetTaskButtons(false);
        return;
    }
    ShowTaskDetails(g_CurrentTask);
    ShowTimeSheetTaskButtons(true);
    // Project-list rows each stand for a project, so the links and notes controls stay off even
    // though a task is shown.
    if (!ShowsProjectListRows()) return;
    FormState& main = Form(kMainForm);
    main[kLinksButton].enabled = false;
    main[kTaskLinksPicture].visible = false;
    SetNotesButtonState(0, 0);
}

void PlaceNameBox()
{
    FormState& main = Form(kMainForm);
    ControlState& box = main[kTimeSheetNameBox];
    const ControlState& chart = main[kTimeSheetChart];
    double down = g_TimelineRowHeight + g_TimelineVisibleRows;
    // The top is the selected row's share of the chart height. For example, with row 2, a row
    // height plus visible rows of 20 and a chart 4000 high, the top is 400.
    box.top = static_cast<int>(g_TimelineSelRow / down * chart.height);
    box.text = TimeSheetRowLabel(g_TimelineFirstRow + g_TimelineSelRow - 2);
    // The caret is placed after the label with nothing selected.
    box.selStart = static_cast<int>(box.text.size());
    box.selLength = 0;
}

}  // namespace

void ShowTimeSheetTaskButtons(bool shown)
{
    FormState& main = Form(kMainForm);
    for (const char* control : {kLinksButton, kCostButton}) main[control].enabled = shown;
    for (const char* control : {kTaskLinksPicture, kAssignResourcesPicture}) main[control].enabled = main[control].visible = shown;
    SetNotesButtonState(shown ? -1 : 0, 0);
}

void SetupEmbeddedTimeLine()
{
    FormState& main = Form(kMainForm);
    main[kTimeSheetPanel].enabled = main[kTimeSheetPanel].visible = true;
    DesignPanelControls();
    SetTimeSheetGeometry();
    LayoutTimeSheetPanel();
    // The yield lets the laid-out panel settle before the first refresh draws into it.
    CurrentServices().Yield();
    RefreshTimeSheet();
}

void FitTimeSheetToWindow()
{
    LayoutTimeSheetPanel();
    RefreshTimeSheet();
}

void RefreshTimeSheet()
{
    if (!IsLaidOut()) return;   // not laid out yet: the view was never entered
    DrawTimeSheetHeaderDates();
    ShowTimeSheetSelection();
    SetTimeSheetScrollRange();
    PaintTimeSheetChart(g_TimelineStartDate);
    const FormState& main = Form(kMainForm);
    auto chart = main.controls.find(kTimeSheetChart);
    // The chart is looked up with find, so a missing chart control is skipped. Focus moves only
    // when not busy, the window is visible and the chart is enabled.
    if (!IsBusy() && main.visible && chart != main.controls.end() && chart->second.enabled)
        SetFocusTo(kMainForm, kTimeSheetChart);
}

void DrawTimeSheetSelection()
{
    PlaceNameBox();
    ShowSelectedTaskDetails();
    DrawTimeSheetLegend(Chart(), kTimeSheetScreenPaint, ScreenTimeSheetFrame());
}

void ShowTimeSheetSelection() { DrawTimeSheetSelection(); }

void SetTimeSheetScrollRange()
{
    ControlState& bar = Form(kMainForm)[kTimeSheetRowBar];
    bar.min = 1;
    bar.max = std::max<int>(1, g_TimeSheetRowCount);
}

void ScrollTimeSheetRows(int value, bool dragging)
{
    int old = g_TimelineFirstRow;
    int visible = static_cast<int>(g_TimelineVisibleRows);
    // The last first row is the row count minus the visible rows, plus 1 unless dragging. For
    // example, with 100 rows and 20 visible it is 81, or 80 while dragging. If last is below 1,
    // first is 1.
    int last = g_TimeSheetRowCount - visible + (dragging ? 0 : 1);
    int first = std::max(1, std::min(value, last));
    g_TimelineFirstRow = static_cast<int16_t>(first);
    // The selected chart row shifts opposite to the scroll, so the same built row stays selected
    // while it is visible. For example, with old 10, new 15 and selected 8, it becomes 3.
    g_TimelineSelRow = static_cast<int16_t>(std::clamp(g_TimelineSelRow + old - first, 2, visible + 1));
    DrawTimeSheetHeaderDates();
    ShowTimeSheetSelection();
    PaintTimeSheetChart(g_TimelineStartDate);
}

void ShowTimeSheetButtonHint(int index)
{
    if (index >= 0 && index <= kZoomOutButton) ShowHintBar(kButtonHints[index], "");
}

void ResetTimeSheetViewState()
{
    g_TimeSheetRowLabels.clear();
    g_TimeSheetRowKeys.clear();
    g_TimeSheetRowsStamp.clear();
    g_TimeSheetLoadStamp.clear();
    g_TimeSheetRowCount = 100;
    g_TimelineFirstRow = 1;
    g_TimelineSelRow = 2;
    g_TimelineSelCol = 1;
}

}  // namespace tw
