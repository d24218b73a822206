// The whole project's start date, which the schedule pass keeps, the default
// project sets and the project file carries in every subproject block.
#pragma once

namespace tw {

extern double g_ProjectStartDate;   // days since 1899-12-30

void ResetProjectDates();

}  // namespace tw
