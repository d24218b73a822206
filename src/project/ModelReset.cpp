#include "project/ModelReset.h"

#include "app/BusyGuard.h"
#include "app/Translation.h"
#include "calendar/Calendar.h"
#include "calendar/WorkTable.h"
#include "calendar/WorkingTime.h"
#include "costs/Costs.h"
#include "costs/EntryNames.h"
#include "costs/ResourceList.h"
#include "exchange/CsvExport.h"
#include "exchange/ImportStaging.h"
#include "platform/Printer.h"
#include "schedule/Schedule.h"
#include "project/FileInUseMarker.h"
#include "store/FileSetCommit.h"
#include "store/OutlineLookups.h"
#include "store/Paging.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "store/RecordFile.h"
#include "project/TaskClipboard.h"
#include "project/TaskColumns.h"
#include "project/TaskOperations.h"
#include "store/TaskSafetyCopy.h"
#include "platform/TextFiles.h"
#include "store/Workspace.h"

namespace tw {

namespace {

// The calendar model's tables and work table and the costs model's lists at
// their sizes: it sets globals of two folders above the store, so it runs from
// here. The working calendar is the default one until InitializeCalendarTables
// reads the calendar file, as at start-up.
void CreateCalendarAndResourceArrays()
{
    g_StandardDay = g_StandardDayEdit = StandardDayTable{};   // the calendar window's selected day too
    ResetCalendarTables();
    g_WorkTableBaseDate = 0;
    g_WorkTableDays = 1024;
    g_WorkTableLength = 1024;
    g_StdDaySlots = 32;
    g_CumulativeWork.assign(g_WorkTableLength + 1, 0);
    g_ResourceCount = g_ExpenditureCount = 0;
    g_MaxResources = g_MaxExpenditures = g_MaxResourcesPerTask = g_MaxExpendituresPerTask = 100;
    g_Resources.assign(g_MaxResources + 2, ResourceRecord{});
    g_CommonExpenditures.assign(g_MaxExpenditures + 2, ResourceRecord{});
}

}  // namespace

void InitializeModelGlobals()
{
    SetProgramTexts();
    LoadTranslationTables();
    ResetBusyGuard();
    ResetCellTaskMap();
    ResetImportState();
    ResetExportFileError();
    g_RenumberImportedTasks = RenumberTasks;
    g_PlaceImportedTasks = PlaceTasksAfterPredecessors;
    g_MaxRecentFiles = 4;
    g_MaxTasks = 200;
    g_ScheduleOrder.assign(3, std::array<int16_t, 1001>{});
    ResetCurrentState();
    ResetTransientFlags();
    g_FileInUseMarked = 0;
    g_OpenFileStamp.reset();
    g_UnreadOwnList = UnreadListRecord{};
    g_UnreadNewProjectList = UnreadListRecord{};
    CreateCalendarAndResourceArrays();
    ResetEntryNames();
    ResetWorkingTimeState();
    CreateProjectArrays();
    ResetPrinter();
    ResetTaskOperationState();
    ResetSafetyCopyState();
    ResetTaskClipboard();
    ResetProjectFileReader();
    ResetRecordFiles();
    ResetPaging();
    g_ResourceLoadsBeforeStore = ComputeAllResourceLoads;
    ResetTextFiles();
    // Only the project model knows which files the open project owns.
    g_NamedFileGuard = GuardNamedFile;
    ResetFolderLockPatience();
    ResetScheduleState();
}

}  // namespace tw
