/*
 * Holds the project start date; reset returns it to zero.
 */
#include "schedule/ProjectDates.h"

namespace tw {

double g_ProjectStartDate = 0;

void ResetProjectDates() { g_ProjectStartDate = 0; }

}  // namespace tw
