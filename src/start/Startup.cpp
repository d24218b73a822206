/*
 * Starts and ends the program. PrepareWorkspace runs first: it locks the program folder, resets
 * every module's globals, lays out the windows, opens the work files, reads the preferences, turns
 * the command-line name into a whole path and plays the welcome splash. Main calls
 * ShowWorkspaceAfterSplash only when that returns true. ShowWorkspaceAfterSplash opens the default
 * project, which resets the globals a second time through InitializeWorkspace, and then runs the
 * remaining steps, skipping any that throws a std::exception. ExitProgram and StopProgram both set
 * g_ProgramEnding, release the folder lock and end the program, with exit code 0 and 1.
 */
#include "start/Startup.h"

#include "app/BusyGuard.h"
#include "start/DialogFolders.h"
#include "start/InfoWindowControls.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendarwindows/TimePicker.h"
#include "calendar/WorkingTime.h"
#include "charts/GanttChart.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "costwindows/EstimatePanel.h"
#include "costs/ResourceList.h"
#include "exchange/ImportStaging.h"
#include "files/DefaultProject.h"
#include "files/FileCommands.h"
#include "files/Interlocks.h"
#include "files/SubprojectMenus.h"
#include "files/RecentFiles.h"
#include "files/WindowHandOver.h"
#include "mainwindow/GanttView.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/InfoWindows.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/Splitters.h"
#include "mainwindow/TaskDetails.h"
#include "mainwindow/Views.h"
#include "planning/DurationEntry.h"
#include "planning/OutlineNumbering.h"
#include "planning/PlanningGridState.h"
#include "planning/PlanningView.h"
#include "planning/RowRangeMove.h"
#include "windowmodels/Forms.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "projectlist/ProjectList.h"
#include "projectlist/ProjectListWindow.h"
#include "reports/ChartPrintDialog.h"
#include "reports/PageTiles.h"
#include "reports/PageWriters.h"
#include "reports/Preview.h"
#include "reports/PrintDialog.h"
#include "reports/ReportChannel.h"
#include "reports/ReportGenerator.h"
#include "reports/WorkOutlineLayout.h"
#include "schedulewindows/LinkManager.h"
#include "schedulewindows/LinkRepair.h"
#include "schedule/ResourceLevelling.h"
#include "schedule/Schedule.h"
#include "project/BackupArchives.h"
#include "reports/builders/ReportCatalogue.h"
#include "project/ModelReset.h"
#include "store/OutlineLookups.h"
#include "store/Paging.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "store/RecordFile.h"
#include "project/TaskClipboard.h"
#include "project/TaskOperations.h"
#include "store/TaskSafetyCopy.h"
#include "platform/TextFiles.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetLayout.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineWindow.h"
#include "timeline/TimelineWindowState.h"
#include "timeline/TimelineControls.h"
#include "app/WindowNames.h"
#include "platform/FileSystemNames.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

namespace tw {

// The raw command line. PrepareWorkspace strips its quotes and joins it to the start folder to
// make g_CommandLineFile.
std::string g_CommandLineText;

namespace {

// The splash runs while fewer than this many clock seconds have passed. SplashBarWidth also
// divides by it, so the bar grows in quarters of the track.
constexpr int kSplashSeconds = 4;
constexpr int kSplashTrackWidth = 1875;   // twips, F_Welcome's Picture2

// Takes the fraction of the day from Now() and multiplies it by 86400 to get the second of the
// day, then returns the second within the minute, 0 to 59. For example 0.75 gives 64800 seconds
// and returns 0.
int ClockSecond()
{
    double now = CurrentServices().Now();
    double secondsOfDay = (now - std::floor(now)) * 86400.0;
    // The added 1e-6 keeps a value such as 42.9999999 from flooring to 42 when it stands for 43.
    return static_cast<int>(std::floor(secondsOfDay + 1e-6)) % 60;
}

// Runs one of the later start-up steps: a failure there is skipped.
template <class Step>
void RunIgnoringFailure(Step step)
{
    // Only std::exception and its subclasses are caught here; anything else thrown passes on to
    // the caller.
    try {
        step();
    } catch (const std::exception&) {
        // Start-up goes on with the next step, as the program always did.
    }
}

// Sizes are in twips. The form is centred on the screen; on a 19200-twip-wide screen, left is
// (19200 - 8325) * 0.5 = 5437.5, truncated to 5437. The bar starts at width 0, set by
// PrepareWorkspace, and RunSplashLoop widens it inside the track.
void LoadWelcomeForm()
{
    FormState& welcome = Form(kWelcomeForm);
    welcome.caption = g_ProgramTitle;
    welcome[kWelcomeProduct].caption = g_ProductName;
    welcome[kWelcomeSubtitle].caption = g_ProgramSubtitle;
    welcome[kWelcomePlatform].caption = g_PlatformText;
    welcome[kWelcomeTagline].caption = TranslateText("Plan, link and schedule your projects.");
    welcome.width = 8325;
    welcome.height = 5850;
    welcome.left = static_cast<int>((CurrentServices().ScreenWidthTwips() - welcome.width) * 0.5);
    welcome.top = static_cast<int>((CurrentServices().ScreenHeightTwips() - welcome.height) * 0.5);
    welcome[kWelcomeSpareLabel].visible = false;
    ControlState& track = welcome[kSplashTrack];
    track.left = 540;
    track.top = 2880;
    track.width = kSplashTrackWidth;
    track.height = 435;
    welcome[kSplashBar].height = 375;
    welcome[kSplashBar].backColor = 0xFFFF00;   // cyan
    CurrentServices().Yield();
    TranslateForm(kWelcomeForm);
}

// About four seconds of the clock, the bar growing by quarters; waits for events
// between polls instead of spinning.
void RunSplashLoop()
{
    // Seconds are counted against the clock, not a timer. When the minute wraps, 60 is added:
    // starting at second 58 and reading second 1 gives 61 - 58 = 3 elapsed.
    int start = ClockSecond();
    int elapsed = 0;
    do {
        int now = ClockSecond();
        if (now < start) now += 60;
        elapsed = now - start;
        // The second is passed back modulo 60 because SplashBarWidth does its own wrap. With a
        // 1875-twip track, elapsed 0 to 4 gives widths 0, 468, 937, 1406 and 1875.
        Form(kWelcomeForm)[kSplashBar].width = SplashBarWidth(start, now % 60, kSplashTrackWidth);
        CurrentServices().WaitEvents(50);
    } while (elapsed < kSplashSeconds);
}

// Turns on the file commands of the main and Timeline windows during start-up. EnableFileMenus,
// the last step after the splash, turns the main window's New, Open, Save and SaveAs off again.
void EnableStartupFileCommands()
{
    FormState& main = Form(kMainForm);
    for (const char* name : {"M1_Open", "m1_New", "M1_Save", "m1_Export", "M1_SaveAs", kOpenIcon, kSaveIcon})
        main[name].enabled = true;
    FormState& timeline = Form(kTimelineForm);
    for (const char* name : {kTimelineOpenButton, kTimelineSaveButton, "m3_Open", "m3_Save", "m3_SaveAs"}) timeline[name].enabled = true;
    RefreshHistoryMenus();
}

void SetStartupViewMenus()
{
    FormState& main = Form(kMainForm);
    // All four view menu items are made both visible and enabled. The caption is set as a fixed
    // English text.
    main["m1_Entry"].caption = "Planning View";
    main["m1_Gantt_norm"].visible = main["m1_Gantt_norm"].enabled = true;
    main["m1_GanttChartOptions"].visible = main["m1_GanttChartOptions"].enabled = true;
    main["m1_TimeSheet"].visible = main["m1_TimeSheet"].enabled = true;
    main["m1_TimeSheetOptions"].visible = main["m1_TimeSheetOptions"].enabled = true;
}

void OpenCommandLineFile()
{
    // Does nothing without a name from the command line. The name is cleared after the open, so
    // the file is opened only once.
    if (g_CommandLineFile.empty()) return;
    // Makes the summary the calling form and commits its edits before the open.
    g_CallerForm = kSummaryForm;
    CommitSummaryEdits();
    OpenProjectFile();
    g_CommandLineFile.clear();
}

// A name given at start joined to the folder the program started in, so that
// the recent list, every message and every later write name the same file
// whichever folder the program is in by then. Only "." parts and repeated
// slashes go: ".." and links stay as typed, since where ".." leads after a
// link is not what the text says. The folder is the system's own (links in it
// resolved), from which the system itself took a relative name. The last part
// stays as typed, so that a name without a file name is still refused as one.
// A whole name, or none, stays as it is.
std::string WholeStartName(const std::string& name)
{
    // Example: started in /home/u/plans, the name "./a//b/x.prj" keeps the parts a and b, drops
    // "." and the empty part, and gives /home/u/plans/a/b/x.prj. The name "dir/" ends in an empty
    // last part and gives /home/u/plans/dir/, still without a file name.
    if (name.empty() || name.front() == '/') return name;
    std::error_code ec;
    std::string whole = NameFromDisk(std::filesystem::current_path(ec).string());
    if (ec || whole.empty()) return name;   // the folder started in is gone: the name is all there is
    const auto append = [&whole](std::string_view part) {
        // Adds a slash only when the path does not already end in one, so that a start in "/" does
        // not produce "//".
        if (whole.back() != '/') whole += '/';
        whole += part;
    };
    const std::string_view typed(name);
    size_t at = 0;
    for (size_t slash; (slash = typed.find('/', at)) != std::string_view::npos; at = slash + 1)
        if (const std::string_view part = typed.substr(at, slash - at); !part.empty() && part != ".") append(part);
    append(typed.substr(at));
    return whole;
}

void ShowStartupHint()
{
    // A nonzero g_ShowHintBar shows the bar with its help text; otherwise the bar is hidden,
    // holding a single space.
    if (g_ShowHintBar != 0)
        ShowHintBar("Active Help Will be Displayed here. Use Options+Overall to hide this.", "show");
    else
        ShowHintBar(" ", "hide");
}

}  // namespace

bool PrepareWorkspace()
{
    // The lock comes first, so a second copy stops before it touches any state or file in the
    // folder.
    if (!LockProgramFolder()) {
        StopProgram("TallowickPlus is already running: a second copy cannot share its program folder " + g_ProgramFolder + ".");
        // Returns false after StopProgram so that Main does not go on to ShowWorkspaceAfterSplash.
        return false;
    }
    InitializeGlobals();
    SetMainWindowCaption();
    UpdateViewControls(0);
    LayoutWindows();
    LayoutPlanningView(true);
    if (!OpenSubprojectWorkFiles()) {
        StopProgram("The work files cannot be created in the program folder " + g_ProgramFolder + ".");
        return false;
    }
    InitializeCalendarTables();
    // Runs after InitializeGlobals; InitializeWorkspace later runs InitializeGlobals a second time
    // after the options have been read.
    LoadPreferences();
    RecoverBackupFolder();
    // Removes every double quote from the command line before making the name whole.
    g_CommandLineFile = WholeStartName(StripQuotes(g_CommandLineText));
    EnableStartupFileCommands();
    // The main window stays hidden while the splash shows. OpenDefaultWorkspace hides it again and
    // enables it.
    Form(kMainForm).visible = false;
    CurrentServices().Yield();
    LoadWelcomeForm();
    Form(kWelcomeForm).visible = true;
    Form(kWelcomeForm)[kSplashBar].width = 0;
    CurrentServices().Yield();
    RunSplashLoop();
    return true;
}

namespace {

// The default project in the work files. False once the program has been
// stopped with a message.
bool OpenDefaultWorkspace()
{
    Form(kMainForm).enabled = true;
    Form(kMainForm).visible = false;
    CurrentServices().Yield();
    InitializeWorkspace();
    // Work files that did not open are fatal: the program stops with the same message as when they
    // cannot be created.
    if (!g_StoreFiles.tasks.IsOpen()) {
        StopProgram("The work files cannot be created in the program folder " + g_ProgramFolder + ".");
        return false;
    }
    LoadHistoryFile();   // after the workspace's fresh globals, which empty the list
    return true;
}

// Places the toolbar strip and the task info bar; the first reference loads F_MAIN1 hidden.
void PlaceMainWindowBands()
{
    // Twips. The toolbar spans both panels, 1935 + 7500 = 9435 wide, and the info bar fills the
    // rest of the 1275-high header below it. With a 375-high toolbar, the info bar has top 375 and
    // height 900. SetMainWindowCaption later moves g_RightPanelLeft to the left panel's right
    // edge, 1935.
    g_LeftPanelLeft = 0;
    g_LeftPanelWidth = 1935;
    g_ToolbarTop = 0;
    g_HeaderHeight = 1275;
    g_RightPanelLeft = 1920;
    g_RightPanelWidth = 7500;
    g_RightPanelTop = 1275;
    g_RightPanelTopOffset = 0;
    FormState& main = Form(kMainForm);
    main[kHintBar].height = 300;
    ControlState& toolbar = main[kToolbarStrip];
    toolbar.left = g_LeftPanelLeft;
    toolbar.top = g_ToolbarTop;
    toolbar.width = g_LeftPanelWidth + g_RightPanelWidth;
    ControlState& infoBar = main[kTaskInfoBar];
    infoBar.left = g_LeftPanelLeft;
    infoBar.width = g_LeftPanelWidth + g_RightPanelWidth;
    infoBar.top = g_ToolbarTop + toolbar.height;
    infoBar.height = g_HeaderHeight - toolbar.height;
}

}  // namespace

std::string StripQuotes(const std::string& text)
{
    // Removes every double quote anywhere in the text, not only at the ends: "\"a b\".prj" becomes
    // a b.prj.
    std::string out;
    for (char c : text)
        if (c != '"') out += c;
    return out;
}

int SplashBarWidth(int start, int now, int trackWidth)
{
    if (now < start) now += 60;
    int elapsed = now - start;
    // The elapsed time is capped at kSplashSeconds, so a late poll never makes the bar wider than
    // the track. The integer division rounds down.
    if (elapsed > kSplashSeconds) elapsed = kSplashSeconds;
    return elapsed * trackWidth / kSplashSeconds;
}

void Main()
{
    if (PrepareWorkspace()) ShowWorkspaceAfterSplash();
}

void ShowWorkspaceAfterSplash()
{
    if (!OpenDefaultWorkspace()) return;
    // Marks start-up as complete with -1, the program's true value, before any of the later steps
    // run.
    g_StartupComplete = -1;
    g_MainWindowReady = true;
    // Each step below runs in its own guard, so one that throws does not stop the rest. The
    // summary is shown before the command-line file opens, and the start view is entered after it.
    RunIgnoringFailure(SetStartupViewMenus);
    RunIgnoringFailure([] { Form(kWelcomeForm).visible = false; });
    RunIgnoringFailure(ShowProjectSummary);
    RunIgnoringFailure(OpenCommandLineFile);
    RunIgnoringFailure(ShowStartView);
    RunIgnoringFailure(ShowStartupHint);
    RunIgnoringFailure(EnableFileMenus);
}

void SetMainWindowCaption()
{
    FormState& main = Form(kMainForm);
    main.caption = g_ProgramTitle + " Version " + g_VersionText + g_VersionSuffix;
    // A stored position is used only when both values are positive and windowState is 0.
    // Otherwise, with windowState 0, the window takes the stored width, and the stored height only
    // when its own height is 0, and is centred on the screen.
    if (g_MainTop > 0 && g_MainLeft > 0 && main.windowState == 0) {
        main.top = g_MainTop;
        main.left = g_MainLeft;
    } else if (main.windowState == 0) {
        main.width = g_MainWidth;
        if (main.height == 0) main.height = g_MainHeight;
        main.left = static_cast<int>((CurrentServices().ScreenWidthTwips() - main.width) * 0.5);
        main.top = static_cast<int>((CurrentServices().ScreenHeightTwips() - main.height) * 0.5);
    }
    main[kToolbarLeftEdge].left = g_LeftPanelWidth + g_LeftPanelLeft;
    g_RightPanelLeft = g_LeftPanelWidth + g_LeftPanelLeft;
    CurrentServices().Yield();
}

void ShowStartView()
{
    CurrentServices().Yield();
    FormState& main = Form(kMainForm);
    // Does nothing while windowState is 1 or before ShowWorkspaceAfterSplash has set
    // g_MainWindowReady.
    if (main.windowState == 1 || !g_MainWindowReady) return;
    int16_t sizeClass = 1;
    if (main.windowState == 2) {
        int h = CurrentServices().ScreenHeightTwips();
        // The class comes from the screen height in twips, and only when windowState is 2. For
        // example 10800 gives 2. Exactly 11400 or 15000 falls in no range and keeps 1.
        if (h > 8800 && h < 11400) sizeClass = 2;
        else if (h > 11400 && h < 15000) sizeClass = 3;
        else if (h > 15000) sizeClass = 4;
    } else {
        main.width = 9600;
        main.height = 7200;
    }
    g_DisplaySizeClass = sizeClass;
    // A view name that none of these tests matches enters no view.
    if (g_CurrentView == "pert") EnterPertView();
    else if (g_CurrentView == "entry") EnterPlanningView(true);
    else if (g_CurrentView == "gantt_n") EnterGanttView();
    else if (IsTimeSheetView(g_CurrentView)) SetupEmbeddedTimeLine();
}

void EnableFileMenus()
{
    FormState& main = Form(kMainForm);
    // The main window's four file commands are turned off and the summary's four turned on. The
    // export command and the toolbar icons keep what EnableStartupFileCommands gave them.
    for (const char* name : {"m1_New", "M1_Open", "M1_Save", "M1_SaveAs"}) main[name].enabled = false;
    FormState& summary = Form(kSummaryForm);
    for (const char* name : {"m2_New", "m2_Open", "m2_Save", "m2_SaveAs"}) summary[name].enabled = true;
}

void ExitProgram()
{
    g_ProgramEnding = true;
    UnhookTimelineEditBox();
    // The work files are closed before they are removed. A file that std::remove cannot delete is
    // left as it is, without a message.
    CloseAllWorkFiles();
    RunIgnoringFailure([] {
        for (const char* name : kWorkFileNames) std::remove(DiskName(ProgramPath(name)).c_str());
        std::remove(DiskName(ProgramPath("pback1.dat")).c_str());
        std::remove(DiskName(ProgramPath("tback1.dat")).c_str());
    });
    // A list the start could not read whole holds entries the lists in use lack.
    RunIgnoringFailure([] {
        // The new-project list is written only when MayReplaceUnreadNewProjectList allows it. It
        // can refuse when the list read at start-up was incomplete.
        if (MayReplaceUnreadNewProjectList("Exit", "the lists now in use are not kept for the next start"))
            SaveResourceFile(ProgramPath("new_proj.rsc"));
    });
    // Preferences are saved last, before the folder lock is released and the program ends with
    // code 0.
    RunIgnoringFailure(SavePreferences);
    UnlockProgramFolder();
    CurrentServices().EndProgram(0);
}

void StopProgram(const std::string& message)
{
    g_ProgramEnding = true;
    // Shows the message as a critical box titled "Error", releases the lock and ends the program
    // with exit code 1.
    CurrentServices().MessageBox(message, kCritical, "Error");
    UnlockProgramFolder();
    CurrentServices().EndProgram(1);
}

void RegisterModelHooks()
{
    // Links the levelling progress hooks to the functions that show and hide its progress.
    CurrentServices().SetHook(kLevellingProgressShownHook, ShowLevellingProgress);
    CurrentServices().SetHook(kLevellingProgressHiddenHook, HideLevellingProgress);
}

void InitializeGlobals()
{
    // Runs from PrepareWorkspace and again from InitializeWorkspace. The hooks and model globals
    // come first, then the window bands, and then the reset of each module's state.
    RegisterModelHooks();
    InitializeModelGlobals();
    ResetReportBuilderState();
    PlaceMainWindowBands();
    g_ExitCancelled = 0;
    ResetMainLayoutState();
    ResetScrollPanelState();
    ResetTaskDetailsState();
    ResetPertChartState();
    ResetGanttChartState();
    ResetPlanningGridState();
    ResetPlanningLayoutState();
    ResetLinkRoutingState();
    ResetMainWindowState();
    ResetViewState();
    ResetTaskEntryState();
    ResetReportChannel();
    ResetPageWriters();
    ResetWorkOutlineLayout();
    ResetPageTiles();
    ResetPreviewState();
    ResetPrintDialogState();
    ResetChartPrintDialogState();
    ResetFileCommandState();
    ResetDialogFolders();
    ResetInterlockState();
    ResetLinkManagerState();
    ResetLinkRepairState();
    ResetTimelineState();
    ResetEstimatePanelState();
    ResetPreferencesState();
    ResetCalendarWindowState();
    ResetTimePickerState();
    ResetTimeSheetViewState();
    ResetProjectListState();
    ResetRowTitleState();
    ResetOutlineNumberingState();
    ResetRowRangeMoveState();
    ResetSplitterState();
    ResetTimeSheetLayoutState();
    ResetReportGeneratorGlobals();
}

void InitializeWorkspace()
{
    // Resets all globals again, then lays out the windows and the planning view and opens the
    // project work files. It creates the default project, places the predecessor and notes
    // windows, and ends by loading the project's .rsc list.
    InitializeGlobals();
    UpdateViewControls(0);
    SetMainWindowCaption();
    LayoutWindows();
    LayoutPlanningView(true);
    LayoutPlanningHeader();
    ClearTaskNameFields();
    InitializeCalendarTables();
    OpenProjectWorkFiles();
    RefreshWindowMenus();
    CreateDefaultProject();
    PlacePredecessorDialog();
    PlaceNotesWindow();
    // The read's problem and stamp go into g_UnreadNewProjectList, which
    // MayReplaceUnreadNewProjectList consults before ExitProgram writes new_proj.rsc.
    LoadResourceFile(g_ProjectDir + g_ProjectName + ".rsc", 0, g_UnreadNewProjectList.problem,
                     g_UnreadNewProjectList.stamp);
}


}  // namespace tw
