/*
 * Handles the main window's Options menu, where each entry flips or sets one program-wide option.
 * RegisterOptionsMenu binds every entry to a click handler, mostly from the tables below, so one
 * table row drives both the binding and the later lookup. Flags hold -1 for on and 0 for off.
 * Every flag change goes through SetFlag, which refreshes the check marks. Most changes then save
 * the preferences and redraw the current view or recalculate the schedule. Critical path changes
 * run under the busy guard, and a click that arrives while it is busy is dropped.
 */
#include "mainwindow/OptionsMenu.h"

#include "app/WindowNames.h"
#include "app/BusyGuard.h"
#include "start/CurrencySymbol.h"
#include "start/OptionChecks.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/Translation.h"
#include "charts/GanttChart.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "costs/Costs.h"
#include "files/FileCommands.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "planning/InfoBarEdits.h"
#include "planning/NumberingStyle.h"
#include "planning/PlanningGrid.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "schedulewindows/AutoReposition.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"

#include <functional>
#include <string>

namespace tw {

namespace {

// Message shown by ToggleResourceLevelling when turning levelling on while any task is ALAP.
constexpr const char* kLevellingRefusal =
    "This project has some tasks designated 'As Late As Possible' (ALAP)\r\n"
    "Resource Leveling cannot be performed if there are any ALAP tasks.\r\n"
    "\r\n"
    "Use the menu for Options and Overal and 'Select ASAP/ALAP'\r\n"
    "and then select 'Set All Tasks to ASAP' and click Execute.\r\n"
    "Then return here.";

// Which view a flag change must repaint; None repaints nothing.
enum class Redraw { None, PlanningView, PertChart, GanttChart, TimeSheet };

// Options that flip one flag: whether the change is saved at once, and which view shows it.
struct FlagOption {
    const char* entry;
    // Points at the program-wide option itself, so the toggle writes the live value.
    int16_t* flag;
    // When false, the change stays in memory until some later SavePreferences writes it.
    bool saves;
    Redraw redraw;
};
// ToggleDisplayOption finds its row here by the flag's address, so a flag missing from this table
// cannot be toggled through it.
const FlagOption kFlagOptions[] = {
    // entry, option, saved, redrawn in
    {"m1_TimelineShowTaskDescription", &g_TimelineShowTaskDescription, true, Redraw::TimeSheet},
    {"m1_TimelineShowTaskStartEnd", &g_TimelineShowTaskStartEnd, true, Redraw::TimeSheet},
    {"m1_TimelineShowTaskDuration", &g_TimelineShowTaskDuration, true, Redraw::TimeSheet},
    {"m1_TimelineShowTaskNotes", &g_TimelineShowTaskNotes, true, Redraw::TimeSheet},
    {"m1_TimeSheetMarkCompletion", &g_TimeSheetMarkCompletion, true, Redraw::TimeSheet},
    {"m1_MarkEntryCompletion", &g_MarkEntryCompletion, true, Redraw::PlanningView},
    {"m1_OutlinePrintHours", &g_OutlinePrintHours, true, Redraw::None},
    {"m1_MarkPertCompletion", &g_MarkPertCompletion, true, Redraw::PertChart},
    {"m1_MarkGanttCompletion", &g_MarkGanttCompletion, true, Redraw::GanttChart},
    {"m1_PertLargeFonts", &g_PertLargeFonts, true, Redraw::PertChart},
    // The Info Box items reach the preferences file with the next save.
    {"m1_InfoDuration", &g_InfoBoxDuration, false, Redraw::None},
    {"m1_InfoPercentComplete", &g_InfoBoxPercentComplete, false, Redraw::None},
};

// Date and date-and-time entries of the Info Box; at most one entry of each pair is checked.
struct InfoBoxPair {
    const char* entry;
    int16_t* chosen;
    int16_t* other;
};
const InfoBoxPair kInfoBoxPairs[] = {
    // entry, its flag, the flag of the other entry of its pair
    {"m1_InfoStartDate", &g_InfoBoxStartDate, &g_InfoBoxStartDateTime},
    {"m1_InfoStartDateAndTime", &g_InfoBoxStartDateTime, &g_InfoBoxStartDate},
    {"m1_InfoEndDate", &g_InfoBoxEndDate, &g_InfoBoxEndDateTime},
    {"m1_InfoEndDateAndTime", &g_InfoBoxEndDateTime, &g_InfoBoxEndDate},
};

struct ChoiceEntry {
    const char* entry;
    const char* choice;
};
// Maps each menu entry to the choice string its click passes on, to ChooseCurrency or
// ChooseCriticalPathMode.
constexpr ChoiceEntry kCurrencyEntries[] = {
    {"m1_DollarSign", "dollars"}, {"m1_Euro", "euro"}, {"m1_Pounds", "pounds"}, {"m1_NoCurrency", "none"}};
constexpr ChoiceEntry kCriticalPathEntries[] = {
    {"m1_CP_Normal", "normal"}, {"m1_CP_AllCritical", "allcritical"}, {"m1_CP_NonCritical", "noncritical"}};
// Indexed by numbering style minus one, for styles 1 to 3.
constexpr const char* kNumberingEntries[] = {"m1_TaskStyleNumbers", "m1_TaskStyleOutline",
                                             "m1_TaskStyleOutlineIndented"};

// Any nonzero value counts as on, so both -1 and 1 flip to 0, and 0 flips to -1.
int16_t Flipped(int16_t flag) { return flag != 0 ? 0 : -1; }

// The task info bar shows money and dates in the new form, unless a TimeLine
// view shows resources, where it shows no task.
void RefreshTaskInfoBar()
{
    // A TimeLine view in any mode other than "tasks" has no task to show, so the bar is left as it
    // is.
    if (IsTimeSheetView(g_CurrentView) && g_TimelineMode != "tasks") return;
    ShowTaskDetails(g_CurrentTask);
}

// Repaints only when the affected view is the current one; for any other view nothing happens
// here.
void RedrawView(Redraw redraw)
{
    if (redraw == Redraw::PlanningView && g_CurrentView == "entry") RedrawPlanningGrid(0);
    if (redraw == Redraw::PertChart && g_CurrentView == "pert") RedrawPertChart(0);
    if (redraw == Redraw::GanttChart && g_CurrentView == "gantt_n") RedrawGantt();
    if (redraw == Redraw::TimeSheet && IsTimeSheetView(g_CurrentView)) RefreshTimeSheet();
}

// The marks follow the options; the schedule is computed again for the new marking.
void RecalculateCriticalPath()
{
    ShowOptionChecks();
    SavePreferences();
    StoreSubproject(g_CurrentSubproject);
    int16_t task = g_CurrentTask;
    RecalculateSchedule(task);
    LoadSubproject(g_CurrentSubproject);
    RefreshCurrentView();
}

// Each flag change goes through here, so the menu checks always follow the value just set.
void SetFlag(int16_t& flag, int16_t value)
{
    flag = value;
    ShowOptionChecks();
}

}  // namespace

// Unlike PlaceCurrencySymbol, this does not call SavePreferences.
void ChooseCurrency(const std::string& choice)
{
    SetCurrencySymbol(choice);
    RefreshTaskInfoBar();
}

void OpenCurrencyCharacterChoice() { OpenCurrencyCharacterBox(kMainCaller, {kMainForm}); }

// Choosing the place it already has changes nothing but still refreshes and saves.
void PlaceCurrencySymbol(bool before)
{
    // Stored as -1 for before and 0 for after, like the other flags.
    g_CurrencyBefore = before ? -1 : 0;
    ShowCurrencyChecks();
    RefreshTaskInfoBar();
    SavePreferences();
}

void ChooseCriticalPathMode(const std::string& mode)
{
    // A click that arrives while a recalculation is running is ignored, not queued.
    if (IsBusy()) return;
    BeginBusy();
    g_CriticalPathMode = mode;
    RecalculateCriticalPath();
    EndBusy();
}

void ToggleImportantTasks()
{
    if (IsBusy()) return;
    BeginBusy();
    g_CriticalPathMode = g_CriticalPathMode == "important" ? "normal" : "important";
    RecalculateCriticalPath();
    EndBusy();
}

// Either way the schedule is computed again, as Enter in the Duration box would.
void ToggleResourceLevelling()
{
    // Refused only when the flag is not -1, that is, when turning levelling on. Turning it off is
    // never refused.
    if (g_ResourceLevelling != -1 && AnyAlapTask() != 0) {
        ShowMessage(kLevellingRefusal, kOkOnly, "Note");
    } else {
        SetFlag(g_ResourceLevelling, Flipped(g_ResourceLevelling));
    }
    // Saving and the recalculation below also run after a refusal.
    SavePreferences();
    EditTaskDuration(kKeyReturn);
}

void ToggleAsapAlapBar()
{
    SetFlag(g_ShowAsapAlap, Flipped(g_ShowAsapAlap));
    // Pending window events run before the preferences are written.
    CurrentServices().Yield();
    SavePreferences();
}

void ToggleHintBar()
{
    SetFlag(g_ShowHintBar, Flipped(g_ShowHintBar));
    ShowHintBar("", g_ShowHintBar != 0 ? "show" : "hide");
    CurrentServices().Yield();
    SavePreferences();
}

void ToggleAutoReposition()
{
    SetFlag(g_AutoRepositionTasks, Flipped(g_AutoRepositionTasks));
    SavePreferences();
    // AutoRepositionTasks receives mode through a named local. After repositioning, the links are
    // routed again, and only the PERT chart or the planning grid is redrawn.
    int16_t mode = 1;
    AutoRepositionTasks(mode);
    RouteTaskLinks();
    if (g_CurrentView == "pert") RedrawPertChart(0);
    else if (g_CurrentView == "entry") RedrawPlanningGrid(0);
}

void ToggleFileInUseMark()
{
    SetFlag(g_IndicateFileInUse, Flipped(g_IndicateFileInUse));
    SavePreferences();
}

// An option not found in kFlagOptions is left unchanged.
void ToggleDisplayOption(int16_t& option)
{
    for (const FlagOption& entry : kFlagOptions) {
        if (entry.flag != &option) continue;
        SetFlag(option, Flipped(option));
        if (entry.saves) SavePreferences();
        RedrawView(entry.redraw);
        return;
    }
}

// Choosing the checked entry of a pair unchecks it alone.
void ChooseInfoBoxItem(int16_t& chosen, int16_t& other)
{
    // Only the chosen flag is cleared here, so both entries of the pair can end up unchecked.
    if (chosen != 0) {
        SetFlag(chosen, 0);
        return;
    }
    // The other flag is cleared before SetFlag, so its single ShowOptionChecks shows both changes.
    // For example, with Start Date checked, choosing Start Date And Time gives 0 and -1.
    other = 0;
    SetFlag(chosen, -1);
}

void RegisterOptionsMenu()
{
    // Wraps a plain command in a click handler that ignores the event.
    auto on = [](const char* entry, std::function<void()> command) {
        SetEventHandler(kMainForm, entry, EventKind::Click, [command](ControlEvent&) { command(); });
    };
    for (int16_t style = 1; style <= 3; ++style)
        on(kNumberingEntries[style - 1], [style] { SetTaskNumberingStyle(style); });
    for (const ChoiceEntry& entry : kCurrencyEntries) {
        // Copied into a std::string so that each lambda owns its own choice.
        const std::string choice = entry.choice;
        on(entry.entry, [choice] { ChooseCurrency(choice); });
    }
    for (const ChoiceEntry& entry : kCriticalPathEntries) {
        const std::string mode = entry.choice;
        on(entry.entry, [mode] { ChooseCriticalPathMode(mode); });
    }
    for (const FlagOption& entry : kFlagOptions) {
        int16_t* flag = entry.flag;
        // Captures the flag's address; ToggleDisplayOption uses it to find this row again.
        on(entry.entry, [flag] { ToggleDisplayOption(*flag); });
    }
    for (const InfoBoxPair& entry : kInfoBoxPairs) {
        int16_t* chosen = entry.chosen;
        int16_t* other = entry.other;
        on(entry.entry, [chosen, other] { ChooseInfoBoxItem(*chosen, *other); });
    }
    on("m1_CurrencySymbolCharacter", OpenCurrencyCharacterChoice);
    on("m1_CurrencySymbolBefore", [] { PlaceCurrencySymbol(true); });
    on("m1_CurrencySymbolAfterValue", [] { PlaceCurrencySymbol(false); });
    on("m1_IndicateImportant", ToggleImportantTasks);
    on("m1_ResourceLevelingEnabled", ToggleResourceLevelling);
    on("m1_ASAP", ToggleAsapAlapBar);
    on("m1_ShowHintBar", ToggleHintBar);
    on("m1_AutoReposition", ToggleAutoReposition);
    on("m1_IndicateFileInUse", ToggleFileInUseMark);
}

}  // namespace tw
