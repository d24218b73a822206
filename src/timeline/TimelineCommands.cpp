/*
 * Binds each menu item, pop-up entry and tool-strip button of the Timeline window to a
 * parameterless command through the kCommands table. RegisterTimelineEditing first lets the other
 * timeline modules register their handlers, then walks that table and installs one click handler
 * per entry. Option commands flip a program-wide global, refresh the check marks with
 * ShowOptionChecks or ShowCurrencyChecks and write the preferences; those that affect scheduling
 * also recalculate and redraw. View switches save the grid's column widths before leaving. File
 * commands set g_CallerForm to the main caller before calling the shared file routines.
 */
#include "timeline/TimelineCommands.h"

#include "start/InfoWindowControls.h"
#include "app/BusyGuard.h"
#include "start/CurrencySymbol.h"
#include "app/WindowNames.h"
#include "start/OptionChecks.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "costwindows/CostControls.h"
#include "costwindows/EstimatePanel.h"
#include "costs/Costs.h"
#include "files/FileCommands.h"
#include "files/Interlocks.h"
#include "files/ProjectFileAppend.h"
#include "files/ReportGeneratorOpener.h"
#include "files/SubprojectExport.h"
#include "files/SubprojectMerge.h"
#include "mainwindow/InfoWindows.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "mainwindow/Views.h"
#include "planning/InfoBarEdits.h"
#include "planning/NumberingStyle.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "reports/PrintDialog.h"
#include "reports/TextReportWindows.h"
#include "schedulewindows/LinkManager.h"
#include "schedulewindows/PredecessorEditor.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "store/Workspace.h"
#include "timeline/TimelineContent.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineGestures.h"
#include "timeline/TimelineGridEditing.h"
#include "timeline/TimelineGridSelection.h"
#include "timeline/TimelineInsertDelete.h"
#include "timeline/TimelineOutline.h"
#include "timeline/TimelinePickers.h"
#include "timeline/TimelineShell.h"
#include "timeline/TimelineWindow.h"
#include "timeline/TimelineWindowState.h"

#include <cmath>

namespace tw {

namespace {

// Shown by ToggleTimelineLevelling when AnyAlapTask reports a task; the lines are joined with CR
// LF for the message box.
constexpr const char* kAlapRefusal =
    "This project has some tasks designated 'As Late As Possible' (ALAP)\r\n"
    "Resource Leveling cannot be performed if there are any ALAP tasks.\r\n"
    "\r\n"
    "Use the menu for Options and Overal and 'Select ASAP/ALAP'\r\n"
    "and then select 'Set All Tasks to ASAP' and click Execute.\r\n"
    "Then return here.";
// The windowState value the placement code treats as normal; in any other state the main window's
// position is left untouched.
constexpr int kNormalState = 0;

FormState& Window() { return Form(kTimelineForm); }

// Compares the stored mode text; ShowTimelineTasks sets exactly "tasks", and the other two modes
// fail this test.
bool IsTasksMode() { return g_TimelineMode == "tasks"; }

void ShowHelpDocument(const char* document) { ShowHelp(document); }

// Marks the main window as the caller before the shared save routine runs; open and new do the
// same.
void SaveFromTimeline()
{
    g_CallerForm = kMainCaller;
    SaveProjectFile();
}

void NewFromTimeline()
{
    g_CallerForm = kMainCaller;
    NewProjectFromMainWindow();
    // Unlike open and save, the new-project path redraws the timeline afterwards.
    RedrawTimeline();
}

void OpenFromTimeline()
{
    g_CallerForm = kMainCaller;
    OpenProjectFromMainWindow();
}

void ExitFromTimeline()
{
    // Column widths are saved before the exit path runs, as the view switches below also do.
    SaveTimelineColumnWidths();
    ExitFromMainWindow();
}

// Saves the grid's column widths, then runs the given content switch from TimelineContent.
void ShowContent(void (*show)())
{
    SaveTimelineColumnWidths();
    show();
}

void ShowCostPanelTab(int tab) { OpenCostPanelOnGridTask(tab); }

void TimelineViewButton()
{
    // The View button acts only while the cost panel is shown; it then switches back to the task
    // view, and SetTimelineMode hides that panel.
    if (!Window()[kCostPanel].visible) return;
    ShowContent(ShowTimelineTasks);
}

// Only a normal-state main window is moved: to g_MainLeft/g_MainTop when both are positive, else
// centred in twips. Example: screen 15360 wide, window 9600 wide gives left (15360 - 9600) / 2 =
// 2880.
void PlaceMainWindow()
{
    FormState& main = Form(kMainForm);
    if (main.windowState != kNormalState) return;
    if (g_MainLeft > 0 && g_MainTop > 0) {
        main.top = g_MainTop;
        main.left = g_MainLeft;
    } else {
        main.left = (CurrentServices().ScreenWidthTwips() - main.width) / 2;
        main.top = (CurrentServices().ScreenHeightTwips() - main.height) / 2;
    }
}

// The Planning View button also remembers where this window stood.
void PlanningViewButton()
{
    FormState& window = Window();
    g_TimelineTop = window.top;
    g_TimelineLeft = window.left;
    ShowPlanningFromTimeline();
    FormState& main = Form(kMainForm);
    // After ShowPlanningFromTimeline has placed the main window, a normal-state main window is
    // moved again. Unlike PlaceMainWindow, each coordinate is checked on its own, and zero counts
    // as a saved position.
    if (main.windowState != kNormalState) return;
    if (g_MainTop >= 0) main.top = g_MainTop;
    if (g_MainLeft >= 0) main.left = g_MainLeft;
}

void OpenDataRecovery()
{
    // The Timeline window stays disabled while the recovery form is shown; control is then yielded
    // to the platform's event processing.
    Window().enabled = false;
    Form(kRecoverForm).visible = true;
    CurrentServices().Yield();
}

void OpenAboutBox()
{
    // Here the caller is the Timeline window itself, not the main window as for the file commands.
    g_CallerForm = kTimelineForm;
    ShowAbout();
}

using Command = void (*)();
// One row of the command table: a control name on the Timeline form and the command its click
// runs.
struct MenuCommand {
    const char* control;
    Command command;
};
// Several controls share one command, for example a menu item and its tool-strip button.
// Captureless lambdas convert to plain function pointers, which keeps the table constexpr and lets
// bound arguments ride along: m3_History2 opens recent project 2.
constexpr MenuCommand kCommands[] = {
    // control, command
    {"m3_New", NewFromTimeline},
    {"m3_Open", OpenFromTimeline},
    {kTimelineOpenButton, OpenFromTimeline},
    {"m3_Save", SaveFromTimeline},
    {kTimelineSaveButton, SaveFromTimeline},
    {"m3_SaveAs", SaveProjectAs},
    {"m3_ToSpreadsheetFile", ExportSpreadsheetDialog},
    {"m3_ToMSProjectFileMPX", ExportMpxDialog},
    {"m3_ToMSProjectFile", ExportMSProjectCsvDialog},
    {"m3_ToPrinterOrFile", PrintTimeline},
    {kTimelinePrintButton, PrintTimeline},
    {"m3_History1", [] { OpenRecentProject(1); }},
    {"m3_History2", [] { OpenRecentProject(2); }},
    {"m3_History3", [] { OpenRecentProject(3); }},
    {"m3_History4", [] { OpenRecentProject(4); }},
    {"m3_Exit", ExitFromTimeline},
    {"m3_TimelineTasks", [] { ShowContent(ShowTimelineTasks); }},
    {"m3_ResourcesSummary", [] { ShowContent(ShowTimelineResources); }},
    {"m3_ResourcesByTask", [] { ShowContent(ShowTimelineResourcesByTask); }},
    {"m3_Planning", ShowPlanningFromTimeline},
    {kTimelinePlanningButton, PlanningViewButton},
    {"m3_PertChart", ShowPertFromTimeline},
    {kTimelinePertButton, ShowPertFromTimeline},
    {kTimelineViewButton, TimelineViewButton},
    {"m3_TaskStyleNumbers", [] { SetTaskNumberingStyle(1); }},
    {"m3_TaskStyleOutline", [] { SetTaskNumberingStyle(2); }},
    {"m3_TaskStyleOutlineIndented", [] { SetTaskNumberingStyle(3); }},
    {"m3_Dollarsign", [] { SetCurrencySymbol("dollars"); }},
    {"m3_Euro", [] { SetCurrencySymbol("euro"); }},
    {"m3_Pounds", [] { SetCurrencySymbol("pounds"); }},
    {"m3_CurrencySymbolCharacter", [] { SetCurrencySymbol("select"); }},
    {"m3_NoCurrency", [] { SetCurrencySymbol("none"); }},
    {"m3_CurrencySymbolBefore", [] { PlaceTimelineCurrencySymbol(true); }},
    {"m3_CurrencySymbolAfterValue", [] { PlaceTimelineCurrencySymbol(false); }},
    {"m3_NormalCriticalPath", [] { ChooseTimelineCriticalPathMode("normal"); }},
    {"m3_MarkAllCritical", [] { ChooseTimelineCriticalPathMode("allcritical"); }},
    {"m3_AllNonCritical", [] { ChooseTimelineCriticalPathMode("noncritical"); }},
    {"m3_MarkImportant", [] { ChooseTimelineCriticalPathMode("important"); }},
    {"m3_ResourceLevelingEnabled", ToggleTimelineLevelling},
    {"m3_IndicateFileInUse", ToggleTimelineFileInUse},
    {"m3_ShowTaskDescription", [] { ToggleTimelineChartOption(g_TimelineShowTaskDescription); }},
    {"m3_ShowTaskStartEnd", [] { ToggleTimelineChartOption(g_TimelineShowTaskStartEnd); }},
    {"m3_ShowTaskDuration", [] { ToggleTimelineChartOption(g_TimelineShowTaskDuration); }},
    {"m3_ShowTaskNotes", [] { ToggleTimelineChartOption(g_TimelineShowTaskNotes); }},
    {"m3_MarkCompletion", [] { ToggleTimelineChartOption(g_TimeSheetMarkCompletion); }},
    {"m3_DeleteProject", DeleteSubprojectsDialog},
    {"m3_ImportProject", ImportProjectFile},
    {"m3_ExportProject", ExportSubprojectsDialog},
    {"m3_ReportGenerator", OpenReportGeneratorFromMainWindow},
    {"m3_ProjectData", ShowProjectDataWindow},
    {"m3_Expense", ShowExpenseWindow},
    {"m3_CostSummary", ShowCostSummaryWindow},
    {"m3_EarnedValue", ShowEarnedValueWindow},
    {"m3_Expenditures", ShowExpendituresWindow},
    {"m3_MergeAllProjects", MergeSubprojectsCommand},
    {"m3_SelectInterprojectLinkSource", SelectInterlockSource},
    {"m3_SelectInterprojectLinkDestination", SetInterlockDestination},
    {"m3_TallowickHelp", [] { ShowHelpDocument("Help"); }},
    {"m3_QuickStartInstructions", [] { ShowHelpDocument("QUICK_START"); }},
    {"m3_FrequentlyAskedQuestions", [] { ShowHelpDocument("FAQ"); }},
    {kTimelineHelpButton, [] { ShowHelpDocument("HELP"); }},
    {"m3_VideoTutorials", ShowVideoTutorials},
    {"m3_DataRecovery", OpenDataRecovery},
    {"m3_About", OpenAboutBox},
    {kTimelineLinksButton, OpenLinkManager},
    {"m3_PopLinks", OpenLinkManager},
    {"m3_PopPredecessors", OpenPredecessorEditor},
    {kTimelineAssignButton, [] { ShowCostPanelTab(0); }},
    {kTimelineResourceListButton, [] { ShowCostPanelTab(2); }},
    {"m3_PopResources", OpenTaskResources},
    {"m3_PopDefineResources", OpenProjectResources},
};

}  // namespace

// Does nothing while the busy guard is held. The subproject is stored before the recalculation and
// loaded again after it, so the window works on the rescheduled copy. The mode is not compared
// with the old one, so choosing the same mode recalculates anyway.
void ChooseTimelineCriticalPathMode(const std::string& mode)
{
    if (IsBusy()) return;
    BeginBusy();
    g_CriticalPathMode = mode;
    ShowOptionChecks();
    SavePreferences();
    StoreSubproject(g_CurrentSubproject);
    // Passed by reference to RecalculateSchedule; its value afterwards is not read here.
    int16_t token = 0;
    RecalculateSchedule(token);
    LoadSubproject(g_CurrentSubproject);
    RedrawTimeline();
    EndBusy();
}

void PlaceTimelineCurrencySymbol(bool before)
{
    // -1 means before and 0 after, the same -1 on / 0 off convention as the other option globals;
    // the check marks are refreshed only when the value changes.
    const int16_t placement = before ? -1 : 0;
    if (g_CurrencyBefore != placement) {
        g_CurrencyBefore = placement;
        ShowCurrencyChecks();
    }
    // Task details are refreshed in tasks mode, or in any mode when the current view is not a
    // time-sheet view.
    if (IsTasksMode() || !IsTimeSheetView(g_CurrentView)) ShowTaskDetails(g_CurrentTask);
    SavePreferences();
}

void ToggleTimelineLevelling()
{
    // Turning levelling off always succeeds. Turning it on is refused with kAlapRefusal while
    // AnyAlapTask returns nonzero, leaving the flag at 0. The check marks and preferences are
    // refreshed in both cases.
    if (g_ResourceLevelling == -1) g_ResourceLevelling = 0;
    else if (AnyAlapTask() != 0) ShowMessage(kAlapRefusal, kOkOnly, "Note");
    else g_ResourceLevelling = -1;
    ShowOptionChecks();
    SavePreferences();
    // The recalculation commits the edit box as a duration: it must hold the selected task's own.
    ShowTimelineTaskCompletion();
    // The Return commit goes through CommitTimelineEntry, which takes the project-row path when
    // the summary subproject is shown.
    CommitTimelineEntry(kKeyReturn);
}

void ToggleTimelineFileInUse()
{
    // Flips -1 to 0; any other stored value, including 0, becomes -1.
    g_IndicateFileInUse = g_IndicateFileInUse == -1 ? 0 : -1;
    ShowOptionChecks();
    SavePreferences();
}

void ToggleTimelineChartOption(int16_t& option)
{
    // Any nonzero value counts as on and becomes 0, and 0 becomes -1. The option is taken by
    // reference, so the table's lambdas flip the named global itself.
    option = option != 0 ? 0 : -1;
    ShowOptionChecks();
    SavePreferences();
    RedrawTimeline();
}

void ShowPlanningFromTimeline()
{
    // Order: save the widths, show and enable the main window, place it, hide this window, enter
    // the planning view, then set the main caption from ProjectWindowCaption last.
    SaveTimelineColumnWidths();
    FormState& main = Form(kMainForm);
    main.visible = main.enabled = true;
    PlaceMainWindow();
    Window().visible = false;
    EnterPlanningView(true);
    Form(kMainForm).caption = ProjectWindowCaption();
}

void ShowPertFromTimeline()
{
    // Unlike the planning switch, this hides the Timeline window before showing the main window
    // and does not position it.
    SaveTimelineColumnWidths();
    Window().visible = false;
    FormState& main = Form(kMainForm);
    main.visible = main.enabled = true;
    EnterPertView();
}

// The other timeline modules register first. Then every kCommands entry gets a click handler that
// captures its command pointer by value.
void RegisterTimelineEditing()
{
    RegisterTimelineShell();
    RegisterTimelineGridSelection();
    RegisterTimelineGridEditing();
    RegisterTimelinePickers();
    RegisterTimelineInsertDelete();
    RegisterTimelineGestures();
    RegisterTimelineOutline();
    for (const MenuCommand& entry : kCommands) {
        Command command = entry.command;
        SetEventHandler(kTimelineForm, entry.control, EventKind::Click, [command](ControlEvent&) { command(); });
    }
}

void ResetTimelineEditingState()
{
    // Only the gesture and shell state are reset by this call.
    ResetTimelineGestureState();
    ResetTimelineShellState();
}

}  // namespace tw
