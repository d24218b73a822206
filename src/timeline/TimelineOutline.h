// The outline and column facilities around the Timeline window's task grid:
// the promote and demote buttons Command4(0) and Command4(1), Hide Column and
// Restore All Columns of the header pop-up m2a_PopUp3, the column widths
// remembered per content mode, the printed legend width taken from the name
// column, and the translation of a grid row into an entry of the row map.
// Entry points: PromoteDemoteOutlineItem, HideTimelineColumn,
// RestoreAllTimelineColumns, SaveTimelineColumnWidths, VisibleRowToTimelineRow,
// TimelinePrintLegendColumns.
#pragma once

#include <cstdint>

namespace tw {

// Direction 0 promotes, 1 demotes the outline item at or above the grid's
// current row (numbering style 3), with the rows that hang under it; renews the
// WBS numbers, marks the project changed and redraws. Nothing for the first
// outline row, an unused row, or a row with no outline item at or above it.
void PromoteDemoteOutlineItem(int16_t direction);
// Click of Command4(index): 0 promotes, 1 demotes under the busy guard; 2 and 3 nothing.
void OutlineButtonClick(int16_t index);
// The grid's current column gets width 0; in the "tasks" mode it stays hidden
// at later redraws until Restore All Columns.
void HideTimelineColumn();
// "tasks" mode: every hidden column 0..6 gets its default width back and is shown again.
void RestoreAllTimelineColumns();
// The grid's column widths become the remembered widths of the current content
// mode; the preferences file is written when they changed.
void SaveTimelineColumnWidths();
// The entry of g_DisplayRows that grid row gridRow shows: gridRow itself while
// outline items are shown, else the entry at which the task entries counted
// reach gridRow; 0 when there is none.
int16_t VisibleRowToTimelineRow(int16_t gridRow);
// The printed legend width in time columns: the scale's legend width times the
// name column's width in twips over 1500, rounded with halves to the even neighbour.
int TimelinePrintLegendColumns(double scaleLegendColumns, int nameColumnTwips);

void RegisterTimelineOutline();

}  // namespace tw
