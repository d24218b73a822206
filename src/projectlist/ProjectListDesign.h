// The design of the project list window F_Summary (its controls as they are
// before any code touches them, with the load steps) and the wiring of its
// events to the handlers of the project list modules. Entry point:
// RegisterProjectListWindow, called by RegisterAllFormDesigns.
#pragma once

namespace tw {

void RegisterProjectListWindow();

}  // namespace tw
