// The log of predecessors that the forward pass removed because they name no
// existing task: TASKERR.TXT in the program folder, written afresh by each pass
// that removes any, and the notice that tells the user once per pass.
// Entry points: PredecessorLogRow, WritePredecessorLog.
#pragma once

#include <string>
#include <vector>

namespace tw {

// One row: the task's trimmed name ("[ no name listed ]" when blank), " \ ", and
// the trimmed name of the subproject the removed code pointed into.
std::string PredecessorLogRow(const std::string& taskName, int codeSubproject);
// Writes the twelve header lines and the rows (CR LF after each), then shows the notice.
void WritePredecessorLog(const std::vector<std::string>& rows);

}  // namespace tw
