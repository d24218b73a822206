// The general recalculate-and-refresh step of the current task, which the edit
// commands of every window end with. Entry point: CommitDurationEntry.
#pragma once

#include <cstdint>

namespace tw {

// Stand-in until the Planning View's entry commits are built: stores the edited
// subproject, takes the task safety copy, recalculates (restoring the copy when
// the schedule fails) and reloads the subproject; the duration box is not read.
void CommitDurationEntry(int16_t& flag);

}  // namespace tw
