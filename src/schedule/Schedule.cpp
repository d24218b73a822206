#include "schedule/Schedule.h"

#include "schedule/AlapPass.h"
#include "schedule/ForwardPass.h"
#include "schedule/LinkManager.h"
#include "schedule/LinkRepair.h"
#include "schedule/ResourceLevelling.h"

namespace tw {

bool RecalculateSchedule(int16_t&) { return ScheduleWithResourceLevelling(); }

void ResetScheduleState()
{
    ResetForwardPassState();
    ResetAlapPassState();
    ResetLinkManagerState();
    ResetLinkRepairState();
}

}  // namespace tw
