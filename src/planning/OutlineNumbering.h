// Task display numbers and WBS codes of the edited subproject. Every used
// outline row (a label or a task on it) gets its WBS number parts d1..d5 from
// the levels of the rows above it; a task's display number is its rank
// (numbering style 1) or its row's WBS code, ".", and its position in the row.
// Entry points: BuildWbsNumbers, WbsCodeText, TaskIdText, TaskIdTexts.
#pragma once

#include "store/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// True when the outline row (record number, 1-based) has a label or a task.
bool RowIsUsed(int16_t row);
// Styles 2 and 3: writes the WBS number parts of every row 1..g_RowsInUse into
// its record; style 1 does nothing.
void BuildWbsNumbers();
// The row's WBS code by the numbering style: "" in style 1 or for level 0.
std::string WbsCodeText(const OutlineRowRecord& row);
// The task's display text: its number, or its row's WBS code and its place in the row.
std::string TaskIdText(int16_t task);
// TaskIdText of every task 1..g_TaskCount at once (entry 0 unused), for views
// that number all of them.
std::vector<std::string> TaskIdTexts();

}  // namespace tw
