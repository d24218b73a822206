/*
 * Holds the program-wide state as globals and the functions that bring it to its starting values.
 * SetProgramTexts fills the product and help texts. ResetCurrentState resets the view, layout,
 * selection and project identity and sets the start dates. ResetTransientFlags clears the
 * per-session flags and copies the timeline start date, so it must run after ResetCurrentState to
 * pick up today's dates. CreateProjectArrays sizes the per-project arrays, and only then can
 * ResetProjectOrder fill the list order. CurrentIdentity and SetIdentity read and write the six
 * file-identity globals as one value.
 */
#include "store/Workspace.h"

#include "app/BusyGuard.h"
#include "app/FileNames.h"
#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"

namespace tw {

std::string g_VersionText, g_VersionSuffix, g_HelpMode, g_SummaryMode, g_ProgramTitle, g_ProductName,
    g_ProgramSubtitle, g_PlatformText, g_HelpFilePath;
int16_t g_HoursMode = -1, g_ResourceTabsInTimeline = -1;

int16_t g_MaxTasks = 200, g_MaxGridRows = 200, g_MaxGridCols = 100, g_MaxProjects = 100;
int g_MaxRecentFiles = 4, g_MaxOutlineLevel = 5;
int16_t g_MaxAssignedResourceNames = 100;

std::string g_CurrentView = "entry";
int16_t g_CurrentSubproject = 1, g_SubprojectCount = 1, g_TaskCount = 0, g_CurrentTask = -1, g_LastSubproject = 1;
int16_t g_RowsInUse = 0, g_ColsInUse = 0;
int16_t g_NotesTask = 0;
GridCell g_SelectedCell;
int16_t g_SelectedRow = 0;
int16_t g_StartupComplete = 0, g_ProjectDirty = 0, g_TaskOnClipboard = 0, g_SuppressEvents = 0;
std::string g_CallerForm, g_TaskResourcesCaller, g_ProjResourcesCaller, g_InputBoxCaller;
std::string g_OutputTarget, g_PrintDestination;
int16_t g_AutoReposition = -1, g_LabelEdited = 0, g_RowLabelTask = 0;
double g_DefaultStartDate = 0, g_TimelineStartDate = 0, g_TimeSheetStartDate = 0, g_LastAutoBackup = 0;
double g_ProjectStartDate = 0, g_LatestTaskEnd = 0;
int16_t g_SaveAllSubprojects = -1, g_PercentComplete = 0, g_DurationEditPending = 0, g_RefillPercentList = -1;
int16_t g_MainMaximized = 0, g_TimeSheetFromSummary = 0, g_ReportGeneratorUsed = 0, g_LevellingCancelled = 0;
int16_t g_YearScaleSpan = 1;
int16_t g_GanttPageRows = 12, g_GanttStepDays = 20, g_GanttFirstPeriod = 1, g_GanttFirstRow = 1;
std::string g_GanttScaleText, g_PertFontName;
std::string g_ProjectName, g_ProjectDir, g_FileName, g_FileExt, g_FileStatus;
DecidedListRecord g_DecidedList;

int g_MainHeight = 7000, g_MainWidth = 9600;
int16_t g_DisplaySizeClass = 1;
int g_LeftPanelLeft = 0, g_LeftPanelWidth = 1935, g_ToolbarTop = 0, g_HeaderHeight = 1275;
int g_RightPanelLeft = 1920, g_RightPanelWidth = 7500, g_RightPanelTop = 1275, g_RightPanelTopOffset = 0;
int16_t g_GridCols = 20, g_GridRows = 10;

std::string g_DatePickerTarget, g_TimePickerTarget;
int16_t g_SummaryResizing = 0;

std::vector<std::array<int16_t, 1001>> g_ScheduleOrder;
std::vector<std::string> g_AssignedResourceNames;
std::vector<int16_t> g_ListPosition, g_ListOrder;
std::vector<ProjectSummaryRecord> g_ProjectSummaries;
std::vector<OutlineOrderEntry> g_OutlineOrder;
std::vector<SubprojectRecord> g_Subprojects;
std::vector<int16_t> g_ExportFlags;

namespace {

// Only the timeline start moves: a today of weekday 7 starts it two days later, weekday 1 one day
// later, any other day today. The default start date is always today.
void SetStartDates()
{
    double today = Today();
    g_TimelineStartDate = today;
    int weekday = Weekday(today);
    if (weekday == 7) g_TimelineStartDate = today + 2;
    else if (weekday == 1) g_TimelineStartDate = today + 1;
    g_DefaultStartDate = today;
}

}  // namespace

void SetProgramTexts()
{
    g_VersionText = Trim(StrInt(7)) + "." + Trim(StrInt(4));
    g_VersionSuffix = "t";
    // Help.PDF is looked up in the program folder in any letter case; the mode is "vista" only
    // when it can be read.
    g_HelpMode = CanReadFile(ProgramFileAnyCase("Help.PDF")) ? "vista" : "";
    g_ResourceTabsInTimeline = -1;
    // Both flags follow the -1 / 0 convention for yes / no used throughout these globals.
    g_TranslationActive = g_TranslateForms = TranslationFilesPresent() ? -1 : 0;
    g_SummaryMode = "summary";
    g_HoursMode = -1;
    g_ProgramTitle = "TallowickPlus Management Software";
    g_ProductName = "TallowickPlus";
    g_ProgramSubtitle = "Project Management Software";
    g_PlatformText = "for Linux";
    g_HelpFilePath = ProgramPath("pelgorp.hlp");
}

void ResetCurrentState()
{
    g_CurrentView = "entry";
    g_MainHeight = 7000;
    g_MainWidth = 9600;
    g_DisplaySizeClass = 1;
    g_MaxGridRows = 200;
    g_MaxGridCols = 100;
    g_GridCols = 20;
    g_GridRows = 10;
    g_StartupComplete = 0;
    // The vector gets one more entry than the maximum, so names are indexed 1..100 and entry 0 is
    // left unused.
    g_AssignedResourceNames.assign(g_MaxAssignedResourceNames + 1, "");
    g_SelectedCell = GridCell{};
    g_SelectedRow = 0;
    g_CurrentTask = -1;
    // These counts are zero until the default project or a file is opened.
    g_TaskCount = g_RowsInUse = g_ColsInUse = 0;   // no project until the default project or a file is opened
    g_OutputTarget = "file";
    g_PrintDestination = "printer";
    EndBusy();
    g_MaxOutlineLevel = 5;
    g_CallerForm = g_TaskResourcesCaller = g_ProjResourcesCaller = g_InputBoxCaller = kMainCaller;
    g_AutoReposition = -1;
    g_LabelEdited = g_RowLabelTask = 0;
    g_ProjectStartDate = g_LatestTaskEnd = 0;
    // A default identity clears the folder, file name, project name, extension, status and decided
    // list together.
    SetIdentity({});   // no project file until the default project or a file is opened
    SetStartDates();
}

void ResetTransientFlags()
{
    g_PercentComplete = g_DurationEditPending = 0;
    g_RefillPercentList = -1;
    g_MainMaximized = g_TimeSheetFromSummary = g_ReportGeneratorUsed = g_LevellingCancelled = 0;
    g_YearScaleSpan = 1;
    g_GanttPageRows = 12;
    g_GanttStepDays = 20;
    g_GanttFirstPeriod = 1;
    g_GanttFirstRow = 1;
    g_GanttScaleText.clear();
    g_PertFontName.clear();
    g_DatePickerTarget.clear();
    g_TimePickerTarget.clear();
    g_SummaryResizing = 0;
    g_TimeSheetStartDate = g_TimelineStartDate;
    g_LastAutoBackup = TimeOfDay();
}

void CreateProjectArrays()
{
    g_ProjectDirty = g_TaskOnClipboard = g_SuppressEvents = 0;
    g_MaxProjects = 100;
    // One entry more than the projects: the summary subproject's slot after the last one.
    g_ListPosition.assign(g_MaxProjects + 2, 0);
    g_ListOrder.assign(g_MaxProjects + 2, 0);
    // Must follow the two assign calls above, because it stops at the first index that either list
    // is too short for.
    ResetProjectOrder();
    g_ProjectSummaries.assign(g_MaxProjects + 2, ProjectSummaryRecord{});
    // This uses g_CurrentSubproject as it stands before the reset to 1 below; a value outside
    // 1..100 blanks slot 1 instead.
    g_ProjectSummaries[g_CurrentSubproject > 0 && g_CurrentSubproject <= g_MaxProjects ? g_CurrentSubproject : 1]
        .Title = FixedText("", kSummaryTitleWidth);
    // 201 entries hold the 1-based indices 1..200, and entry 0 is left unused.
    g_OutlineOrder.assign(201, OutlineOrderEntry{});
    g_CurrentSubproject = 1;
    g_SubprojectCount = 1;
    g_LastSubproject = 1;
    g_Subprojects.assign(201, SubprojectRecord{});
    // Entries 1..100 start as -1 (export), and entry 0 stays 0.
    g_ExportFlags.assign(g_MaxProjects + 1, 0);
    for (int i = 1; i <= g_MaxProjects; ++i) g_ExportFlags[i] = -1;
    g_SaveAllSubprojects = -1;
}

void ResetProjectOrder()
{
    // Makes list position and list order the identity: project i sits at row i, and row i holds
    // project i.
    for (int i = 1; i <= g_MaxProjects; ++i) {
        if (static_cast<size_t>(i) >= g_ListPosition.size() || static_cast<size_t>(i) >= g_ListOrder.size()) return;
        g_ListPosition[i] = static_cast<int16_t>(i);
        g_ListOrder[i] = static_cast<int16_t>(i);
    }
}

ProjectSummaryRecord DefaultProjectSummary()
{
    ProjectSummaryRecord summary;
    summary.Title = FixedText("Project 1", kSummaryTitleWidth);
    summary.Comments = FixedText(TranslateText("Enter a description of the project here."), kSummaryCommentsWidth);
    summary.FieldLabel1 = FixedText(g_UserFieldLabel1, kSummaryFieldWidth);
    summary.FieldLabel2 = FixedText(g_UserFieldLabel2, kSummaryFieldWidth);
    summary.FieldLabel3 = FixedText(g_UserFieldLabel3, kSummaryFieldWidth);
    summary.FieldLabel4 = FixedText(g_UserFieldLabel4, kSummaryFieldWidth);
    summary.FieldValue1 = summary.FieldValue2 = summary.FieldValue3 = summary.FieldValue4 =
        FixedText("", kSummaryFieldWidth);
    return summary;
}

// Rebuilds g_ListOrder as the inverse of g_ListPosition, row to project. Negative or out-of-range
// rows are skipped. When two projects claim the same row, the higher project number wins, and a
// row no project claims keeps its old entry.
void RebuildProjectOrderIndex()
{
    for (int i = 1; i <= g_MaxProjects && static_cast<size_t>(i) < g_ListPosition.size(); ++i) {
        int16_t row = g_ListPosition[i];
        if (row >= 0 && static_cast<size_t>(row) < g_ListOrder.size()) g_ListOrder[row] = static_cast<int16_t>(i);
    }
}

// Pairs with SetIdentity, so that saving and restoring the identity round-trips all six fields.
ProjectIdentity CurrentIdentity()
{
    return {g_ProjectDir, g_FileName, g_ProjectName, g_FileExt, g_FileStatus, g_DecidedList};
}

void SetIdentity(const ProjectIdentity& identity)
{
    g_ProjectDir = identity.folder;
    g_FileName = identity.fileName;
    g_ProjectName = identity.projectName;
    g_FileExt = identity.extension;
    g_FileStatus = identity.status;
    g_DecidedList = identity.list;
}

}  // namespace tw
