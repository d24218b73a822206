#include "app/Options.h"

namespace tw {

std::string g_CriticalPathMode = "normal";
int16_t g_DurationInHours = 0;
int16_t g_ResourceLevelling = 0;

void SetOptionDefaults()
{
    g_CriticalPathMode = "normal";
    g_DurationInHours = 0;
    g_ResourceLevelling = 0;
}

}  // namespace tw
