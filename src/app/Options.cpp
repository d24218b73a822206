/*
 * Defines every program-wide option with its start-up value, and SetOptionDefaults, which puts the
 * options back to their defaults in four groups: display, charts and timelines, window placement,
 * and printing and reports. Flags follow the file's convention of -1 for on and 0 for off.
 * SetOptionDefaults resets everything except g_AutoBackupEnabled, which only its initializer sets.
 */
#include "app/Options.h"

#include "app/Values.h"

namespace tw {

std::string g_CriticalPathMode = "normal";
int16_t g_DurationInHours = 0;
int16_t g_ResourceLevelling = 0;
// The flag is -1, so repositioning is on from the start, unlike g_ResourceLevelling.
int16_t g_AutoRepositionTasks = -1;
int16_t g_TaskNumberingStyle = 1;
int16_t g_DisplaySummaryInfo = 0;
int16_t g_ShowHintBar = -1;
int16_t g_ShowAsapAlap = 0;
int16_t g_ShowFullTaskName = -1;
int16_t g_ShowProjResourcesHelp = -1;
// No group of SetOptionDefaults sets this flag, so a call to it keeps the backup setting as it
// stands.
int16_t g_AutoBackupEnabled = -1;
std::string g_StartView = "entry";
std::string g_CurrencySymbol = "$";
int16_t g_CurrencyBefore = -1;
int16_t g_IndicateFileInUse = 0;

int16_t g_GanttScaleDays = -1;
int16_t g_MarkPertCompletion = 0, g_MarkGanttCompletion = 0, g_MarkEntryCompletion = 0;
int16_t g_ShowNetworkDiagram = -1, g_PertLargeFonts = -1, g_OutlinePrintHours = 0;

std::string g_TimelineMode = "tasks";
int16_t g_TimeSheetMarkCompletion = 0, g_AutoFitTimeSheetLegend = 0;
int16_t g_TimelineShowTaskDescription = 0, g_TimelineShowTaskStartEnd = 0;
int16_t g_TimelineShowTaskDuration = 0, g_TimelineShowTaskNotes = 0;
int16_t g_TimelineOutlineColumnOn = 0, g_TimelineOutlineLevels = 2;
// kScaleUnchecked puts no check mark on any of the six scale menus until the user picks one.
int16_t g_TimelineScaleChoice = kScaleUnchecked;

int16_t g_InfoBoxDescription = -1, g_InfoBoxStartDate = -1, g_InfoBoxStartDateTime = 0;
int16_t g_InfoBoxEndDate = -1, g_InfoBoxEndDateTime = 0, g_InfoBoxDuration = 0, g_InfoBoxPercentComplete = 0;

std::string g_UserFieldLabel1 = "Label1", g_UserFieldLabel2 = "Label2";
std::string g_UserFieldLabel3 = "Label3", g_UserFieldLabel4 = "Label4";

int g_MainTop = 0, g_MainLeft = 0;
// A size of 100 marks a window whose size was never saved. Its position starts at 1000 twips from
// the top and left.
int32_t g_TimelineHeight = 100, g_TimelineWidth = 100, g_TimelineTop = 1000, g_TimelineLeft = 1000;
int32_t g_TimelineDividerWidth = 50;
int32_t g_SummaryHeight = 100, g_SummaryWidth = 100;
// Seven widths, one per Timeline grid column 0..6 in "tasks" mode. SetPlacementDefaults restores
// the same values.
std::array<int32_t, 7> g_TaskColumnWidths{700, 1500, 700, 1000, 1000, 1000, 1000};
int32_t g_ResourceColumnWidth = 2000;
std::array<int32_t, 3> g_ResourceByTaskColumnWidths{2000, 700, 1500};

std::string g_PageOrientation = "landscape";
std::string g_PageSize = "A";
int16_t g_PrinterFontIndex = 0;

// This must be defined before the styles below, because they are initialized as copies of it, and
// variables in one file are initialized in the order they are defined.
TextStyleRecord g_DefaultStyle{"arial", 0, 0, 8};
TextStyleRecord g_StyleDataScreen = g_DefaultStyle, g_StyleTitle = g_DefaultStyle;
TextStyleRecord g_StyleHeader = g_DefaultStyle, g_StyleFooter = g_DefaultStyle;
TextStyleRecord g_EditStyle = g_DefaultStyle;
// Holds 21 empty strings. The header and footer lines use indexes 1..20.
std::array<std::string, 21> g_ReportHeaderFooter;
int32_t g_MarginTop = 100, g_MarginBottom = 100, g_MarginLeft = 125, g_MarginRight = 125;
int16_t g_ReportGridOption = -1, g_RemindersOn = 0;
int16_t g_RemindStarts = -1, g_RemindEnds = -1, g_RemindInProgress = -1;
int16_t g_ReminderCustomRange = -1, g_ReminderPeriodIndex = 0;
// These start at 0. Only SetPrintAndReportDefaults gives them a real date, Today().
double g_ReminderFrom = 0, g_ReminderTo = 0;

namespace {

// Restores the calculation and display options to the values they were defined with.
void SetDisplayDefaults()
{
    g_CriticalPathMode = "normal";
    g_DurationInHours = 0;
    g_ResourceLevelling = 0;
    g_AutoRepositionTasks = -1;
    g_TaskNumberingStyle = 1;
    g_DisplaySummaryInfo = 0;   // numbering style 1 shows no summary lines
    g_ShowHintBar = -1;
    g_ShowAsapAlap = 0;
    g_ShowFullTaskName = -1;
    g_ShowProjResourcesHelp = -1;
    g_StartView = "entry";
    g_CurrencySymbol = "$";
    g_CurrencyBefore = -1;
    g_IndicateFileInUse = 0;
}

// Chained assignments give each listed flag the same value. For example, the first three info-box
// items are shown (-1), while the time-of-day, duration and percent items are hidden (0).
void SetChartAndTimelineDefaults()
{
    g_GanttScaleDays = -1;
    g_MarkPertCompletion = g_MarkGanttCompletion = g_MarkEntryCompletion = 0;
    g_ShowNetworkDiagram = g_PertLargeFonts = -1;
    g_OutlinePrintHours = 0;
    g_TimelineMode = "tasks";
    g_TimeSheetMarkCompletion = g_AutoFitTimeSheetLegend = 0;
    g_TimelineShowTaskDescription = g_TimelineShowTaskStartEnd = 0;
    g_TimelineShowTaskDuration = g_TimelineShowTaskNotes = 0;
    g_TimelineOutlineColumnOn = 0;
    g_TimelineOutlineLevels = 2;
    g_TimelineScaleChoice = kScaleUnchecked;
    g_InfoBoxDescription = g_InfoBoxStartDate = g_InfoBoxEndDate = -1;
    g_InfoBoxStartDateTime = g_InfoBoxEndDateTime = g_InfoBoxDuration = g_InfoBoxPercentComplete = 0;
    g_UserFieldLabel1 = "Label1";
    g_UserFieldLabel2 = "Label2";
    g_UserFieldLabel3 = "Label3";
    g_UserFieldLabel4 = "Label4";
}

// Unlike their initializers, the main window's top and left are reset to 1000 here, the same as
// the timeline's.
void SetPlacementDefaults()
{
    g_TimelineHeight = g_TimelineWidth = 100;
    g_TimelineDividerWidth = 50;
    g_TimelineTop = g_TimelineLeft = 1000;
    g_MainTop = g_MainLeft = 1000;
    g_SummaryHeight = g_SummaryWidth = 100;
    g_TaskColumnWidths = {700, 1500, 700, 1000, 1000, 1000, 1000};
    g_ResourceColumnWidth = 2000;
    g_ResourceByTaskColumnWidths = {2000, 700, 1500};
}

// The printer font index and the header and footer lines get no default from the
// preferences: they keep what they had at program start, which these values are.
void SetPrintAndReportDefaults()
{
    g_PageOrientation = "landscape";
    g_PageSize = "A";
    g_PrinterFontIndex = 0;
    g_DefaultStyle = TextStyleRecord{"arial", 0, 0, 8};
    // g_DefaultStyle is assigned first, so each of the five styles receives a copy of the new
    // default rather than of an earlier style.
    g_EditStyle = g_StyleDataScreen = g_StyleTitle = g_StyleHeader = g_StyleFooter = g_DefaultStyle;
    g_ReportHeaderFooter.fill("");
    g_MarginTop = g_MarginBottom = 100;
    g_MarginLeft = g_MarginRight = 125;
    g_ReportGridOption = -1;
    g_RemindersOn = 0;
    g_RemindStarts = g_RemindEnds = g_RemindInProgress = -1;
    g_ReminderCustomRange = -1;
    g_ReminderPeriodIndex = 0;
    // The custom reminder range becomes a single day, today, in days since 1899-12-30.
    g_ReminderFrom = g_ReminderTo = Today();
}

}  // namespace

// Each of the four groups sets different variables, so their order does not change the result.
void SetOptionDefaults()
{
    SetDisplayDefaults();
    SetChartAndTimelineDefaults();
    SetPlacementDefaults();
    SetPrintAndReportDefaults();
}

}  // namespace tw
