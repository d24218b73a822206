// The busy guard: keeps a command handler from being entered again while an
// earlier one is still at work and yields to the event loop. Guarded handlers
// run `if (IsBusy()) return; BeginBusy(); ...; EndBusy();`. The guard nests: an
// inner BeginBusy/EndBusy pair (the automatic backup after a hint, the default
// project builder) hands the outer handler's guard back as it was. A guard set
// 5 seconds ago or more (a handler that stopped without EndBusy) lapses at the
// next IsBusy. Owns g_BusyFlag, g_BusySince, g_BusyOuterStates.
#pragma once

#include <cstdint>
#include <vector>

namespace tw {

constexpr int kPointerArrow = 0;       // FormState::mousePointer values
constexpr int kPointerHourglass = 11;

struct BusyState {
    int16_t flag = 0;
    double since = 0;
};

extern int16_t g_BusyFlag;                       // -1 while a command handler runs
extern double g_BusySince;                       // MonotonicSeconds() when the guard was last set
extern std::vector<BusyState> g_BusyOuterStates; // guards that inner BeginBusy calls set aside, innermost last

// True while the guard holds; otherwise it releases the guard (every level) and
// puts the main window's arrow back.
bool IsBusy();
void BeginBusy();
// Gives back the guard an inner BeginBusy set aside; the arrow once none is left.
void EndBusy();
void ResetBusyGuard();

}  // namespace tw
