// Program-wide options: each is a variable here, and the check marks and option
// buttons of every window only mirror it. They are kept in the preferences file
// and are not reset by InitializeGlobals (see SetOptionDefaults).
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// Critical-path mode: "normal", "allcritical", "noncritical" or "important"
// (the check marks "Normal Calculation", "Mark All Critical",
// "Mark All Non-Critical", "Indicate Important Tasks").
extern std::string g_CriticalPathMode;
// Duration display unit of the whole program: -1 hours, 0 days ("Days" by default).
extern int16_t g_DurationInHours;
// Resource levelling: -1 on, 0 off.
extern int16_t g_ResourceLevelling;

// The defaults of every option, before the preferences file is read.
void SetOptionDefaults();

}  // namespace tw
