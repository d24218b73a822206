// Commands of the project list window.
#pragma once

namespace tw {

// Asks to save a changed project (Yes saves it first) or to confirm leaving, clears
// the in-use mark of the project file, then ends the program.
void ExitFromProjectList();

}  // namespace tw
