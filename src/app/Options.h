// Program-wide options and remembered settings: each is a variable here, and the
// check marks and option buttons of every window only mirror it (ShowOptionChecks,
// start/OptionChecks.h).
// All of them are kept in the preferences file; they are not reset by
// InitializeGlobals, only by SetOptionDefaults. Window sizes and positions are
// kept current by the windows' own resize and move handlers, so that the
// preferences writer never has to read a window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tw {

// One report text style.
struct TextStyleRecord {
    std::string FontName;          // lower case, e.g. "arial"
    int16_t FontBold = 0;          // -1 bold
    int16_t FontItalic = 0;        // -1 italic
    int16_t FontSize = 8;          // points
};

// ---- calculation and display ----
// Critical-path mode: "normal", "allcritical", "noncritical" or "important"
// (the check marks "Normal Calculation", "Mark All Critical",
// "Mark All Non-Critical", "Indicate Important Tasks").
extern std::string g_CriticalPathMode;
// Duration display unit of the whole program: -1 hours, 0 days ("Days" by default).
extern int16_t g_DurationInHours;
// Resource levelling: -1 on, 0 off.
extern int16_t g_ResourceLevelling;
// "Automatic Reposition of Tasks": -1 on. Not g_AutoReposition, which the
// workspace reset sets to -1 at every start and so cannot hold a saved choice.
extern int16_t g_AutoRepositionTasks;
extern int16_t g_TaskNumberingStyle;       // 1 numbers, 2 outline, 3 outline with indenting
extern int16_t g_DisplaySummaryInfo;       // -1: outline rows shown as summary lines (follows the numbering style)
extern int16_t g_ShowHintBar;              // -1: the hint bar of the main and project list windows is shown
extern int16_t g_ShowAsapAlap;             // -1: "Select ASAP/ALAP", the ASAP/ALAP bar is shown
extern int16_t g_ShowFullTaskName;         // -1: reports wrap long task names ("Show Full Task Name")
extern int16_t g_ShowProjResourcesHelp;    // -1: the project resources window shows its help text
extern std::string g_StartView;            // view key carried over to the next save ("entry")
extern std::string g_CurrencySymbol;       // "$", "\x80" (euro), "\xA3" (pound), " " (none) or a chosen character
extern int16_t g_CurrencyBefore;           // -1: the symbol stands before the amount, 0: after
extern int16_t g_IndicateFileInUse;        // -1: the Indicate File In Use option marks an open file
// -1 while the automatic backup runs; a preference, so InitializeGlobals leaves it
// (on in the preference defaults, off once a preferences file has been read).
extern int16_t g_AutoBackupEnabled;

// ---- charts ----
extern int16_t g_GanttScaleDays;           // -1: the Gantt chart by days, 0 by weeks
extern int16_t g_MarkPertCompletion;       // -1: completion marks on the PERT chart
extern int16_t g_MarkGanttCompletion;      // -1: completion marks on the Gantt chart
extern int16_t g_MarkEntryCompletion;      // -1: completion marks on the Planning View
extern int16_t g_ShowNetworkDiagram;       // -1: "Show Network Diagram"
extern int16_t g_PertLargeFonts;           // -1: large fonts on the PERT chart
extern int16_t g_OutlinePrintHours;        // -1: the printed work outline shows hours

// ---- timelines ----
extern std::string g_TimelineMode;         // timeline content: "tasks", "resources", "resourcesbytask"
extern int16_t g_TimeSheetMarkCompletion;  // -1: completion marks on both timelines
extern int16_t g_AutoFitTimeSheetLegend;   // -1: the TimeLine view fits its legend column
extern int16_t g_TimelineShowTaskDescription;   // -1: task bars carry the task name
extern int16_t g_TimelineShowTaskStartEnd;      // -1: ... the start and end
extern int16_t g_TimelineShowTaskDuration;      // -1: ... the duration
extern int16_t g_TimelineShowTaskNotes;         // -1: ... the notes
extern int16_t g_TimelineOutlineColumnOn;  // -1: the Timeline window's outline column follows the task grid
extern int16_t g_TimelineOutlineLevels;    // outline levels shown in that column (2)
// The timeline scale both timelines open on: which of F_MAIN1's six hidden scale
// menus ("By Day" .. "By 2 Years") carries the check mark; none until one is chosen.
enum TimelineScaleChoice : int16_t {
    kScaleUnchecked = 0, kScaleByDay, kScaleByWeek, kScaleByMonth, kScaleByQuarter, kScaleByYear, kScaleByTwoYears,
};
extern int16_t g_TimelineScaleChoice;

// ---- Planning View info box: -1 shows the item ----
extern int16_t g_InfoBoxDescription, g_InfoBoxStartDate, g_InfoBoxStartDateTime;
extern int16_t g_InfoBoxEndDate, g_InfoBoxEndDateTime, g_InfoBoxDuration, g_InfoBoxPercentComplete;

// ---- user field labels of new projects (at most 50 characters each) ----
extern std::string g_UserFieldLabel1, g_UserFieldLabel2, g_UserFieldLabel3, g_UserFieldLabel4;

// ---- window placement (twips); 100 for a size means "never saved" ----
extern int g_MainTop, g_MainLeft;                    // F_MAIN1
extern int32_t g_TimelineHeight, g_TimelineWidth;    // F_Timeline2
extern int32_t g_TimelineTop, g_TimelineLeft;
extern int32_t g_TimelineDividerWidth;               // F_Timeline2's grid panel Picture5 (50: never saved)
extern int32_t g_SummaryHeight, g_SummaryWidth;      // F_Summary
extern std::array<int32_t, 7> g_TaskColumnWidths;    // Timeline grid columns 0..6, "tasks" mode
extern int32_t g_ResourceColumnWidth;                // column 0, "resources" mode
extern std::array<int32_t, 3> g_ResourceByTaskColumnWidths;   // columns 0..2, "resourcesbytask" mode

// ---- printing ----
extern std::string g_PageOrientation;      // "landscape" or "portrait"
extern std::string g_PageSize;             // "A" to "E"
extern int16_t g_PrinterFontIndex;         // list index of the chosen printer font

// ---- report generator ----
extern TextStyleRecord g_DefaultStyle;     // "Set As Default" of the text format dialog
extern TextStyleRecord g_StyleDataScreen, g_StyleTitle, g_StyleHeader, g_StyleFooter;
extern TextStyleRecord g_EditStyle;        // working copy of the style being edited
extern std::array<std::string, 21> g_ReportHeaderFooter;   // 1..10 header lines, 11..20 footer lines
extern int32_t g_MarginTop, g_MarginBottom, g_MarginLeft, g_MarginRight;   // hundredths of an inch, 50..200
extern int16_t g_ReportGridOption;         // -1: "Show Grid Lines"
extern int16_t g_RemindersOn;              // -1: reminders when a project opens (never on after start-up)
extern int16_t g_RemindStarts, g_RemindEnds, g_RemindInProgress;   // -1: remind of starts, ends, tasks in progress
extern int16_t g_ReminderCustomRange;      // -1: the two reminder dates; 0: the period list
extern int16_t g_ReminderPeriodIndex;      // period list index: 0 "Today" .. 4 "This Month"
extern double g_ReminderFrom, g_ReminderTo;   // custom reminder range, days since 1899-12-30

// The defaults of every option, before the preferences file is read.
void SetOptionDefaults();

}  // namespace tw
