// Commands of the project list window.
#pragma once

namespace tw {

// Asks to save a changed project (or to confirm leaving), then ends the program.
void ExitFromProjectList();

}  // namespace tw
