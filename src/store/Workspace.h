// The program-wide state of the open project: its limits, program texts, current
// selection and view, and the subproject tables. The model's reset that sets
// them is InitializeModelGlobals (project/ModelReset.h).
#pragma once

#include "platform/TextFiles.h"
#include "store/Records.h"

#include <array>
#include <string>
#include <vector>

namespace tw {

// ---- program texts and switches ----
extern std::string g_VersionText;        // "7.4"
extern std::string g_VersionSuffix;      // "t"
extern std::string g_HelpMode;           // "vista" when Help.PDF is in the program folder, else ""
extern std::string g_SummaryMode;        // "summary" (project list) or "single"
extern std::string g_ProgramTitle;       // "TallowickPlus Management Software"
extern std::string g_ProductName;        // "TallowickPlus"
extern std::string g_ProgramSubtitle;    // "Project Management Software"
extern std::string g_PlatformText;       // "for Linux"
extern std::string g_HelpFilePath;       // program folder + "/pelgorp.hlp"
extern int16_t g_HoursMode;              // -1: task dates carry a time of day
extern int16_t g_ResourceTabsInTimeline; // -1: resources are edited on the Timeline window's tabs

// ---- limits ----
extern int16_t g_MaxTasks;               // 200 tasks per subproject
extern int16_t g_MaxGridRows;            // 200 outline rows
extern int16_t g_MaxGridCols;            // 100 grid columns
extern int16_t g_MaxProjects;            // 100 subprojects per file
extern int g_MaxRecentFiles;             // 4
extern int g_MaxOutlineLevel;            // 5
extern int16_t g_MaxAssignedResourceNames;   // 100

// ---- current state ----
extern std::string g_CurrentView;        // "entry", "pert", "gantt_n", "gantt_c", "TimeSheet-..."
extern int16_t g_CurrentSubproject;      // 1-based; g_SubprojectCount + 1 while the summary subproject is loaded
extern int16_t g_LastSubproject;         // the project selected before the summary subproject took the edited set
extern int16_t g_SubprojectCount;
extern int16_t g_TaskCount;              // tasks of the edited subproject
extern int16_t g_RowsInUse;              // outline rows of the edited subproject
extern int16_t g_ColsInUse;              // grid columns in use in the edited subproject
extern int16_t g_CurrentTask;            // record number in the edited subproject, -1 none
extern int16_t g_NotesTask;              // task whose notes F_NOTES shows, 0 when none
struct GridCell { int16_t row = -1, col = -1; };
extern GridCell g_SelectedCell;          // -1,-1 none
extern int16_t g_SelectedRow;            // outline row the row commands act on, 1-based; 0 none
extern int16_t g_StartupComplete;        // -1 once start-up has reset the workspace
extern int16_t g_ProjectDirty;           // -1 when the open project changed since the last save
extern int16_t g_TaskOnClipboard;
extern int16_t g_SuppressEvents;         // -1 while code fills controls
extern std::string g_CallerForm;         // window that opened the current child window
extern std::string g_TaskResourcesCaller, g_ProjResourcesCaller, g_InputBoxCaller;
// The main window as it names itself in these callers when it opens a child window. Callers are
// compared in lower case; this spelling is the one the program keeps.
constexpr const char* kMainCaller = "F_Main1";
extern std::string g_OutputTarget;       // "file", "screen", "printer"
extern std::string g_PrintDestination;   // "printer"
extern int16_t g_AutoReposition;         // -1 on
extern int16_t g_LabelEdited, g_RowLabelTask;
extern double g_DefaultStartDate;        // days since 1899-12-30
extern double g_ProjectStartDate;        // start of the whole project (days since 1899-12-30)
extern double g_LatestTaskEnd;           // latest task end of the whole project (days since 1899-12-30)
extern double g_TimelineStartDate;       // today moved off the weekend
extern double g_TimeSheetStartDate;      // the TimeLine view's copy, for adding tasks
extern double g_LastAutoBackup;          // time of day of the last automatic backup
extern int16_t g_SaveAllSubprojects;
extern int16_t g_PercentComplete, g_DurationEditPending;
extern int16_t g_RefillPercentList;      // 0 while redraws hold the task panel still
extern int16_t g_MainMaximized, g_TimeSheetFromSummary, g_ReportGeneratorUsed;
extern int16_t g_LevellingCancelled;     // -1 after Cancel in the levelling progress box
extern int16_t g_YearScaleSpan;
extern int16_t g_GanttPageRows, g_GanttStepDays, g_GanttFirstPeriod, g_GanttFirstRow;
extern std::string g_GanttScaleText;
extern std::string g_PertFontName;
extern std::string g_ProjectName;        // file name of the open project, no extension
extern std::string g_ProjectDir;         // folder of the open project, with trailing "/"
extern std::string g_FileName;           // name of the open project file
extern std::string g_FileExt;
extern std::string g_FileStatus;

// The resource list of one project file, decided when the project was opened
// or saved under that name, so that its saves write that list without
// reading the folder again (ResourceListNameOf). `projectFile` (folder + name
// + "." + project extension, as the identity names it) says whose it is: a
// command that names another file for a moment (an export, a working pair, a
// backup) never takes it. The decision holds only while the folder holds what
// decided it: `folder` and `decidedAt` keep that, as ListChoiceRecord does
// (the folder's stamp before it was read for the list, and the clock then;
// `folder.exists` false where the list's own name decided it), so that a save
// confirms it cheaply and decides again where the folder changed
// (ConfirmResourceList).
struct DecidedListRecord {
    std::string projectFile, list;
    FileStampRecord folder;
    int64_t decidedAt = 0;   // nanoseconds since 1970
};
extern DecidedListRecord g_DecidedList;

// The open project's file identity, which commands that borrow it for another
// file keep and put back; one made anew has no list decided yet.
struct ProjectIdentity {
    std::string folder, fileName, projectName, extension, status;
    DecidedListRecord list{};
};
ProjectIdentity CurrentIdentity();
void SetIdentity(const ProjectIdentity& identity);

// ---- main-window geometry (twips) ----
extern int g_MainHeight, g_MainWidth;    // g_MainTop, g_MainLeft are options (app/Options.h)
extern int16_t g_DisplaySizeClass;       // 1..7
extern int g_LeftPanelLeft, g_LeftPanelWidth, g_ToolbarTop, g_HeaderHeight;
extern int g_RightPanelLeft, g_RightPanelWidth, g_RightPanelTop, g_RightPanelTopOffset;
extern int16_t g_GridCols, g_GridRows;   // visible grid size

// ---- transient state of windows, reset with everything else ----
extern std::string g_DatePickerTarget, g_TimePickerTarget;     // field a picker writes back
extern int16_t g_SummaryResizing;

// ---- global arrays ----
extern std::vector<std::array<int16_t, 1001>> g_ScheduleOrder;   // 0..2 by 0..1000
extern std::vector<std::string> g_AssignedResourceNames;          // 0..100
extern std::vector<int16_t> g_ListPosition;                       // 0..101: list row of subproject slot
extern std::vector<int16_t> g_ListOrder;                          // 0..101: slot at list row
extern std::vector<ProjectSummaryRecord> g_ProjectSummaries;      // 0..101
struct OutlineOrderEntry { int16_t task = 0, row = 0, col = 0; };
extern std::vector<OutlineOrderEntry> g_OutlineOrder;             // 0..200
extern std::vector<SubprojectRecord> g_Subprojects;               // 0..200
extern std::vector<int16_t> g_ExportFlags;                        // 0..100: -1 write, 0 leave out

// g_ListPosition(i) = g_ListOrder(i) = i for every project slot.
void ResetProjectOrder();
// The description a new project starts with: the title "Project 1", the user's
// four field labels with empty values, and the comments' prompt.
ProjectSummaryRecord DefaultProjectSummary();
// g_ListOrder made the inverse of g_ListPosition again.
void RebuildProjectOrderIndex();

// The parts of the model's reset (InitializeModelGlobals) that set this
// module's state, in the order it runs them.
void SetProgramTexts();
void ResetCurrentState();
void ResetTransientFlags();
void CreateProjectArrays();

}  // namespace tw
