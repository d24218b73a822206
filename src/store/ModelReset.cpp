/*
 * Returns the model's globals to their starting state by calling each module's reset or create
 * routine in a fixed sequence. It also sets a few limits directly: 4 recent files and 200 tasks.
 */
#include "store/ModelReset.h"

#include "app/BusyGuard.h"
#include "app/Translation.h"
#include "calendar/WorkingTime.h"
#include "exchange/ImportStaging.h"
#include "platform/Printer.h"
#include "schedule/Schedule.h"
#include "store/FileInUseMarker.h"
#include "store/OutlineLookups.h"
#include "store/Paging.h"
#include "store/ProjectFileReader.h"
#include "store/RecordFile.h"
#include "store/TaskClipboard.h"
#include "store/TaskOperations.h"
#include "store/TaskSafetyCopy.h"
#include "platform/TextFiles.h"
#include "store/Workspace.h"

namespace tw {

void InitializeModelGlobals()
{
    SetProgramTexts();
    LoadTranslationTables();
    ResetBusyGuard();
    ResetCellTaskMap();
    ResetImportState();
    g_MaxRecentFiles = 4;
    g_MaxTasks = 200;
    // Three zero-filled schedule-order arrays of 1001 entries each.
    g_ScheduleOrder.assign(3, std::array<int16_t, 1001>{});
    ResetCurrentState();
    ResetTransientFlags();
    g_FileInUseMarked = 0;
    CreateCalendarAndResourceArrays();
    ResetWorkingTimeState();
    CreateProjectArrays();
    ResetPrinter();
    ResetTaskOperationState();
    ResetSafetyCopyState();
    ResetTaskClipboard();
    ResetProjectFileReader();
    ResetRecordFiles();
    ResetPaging();
    ResetTextFiles();
    ResetScheduleState();
}

}  // namespace tw
