/*
 * Routes the project list window's toolbar buttons, list buttons and menu entries to routines of
 * the list model, the file commands and other windows, through tables searched by key. A toolbar
 * number maps through kToolbarKeys to a key, and kToolbarCommands maps that key to a routine; menu
 * entries map straight through kMenuCommands, whose entries RegisterSummaryMenuCommands wires as
 * Click handlers. Most commands first commit the panel's edits with CommitSummaryEdits and set
 * g_CallerForm to this window before handing over. SetTimelineMode keeps the timeline check marks
 * of three windows' menus in step.
 */
#include "projectlist/ProjectListCommands.h"

#include "start/InfoWindowControls.h"
#include "start/CurrencySymbol.h"
#include "app/WindowNames.h"
#include "start/OptionChecks.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendarwindows/CalendarWindow.h"
#include "costwindows/CostControls.h"
#include "files/FileCommands.h"
#include "files/ReportGeneratorOpener.h"
#include "files/SubprojectMenus.h"
#include "files/WindowHandOver.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/InfoWindows.h"
#include "mainwindow/OptionsMenu.h"
#include "mainwindow/Views.h"
#include "planning/InfoBarEdits.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectList.h"
#include "projectlist/ProjectSorter.h"
#include "projectlist/ProjectSummaryFile.h"
#include "projectlist/ProjectTemplates.h"
#include "projectlist/SummaryControls.h"
#include "reports/ReportGeneratorControls.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineShell.h"
#include "timeline/TimelineWindow.h"

#include <iterator>

namespace tw {

namespace {

// Indexed by button number, with slot 0 unused. Empty keys, "summary" and "pert" have no entry in
// kToolbarCommands, so those buttons do nothing. For example, button 6 gives "resources", which
// opens the cost panel on the resource list tab.
constexpr const char* kToolbarKeys[] = {"",       "open",    "save",     "print", "",        "cost",     "resources",
                                        "calendar", "",      "summary",  "outline", "pert",  "timeline", "",
                                        "help"};

// The timeline content entries of the three windows: tasks, resources, by task.
constexpr const char* kTimelineModes[] = {"tasks", "resources", "resourcesbytask"};
// Column 1 + m of each row is the entry for kTimelineModes[m], so each mode's index picks the same
// column in every window.
constexpr const char* kTimelineModeEntries[][4] = {
    // window, tasks entry, resources entry, resources-by-task entry
    {kMainForm, "m1_TimeSheetTasks", "m1_TimeSheetResources", "m1_TimeSheetResourcesByTask"},
    {kSummaryForm, "m2_Timeline", "m2_TimelineResources", "m2_TimelineResourcesByTask"},
    {kTimelineForm, "m3_TimelineTasks", "m3_ResourcesSummary", "m3_ResourcesByTask"},
};

// Tab numbers passed to OpenCostPanelOnGridTask.
constexpr int kCostTab = 0, kResourceListTab = 2;

// Stores the panel's texts and the edited subproject, so that the routine handed over to reads the
// current values.
void Commit() { CommitSummaryEdits(); }
void NameCaller() { g_CallerForm = kSummaryForm; }

// Opens a child window that holds this window disabled until it closes; a
// window that did not open leaves this one as it was.
template <class Opener>
void OpenChildWindow(const char* child, Opener open)
{
    // The child is looked up only after the open call. If it is missing or not visible, this
    // window stays enabled, so a failed open cannot leave it locked.
    open();
    const FormState* window = FindForm(child);
    if (window && window->visible) Form(kSummaryForm).enabled = false;
}

// The calendar editor, with this window disabled until it closes.
void OpenCalendarFromSummary() { OpenCalendarWindow(kSummaryForm); }

// The selected project on the Timeline window's cost panel, on the task's
// resources (tab 0) or the project's resource list (tab 2).
void OpenSelectedProjectCosts(int tab)
{
    // Commits before the planning view opens so that it reads the stored project. The mode is set
    // in the menus and in g_TimelineMode because SetTimelineMode leaves the global to its caller.
    Commit();
    NameCaller();
    g_OpenedFromSummary = "True";
    int16_t showMainWindow = -1;
    OpenPlanningView(showMainWindow);
    SetTimelineMode("tasks");
    g_TimelineMode = "tasks";
    OpenTimelineWindowInPlace();
    g_TaskResourcesCaller = kMainCaller;
    OpenCostPanelOnGridTask(tab);
}

// The selected project in the Timeline window, whose Help menu then offers the help file only.
void OpenDetailScheduleFromSummary()
{
    Commit();
    NameCaller();
    g_OpenedFromSummary = "True";
    // OpenPlanningView takes a non-const reference, so a named variable is needed. This path
    // passes 0, where the cost path and m2_outline pass -1.
    int16_t showMainWindow = 0;
    OpenPlanningView(showMainWindow);
    ApplyHelpFileMenus();
}

void OpenTimeSheetView(const char* mode)
{
    Commit();
    NameCaller();
    // The global and the menu check marks must be set together, because SetTimelineMode does not
    // set g_TimelineMode.
    g_TimelineMode = mode;
    SetTimelineMode(mode);
    OpenTimeSheetFromSummary();
}

void OpenTimeSheetWithCaption()
{
    Commit();
    NameCaller();
    OpenTimeSheetFromSummary();
    // The caption is set after the time sheet opens, from the shown project name and the program's
    // title and version texts.
    Form(kMainForm).caption =
        ShownProjectName() + " / " + g_ProgramTitle + " Version " + g_VersionText + g_VersionSuffix;
}

void ShowHelpNote(const char* kind, bool contentsWhenNone)
{
    // Commits only when no help mode is active and the caller asks for it. The contents and help
    // entries ask; Quick Start and FAQ never commit.
    if (g_HelpMode.empty() && contentsWhenNone) {
        Commit();
        NameCaller();
    }
    ShowHelp(kind);
}

void ToggleResourceLeveling()
{
    // The flag is -1 when on and 0 when off. Turning it off always works. Turning it on is refused
    // while AnyAlapTask reports -1, which leaves the flag off. In all three cases the check marks
    // and preferences are rewritten.
    if (g_ResourceLevelling == -1) {
        g_ResourceLevelling = 0;
    } else if (AnyAlapTask() == -1) {
        ShowMessage("This project has some tasks designated 'As Late As Possible' (ALAP)\r\n"
                    "Resource Leveling cannot be performed if there are any ALAP tasks.\r\n\r\n"
                    "Use the menu for Options and Overal and 'Select ASAP/ALAP'\r\n"
                    "and then select 'Set All Tasks to ASAP' and click Execute.\r\n"
                    "Then return here.",
                    kOkOnly, "Note");
    } else {
        g_ResourceLevelling = -1;
    }
    ShowOptionChecks();
    SavePreferences();
}

void ToggleHintBar()
{
    // Stored as 0 or -1. The hint bar is told the opposite of its former state, and the platform
    // is yielded to before the preferences are written.
    bool wasOn = g_ShowHintBar != 0;
    g_ShowHintBar = wasOn ? 0 : -1;
    ShowOptionChecks();
    ShowHintBar("", wasOn ? "hide" : "show");
    CurrentServices().Yield();
    SavePreferences();
}

void ToggleIndicateFileInUse()
{
    // Any value other than -1 counts as off and becomes -1.
    g_IndicateFileInUse = g_IndicateFileInUse == -1 ? 0 : -1;
    ShowOptionChecks();
    SavePreferences();
}

void SaveAsFromList()
{
    // Commit stores the typed title first, so StoreNameFromTitleCopy reads the current title. The
    // window menus are then refreshed with that name before Save As.
    Commit();
    StoreNameFromTitleCopy();
    RefreshWindowMenus();
    SavePreferences();
    SaveProjectAs();
}

void ShowRecoveryHelp()
{
    // This window stays disabled while the recovery window is shown.
    Form(kSummaryForm).enabled = false;
    Form(kRecoverForm).visible = true;
    CurrentServices().Yield();
}

// The toolbar's buttons by key; "summary" and the "pert" slot do nothing.
struct ToolbarCommand {
    const char* key;
    void (*run)();
};

// Searched in order and the first matching key runs. "outline" opens the detail schedule and
// "timeline" opens the time sheet with its caption.
constexpr ToolbarCommand kToolbarCommands[] = {
    {"open", [] { NameCaller(); Commit(); OpenProjectFile(); }},
    {"save", [] { Commit(); NameCaller(); SaveProjectFile(); }},
    {"print", [] { Commit(); NameCaller(); OpenChildWindow(kReportForm, OpenReportGenerator); }},
    {"cost", [] { OpenSelectedProjectCosts(kCostTab); }},
    {"resources", [] { OpenSelectedProjectCosts(kResourceListTab); }},
    {"calendar", [] { Commit(); OpenCalendarFromSummary(); }},
    {"outline", OpenDetailScheduleFromSummary},
    {"timeline", OpenTimeSheetWithCaption},
    {"help", [] { ShowHelpNote("HELP", true); }},
};

struct MenuCommand {
    const char* entry;
    void (*run)();
};

// Entry names are matched exactly, case included, against the window's menu control names. Unlike
// the toolbar's outline button, m2_outline passes -1, does not set g_OpenedFromSummary and does
// not apply the help-file menus.
constexpr MenuCommand kMenuCommands[] = {
    {"m2_New", [] { NameCaller(); NewProjectFromList(); }},
    {"m2_Open", [] { NameCaller(); Commit(); OpenProjectFile(); }},
    {"m2_Save", [] { NameCaller(); Commit(); SaveProjectFile(); }},
    {"m2_SaveAs", SaveAsFromList},
    {"m2_Spreadsheet", ExportSpreadsheetDialog},
    {"m2_ExportToMPX", ExportMpxDialog},
    {"m2_ExportToSpreadsheet", ExportMSProjectCsvDialog},
    {"m2_ExportToQMX", ExportOutlineIntegrationDialog},
    {"m2_history1", [] { OpenRecentProject(1); }},
    {"m2_history2", [] { OpenRecentProject(2); }},
    {"m2_History3", [] { OpenRecentProject(3); }},
    {"m2_History4", [] { OpenRecentProject(4); }},
    {"m2_Exit", ExitFromSummary},
    {"m2_outline", [] { Commit(); NameCaller(); int16_t show = -1; OpenPlanningView(show); }},
    {"m2_Timeline", [] { OpenTimeSheetView("tasks"); }},
    {"m2_TimelineResources", [] { OpenTimeSheetView("resources"); }},
    {"m2_TimelineResourcesByTask", [] { OpenTimeSheetView("resourcesbytask"); }},
    {"m2_ResourceLevelingEnabled", ToggleResourceLeveling},
    {"m2_ShowHintBar", ToggleHintBar},
    {"m2_DollarSign", [] { ChooseCurrency("dollars"); }},
    {"m2_Euro", [] { ChooseCurrency("euro"); }},
    {"m2_Pounds", [] { ChooseCurrency("pounds"); }},
    {"m2_NoCurrency", [] { ChooseCurrency("none"); }},
    {"m2_CurrencySymbolCharacter", [] { OpenCurrencyCharacterBox(kSummaryForm, {kSummaryForm}); }},
    {"m2_CurrencySymbolBefore", [] { PlaceCurrencySymbol(true); }},
    {"m2_CurrencySymbolAfterValue", [] { PlaceCurrencySymbol(false); }},
    {"m2_IndicateFileInUse", ToggleIndicateFileInUse},
    {"m1_SetOrder", [] { Commit(); OpenSortWindow(); }},
    {"m2_reportgenerator", [] { NameCaller(); OpenChildWindow(kReportForm, OpenReportGenerator); }},
    {"m2_SummaryToFile", ps_FileCurrentSummary},
    {"m2_PrintSummary", ps_PrintCurrentSummary},
    {"m2_Contents", [] { ShowHelpNote("HELP", true); }},
    {"m2_VideoTutorials", ShowVideoTutorials},
    {"m2_QuickStart", [] { ShowHelpNote("QUICK_START", false); }},
    {"m2_faq", [] { ShowHelpNote("FAQ", false); }},
    {"m2_DataRecovery", ShowRecoveryHelp},
    {"m2_About", [] { NameCaller(); ShowAbout(); }},
};

}  // namespace

void ToolbarButtonClick(int number)
{
    // kToolbarKeys has 15 slots, so only numbers 1 to 14 get through; anything else is ignored.
    if (number < 1 || number >= static_cast<int>(std::size(kToolbarKeys))) return;
    std::string key = kToolbarKeys[number];
    for (const ToolbarCommand& command : kToolbarCommands)
        if (key == command.key) return command.run();
}

void ListButtonClick(int index)
{
    // Templates and Import commit the panel first. An index matching no case still falls through
    // to the changed mark.
    switch (index) {
    case kAddButton: AddSubproject(); break;
    case kDeleteButton:
        // A deletion that failed changed nothing, the changed mark included.
        if (!DeleteSubproject()) return;
        break;
    case kUpButton: MoveProjectUp(g_CurrentSubproject); break;
    case kDownButton: MoveProjectDown(g_CurrentSubproject); break;
    case kTemplatesButton: Commit(); ShowTemplateMenu(); break;
    case kImportButton: Commit(); ImportIntoProjectList(); break;
    }
    // Every index except a failed deletion marks the project changed, Up and Down at the list's
    // ends included.
    g_ProjectDirty = -1;
}

void SummaryMenuClick(const std::string& entry)
{
    // An entry with no command does nothing.
    for (const MenuCommand& command : kMenuCommands)
        if (entry == command.entry) return command.run();
}

void RegisterSummaryMenuCommands()
{
    for (const MenuCommand& command : kMenuCommands) {
        // Copied into a std::string and captured by value, so each handler carries its own entry
        // name.
        std::string entry = command.entry;
        SetEventHandler(kSummaryForm, entry, EventKind::Click, [entry](ControlEvent&) { SummaryMenuClick(entry); });
    }
}

void SetTimelineMode(const std::string& mode)
{
    // Example: "Resources" lowers to "resources", giving m = 1. Each window's resources entry is
    // checked, its other two are unchecked, and the Timeline's assign button is disabled. Text
    // matching no mode changes no mark.
    std::string key = LowerCase(mode);
    for (int m = 0; m < 3; ++m) {
        if (key != kTimelineModes[m]) continue;
        for (const auto& menu : kTimelineModeEntries) {
            FormState& form = Form(menu[0]);
            for (int e = 0; e < 3; ++e) form[menu[1 + e]].checked = e == m;
        }
        Form(kTimelineForm)[kTimelineAssignButton].enabled = key != "resources";
    }
    // Runs for any text, unknown ones included.
    Form(kTimelineForm)[kCostPanel].visible = false;
    SavePreferences();
}

}  // namespace tw
