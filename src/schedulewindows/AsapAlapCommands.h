// The ASAP/ALAP commands of the main window's ASAP/ALAP bar: every task of the
// project back to ASAP, or the current task of the edited subproject to ASAP or
// ALAP. Entry points: SetAllTasksAsap, SetTaskAsap, SetTaskAlap.
#pragma once

namespace tw {

// Asks first; on Yes every task of every subproject becomes ASAP and the
// schedule is recalculated (unless a timeline shows resources).
void SetAllTasksAsap();
// Set g_CurrentTask's flag in the edited subproject, or say why not: no task
// selected, the task is so already; ALAP also not for task 1 nor while resource
// levelling is on.
void SetTaskAsap();
void SetTaskAlap();

}  // namespace tw
