// The main window's name, which the busy guard of the floor and every window
// module use alike; the names of its controls are in mainwindow/MainControls.h.
#pragma once

namespace tw {

constexpr const char* kMainForm = "F_MAIN1";

}  // namespace tw
