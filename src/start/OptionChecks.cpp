/*
 * Copies the option globals into the check marks and captions of the main, summary and timeline
 * windows' menus. Three tables drive most of it: flag rows checked when an integer option is
 * nonzero, choice rows checked when a text option equals a given value, and one currency row per
 * window. ShowOptionChecks walks the tables, then sets the currency entries, the main window's own
 * captions and the duration unit. ParseTypedDuration wraps the duration parser so that a unit
 * switch it causes reaches the windows and the preferences file.
 */
#include "start/OptionChecks.h"

#include "app/Options.h"
#include "start/Preferences.h"
#include "app/Translation.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendar/TimeTexts.h"
#include "mainwindow/MainControls.h"
#include "windowmodels/Forms.h"
#include "app/WindowNames.h"

namespace tw {

namespace {

// Check marks that mirror one flag each.
struct FlagMark {
    const char* form;
    const char* control;
    // Points at the option itself, so each call reads its current value; any nonzero value checks
    // the mark.
    const int16_t* flag;
};
// One option may have several rows, one per window that shows it: g_ResourceLevelling has three,
// and all three marks are set from the same flag.
constexpr FlagMark kFlagMarks[] = {
    // form, menu entry, option
    {kMainForm, "m1_MarkPertCompletion", &g_MarkPertCompletion},
    {kMainForm, "m1_MarkGanttCompletion", &g_MarkGanttCompletion},
    {kMainForm, "m1_MarkEntryCompletion", &g_MarkEntryCompletion},
    {kMainForm, "m1_ShowNetworkDiagram", &g_ShowNetworkDiagram},
    {kMainForm, "m1_PertLargeFonts", &g_PertLargeFonts},
    {kMainForm, "m1_TimeSheetMarkCompletion", &g_TimeSheetMarkCompletion},
    {kTimelineForm, "m3_MarkCompletion", &g_TimeSheetMarkCompletion},
    {kMainForm, "m1_AutoFitTimeSheetLegend", &g_AutoFitTimeSheetLegend},
    {kMainForm, "m1_ShowHintBar", &g_ShowHintBar},
    {kSummaryForm, "m2_ShowHintBar", &g_ShowHintBar},
    {kMainForm, "m1_TimelineShowTaskDescription", &g_TimelineShowTaskDescription},
    {kTimelineForm, "m3_ShowTaskDescription", &g_TimelineShowTaskDescription},
    {kMainForm, "m1_TimelineShowTaskStartEnd", &g_TimelineShowTaskStartEnd},
    {kTimelineForm, "m3_ShowTaskStartEnd", &g_TimelineShowTaskStartEnd},
    {kMainForm, "m1_TimelineShowTaskDuration", &g_TimelineShowTaskDuration},
    {kTimelineForm, "m3_ShowTaskDuration", &g_TimelineShowTaskDuration},
    {kMainForm, "m1_TimelineShowTaskNotes", &g_TimelineShowTaskNotes},
    {kTimelineForm, "m3_ShowTaskNotes", &g_TimelineShowTaskNotes},
    {kMainForm, "m1_OutlinePrintHours", &g_OutlinePrintHours},
    {kMainForm, "m1_InfoDescription", &g_InfoBoxDescription},
    {kMainForm, "m1_InfoStartDate", &g_InfoBoxStartDate},
    {kMainForm, "m1_InfoStartDateAndTime", &g_InfoBoxStartDateTime},
    {kMainForm, "m1_InfoEndDate", &g_InfoBoxEndDate},
    {kMainForm, "m1_InfoEndDateAndTime", &g_InfoBoxEndDateTime},
    {kMainForm, "m1_InfoDuration", &g_InfoBoxDuration},
    {kMainForm, "m1_InfoPercentComplete", &g_InfoBoxPercentComplete},
    {kMainForm, "m1_ASAP", &g_ShowAsapAlap},
    {kMainForm, "m1_TimelineDisplaySummaryInformation", &g_DisplaySummaryInfo},
    {kTimelineForm, "m3_DisplaySummaryInformation", &g_DisplaySummaryInfo},
    {kMainForm, "m1_AutoReposition", &g_AutoRepositionTasks},
    {kMainForm, "m1_ResourceLevelingEnabled", &g_ResourceLevelling},
    {kSummaryForm, "m2_ResourceLevelingEnabled", &g_ResourceLevelling},
    {kTimelineForm, "m3_ResourceLevelingEnabled", &g_ResourceLevelling},
    {kMainForm, "m1_IndicateFileInUse", &g_IndicateFileInUse},
    {kSummaryForm, "m2_IndicateFileInUse", &g_IndicateFileInUse},
    {kTimelineForm, "m3_IndicateFileInUse", &g_IndicateFileInUse},
};

// Check marks of a choice held in a text option: checked when the option has this value.
struct ChoiceMark {
    const char* form;
    const char* control;
    // Compared by exact string equality, case included.
    const std::string* option;
    const char* value;
};
// Within one form, rows of the same option act as a radio group: only the row whose value equals
// the option is checked. The summary form has no "resourcesbytask" row, so with that mode none of
// its timeline entries is checked.
constexpr ChoiceMark kChoiceMarks[] = {
    // form, menu entry, option, value that checks it
    {kMainForm, "m1_CP_Normal", &g_CriticalPathMode, "normal"},
    {kMainForm, "m1_CP_AllCritical", &g_CriticalPathMode, "allcritical"},
    {kMainForm, "m1_CP_NonCritical", &g_CriticalPathMode, "noncritical"},
    {kMainForm, "m1_IndicateImportant", &g_CriticalPathMode, "important"},
    {kTimelineForm, "m3_NormalCriticalPath", &g_CriticalPathMode, "normal"},
    {kTimelineForm, "m3_MarkAllCritical", &g_CriticalPathMode, "allcritical"},
    {kTimelineForm, "m3_AllNonCritical", &g_CriticalPathMode, "noncritical"},
    {kTimelineForm, "m3_MarkImportant", &g_CriticalPathMode, "important"},
    {kMainForm, "m1_TimeSheetTasks", &g_TimelineMode, "tasks"},
    {kMainForm, "m1_TimeSheetResources", &g_TimelineMode, "resources"},
    {kMainForm, "m1_TimeSheetResourcesByTask", &g_TimelineMode, "resourcesbytask"},
    {kSummaryForm, "m2_Timeline", &g_TimelineMode, "tasks"},
    {kSummaryForm, "m2_TimelineResources", &g_TimelineMode, "resources"},
    {kTimelineForm, "m3_TimelineTasks", &g_TimelineMode, "tasks"},
    {kTimelineForm, "m3_ResourcesSummary", &g_TimelineMode, "resources"},
    {kTimelineForm, "m3_ResourcesByTask", &g_TimelineMode, "resourcesbytask"},
};

// The currency entries of the three windows, in the order of the choices
// Dollars, Euro, Pounds, Select A Character, None, Before, After.
constexpr const char* kCurrencyMenus[3][8] = {
    {kMainForm, "m1_DollarSign", "m1_Euro", "m1_Pounds", "m1_CurrencySymbolCharacter", "m1_NoCurrency",
     "m1_CurrencySymbolBefore", "m1_CurrencySymbolAfterValue"},
    {kSummaryForm, "m2_DollarSign", "m2_Euro", "m2_Pounds", "m2_CurrencySymbolCharacter", "m2_NoCurrency",
     "m2_CurrencySymbolBefore", "m2_CurrencySymbolAfterValue"},
    {kTimelineForm, "m3_Dollarsign", "m3_Euro", "m3_Pounds", "m3_CurrencySymbolCharacter", "m3_NoCurrency",
     "m3_CurrencySymbolBefore", "m3_CurrencySymbolAfterValue"},
};
// Index of the entry whose caption shows the chosen character; it also counts as a symbol choice
// in the five checks.
constexpr int kCharacterChoice = 3;

// 0 Dollars, 1 Euro, 2 Pounds, 3 a character the user chose, 4 None.
int CurrencyChoice(const std::string& symbol)
{
    if (symbol == "$") return 0;
    if (symbol == "\x80") return 1;
    if (symbol == "\xA3") return 2;
    // A single blank stands for None, which the preferences reader sets for an empty currency
    // line; any other text, an empty string included, counts as a chosen character.
    if (symbol == " ") return 4;
    return kCharacterChoice;
}

// F_MAIN1's scale menus in the order of TimelineScaleChoice, from kScaleByDay.
constexpr const char* kScaleMenus[] = {"m1_TimeSheetDay", "m1_TimeSheetWeek", "m1_TimeSheetMonth",
                                       "m1_TimeSheetQuarter", "m1_TimeSheetYear", "m1_TimeSheetYear2"};

void ShowMainWindowOptionStates()
{
    FormState& main = Form(kMainForm);
    main["M1_TimeScale"].caption =
        g_GanttScaleDays != 0 ? TranslateText("Gantt TimeScale = Days") : "Gantt TimeScale = Weeks";
    ControlState& asapBar = main[kAsapAlapBar];
    // Visible and enabled are set together from g_ShowAsapAlap, so the bar is never left shown but
    // disabled, or the reverse.
    asapBar.enabled = asapBar.visible = g_ShowAsapAlap != 0;
    ShowTimelineScaleChecks();
}

}  // namespace

// Both option buttons come from the same test, so exactly one is checked; the same unit word goes
// to the calculator and to the task panel's label.
void ShowDurationUnit()
{
    FormState& calendar = Form(kCalendarForm);
    calendar[kDaysOption].checked = g_DurationInHours == 0;
    calendar[kHoursOption].checked = g_DurationInHours != 0;
    std::string unit = g_DurationInHours == 0 ? "Days" : "Hours";
    calendar[kCalculatorUnit].caption = unit;
    Form(kMainForm)[kTaskDurationUnit].caption = unit;
}

void ShowTimelineScaleChecks()
{
    FormState& main = Form(kMainForm);
    // Entry i is checked when the choice equals kScaleByDay + i, so kScaleMenus must follow the
    // order of the scale values. For example, kScaleByDay + 2 checks m1_TimeSheetMonth, and a
    // choice outside those six values leaves every entry unchecked.
    for (int i = 0; i < 6; ++i) main[kScaleMenus[i]].checked = g_TimelineScaleChoice == kScaleByDay + i;
}

void ShowCurrencyChecks()
{
    int choice = CurrencyChoice(g_CurrencySymbol);
    // The symbol appears in the caption only while a chosen character is in force: "#" gives
    // "Character - #". Any other choice puts back the translated "Select A Character".
    std::string caption = choice == kCharacterChoice ? "Character - " + g_CurrencySymbol
                                                     : TranslateText("Select A Character");
    // Every window's row is set the same way, so the three currency menus show the same state.
    for (const auto& menus : kCurrencyMenus) {
        FormState& form = Form(menus[0]);
        // Row entries 1 to 5 are the symbol choices and entries 6 and 7 the before/after pair;
        // entry 0 is the form name.
        for (int c = 0; c < 5; ++c) form[menus[1 + c]].checked = c == choice;
        form[menus[1 + kCharacterChoice]].caption = caption;
        form[menus[6]].checked = g_CurrencyBefore != 0;
        form[menus[7]].checked = g_CurrencyBefore == 0;
    }
}

void ShowOptionChecks()
{
    // Every row is applied on each call, so an option changed by any command is picked up here
    // without a separate refresh.
    for (const FlagMark& mark : kFlagMarks) Form(mark.form)[mark.control].checked = *mark.flag != 0;
    for (const ChoiceMark& mark : kChoiceMarks) Form(mark.form)[mark.control].checked = *mark.option == mark.value;
    ShowCurrencyChecks();
    ShowMainWindowOptionStates();
    ShowDurationUnit();
}

std::string ParseTypedDuration(const std::string& text, int16_t& days, int16_t& slots, int16_t unitFlag)
{
    // Keeps the unit from before the call because ParseDurationText may switch g_DurationInHours.
    // Only an actual switch triggers the full refresh and a write, so ordinary typing costs
    // neither.
    const int16_t unitBefore = g_DurationInHours;
    std::string parsed = ParseDurationText(text, days, slots, unitFlag);
    if (g_DurationInHours != unitBefore) {
        ShowOptionChecks();
        // SavePreferences writes nothing while the file is loading or after the user kept an
        // unread file, and it asks first when the file could not be read.
        SavePreferences();
    }
    return parsed;
}

}  // namespace tw
