/*
 * BeginBusy pushes the current flag and time onto g_BusyOuterStates before setting its own, and
 * EndBusy pops them back. IsBusy and ResetBusyGuard clear the whole stack at once, and the arrow
 * is restored only when the flag returns to zero.
 */
#include "app/BusyGuard.h"

#include "app/WindowNames.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"

namespace tw {

int16_t g_BusyFlag = 0;
double g_BusySince = 0;
std::vector<BusyState> g_BusyOuterStates;

namespace {

constexpr double kBusyLapseSeconds = 5;

// Written only when it changes: IsBusy runs on every mouse move.
void SetMainWindowArrow()
{
    const FormState* main = FindForm(kMainForm);
    if (main && main->mousePointer == kPointerArrow) return;
    Form(kMainForm).mousePointer = kPointerArrow;
}

}  // namespace

bool IsBusy()
{
    // A guard set at 100.0 seconds still holds at 104.9 and lapses at 105.0. A zero flag also
    // takes the reset path, which clears any stack left behind.
    if (g_BusyFlag != 0 && CurrentServices().MonotonicSeconds() - g_BusySince < kBusyLapseSeconds) return true;
    ResetBusyGuard();
    return false;
}

void BeginBusy()
{
    g_BusyOuterStates.push_back({g_BusyFlag, g_BusySince});
    g_BusyFlag = -1;
    g_BusySince = CurrentServices().MonotonicSeconds();
}

void EndBusy()
{
    // An unmatched EndBusy only clears the flag and leaves g_BusySince as it was.
    if (g_BusyOuterStates.empty()) {
        g_BusyFlag = 0;
    } else {
        g_BusyFlag = g_BusyOuterStates.back().flag;
        g_BusySince = g_BusyOuterStates.back().since;
        g_BusyOuterStates.pop_back();
    }
    if (g_BusyFlag == 0) SetMainWindowArrow();
}

void ResetBusyGuard()
{
    g_BusyOuterStates.clear();
    g_BusyFlag = 0;
    g_BusySince = 0;
    SetMainWindowArrow();
}

}  // namespace tw
