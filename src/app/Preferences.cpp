#include "app/Preferences.h"

namespace tw {

void SavePreferences() {}
void LoadPreferences() {}

}  // namespace tw
