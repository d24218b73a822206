// The painters of a work outline page, one per element, each drawing one laid-out
// tile (reports/WorkOutlineLayout.h) on a Surface in outline units: the header,
// the page label, the title column, the column names, the grid with its cells
// (each cell by the Planning View's own cell painter, PaintGridCell) and the
// task list with its ruled table. The same painters draw printer pages and
// picture pages; what differs per surface sits in OutlinePageStyle.
// Entry points: DrawOutlineSheet and the element painters it calls,
// SetOutlineScale, FitTextToPrinterWidth.
#pragma once

#include "reports/WorkOutlineLayout.h"

#include <string>

namespace tw {

class Surface;

// What differs between a printer page and a picture page.
struct OutlinePageStyle {
    double textDrop;   // how far a text's top lies below the top of its line or cell
};
constexpr OutlinePageStyle kPrinterOutlinePage{0.2};
constexpr OutlinePageStyle kPictureOutlinePage{0.0};   // a picture's texts stand 0.2 higher, as they always have

// The user scale of every page: x -17 to 25, y -5 to the list limit + 1.
void SetOutlineScale(Surface& page, int listLimit);
// The longest beginning of the trimmed text narrower than `width` units on the
// surface; a text of two or more characters keeps at least its first one, a
// single character that does not fit gives "".
std::string FitTextToPrinterWidth(Surface& page, const std::string& text, double width);

// "Project = " and the subproject's title at (-15, -4).
void DrawOutlineHeader(Surface& page, const std::string& title);
// "Page " and the number with its sign blank at (15, -4).
void DrawOutlinePageLabel(Surface& page, int pageNumber);
// WBS code and label of each titled row, the heading "Work Outline" and the
// lines of the title column.
void DrawOutlineTitles(Surface& page, const OutlinePageStyle& style, const OutlineTile& tile);
// The two letters of each column above the grid and the lines between them.
void DrawOutlineColumnNames(Surface& page, const OutlinePageStyle& style, const OutlineTile& tile);
// The grid lines and every cell of the tile: its task box and link lanes, and
// the frame of the Planning View's selected cell where it falls in the tile.
void DrawOutlineGrid(Surface& page, const OutlineTile& tile);
// The list lines of one sheet of the tile and the ruled table under them; with
// listOnly even the tile's own sheet lists from its top, as a continuation does.
void DrawOutlineTaskList(Surface& page, const OutlinePageStyle& style, const OutlineTile& tile, size_t sheet,
                         int listLimit, bool listOnly);
// One whole sheet: the header on the document's first page, the page label,
// on the tile's own sheet its titles, column names and grid, then its list.
void DrawOutlineSheet(Surface& page, const OutlinePageStyle& style, const OutlineLayout& layout,
                      const OutlineTile& tile, size_t sheet, int pageNumber);

}  // namespace tw
