// Moving a block of outline rows with their tasks. The block ("range") of a
// start row F is F, which must have a title, and the rows after it, up to the
// rows in use, while each has an empty title or a level deeper than F's; it ends
// before the first titled row at F's level or shallower. "Select To Move" marks
// it (its titles turn bold); "Move Selected to Here" on a row D puts it directly
// above D, one level below the row that ends up above it, the rows between
// moving the other way. The rows wait in the buffer file labelmv.dat meanwhile.
// Owns g_MoveStartRow, g_MoveDestinationRow (the marks are g_RangeFirstRow and
// g_RangeLastRow of RowTitles.h). Entry points: MarkRowRange, MoveRowRange.
#pragma once

#include <cstdint>

namespace tw {

extern int16_t g_MoveStartRow;         // row (from 1) chosen with "Select To Move", 0 none
extern int16_t g_MoveDestinationRow;   // row (from 1) chosen with "Move Selected to Here"

// The last row (from 1) of the block that starts at `first`, as the rows stand now.
int16_t LastRowOfRange(int16_t first);
// Marks the block of g_MoveStartRow, or says why not ("Note") and clears the marks.
void MarkRowRange();
// Moves the block of g_MoveStartRow above g_MoveDestinationRow, or says why not
// ("Note") and changes nothing.
void MoveRowRange();
void ResetRowRangeMoveState();

}  // namespace tw
