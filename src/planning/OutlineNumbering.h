// Outline levels, WBS numbers and task display numbers of the edited subproject.
// Every used outline row (a title or a task in it) gets the WBS number parts
// d1..d5 from the levels of the used rows above it: the first used row is 1,
// a row one level deeper than the last starts a new counter at 1 (never more than
// one level deeper, whatever its level), a row at the same level counts on, a
// shallower row counts on at its own level and clears the deeper counters.
// Level 0 counts as 1. A task shows its rank in outline order (numbering style 1)
// or its row's WBS code, ".", and its place in the row (styles 2 and 3).
// Owns g_WbsTable. Entry points: BuildWbsNumbers, WbsCodeText, TaskIdText,
// StoredTaskIdText, ChangeOutlineLevel.
#pragma once

#include "store/Records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

constexpr int16_t g_WbsLevelCount = 5;   // number parts of a WBS number, and the deepest level

// Row 0..g_MaxGridRows by part 0..5: part k of row n is its k-th number (part 0 unused).
extern std::vector<std::array<int16_t, g_WbsLevelCount + 1>> g_WbsTable;

// Fills g_WbsTable afresh for rows 1..g_RowsInUse; unused rows keep all parts 0.
// A stored level outside 0..5 (a damaged file, a row-range move) counts as the
// nearest level inside.
void ComputeWbsLevels();
// Styles 2 and 3: ComputeWbsLevels, then writes each row's parts into its record;
// style 1 leaves the stored parts alone.
void BuildWbsNumbers();
OutlineRowRecord GetRowRecord(int16_t row);
// The row's WBS number by the numbering style: "" in style 1 and for level 0; in
// style 2 the first part (the running number of its top-level row) below level
// 5; in style 3 the parts down to one level below the row's own ("3.0" for the
// third top-level row); at level 5 all five parts.
std::string WbsCodeText(const OutlineRowRecord& row);
// WbsCodeText of the task's row; "" for a task outside 1..g_TaskCount.
std::string TaskRowWbsText(int16_t task);
// The task's display number; "" for a task outside 1..g_TaskCount. A task in a
// row of level 0 shows "." and its place in styles 2 and 3.
std::string TaskIdText(int16_t task);
// The same for project-store record (s - 1) * 200 + t, task t of subproject s.
std::string StoredTaskIdText(long storeRecord);
// TaskIdText of every task 1..g_TaskCount at once (entry 0 unused), for views
// that number all of them: the tasks are read once, not once per task.
std::vector<std::string> TaskIdTexts();
// The same for subproject s as the project store holds it ([t] for its task t).
std::vector<std::string> StoredTaskIdTexts(int16_t subproject);
// Mode 0 promotes, 1 demotes the selected cell's row by one level. A promotion
// lifts the rows below it that are deeper than its new level; a demotion takes
// only the rows that hang under it, and none passes level 5; a row never goes
// more than one level deeper than the row above it. Row 1 and unused rows stay.
void ChangeOutlineLevel(int16_t mode);
// The same rules for outline row `row` (from 1), whoever selected it: true when
// the row was written back (a demote that would pass level 5 still writes it
// unchanged); false, changing nothing, for row 1, an unused row, or a demote
// deeper than one level below the row above.
bool ApplyOutlineLevelChange(int16_t row, int16_t mode);
void ResetOutlineNumberingState();

}  // namespace tw
