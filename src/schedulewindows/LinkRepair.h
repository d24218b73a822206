// The link repair utility F_Repair ("Project File Analysis"), for a project
// whose links keep the whole-project schedule from completing. It runs the
// schedule once; when that fails it offers to search for one task whose cleared
// predecessors let the schedule complete (each task tried in turn, its links put
// back and the dates a failing trial wrote restored); when none does, it offers
// to clear the predecessors of every task. Only slots 1..5 of link records are
// changed. The main window stays disabled while the utility is open.
// Owns g_RepairState and g_RepairPassRunning. Entry points: OpenLinkRepair,
// RepairButtonClick, PaintRepairProgress, RegisterLinkRepairWindow.
#pragma once

#include <cstdint>

namespace tw {

class Surface;

extern int16_t g_RepairState;        // 0 never opened, 2 search offered, 3 finished, 4 clearing every link offered
extern int16_t g_RepairPassRunning;  // -1 while a pass runs; the buttons' clicks are ignored meanwhile

// The Click of m1_toolbox: disables the main window, shows the utility and runs the first pass.
void OpenLinkRepair();
// Command1(0) Continue, (1) Cancel, (2) Done, by the repair state.
void RepairButtonClick(int index);
// Clears one task's predecessors after another until the schedule completes;
// true when a task was found (its predecessors stay cleared).
bool TrySingleTaskRepair();
// Clears the predecessors of every task, then runs the schedule once more.
void DeleteAllLinks();
// The progress bar in Picture1's scale (0, 0)-(100, 10): filled cyan up to `percent`.
void PaintRepairProgress(Surface& surface, int percent);

void RegisterLinkRepairWindow();
void ResetLinkRepairState();

}  // namespace tw
