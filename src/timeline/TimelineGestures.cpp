/*
 * Turns mouse presses on the timeline chart into either a new-task drag or a link drag between two
 * bars. A press maps its y to a grid row with ChartRowAt. Below the last row in tasks mode, it
 * hands off to the new-task band; on a bar, it records the source task and shows the link line.
 * Moves stretch the line or the band. A release on another bar calls AddLinkByDrag, which fills a
 * predecessor slot, checks for loops and either reschedules or restores the target's links.
 */
#include "timeline/TimelineGestures.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "planning/DurationEntry.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "schedule/TaskLinks.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineBarHits.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineNewTask.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineWindow.h"
#include "timeline/TimelineWindowState.h"

#include <cmath>

namespace tw {

int16_t g_LinkDragSourceTask = 0;
double g_LinkDragStartX = 0, g_LinkDragStartY = 0;

namespace {

constexpr const char* kSixthPredecessor = "A Task Cannot Have More Than 5 Predecessors";
constexpr int kPointerDefault = 0;
constexpr int kPointerArrow = 1;
constexpr int kPointerCross = 2;

// The first grid row shown; chart y is measured from it.
int TopRow() { return Form(kTimelineForm)[kTimelineGrid].grid.topRow; }

// Maps a grid row to its task through g_TimelineRows. Rows below 1, above g_TimelineRowCount or
// past the vector's end give 0.
int16_t TaskOfRow(int row)
{
    if (row < 1 || row > g_TimelineRowCount || row >= static_cast<int>(g_TimelineRows.size())) return 0;
    return static_cast<int16_t>(g_TimelineRows[static_cast<size_t>(row)].Task);
}

void SetLinkLineEnd(double x, double y)
{
    ControlState& line = Form(kTimelineForm)[kLinkDragLine];
    line.x2 = ChartXToTwips(x);
    line.y2 = ChartYToTwips(y);
}

// The line starts with zero length at the press point, converted from chart units to twips.
void StartLinkLine(double x, double y)
{
    ControlState& line = Form(kTimelineForm)[kLinkDragLine];
    line.x1 = ChartXToTwips(x);
    line.y1 = ChartYToTwips(y);
    SetLinkLineEnd(x, y);
    line.visible = true;
}

void EndLinkDrag()
{
    Form(kTimelineForm)[kLinkDragLine].visible = false;
    g_LinkDragActive = false;
    g_LinkDragSourceTask = 0;
}

// Clears any new-task band: both dates return to Today, both slots to 0, the flags go off, the
// band is hidden and its widths are reset.
void ResetNewTaskDrag()
{
    HideNewTaskBand();
    g_NewTaskStartDate = g_NewTaskEndDate = Today();
    g_NewTaskStartSlot = g_NewTaskEndSlot = 0;
    g_NewTaskReady = false;
    g_NewTaskDragActive = false;
    SetNewTaskBandWidths();
}

// Scans from kFirstPredecessorSlot to kLastPredecessorSlot and returns the first slot holding 0.
// It returns 0 when every slot is filled, which the caller treats as the sixth-predecessor case.
int LowestEmptySlot(const TaskLinksRecord& links)
{
    for (int slot = kFirstPredecessorSlot; slot <= kLastPredecessorSlot; ++slot)
        if (links.Slot[static_cast<size_t>(slot)] == 0) return slot;
    return 0;
}

void RestoreSelection(int16_t subproject, int16_t task)
{
    g_CurrentSubproject = subproject;
    g_CurrentTask = task;
}

// The new link holds: the whole project is rescheduled with the edit road's
// safety copy. The edit box may hold a name; the commit reads a duration there,
// so it is given the selected task's own.
void RescheduleWithNewLink(int16_t subproject, int16_t task)
{
    StoreSubproject(g_CurrentSubproject);
    RestoreSelection(subproject, task);
    ShowTimelineTaskCompletion();
    CommitDurationEntry();
    RestoreSelection(subproject, task);
    g_ProjectDirty = -1;
    g_DurationEditPending = 0;
    RedrawTimeline();
}

}  // namespace

// floor(y + topRow - 2). With topRow 1, y 3.4 gives row 2, and any y under 2 gives 0 or less,
// which means a header row.
int ChartRowAt(double y, int topRow) { return static_cast<int>(std::floor(y + topRow - 2)); }

void AddLinkByDrag(int16_t& source, int16_t& target)
{
    // The selection is saved first, because g_CurrentTask is used for the source while the link is
    // written and must be put back afterwards.
    const int16_t task = g_CurrentTask, subproject = g_CurrentSubproject;
    StoreSubproject(g_CurrentSubproject);
    // Missing, equal or self links return before anything is written.
    if (source == 0 || target == 0 || source == target) return;
    g_CurrentTask = source;
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, target);
    const int slot = LowestEmptySlot(links);
    if (slot == 0) {
        ShowMessage(kSixthPredecessor, kOkOnly, "Warning");
        return;
    }
    // The target's own record is all a refused link has to put back.
    const TaskLinksRecord kept = links;
    links.Slot[static_cast<size_t>(slot)] = source;
    PutLinks(g_SubprojectFiles, target, links);
    StoreSubproject(g_CurrentSubproject);
    RestoreSelection(subproject, task);
    // A link that closes a loop is undone: the selected task is restored, the kept record is
    // written back and the subproject is stored again.
    if (CheckLinksAcyclic()) return RescheduleWithNewLink(subproject, task);
    ShowCircularLinkRefusal();
    g_CurrentTask = task;
    PutLinks(g_SubprojectFiles, target, kept);
    StoreSubproject(g_CurrentSubproject);
}

void TimelineChartMouseDown(double x, double y)
{
    ResetNewTaskDrag();
    const int row = ChartRowAt(y, TopRow());
    // In tasks mode, a press below the last row starts the new-task band instead of a link drag.
    if (CurrentTimelineMode() == kModeTasks && row > g_TimelineRowCount) return StartNewTaskBand(x, y);
    if (!IsOnTimelineBar(x, y)) return;
    const int16_t task = TaskOfRow(row);
    // A bar hit on a row with no task cancels any link drag.
    if (task < 1) return EndLinkDrag();
    StartLinkLine(x, y);
    g_LinkDragActive = true;
    g_LinkDragStartX = x;
    g_LinkDragStartY = y;
    SetGridRow(kTimelineForm, kTimelineGrid, row);
    g_LinkDragSourceTask = g_CurrentTask = task;
}

void TimelineChartMouseMove(double x, double y)
{
    ControlState& chart = Form(kTimelineForm)[kTimelineChart];
    if (g_LinkDragSourceTask < 1) {
        chart.mousePointer = kPointerArrow;
    } else {
        chart.mousePointer = kPointerCross;
        SetLinkLineEnd(x, y);
    }
    if (g_NewTaskDragActive) FollowNewTaskBand(x);
}

void TimelineChartMouseUp(double x, double y)
{
    // A release that ends a new-task drag only finishes the band; no link is made and no row is
    // selected.
    if (g_NewTaskDragActive) return FinishNewTaskBand();
    HideNewTaskBand();
    Form(kTimelineForm)[kLinkDragLine].visible = false;
    CurrentServices().Yield();
    const int row = ChartRowAt(y, TopRow());
    int16_t target = TaskOfRow(row);
    if (IsOnTimelineBar(x, y) && target > 0) {
        int16_t source = g_LinkDragSourceTask;
        AddLinkByDrag(source, target);
    }
    EndLinkDrag();
    // Selects the row under the pointer, or row 1 when the release is on a header row.
    SetGridRow(kTimelineForm, kTimelineGrid, row > 0 ? row : 1);
    Form(kTimelineForm)[kTimelineChart].mousePointer = kPointerDefault;
}

void RegisterTimelineGestures()
{
    SetEventHandler(kTimelineForm, kTimelineChart, EventKind::MouseDown,
                    [](ControlEvent& e) { TimelineChartMouseDown(e.x, e.y); });
    SetEventHandler(kTimelineForm, kTimelineChart, EventKind::MouseMove,
                    [](ControlEvent& e) { TimelineChartMouseMove(e.x, e.y); });
    SetEventHandler(kTimelineForm, kTimelineChart, EventKind::MouseUp,
                    [](ControlEvent& e) { TimelineChartMouseUp(e.x, e.y); });
}

void ResetTimelineGestureState()
{
    g_LinkDragSourceTask = 0;
    g_LinkDragStartX = g_LinkDragStartY = 0;
    ForgetTimelineBars();
    ResetNewTaskState();
}

}  // namespace tw
