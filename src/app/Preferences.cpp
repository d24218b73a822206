#include "app/Preferences.h"

namespace tw {

std::string g_UserFieldLabel1 = "Label1", g_UserFieldLabel2 = "Label2", g_UserFieldLabel3 = "Label3",
            g_UserFieldLabel4 = "Label4                   ";

void SavePreferences() {}
void LoadPreferences() {}

}  // namespace tw
