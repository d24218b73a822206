/*
 * Joins the schedule entry points to the levelling scheduler: recalculation hands off to it, the
 * loop report turns the record TaskOnLinkLoop returns into a warning naming the task and its
 * subproject, and the reset clears the state each pass keeps.
 */
#include "schedule/Schedule.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "platform/Services.h"
#include "schedule/AlapPass.h"
#include "schedule/ForwardPass.h"
#include "schedule/LevelledStarts.h"
#include "schedule/ResourceLevelling.h"
#include "schedule/ScheduleNetwork.h"
#include "schedule/TaskLinks.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

bool RecalculateSchedule(int16_t&) { return ScheduleWithResourceLevelling(); }

void ReportLinkLoop()
{
    const long record = TaskOnLinkLoop();
    if (record == 0) return;
    // Each subproject owns a block of kStoreBlock records from 1 on, so record kStoreBlock gives
    // subproject 1 and record kStoreBlock + 1 gives (kStoreBlock) / kStoreBlock + 1 = 2.
    const int subproject = static_cast<int>((record - 1) / kStoreBlock) + 1;
    ShowMessage("The predecessor links of this project form a loop, so its schedule cannot be computed.\r\n"
                "Task \"" + Trim(GetTask(g_StoreFiles, record).Name) + "\" of subproject \"" +
                    Trim(g_Subprojects[static_cast<size_t>(subproject)].Name) + "\" lies on the loop.\r\n"
                    "The link repair utility can mend the links: in the Planning View, choose Options > Toolbox.",
                kOkOnly, "Warning");
}

void ResetScheduleState()
{
    ResetForwardPassState();
    ForgetPercentComplete();
    ResetAlapPassState();
    ForgetStartsBeforeLevelling();
}

}  // namespace tw
