// The work outline's pages laid out before anything is drawn: the outline grid
// of the edited subproject cut into tiles of 20 columns by 10 rows, taken down
// each band of 20 columns; per tile its row titles and the lines of its task
// list, split over the tile's sheets (the list goes on on further sheets).
//
// Positions on a page are outline units: one unit per grid cell, x to the
// right, y down. The tile's grid covers (0, 0) to (20, 10), the title column
// x -15..0 left of it, the column names y -2..0 above it, the header line y -4,
// the task list from y 11 down to the list limit.
//
// Owns g_OutlineListLines. Entry points: LayOutWorkOutline, OutlineTileOrigins,
// SplitOutlineSheets, OutlineColumnLetters, TakeOutlineListAllowance.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

extern int16_t g_OutlineListLines;   // list allowance of the last work outline: 40, 35, 30 for sizes 6, 8, 10; 0 before the first

constexpr int16_t kOutlineTileCols = 20;
constexpr int16_t kOutlineTileRows = 10;
constexpr double kOutlineTitleWidth = 15;       // the title column left of the grid
constexpr double kOutlineLabelWidth = 10;       // its label part; the WBS part is the other 5
constexpr int kOutlineListFirstLine = 12;       // y of the first list line on a tile's own sheet
constexpr int kOutlineContinuedFirstLine = -2;  // y of the first list line on a continuation sheet

// One tile row's title; both empty for a row without one.
struct OutlineTitle {
    std::string wbs, label;
};

enum class OutlineLineKind { Row, Task, Hours };

// One line of a tile's task list.
struct OutlineListLine {
    OutlineLineKind kind = OutlineLineKind::Row;
    std::string code;         // a row's WBS code; a task's column letters
    std::string text;         // a row's label; a task's name
    std::string start, end;   // a task's dates; its times, right-aligned in 9 characters, on its hours line
};

struct OutlineTile {
    int16_t firstCol = 0, firstRow = 0;   // grid column and row of its top-left cell, from 0
    int pageRow = 1, pageColumn = 1;      // its place in the page-tile table, from 1
    std::array<OutlineTitle, kOutlineTileRows> titles;   // grid rows firstRow .. firstRow + 9
    std::vector<OutlineListLine> lines;
    std::vector<size_t> sheetStarts;      // the first line of each sheet; one entry per sheet, at least one
};

struct OutlineLayout {
    int16_t lastRow = 0;    // last used outline row, from 1
    int16_t lastCol = 0;    // last used column, from 1, at least 20
    int listLimit = 0;      // list lines stand above this y
    bool listOnly = false;  // the task lists alone: every sheet lists from its top, no tile is drawn
    std::vector<OutlineTile> tiles;
};

// Two characters naming grid column n (from 0): " A" .. " Z", "AA" .. "AZ", "BA" ...;
// a blank first letter past "ZZ".
std::string OutlineColumnLetters(int16_t column);
// The list allowance of a size text ("6", "8" or "10", blanks around it
// ignored) into g_OutlineListLines; any other text keeps the last one.
void TakeOutlineListAllowance(const std::string& sizeText);
// The y the list lines of a sheet stay above: 10 rows, the allowance and 5.
int OutlineListLimit();
// Grid column and row (from 0) of the top-left cell of every tile, in page
// order: down the row bands of the first column band, then of the next, every
// band down to the last used row (from 1) in every column band up to the last
// used column (from 1).
struct TileOrigin {
    int16_t firstCol, firstRow;
    int pageRow, pageColumn;
};
std::vector<TileOrigin> OutlineTileOrigins(int16_t lastRow, int16_t lastCol);
// Where each sheet of a list begins: the tile's own sheet holds the lines from
// y 12 (from y -2 when the list is printed alone), each continuation sheet
// those from y -2, all above `limit`. A
// continuation sheet that begins inside a row's tasks first repeats that row's
// title, which takes one of its lines. A list that ends on a sheet's last line
// begins no further sheet.
std::vector<size_t> SplitOutlineSheets(const std::vector<OutlineListLine>& lines, int limit, bool listOnly);
// The row title a sheet repeats above its first line: the row line that line
// belongs to, when the sheet is a continuation that does not begin with a row;
// nullptr otherwise.
const OutlineListLine* CarriedRowTitle(const std::vector<OutlineListLine>& lines, size_t first, size_t sheet);

// Lays out every page of the edited subproject's work outline: WBS numbers
// rebuilt, the links routed once over the span of all tiles, the titles and
// list lines read. With hours, every task gets a line of times under its dates;
// with listOnly the sheets hold the task lists alone.
OutlineLayout LayOutWorkOutline(bool hours, bool listOnly);

void ResetWorkOutlineLayout();

}  // namespace tw
