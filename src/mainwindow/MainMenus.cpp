/*
 * Builds the main window's menus and binds their commands. One table lists every menu, submenu,
 * entry and separator with its parent, caption and designed visible, enabled and checked states,
 * in display order, with each parent before its entries. DesignMainMenus copies those states into
 * the form model, and MainMenuItems hands the same table to whoever builds the real menus. A
 * second table pairs entry names with command functions, and RegisterMainMenus turns each pair
 * into a Click handler on the main form. The commands work through shared globals such as
 * g_CurrentView, g_CallerForm, g_SummaryMode, g_TimelineScaleChoice and the pop-up row state, so
 * what they do depends on the view and mode set before the click.
 */
#include "mainwindow/MainMenus.h"

#include "app/WindowNames.h"
#include "start/OptionChecks.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "files/Interlocks.h"
#include "files/ReportGeneratorOpener.h"
#include "files/SubprojectMerge.h"
#include "files/WindowHandOver.h"
#include "mainwindow/GanttView.h"
#include "mainwindow/InfoWindows.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/Views.h"
#include "planning/OutlineRows.h"
#include "planning/PlanningGridState.h"
#include "planning/RowRangeMove.h"
#include "planning/RowTitles.h"
#include "planning/TaskCells.h"
#include "planning/TaskCommands.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectListCommands.h"
#include "reports/ChartPrintDialog.h"
#include "reports/PageWriters.h"
#include "reports/PrintDialog.h"
#include "reports/TextReportWindows.h"
#include "store/Paging.h"
#include "project/TaskClipboard.h"
#include "store/Workspace.h"
#include "timeline/TimelineWindow.h"

#include <string>

namespace tw {

namespace {

// One pair of constants fills all three state columns, so their meaning comes from the column: {…,
// K::Entry, H, S, H} is a hidden, enabled, unchecked entry.
constexpr bool H = false, S = true;   // hidden / shown, disabled / enabled, unchecked / checked
using K = MenuItemKind;

// Row order is display order. Rows with an empty name are separators that get no control in the
// model. Hidden rows such as Save and the Print submenu still become controls, so other code can
// fire them by name; the Ctrl+S key clicks M1_Save. In each choice group exactly one entry starts
// checked, for example Numbers, Dollars, Normal Calculation and Tasks.
constexpr MainMenuItem kMainMenuItems[] = {
    // name, parent, caption, kind, visible, enabled, checked
    {"M1_File", "", "File", K::Menu, S, S, H},
    {"m1_New", "M1_File", "New", K::Entry, H, S, H},
    {"M1_Open", "M1_File", "Open...", K::Entry, H, S, H},
    {"M1_Save", "M1_File", "Save", K::Entry, H, S, H},
    {"M1_SaveAs", "M1_File", "Save As...", K::Entry, H, S, H},
    {"m1_ExportTop", "M1_File", "Export", K::Submenu, H, H, H},
    {"m1_Export", "m1_ExportTop", "Export...", K::Entry, H, S, H},
    {"m1_ExportMSProject", "m1_ExportTop", "MS Project CSV...", K::Entry, H, S, H},
    {"m1_ExportMSProjectMPX", "m1_ExportTop", "MS Project MPX...", K::Entry, H, S, H},
    {"m1_Print", "M1_File", "Print", K::Submenu, H, S, H},
    {"M1_PrintPrinter", "m1_Print", "Printer", K::Entry, S, S, H},
    {"M1_PrintGraphicsFile", "m1_Print", "Graphics File", K::Entry, S, S, H},
    {"M1_Sep13", "M1_File", "", K::Separator, H, S, H},
    {"m1_History1", "M1_File", "", K::Entry, H, S, H},
    {"m1_History2", "M1_File", "", K::Entry, H, S, H},
    {"m1_History3", "M1_File", "", K::Entry, H, S, H},
    {"m1_History4", "M1_File", "", K::Entry, H, S, H},
    {"M1_Sep14", "M1_File", "", K::Separator, H, S, H},
    {"m1_DataRecovery", "M1_File", "Data Recovery", K::Entry, H, H, H},
    {"m1_sep15", "M1_File", "", K::Separator, H, S, H},
    {"m1_Exit2", "M1_File", "Exit", K::Entry, H, S, H},
    {"m1_sep17", "M1_File", "", K::Separator, H, S, H},
    {"m1_Exit", "M1_File", "Return to Project Summaries", K::Entry, S, S, H},
    {"M1_Edit", "", "Edit", K::Menu, S, S, H},
    {"m1_CopyTask", "M1_Edit", "Copy Task", K::Entry, S, S, H},
    {"m1_PasteTask", "M1_Edit", "Paste Task", K::Entry, S, S, H},
    {"M1_AddTask", "M1_Edit", "Add Task", K::Entry, S, S, H},
    {"M1_DeleteTask", "M1_Edit", "Delete Task", K::Entry, S, S, H},
    {"M1_Sep21", "M1_Edit", "", K::Separator, S, S, H},
    {"mAddColumn", "M1_Edit", "Insert Column", K::Entry, S, S, H},
    {"mDeleteColumn", "M1_Edit", "Delete Column", K::Entry, S, S, H},
    {"M1_Spe_22", "M1_Edit", "", K::Separator, S, S, H},
    {"mAddRow", "M1_Edit", "Insert Row", K::Entry, S, S, H},
    {"mDeleteRow", "M1_Edit", "Delete Row", K::Entry, S, S, H},
    {"m1_view", "", "View", K::Menu, S, S, H},
    {"m1_TimeSheet", "m1_view", "TimeLine", K::Submenu, H, H, H},
    {"m1_TimeSheetTasks", "m1_TimeSheet", "Tasks", K::Entry, S, S, S},
    {"m1_TimeSheetResources", "m1_TimeSheet", "Resources Summary", K::Entry, S, S, H},
    {"m1_TimeSheetResourcesByTask", "m1_TimeSheet", "Resources - By Task", K::Entry, S, S, H},
    {"m1_TimeSheetSep", "m1_TimeSheet", "", K::Separator, H, S, H},
    {"m1_TimeSheetYear2", "m1_TimeSheet", "By 2 Years", K::Entry, H, S, H},
    {"m1_TimeSheetYear", "m1_TimeSheet", "By 1 Year", K::Entry, H, S, H},
    {"m1_TimeSheetQuarter", "m1_TimeSheet", "By Quarter", K::Entry, H, S, H},
    {"m1_TimeSheetMonth", "m1_TimeSheet", "By Month", K::Entry, H, S, H},
    {"m1_TimeSheetWeek", "m1_TimeSheet", "By Week", K::Entry, H, S, H},
    {"m1_TimeSheetDay", "m1_TimeSheet", "By Day", K::Entry, H, S, H},
    {"m1_views_sep1", "m1_view", "", K::Separator, S, S, H},
    {"m1_Entry", "m1_view", "Planning View", K::Entry, S, S, H},
    {"m1_Pert", "m1_view", "Pert Chart", K::Entry, S, S, H},
    {kGanttViewEntry, "m1_view", "Gantt", K::Entry, S, S, H},
    {"m1_ProjectSummary", "m1_view", "Project Summary", K::Entry, S, S, H},
    {"m1_Options", "", "Options", K::Menu, S, S, H},
    {"m1_overall", "m1_Options", "Overall", K::Submenu, S, S, H},
    {"m1_Calendar", "m1_overall", "Set Calendar", K::Entry, S, S, H},
    {"m1_TaskNumberingStyle", "m1_overall", "Task Numbering Style", K::Submenu, S, S, H},
    {"m1_TaskStyleNumbers", "m1_TaskNumberingStyle", "Numbers (1-2-3)", K::Entry, S, S, S},
    {"m1_TaskStyleOutline", "m1_TaskNumberingStyle", "Outline", K::Entry, S, S, H},
    {"m1_TaskStyleOutlineIndented", "m1_TaskNumberingStyle", "Outline with Indenting", K::Entry, S, S, H},
    {"m1_CurrencySymbol", "m1_overall", "Currency Symbol", K::Submenu, S, S, H},
    {"m1_DollarSign", "m1_CurrencySymbol", "Dollars", K::Entry, S, S, S},
    {"m1_Euro", "m1_CurrencySymbol", "Euro", K::Entry, S, S, H},
    {"m1_Pounds", "m1_CurrencySymbol", "Pounds", K::Entry, S, S, H},
    {"m1_CurrencySymbolCharacter", "m1_CurrencySymbol", "Select A Character ", K::Entry, S, S, H},
    {"m1_NoCurrency", "m1_CurrencySymbol", "None", K::Entry, S, S, H},
    {"", "m1_CurrencySymbol", "", K::Separator, S, S, H},
    {"m1_CurrencySymbolBefore", "m1_CurrencySymbol", "Currency Symbol Before Value", K::Entry, S, S, S},
    {"m1_CurrencySymbolAfterValue", "m1_CurrencySymbol", "Currency Symbol After Value", K::Entry, S, S, H},
    {"m1_CP", "m1_overall", "Critical Path", K::Submenu, S, S, H},
    {"m1_CP_Normal", "m1_CP", "Normal Calculation", K::Entry, S, S, S},
    {"m1_CP_AllCritical", "m1_CP", "Mark All Critical", K::Entry, S, S, H},
    {"m1_CP_NonCritical", "m1_CP", "Mark All Non-Critical", K::Entry, S, S, H},
    {"m1_IndicateImportant", "m1_CP", "Indicate Important Tasks", K::Entry, S, S, H},
    {"m1_ResourceLevelingEnabled", "m1_overall", "Resource Leveling", K::Entry, S, S, H},
    {"m1_ASAP", "m1_overall", "Select ASAP/ALAP", K::Entry, S, S, H},
    {"m1_ShowHintBar", "m1_overall", "Show Hint Bar", K::Entry, S, S, S},
    {"m1_AutoReposition", "m1_overall", "Automatic Reposition of Tasks", K::Entry, S, S, S},
    {"m1_IndicateFileInUse", "m1_overall", "Indicate File In Use", K::Entry, S, S, H},
    {"m1_AutoLink", "m1_overall", "Automatic Link Creation", K::Entry, H, H, H},
    {"m1_DatePicker", "m1_overall", "Use Date/Time Picker to Set Start Dates/Times", K::Entry, H, H, S},
    {"m1_TimeSheetOptions", "m1_Options", "TimeLine", K::Submenu, H, H, H},
    {"m1_TimelineShowTaskDescription", "m1_TimeSheetOptions", "Show Task Description", K::Entry, S, S, H},
    {"m1_TimelineShowTaskStartEnd", "m1_TimeSheetOptions", "Show Task Start/End", K::Entry, S, S, H},
    {"m1_TimelineShowTaskDuration", "m1_TimeSheetOptions", "Show Task Duration", K::Entry, S, S, H},
    {"m1_TimelineShowTaskNotes", "m1_TimeSheetOptions", "Show Task Notes", K::Entry, S, S, H},
    {"", "m1_TimeSheetOptions", "", K::Separator, S, S, H},
    {"m1_TimeSheetMarkCompletion", "m1_TimeSheetOptions", "Mark Completion", K::Entry, S, S, S},
    {"m1_AutoFitTimeSheetLegend", "m1_TimeSheetOptions", "Auto Fit Legend", K::Entry, H, H, H},
    {"m1_TimelineDisplaySummaryInformation", "m1_TimeSheetOptions", "Display Summary Information", K::Entry, H,
     H, S},
    {"m1_EntryViewOptions", "m1_Options", "Planning View", K::Submenu, S, S, H},
    {"m1_MarkEntryCompletion", "m1_EntryViewOptions", "Mark Completion", K::Entry, S, S, H},
    {"m1_InfoBox", "m1_EntryViewOptions", "Info Box", K::Submenu, S, S, H},
    {"m1_InfoDescription", "m1_InfoBox", "Task Description", K::Entry, S, H, S},
    {"m1_InfoStartDate", "m1_InfoBox", "StartDate", K::Entry, S, S, S},
    {"m1_InfoStartDateAndTime", "m1_InfoBox", "Start Date And Time", K::Entry, S, S, H},
    {"m1_InfoEndDate", "m1_InfoBox", "End Date", K::Entry, S, S, S},
    {"m1_InfoEndDateAndTime", "m1_InfoBox", "End Date And Time", K::Entry, S, S, H},
    {"m1_InfoDuration", "m1_InfoBox", "Duration", K::Entry, S, S, H},
    {"m1_InfoPercentComplete", "m1_InfoBox", "PercentComplete", K::Entry, S, S, H},
    {"m1_OutlinePrintHours", "m1_EntryViewOptions", "Print Hours", K::Entry, S, S, H},
    {"m1_PertChart1", "m1_Options", "Pert Chart", K::Submenu, S, S, H},
    {"m1_MarkPertCompletion", "m1_PertChart1", "Mark Completion", K::Entry, S, S, H},
    {"m1_PertLargeFonts", "m1_PertChart1", "Large Fonts", K::Entry, S, S, S},
    {"m1_ShowNetworkDiagram", "m1_PertChart1", "Show Network Diagram", K::Entry, H, H, S},
    {kGanttOptionsMenu, "m1_Options", "Gantt Chart", K::Submenu, S, S, H},
    {"m1_MarkGanttCompletion", kGanttOptionsMenu, "Mark Completion", K::Entry, S, S, H},
    {kGanttScaleEntry, kGanttOptionsMenu, "Gantt TimeScale = Days", K::Entry, S, S, H},
    // The link repair utility has no other way in: its entry stays offered.
    {"m1_spToolbox", "m1_Options", "", K::Separator, S, S, H},
    {"m1_toolbox", "m1_Options", "Toolbox", K::Entry, S, S, H},
    {"m1_reports", "", "Reports", K::Menu, S, S, H},
    {"m1_ReportGenerator", "m1_reports", "Report Generator", K::Entry, S, S, H},
    {"m1_ProjectData", "m1_reports", "Project Data Report", K::Entry, S, S, H},
    {"m1_Expense", "m1_reports", "Customized Expense Report", K::Entry, S, S, H},
    {"m1_CostSummary", "m1_reports", "Cost Summary", K::Entry, S, S, H},
    {"m1_EarnedValue", "m1_reports", "Project Earned Value Report", K::Entry, S, S, H},
    {"m1_Expenditures", "m1_reports", "Expenditures/Headcount Summary", K::Entry, S, S, H},
    {"m1_Window", "", "MultiProjects", K::Menu, H, H, H},
    {"m1_add_window", "m1_Window", "Add SubProject", K::Entry, S, S, H},
    {"m1_DeleteSubproject", "m1_Window", "Delete SubProject", K::Entry, S, S, H},
    {"m1_Name_Windows", "m1_Window", "Name SubProjects", K::Entry, S, S, H},
    {"m1_ImportProject", "m1_Window", "Import Project", K::Entry, S, S, H},
    {"m1_ExportSubProjects", "m1_Window", "Export Subproject(s)", K::Entry, S, S, H},
    {"m1_MergeSubprojects", "m1_Window", "Merge All SubProjects", K::Entry, S, S, H},
    {"m1_Window1", "m1_Window", "Project 1", K::Entry, S, S, H},
    {"m1_Window2", "m1_Window", "Project 2", K::Entry, S, S, H},
    {"m1_Window3", "m1_Window", "Project 3", K::Entry, S, S, H},
    {"m1_Window4", "m1_Window", "Project 4", K::Entry, S, S, H},
    {"m1_Window5", "m1_Window", "Project 5", K::Entry, S, S, H},
    {"m1_Select_Interlock", "m1_Window", "Select Interlock Source", K::Entry, S, S, H},
    {"m1_Connect_Interlock", "m1_Window", "Select Interlock Destination", K::Entry, S, S, H},
    {"m1_help", "", "Help", K::Menu, S, S, H},
    {"m1_Contents", "m1_help", "Tallowick Help", K::Entry, S, S, H},
    {"m1_VideoTutorials", "m1_help", "Video Tutorials", K::Entry, S, S, H},
    {"m1_QuickStart", "m1_help", "Quick Start Instructions", K::Entry, S, S, H},
    {"m1_faq", "m1_help", "Frequently Asked Questions", K::Entry, S, S, H},
    {"m1_Tutorial", "m1_help", "Tutorial", K::Entry, H, H, H},
    {"M1_About", "m1_help", "About", K::Entry, S, S, H},
    {"m1_Popup1", "", "PopUp1", K::PopupMenu, S, S, H},
    {"m1_PopUp1Select", "m1_Popup1", "Select To Move", K::Entry, S, S, H},
    {"m1_Popup1Deselect", "m1_Popup1", "De-Select", K::Entry, S, S, H},
    {"m1_Popup1MoveSelectedToHere", "m1_Popup1", "Move Selected to Here", K::Entry, S, S, H},
    {"m1_PopUp1Promote", "m1_Popup1", "Promote", K::Entry, H, H, H},
    {"m1_PopUp1Demote", "m1_Popup1", "Demote", K::Entry, H, H, H},
};

// The TimeLine scales the content commands open on; the two-year scale is not one of them.
struct ScaleView {
    // Compared with g_TimelineScaleChoice to find the row of the remembered scale.
    int16_t choice;
    // The view key written to g_CurrentView when this row matches.
    const char* viewKey;
};
// Only the first match counts, so the row order does not matter. A choice with no row here, such
// as the two-year scale, falls through to the month default in ChooseRememberedScale.
constexpr ScaleView kTimeLineScales[] = {
    {kScaleByMonth, "TimeSheet-Month"},     {kScaleByWeek, "TimeSheet-Week"}, {kScaleByDay, "TimeSheet-Day"},
    {kScaleByQuarter, "TimeSheet-Quarter"}, {kScaleByYear, "TimeSheet-Year"},
};

// The last scale used, which the hidden scale entries show; without one (or
// after the two-year scale) the month scale, which then carries the mark.
void ChooseRememberedScale()
{
    // A linear search over five rows; a match sets only the view and leaves the choice and its
    // menu checks untouched.
    for (const ScaleView& scale : kTimeLineScales) {
        if (scale.choice != g_TimelineScaleChoice) continue;
        g_CurrentView = scale.viewKey;
        return;
    }
    // With no match, the choice itself is reset and the scale checks are redrawn, so the marked
    // menu entry agrees with the month view shown. For example, the two-year choice matches no row
    // and ends as kScaleByMonth with "TimeSheet-Month".
    g_TimelineScaleChoice = kScaleByMonth;
    ShowTimelineScaleChecks();
    g_CurrentView = "TimeSheet-Month";
}

// Records the main window in g_CallerForm before the help window opens.
void ShowHelpContentsEntry()
{
    g_CallerForm = kMainCaller;
    ShowHelp("Help");
}

// Records the main window in g_CallerForm before the About box opens, as the help entry does.
void ShowAboutBox()
{
    g_CallerForm = kMainCaller;
    ShowAbout();
}

// The OK/Cancel answer is dropped, so callers go on the same way whichever button is pressed.
void Note(const char* text) { ShowMessage(text, kOkCancel, "Note"); }

// "To Graphics File": the PERT chart's or a timeline's BMP pages at full size.
void SaveViewAsPictures()
{
    // Only the PERT chart and the timeline views write pictures; in the Planning View or a Gantt
    // view this entry does nothing.
    if (g_CurrentView == "pert") RunPageWriter(PageView::Pert, PageTarget::BmpFile, 1);
    else if (IsTimeSheetView(g_CurrentView)) RunPageWriter(PageView::Timeline, PageTarget::BmpFile, 1);
}

// Turns the zero-based g_SelectedCell.col into the one-based number the grid commands take: col 4
// gives column 5, narrowed to int16_t.
int16_t SelectedColumnNumber() { return static_cast<int16_t>(g_SelectedCell.col + 1); }

using Command = void (*)();
// Pairs a control name with a parameterless command; lambdas without captures convert to Command,
// which keeps the table constexpr.
struct MenuCommand {
    const char* entry;
    Command command;
};
// Only the entries listed here get handlers from this file; Save, New, Open, the history entries
// and the Options menu are not among them.
constexpr MenuCommand kMenuCommands[] = {
    // entry, command
    {"m1_Exit", [] { LeaveMainWindowForProjectList(false); }},
    {"m1_CopyTask", CopyTask},
    {"m1_PasteTask", PasteTask},
    {"M1_AddTask", AddTaskAtCell},
    {"M1_DeleteTask", DeleteTaskAtCell},
    {"mAddColumn", [] { InsertGridColumn(SelectedColumnNumber()); }},
    {"mDeleteColumn", [] { RemoveGridColumn(SelectedColumnNumber()); }},
    {"mAddRow", [] { InsertGridRow(g_SelectedRow); }},
    {"mDeleteRow", [] { RemoveGridRow(g_SelectedRow); }},
    {"m1_TimeSheetTasks", [] { ShowTimeLineContent("tasks"); }},
    {"m1_TimeSheetResources", [] { ShowTimeLineContent("resources"); }},
    {"m1_TimeSheetResourcesByTask", [] { ShowTimeLineContent("resourcesbytask"); }},
    {"m1_Entry", [] { EnterPlanningView(true); }},
    {"m1_Pert", EnterPertView},
    // The list is shown with a project of its own loaded, never the summary subproject of its timeline.
    {"m1_ProjectSummary", [] { SettleEditedSubproject(); ShowProjectSummary(); }},
    {"M1_PrintPrinter", PrintCurrentView},
    {"M1_PrintGraphicsFile", SaveViewAsPictures},
    {"m1_ReportGenerator", OpenReportGeneratorFromMainWindow},
    {"m1_ProjectData", ShowProjectDataWindow},
    {"m1_Expense", ShowExpenseWindow},
    {"m1_CostSummary", ShowCostSummaryWindow},
    {"m1_EarnedValue", ShowEarnedValueWindow},
    {"m1_Expenditures", ShowExpendituresWindow},
    {"m1_MergeSubprojects", MergeSubprojectsCommand},
    {"m1_Select_Interlock", SelectInterlockSource},
    {"m1_Connect_Interlock", SetInterlockDestination},
    {"m1_Contents", ShowHelpContentsEntry},
    {"m1_VideoTutorials", ShowVideoTutorials},
    {"m1_QuickStart", [] { ShowHelpEntry("QUICK_START"); }},
    {"m1_faq", [] { ShowHelpEntry("FAQ"); }},
    {"M1_About", ShowAboutBox},
    {"m1_PopUp1Select", SelectRowsToMove},
    {"m1_Popup1Deselect", DeselectRowsToMove},
    {"m1_Popup1MoveSelectedToHere", MoveSelectedRowsHere},
};

}  // namespace

// A view of the static array, valid for the whole program run.
std::span<const MainMenuItem> MainMenuItems() { return kMainMenuItems; }

// Applies the table's caption and three states to each named control, in table order.
void DesignMainMenus(FormState& form)
{
    for (const MainMenuItem& item : kMainMenuItems) {
        // Both unnamed separators, in the currency menu and the TimeLine options menu, are
        // skipped, so they hold no state in the model.
        if (*item.name == '\0') continue;   // an unnamed separator
        ControlState& control = form[item.name];
        control.caption = item.caption;
        control.visible = item.visible;
        control.enabled = item.enabled;
        control.checked = item.checked;
    }
    // Runs after the table loop, so anything it sets on the same controls replaces the table's
    // values.
    ApplyHelpMenus(form, kMainHelpEntries);
}

// Settles the edited subproject first, so the project list opens with a project of its own loaded.
void LeaveMainWindowForProjectList(bool fromToolbar)
{
    SettleEditedSubproject();
    // The view being left becomes the caller, and then the view resets to "entry", so the next
    // return opens the Planning View.
    g_CallerForm = g_CurrentView;
    g_CurrentView = "entry";
    // Only the toolbar path clears the summary timeline flag and puts the list back into "summary"
    // mode.
    if (fromToolbar) {
        g_TimeSheetFromSummary = 0;
        g_SummaryMode = "summary";
    }
    ShowProjectSummary();
}

// The mode is stored and applied before the scale is chosen. ChooseRememberedScale must run before
// either branch below, because it sets g_CurrentView, which the shown view goes by.
void ShowTimeLineContent(const char* mode)
{
    g_TimelineMode = mode;
    SetTimelineMode(mode);
    ChooseRememberedScale();
    // In "summary" mode the TimeLine is drawn inside the main window; in any other mode the
    // separate Timeline window opens.
    if (g_SummaryMode == "summary") ShowTimeSheetView();
    else OpenTimelineWindow();
}

// Picks the print path by the current view key. A view matching none of the three tests, for
// example an empty key, opens no dialog.
void PrintCurrentView()
{
    if (g_CurrentView == "pert") FillPertPrinterList();
    else if (g_CurrentView == "gantt_n" || g_CurrentView == "gantt_c") FillGanttPrinterList();
    else if (g_CurrentView == "entry" || IsTimeSheetView(g_CurrentView)) OpenTimeSheetPrintDialog();
}

void ShowHelpEntry(const char* document) { ShowHelp(document); }

// The start row is stored before the checks, so a rejected row still stays in g_MoveStartRow.
// Valid rows run from 2 to g_RowsInUse: row 1 and any row past the last one in use only raise a
// note.
void SelectRowsToMove()
{
    g_MoveStartRow = g_PopupRow;
    if (g_MoveStartRow <= 1) return Note("Cannot Move First Row In Project");
    if (g_MoveStartRow > g_RowsInUse) return Note("Selcted row must lie within existing range.");
    MarkRowRange();
}

// Clears the start row and both range bounds, then redraws the outline so the marked block
// disappears.
void DeselectRowsToMove()
{
    g_MoveStartRow = 0;
    g_RangeFirstRow = g_RangeLastRow = 0;
    RefreshOutlineRows();
}

// The destination is the row whose pop-up was opened; MoveRowRange then acts on the range marked
// earlier.
void MoveSelectedRowsHere()
{
    g_MoveDestinationRow = g_PopupRow;
    MoveRowRange();
}

// Each handler captures its command pointer by value, ignores the event data and calls the
// command.
void RegisterMainMenus()
{
    for (const MenuCommand& entry : kMenuCommands) {
        Command command = entry.command;
        SetEventHandler(kMainForm, entry.entry, EventKind::Click, [command](ControlEvent&) { command(); });
    }
}

}  // namespace tw
