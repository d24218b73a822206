// The project list window F_Summary, as the start-up sequence calls it.
#pragma once

#include <cstdint>

namespace tw {

// Stores the title, fields and comments shown in the list into g_ProjectSummaries.
void CommitSummaryEdits();
// Mode 0 refreshes the whole window, 1 its caption and the selected project's
// panel. A stand-in that changes nothing until the list window is built.
void RefreshProjectList(int16_t& mode);

}  // namespace tw
