// The preferences file pelgor.prf: every option, rewritten after each change and
// at exit, read once at start-up. Entry points: SavePreferences, LoadPreferences.
#pragma once

namespace tw {

void SavePreferences();
void LoadPreferences();

}  // namespace tw
