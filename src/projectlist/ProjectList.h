// The project list window F_Summary, as the start-up sequence calls it.
#pragma once

namespace tw {

// Stores the title, fields and comments shown in the list into g_ProjectSummaries.
void CommitSummaryEdits();

}  // namespace tw
