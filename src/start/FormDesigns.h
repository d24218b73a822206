// Design-time states of the windows' controls (what a window shows before any
// code touches it) and the windows' event handlers (windowmodels/Events.h),
// registered once at start-up and by every test.
#pragma once

namespace tw {

void RegisterAllFormDesigns();

}  // namespace tw
