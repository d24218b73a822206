#include "files/SubprojectMenus.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "charts/GanttChart.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "mainwindow/GanttView.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/TaskDetails.h"
#include "planning/CellSelection.h"
#include "planning/PendingNotes.h"
#include "planning/PlanningGrid.h"
#include "planning/RowTitles.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/OutlineLookups.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineWindow.h"

#include <exception>
#include <string>

namespace tw {

namespace {

constexpr int kMenuSubprojects = 5;   // subprojects above 5 have no entry

struct SubprojectMenu {
    const char* form;
    const char* entryPrefix;   // entry k is the prefix followed by k
};
constexpr SubprojectMenu kSubprojectMenus[] = {
    // form, entry prefix
    {kMainForm, "m1_Window"},
    {kTimelineForm, "m3_Window"},
};

std::string EntryName(const SubprojectMenu& menu, int k) { return menu.entryPrefix + std::to_string(k); }

// Entry 1 is always offered: a project has at least one subproject.
void OfferExistingSubprojects(const SubprojectMenu& menu)
{
    FormState& form = Form(menu.form);
    for (int k = 2; k <= kMenuSubprojects; ++k) {
        ControlState& entry = form[EntryName(menu, k)];
        entry.enabled = entry.visible = g_SubprojectCount >= k;
    }
}

// Hidden entries get the table's name too, whatever it holds, so that the
// entries never need a second pass when a subproject is added.
void NameAndMarkEntries(const SubprojectMenu& menu)
{
    FormState& form = Form(menu.form);
    for (int k = 1; k <= kMenuSubprojects; ++k) {
        ControlState& entry = form[EntryName(menu, k)];
        entry.caption = g_Subprojects[static_cast<size_t>(k)].Name;
        entry.checked = k == g_CurrentSubproject;
    }
}

// The main and Timeline windows' caption on subproject k: its stored name, trailing blanks and all.
std::string SubprojectCaption(int16_t k)
{
    return g_ProjectName + "\\" + g_Subprojects[static_cast<size_t>(k)].Name;
}

bool IsShown(const char* form)
{
    const FormState* window = FindForm(form);
    return window && window->visible;
}

bool IsEnabled(const char* form)
{
    const FormState* window = FindForm(form);
    return window && window->enabled;
}

// A failure in one step of the redraw does not keep the later steps (the
// guard's release among them) from running.
void RunStep(void (*step)())
{
    try {
        step();
    } catch (const std::exception&) {
        // The next step runs regardless.
    }
}

void RedrawPertOnFirstCell()
{
    g_ColsInUse = LastTaskColumn();
    UpdateRowsInUse();
    g_PertSelRow = g_PertSelCol = 1;
    RouteTaskLinks();
    RedrawPertChart(0);
    SetPertScrollRanges();
}

void RedrawGanttFromFirstPeriod()
{
    g_GanttFirstPeriod = g_GanttFirstRow = g_GanttSelRow = 1;
    ComputeLatestTaskEnd();
    ComputeGanttSpan();
    BuildGanttRowMap();
    RedrawGantt();
    int16_t first = 1;
    ShowTaskDetails(first);
    PlaceGanttRowPointer();
    SetGanttScrollRanges();
}

// Every subproject, the first among them, rebuilds the main window's TimeLine:
// left as it was, it would go on showing the loads of the subproject left.
void RebuildTimeLines()
{
    if (IsShown(kMainForm)) {
        RebuildTimeSheetLoadFiles();
        SetupEmbeddedTimeLine();
    }
    if (IsShown(kTimelineForm)) RebuildTimelineView();
}

// The Planning View keeps its scroll position and selects its top-left visible cell.
void RedrawPlanningView()
{
    RefreshOutlineRows();
    CurrentServices().Yield();
    RunStep([] {
        if (Form(kMainForm)[kPlanningGrid].enabled) SetFocusTo(kMainForm, kPlanningGrid);
    });
    RunStep([] { RedrawPlanningGrid(0); });
    RunStep([] { SelectPlanningCell(0, 0); });
}

void RedrawSwitchedView()
{
    if (g_CurrentView == "pert") RedrawPertOnFirstCell();
    else if (g_CurrentView == "gantt_n") RedrawGanttFromFirstPeriod();
    else if (IsTimeSheetView(g_CurrentView)) RebuildTimeLines();
    else RedrawPlanningView();
}

// Subproject 1 shows in the Timeline window without its task selected while
// outline rows show as summary lines; the others always select task 1.
void ShowSwitchedTaskDetails(int16_t k)
{
    int16_t task = 1;
    if (k != 1 || IsEnabled(kMainForm)) ShowTaskDetails(task);
    if (IsEnabled(kMainForm)) Form(kMainForm).caption = SubprojectCaption(k);
    if (!IsEnabled(kTimelineForm)) return;
    if (k == 1) {
        task = g_DisplaySummaryInfo != 0 ? 0 : 1;
        ShowTaskDetails(task);
    }
    Form(kTimelineForm).caption = SubprojectCaption(k);
}

void SwitchToSubproject(int16_t k)
{
    if (IsBusy()) return;
    BeginBusy();
    if (g_CurrentSubproject == k || k > g_SubprojectCount) return EndBusy();
    StoreOpenNote();
    StoreSubproject(g_CurrentSubproject);
    g_CurrentSubproject = k;
    LoadSubproject(k);
    RenumberTasks();
    Form(kMainForm).caption = SubprojectCaption(k);
    g_CurrentTask = 1;
    RedrawSwitchedView();
    EndBusy();
    RefreshWindowMenus();
    g_CurrentTask = 1;
    ShowSwitchedTaskDetails(k);
}

}  // namespace

void RefreshWindowMenus()
{
    for (const SubprojectMenu& menu : kSubprojectMenus) OfferExistingSubprojects(menu);
    for (const SubprojectMenu& menu : kSubprojectMenus) NameAndMarkEntries(menu);
}

void SwitchToSubproject1() { SwitchToSubproject(1); }
void SwitchToSubproject2() { SwitchToSubproject(2); }
void SwitchToSubproject3() { SwitchToSubproject(3); }
void SwitchToSubproject4() { SwitchToSubproject(4); }
void SwitchToSubproject5() { SwitchToSubproject(5); }

void RegisterSubprojectMenus()
{
    constexpr void (*kSwitches[])() = {SwitchToSubproject1, SwitchToSubproject2, SwitchToSubproject3,
                                        SwitchToSubproject4, SwitchToSubproject5};
    for (const SubprojectMenu& menu : kSubprojectMenus)
        for (int k = 1; k <= kMenuSubprojects; ++k) {
            void (*command)() = kSwitches[k - 1];
            SetEventHandler(menu.form, EntryName(menu, k), EventKind::Click, [command](ControlEvent&) { command(); });
        }
}

}  // namespace tw
