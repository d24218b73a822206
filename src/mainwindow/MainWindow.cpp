/*
 * Runs the main window's life cycle. Registration binds the form design, its own Load, Resize,
 * save-key, mouse, unload and tooltip-timer handlers, and then each panel's and menu's handlers.
 * Load sets the tab stops, shows the time boxes, fills the ASAP/ALAP list and translates the
 * window while it stays hidden. Resize maps the window or screen height to a display size class
 * through fixed height bands, and lays out the current view again only when that class changes.
 * The tooltip is a tick counter in g_TooltipTicks, started by ArmTooltipTimer and advanced by
 * TickTooltipTimer, that shows and later hides the tip box.
 */
#include "mainwindow/MainWindow.h"

#include "app/BusyGuard.h"
#include "app/Translation.h"
#include "calendarwindows/CalendarWindow.h"
#include "files/FileCommands.h"
#include "mainwindow/GanttView.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/InfoBarPickers.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/MainWindowDesign.h"
#include "mainwindow/OptionsMenu.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/Splitters.h"
#include "mainwindow/TaskButtons.h"
#include "mainwindow/TaskInfoBar.h"
#include "mainwindow/Toolbar.h"
#include "mainwindow/Views.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectListWindow.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineWindow.h"
#include "app/WindowNames.h"

namespace tw {

bool g_MainWindowReady = false;
int16_t g_TooltipTicks = 0;
int16_t g_TooltipItem = -1;

namespace {

// A height up to `upTo` (twips) gives the class; the last row takes every larger height.
struct SizeBand {
    int upTo;
    int16_t sizeClass;
};
// Class numbers do not rise with height (1, 2, 5, 3, 6, 7, 4). For example, a height of 10000
// twips first fits the 10800 band and gets class 5. The 1 << 30 row takes every larger height.
constexpr SizeBand kWindowBands[] = {
    // outer height of a normal window up to, class
    {8500, 1}, {9800, 2}, {10800, 5}, {12200, 3}, {13450, 6}, {14700, 7}, {1 << 30, 4},
};
// Each edge lies exactly 300 twips above the matching window band, so a maximised window changes
// class at a screen height 300 twips greater.
constexpr SizeBand kScreenBands[] = {
    // screen height of a maximised window up to, class
    {8800, 1}, {10100, 2}, {11100, 5}, {12500, 3}, {13750, 6}, {15000, 7}, {1 << 30, 4},
};

// Index 0, "New Tasks are ASAP", is the entry FillAsapAlapList selects at load.
constexpr const char* kAsapAlapChoices[] = {"New Tasks are ASAP", "New Tasks are ALAP", "Set All Tasks to ASAP",
                                            "Make Selected Task ASAP", "Make Selected Task ALAP"};
// The window's only tab stops, in order: duration, start date, description.
constexpr const char* kTabStops[] = {kTaskDurationBox, kTaskStartDateBox, kTaskNameBox};

// At 200 ms per tick, the tip shows about 600 ms after arming and hides about 1.8 s after arming.
constexpr int kTooltipInterval = 200;   // milliseconds per tick
constexpr int16_t kTooltipShowFrom = 3; // ticks: shown from the third
// Setting g_TooltipTicks to kTooltipSpent (10) leaves it above this limit, so ArmTooltipTimer
// ignores the same item until the pointer reaches another item.
constexpr int16_t kTooltipArmLimit = 5; // ticks: movement re-arms up to here
constexpr int16_t kTooltipHideAt = 9;
constexpr int16_t kTooltipSpent = 10;


// Returns the class of the first band whose upper edge is at least the height. The fallback return
// needs count above zero and is reached only by heights past the last edge.
int16_t ClassOf(const SizeBand* bands, size_t count, int height)
{
    for (size_t i = 0; i < count; ++i)
        if (height <= bands[i].upTo) return bands[i].sizeClass;
    return bands[count - 1].sizeClass;
}

// Clears the tab stop of every control first, so only the three boxes listed stay reachable with
// Tab, numbered 1 to 3.
void SetTabOrder(FormState& main)
{
    for (auto& [name, control] : main.controls) control.tabStop = false;
    int index = 1;
    for (const char* name : kTabStops) {
        main[name].tabIndex = index++;
        main[name].tabStop = true;
    }
}

void FillAsapAlapList(FormState& main)
{
    ControlState& list = main[kAsapAlapChoice];
    list.items.assign(std::begin(kAsapAlapChoices), std::end(kAsapAlapChoices));
    list.listIndex = 0;
    list.text = kAsapAlapChoices[0];
}

// The minimum is kept only while the class stays; each change raises a further Resize.
void EnforceMinimumSize(FormState& main)
{
    // Clamps only the model's size; the existing comment on this function describes when it takes
    // effect.
    if (main.width < kMinMainWidth) main.width = kMinMainWidth;
    if (main.height < kMinMainHeight) main.height = kMinMainHeight;
}

// Only pert, entry, gantt_n and the TimeLine keys are laid out again; any other key, including
// gantt_c, is left as it is.
void LayOutCurrentView()
{
    if (g_CurrentView == "pert") EnterPertView();
    else if (g_CurrentView == "entry") EnterPlanningView(true);
    else if (g_CurrentView == "gantt_n") EnterGanttView();
    else if (IsTimeSheetView(g_CurrentView)) SetupEmbeddedTimeLine();
}

void RunMainSave()
{
    g_CallerForm = kMainCaller;
    SaveProjectFile();
}

// Fires Load right after the design, so the Load handler registered in RegisterMainWindow
// completes the set-up.
void DesignAndLoadMainWindow(FormState& form)
{
    DesignMainWindow(form);
    FireEvent(kMainForm, "", EventKind::Load);
}

}  // namespace

int16_t SizeClassOfWindowHeight(int height) { return ClassOf(kWindowBands, std::size(kWindowBands), height); }
int16_t SizeClassOfScreenHeight(int height) { return ClassOf(kScreenBands, std::size(kScreenBands), height); }

void LoadMainWindow()
{
    FormState& main = Form(kMainForm);
    SetTabOrder(main);
    for (const char* box : {kTaskStartTimeBox, kTaskEndTimeBox}) main[box].visible = main[box].enabled = true;
    Form(kCalendarForm)[kThisDayFromCaption].visible = true;
    FillAsapAlapList(main);
    // The window stays hidden after loading; the project list decides when to show it.
    main.visible = false;
    CurrentServices().Yield();
    TranslateForm(kMainForm);
}

void ResizeMainWindow()
{
    // A resize that arrives while another command is busy is dropped without a later retry.
    if (IsBusy()) return;
    CurrentServices().Yield();
    FormState& main = Form(kMainForm);
    // Window state 1 returns before any bookkeeping. State 2 uses the screen height below, and
    // every other state uses the window height.
    if (main.windowState == 1) return;
    // g_MainMaximized becomes -1 on entering state 2 from 0 and goes back to 0 in state 0; any
    // other value is left unchanged.
    if (main.windowState == 2 && g_MainMaximized == 0) g_MainMaximized = -1;
    else if (main.windowState == 0 && g_MainMaximized != 0) g_MainMaximized = 0;
    // The maximised flag above is tracked even before start-up finishes; size classes and layout
    // wait until then.
    if (!g_MainWindowReady) return;
    if (main.windowState == 2) {
        g_DisplaySizeClass = SizeClassOfScreenHeight(CurrentServices().ScreenHeightTwips());
    } else {
        int16_t sizeClass = SizeClassOfWindowHeight(main.height);
        // An unchanged class only clamps the size and refits the TimeLine. For example, heights
        // 9000 and 9500 both give class 2, so resizing between them never lays out the view again.
        if (sizeClass == g_DisplaySizeClass) {
            EnforceMinimumSize(main);
            // The TimeLine view fills the window: it follows every size, keeping its rows and selection.
            if (IsTimeSheetView(g_CurrentView) && main[kTimeSheetPanel].visible) FitTimeSheetToWindow();
            return;
        }
        g_DisplaySizeClass = sizeClass;
    }
    // A new class lays out the current view again and clears the hint bar.
    LayOutCurrentView();
    ShowHintBar("", "");
}

// Ticks 1 and 2 return at once. Ticks 3 to 5 show the tip if it is hidden and has text. Ticks up
// to 8 change nothing more. Tick 9 stops the timer, hides the tip and marks the count as spent.
void TickTooltipTimer()
{
    ++g_TooltipTicks;
    if (g_TooltipTicks < kTooltipShowFrom) return;
    FormState& main = Form(kMainForm);
    ControlState& tip = main[kTooltipBox];
    if (g_TooltipTicks <= kTooltipArmLimit && !tip.visible) {
        // An empty text keeps the tip hidden, and the following ticks 4 and 5 test it again.
        tip.visible = !tip.text.empty();
        return;
    }
    if (g_TooltipTicks < kTooltipHideAt) return;
    main[kTooltipTimer].enabled = false;
    tip.visible = false;
    g_TooltipTicks = kTooltipSpent;
}

void ArmTooltipTimer(int16_t item)
{
    // Re-arming the same item is ignored only after tick 5. Movement in ticks 0 to 5 restarts the
    // count from zero, which delays the tip.
    if (item == g_TooltipItem && g_TooltipTicks > kTooltipArmLimit) return;
    ControlState& timer = Form(kMainForm)[kTooltipTimer];
    timer.interval = kTooltipInterval;
    timer.enabled = true;
    g_TooltipTicks = 0;
    g_TooltipItem = item;
}

void RegisterMainWindow()
{
    RegisterFormDesign(kMainForm, DesignAndLoadMainWindow);
    SetEventHandler(kMainForm, "", EventKind::Load, [](ControlEvent&) { LoadMainWindow(); });
    SetEventHandler(kMainForm, "", EventKind::Resize, [](ControlEvent&) { ResizeMainWindow(); });
    // The shortcut goes through the Save command's own busy test: a save started
    // while another command is at work would write a half-updated project.
    SetSaveKey(kMainForm, "", [](ControlEvent&) { FireEvent(kMainForm, "M1_Save", EventKind::Click); });
    // Any pointer movement over the bare window hides the cell info box.
    SetEventHandler(kMainForm, "", EventKind::MouseMove,
                    [](ControlEvent&) { Form(kMainForm)[kCellInfoBox].visible = false; });
    // The close box ends the program as the project list's does, after the same questions.
    SetEventHandler(kMainForm, "", EventKind::QueryUnload, [](ControlEvent& e) {
        // Only a close started by the user goes through the close questions; the close is
        // cancelled when CloseSummaryForm returns false.
        if (e.unloadMode == kUnloadByUser) e.cancel = !CloseSummaryForm();
    });
    // Unloading the main window enables the project list window again.
    SetEventHandler(kMainForm, "", EventKind::Unload, [](ControlEvent&) { Form(kSummaryForm).enabled = true; });
    SetEventHandler(kMainForm, kTooltipTimer, EventKind::Timer, [](ControlEvent&) { TickTooltipTimer(); });
    // Records the main window in g_CallerForm and then saves the project file.
    SetEventHandler(kMainForm, "M1_Save", EventKind::Click, [](ControlEvent&) { RunMainSave(); });
    RegisterTaskInfoBar();
    RegisterInfoBarPickers();
    RegisterToolbar();
    RegisterTaskButtons();
    RegisterMainMenus();
    RegisterGanttView();
    RegisterOptionsMenu();
    RegisterScrollPanels();
    RegisterSplitters();
    RegisterTimeSheetEvents();
}

// Puts the three globals of this file back to their initial values: not ready, no ticks, no armed
// item.
void ResetMainWindowState()
{
    g_MainWindowReady = false;
    g_TooltipTicks = 0;
    g_TooltipItem = -1;
}

}  // namespace tw
