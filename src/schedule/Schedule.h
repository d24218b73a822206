// The one entry every window calls to recompute every task of every subproject
// after an edit, and the reset of the schedule passes' state. Entry points:
// RecalculateSchedule, ReportLinkLoop, ResetScheduleState. The road: the levelling scheduler
// (ResourceLevelling.h) runs the forward pass (ForwardPass.h) once, or once per
// levelling step; a complete pass marks the critical path (CriticalPath.h) and
// moves ALAP tasks late (AlapPass.h).
#pragma once

#include <cstdint>

namespace tw {

// True when every task of every subproject was placed; false when the links are
// circular or a date cannot be computed. Callers store the edited subproject
// first, take the task safety copy, restore it on false and reload afterwards.
// The argument is not read.
bool RecalculateSchedule(int16_t& currentTask);

// When the predecessor links form a loop, tells the user (title "Warning") which
// task lies on it and that the link repair utility can mend the links; shows
// nothing when they form none.
void ReportLinkLoop();

// Forgets the learned visit order, the kept percents complete, the project
// finish and the starts kept before levelling (with InitializeGlobals).
void ResetScheduleState();

}  // namespace tw
