// The task safety copy pback1.dat: every task record of the project store, taken
// before a change that a failed schedule run must be able to undo.
// Entry point: BackupTasks.
#pragma once

namespace tw {

// Copies every task record of the project store to pback1.dat.
void BackupTasks();

}  // namespace tw
