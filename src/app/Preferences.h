// The preferences file pelgor.prf: every option, rewritten after each change and
// at exit, read once at start-up. Entry points: SavePreferences, LoadPreferences.
#pragma once

#include <string>

namespace tw {

// Captions of the four user fields of a project's description, given to every
// new summary record; the fourth is a fixed field of 25 characters.
extern std::string g_UserFieldLabel1, g_UserFieldLabel2, g_UserFieldLabel3, g_UserFieldLabel4;

void SavePreferences();
void LoadPreferences();

}  // namespace tw
