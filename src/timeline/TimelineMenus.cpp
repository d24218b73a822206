/*
 * Keeps the Timeline window's menu bar and its three popup menus as one constant table and copies
 * it onto a form's controls. Each item names its parent by name: an empty parent marks a top-level
 * menu or popup, and in the table every parent comes before its children. TimelineMenuItems gives
 * other code read access to the table. DesignTimelineMenus walks the items in table order, sets
 * each named control's caption and its visible, enabled and checked flags, and then applies the
 * Timeline help entries to the form.
 */
#include "timeline/TimelineMenus.h"

#include "mainwindow/InfoWindows.h"
#include "windowmodels/Forms.h"

namespace tw {

namespace {

using K = TimelineMenuKind;
// S and H are the same true and false for all three flag columns, so in the checked column S means
// checked and H means unchecked.
constexpr bool S = true, H = false;   // shown (enabled, checked) or not

// Each option group has exactly one entry checked by default: the Tasks timeline mode, numbered
// tasks, the dollar sign, the symbol before the value, and normal critical path calculation. Every
// entry with visible set to H also has enabled set to H. Separators use the caption "-". The order
// of rows is the order their controls are set, and renaming an entry also breaks the parent field
// of each child that names it.
constexpr TimelineMenuItem kItems[] = {
    // name, parent, caption, kind, visible, enabled, checked
    {"m3_File", "", "File", K::Menu, S, S, H},
    {"m3_New", "m3_File", "New", K::Entry, S, S, H},
    {"m3_Open", "m3_File", "Open", K::Entry, S, S, H},
    {"m3_Save", "m3_File", "Save", K::Entry, S, S, H},
    {"m3_SaveAs", "m3_File", "Save As", K::Entry, S, S, H},
    {"m3_SepFile1", "m3_File", "-", K::Separator, S, S, H},
    {"m3_Export", "m3_File", "Export", K::Submenu, S, S, H},
    {"m3_ToSpreadsheetFile", "m3_Export", "To Spreadsheet File", K::Entry, S, S, H},
    {"m3_ToMSProjectFileMPX", "m3_Export", "To Microsoft Project MPX", K::Entry, S, S, H},
    {"m3_ToMSProjectFile", "m3_Export", "To Microsoft Project File Spreadsheet", K::Entry, S, S, H},
    {"m3_Print", "m3_File", "Print", K::Submenu, S, S, H},
    {"m3_ToPrinterOrFile", "m3_Print", "To Printer or File", K::Entry, S, S, H},
    {"m3_SepFile2", "m3_File", "-", K::Separator, S, S, H},
    {"m3_History1", "m3_File", "History1", K::Entry, S, S, H},
    {"m3_History2", "m3_File", "History2", K::Entry, S, S, H},
    {"m3_History3", "m3_File", "History3", K::Entry, S, S, H},
    {"m3_History4", "m3_File", "History4", K::Entry, S, S, H},
    {"m3_SepFile3", "m3_File", "-", K::Separator, S, S, H},
    {"m3_Exit", "m3_File", "Exit", K::Entry, S, S, H},
    {"m3_ReturnToSummary", "m3_File", "Return to Summary View", K::Entry, S, S, H},
    {"m3_View", "", "View", K::Menu, S, S, H},
    {"m3_Timeline", "m3_View", "Timeline", K::Submenu, S, S, H},
    {"m3_TimelineTasks", "m3_Timeline", "Tasks", K::Entry, S, S, S},
    {"m3_ResourcesSummary", "m3_Timeline", "Resources Summary", K::Entry, S, S, H},
    {"m3_ResourcesByTask", "m3_Timeline", "Resources By Task", K::Entry, S, S, H},
    {"m3_Planning", "m3_View", "Planning View", K::Entry, S, S, H},
    {"m3_PertChart", "m3_View", "PERT Chart", K::Entry, S, S, H},
    {"m3_Options", "", "Options", K::Menu, S, S, H},
    {"m3_Overall", "m3_Options", "Overall", K::Submenu, S, S, H},
    {"m3_SetCalendar", "m3_Overall", "Set Calendar", K::Entry, S, S, H},
    {"m3_TaskNumberingStyle", "m3_Overall", "Task Numbering Style", K::Submenu, S, S, H},
    {"m3_TaskStyleNumbers", "m3_TaskNumberingStyle", "Numbers (1,2,3,,)", K::Entry, S, S, S},
    {"m3_TaskStyleOutline", "m3_TaskNumberingStyle", "Outline", K::Entry, S, S, H},
    {"m3_TaskStyleOutlineIndented", "m3_TaskNumberingStyle", "Outline With Indenting", K::Entry, S, S, H},
    {"m3_CurrencySymbol", "m3_Overall", "Currency Symbol", K::Submenu, S, S, H},
    {"m3_Dollarsign", "m3_CurrencySymbol", "Dollars", K::Entry, S, S, S},
    {"m3_Euro", "m3_CurrencySymbol", "Euro", K::Entry, S, S, H},
    {"m3_Pounds", "m3_CurrencySymbol", "Pounds", K::Entry, S, S, H},
    {"m3_CurrencySymbolCharacter", "m3_CurrencySymbol", "Select A Character", K::Entry, S, S, H},
    {"m3_NoCurrency", "m3_CurrencySymbol", "None", K::Entry, S, S, H},
    {"m3_SepCurrency", "m3_CurrencySymbol", "-", K::Separator, S, S, H},
    {"m3_CurrencySymbolBefore", "m3_CurrencySymbol", "Currency Symbol Before Value", K::Entry, S, S, S},
    {"m3_CurrencySymbolAfterValue", "m3_CurrencySymbol", "Currency Symbol After Value", K::Entry, S, S, H},
    {"m3_CriticalPathOptions", "m3_Overall", "Critical Path", K::Submenu, S, S, H},
    {"m3_NormalCriticalPath", "m3_CriticalPathOptions", "Normal Calculation", K::Entry, S, S, S},
    {"m3_MarkAllCritical", "m3_CriticalPathOptions", "Mark All Critical", K::Entry, S, S, H},
    {"m3_AllNonCritical", "m3_CriticalPathOptions", "Mark All Non-Critical", K::Entry, S, S, H},
    {"m3_MarkImportant", "m3_CriticalPathOptions", "Indicate Important Tasks", K::Entry, S, S, H},
    {"m3_ResourceLevelingEnabled", "m3_Overall", "Resource Leveling", K::Entry, S, S, H},
    {"m3_SelectASAPorALAP", "m3_Overall", "Select ASAP/ALAP", K::Entry, H, H, H},
    {"m3_ShowHintBar", "m3_Overall", "ShowHintBar", K::Entry, H, H, H},
    {"m3_AutomaticRepositionofTasks", "m3_Overall", "Automatic Reposition of Tasks", K::Entry, H, H, H},
    {"m3_IndicateFileInUse", "m3_Overall", "Indicate File In Use", K::Entry, S, S, H},
    {"m3_TimelineOptions", "m3_Options", "Timeline", K::Submenu, S, S, H},
    {"m3_DisplaySummaryInformation", "m3_TimelineOptions", "Display Summary Information", K::Entry, H, H, H},
    {"m3_ShowTaskDescription", "m3_TimelineOptions", "Show Task Description", K::Entry, S, S, H},
    {"m3_ShowTaskStartEnd", "m3_TimelineOptions", "Show Task Start/End", K::Entry, S, S, H},
    {"m3_ShowTaskDuration", "m3_TimelineOptions", "Show Task Duration", K::Entry, S, S, H},
    {"m3_ShowTaskNotes", "m3_TimelineOptions", "Show Task Notes", K::Entry, S, S, H},
    {"m3_MarkCompletion", "m3_TimelineOptions", "Mark Completion", K::Entry, S, S, H},
    {"m3_PlanningView", "m3_Options", "Planning View", K::Submenu, H, H, H},
    {"m3_PertChartOptions", "m3_Options", "Pert Chart", K::Submenu, H, H, H},
    {"m3_Reports", "", "Reports", K::Menu, S, S, H},
    {"m3_ReportGenerator", "m3_Reports", "Report Generator", K::Entry, S, S, H},
    {"m3_ProjectData", "m3_Reports", "Project Data Report", K::Entry, S, S, H},
    {"m3_Expense", "m3_Reports", "Customized Expense Report", K::Entry, S, S, H},
    {"m3_CostSummary", "m3_Reports", "Cost Summary", K::Entry, S, S, H},
    {"m3_EarnedValue", "m3_Reports", "Project Earned Value Report", K::Entry, S, S, H},
    {"m3_Expenditures", "m3_Reports", "Expenditures/Headcount Summary", K::Entry, S, S, H},
    {"m3_MultipleProjects", "", "Multiple Projects", K::Menu, S, S, H},
    {"m3_Addproject", "m3_MultipleProjects", "Add Project", K::Entry, S, S, H},
    {"m3_DeleteProject", "m3_MultipleProjects", "Delete Project", K::Entry, S, S, H},
    {"m3_NameProjects", "m3_MultipleProjects", "Name Projects", K::Entry, S, S, H},
    {"m3_ImportProject", "m3_MultipleProjects", "Import Project", K::Entry, S, S, H},
    {"m3_ExportProject", "m3_MultipleProjects", "Export Project", K::Entry, S, S, H},
    {"m3_MergeAllProjects", "m3_MultipleProjects", "Merge All Projects", K::Entry, S, S, H},
    {"m3_Window1", "m3_MultipleProjects", "Project1", K::Entry, S, S, H},
    {"m3_Window2", "m3_MultipleProjects", "Project2", K::Entry, S, S, H},
    {"m3_Window3", "m3_MultipleProjects", "Project3", K::Entry, S, S, H},
    {"m3_Window4", "m3_MultipleProjects", "Project4", K::Entry, S, S, H},
    {"m3_Window5", "m3_MultipleProjects", "Project5", K::Entry, S, S, H},
    {"m3_SelectInterprojectLinkSource", "m3_MultipleProjects", "Select Interproject Link Source", K::Entry, S, S, H},
    {"m3_SelectInterprojectLinkDestination", "m3_MultipleProjects", "Select Interproject Link Destination", K::Entry,
     S, S, H},
    {"m3_Help", "", "Help", K::Menu, S, S, H},
    {"m3_TallowickHelp", "m3_Help", "Tallowick Help", K::Entry, S, S, H},
    {"m3_VideoTutorials", "m3_Help", "Video Tutorials", K::Entry, S, S, H},
    {"m3_QuickStartInstructions", "m3_Help", "Quick Start Instructions", K::Entry, S, S, H},
    {"m3_FrequentlyAskedQuestions", "m3_Help", "Frequently Asked Questions", K::Entry, S, S, H},
    {"m3_Tutorial", "m3_Help", "Tutorial - Basics of Project Management", K::Entry, H, H, H},
    {"m3_DataRecovery", "m3_Help", "Data Recovery", K::Entry, S, S, H},
    {"m3_About", "m3_Help", "About", K::Entry, S, S, H},
    {"m2a_PopUp", "", "PopUp", K::PopupMenu, S, S, H},
    {"m3_PopStartDate", "m2a_PopUp", "StartDate", K::Entry, S, S, H},
    {"m3_PoPStartTime", "m2a_PopUp", "StartTime", K::Entry, S, S, H},
    {"m3_PopEndDate", "m2a_PopUp", "End Date", K::Entry, S, S, H},
    {"m3_PopEndTime", "m2a_PopUp", "End Time", K::Entry, S, S, H},
    {"m3_PopLinks", "m2a_PopUp", "Links", K::Entry, S, S, H},
    {"m3_PopPredecessors", "m2a_PopUp", "Predecessors\x85", K::Entry, S, S, H},
    {"m3_PopNotes", "m2a_PopUp", "Notes", K::Entry, S, S, H},
    {"m3_PopDefineResources", "m2a_PopUp", "Define Resources", K::Entry, S, S, H},
    {"m3_PopResources", "m2a_PopUp", "Assign Resources", K::Entry, S, S, H},
    {"m2a_PopUp2", "", "PopUp2", K::PopupMenu, S, S, H},
    {"m3_PopInsertTask", "m2a_PopUp2", "Insert Task", K::Entry, S, S, H},
    {"m3_PopDeleteTask", "m2a_PopUp2", "Delete Task", K::Entry, S, S, H},
    {"m3_PopInsertComment", "m2a_PopUp2", "Insert Outline Item", K::Entry, S, S, H},
    {"m3_PopDeleteComment", "m2a_PopUp2", "Delete Outline Item", K::Entry, S, S, H},
    {"m2a_PopUp3", "", "PopUp3", K::PopupMenu, S, S, H},
    {"m3_HideColumn", "m2a_PopUp3", "Hide Column", K::Entry, S, S, H},
    {"m3_RestoreAllColumns", "m2a_PopUp3", "Restore All Columns", K::Entry, S, S, H},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run and callers may keep it.
std::span<const TimelineMenuItem> TimelineMenuItems() { return kItems; }

// Can be called again on the same form: each call resets captions, visibility, enabled state and
// checks to the table's defaults, undoing any checks the user has changed.
void DesignTimelineMenus(FormState& form)
{
    for (const TimelineMenuItem& item : kItems) {
        // Controls are found by item name alone; the parent and kind columns are not used here, so
        // this loop does not build the menu tree.
        ControlState& control = form[item.name];
        control.caption = item.caption;
        // All three flags are copied as they stand, so a hidden entry in the table is also left
        // disabled.
        control.visible = item.visible;
        control.enabled = item.enabled;
        control.checked = item.checked;
    }
    // Runs after the loop, so anything it sets on these controls replaces the table's values.
    ApplyHelpMenus(form, kTimelineHelpEntries);
}

}  // namespace tw
