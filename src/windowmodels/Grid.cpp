/*
 * Implements the grid model: a row-major cell table allocated on the first cell write, and width,
 * height and alignment vectors where -1 or a missing entry means the default. Geometry lays out
 * heading rows and columns from zero, then scrollable ones from topRow or leftCol, so positions,
 * hit tests and scroll limits all come from the same sizes. GridClient takes off the scroll bars
 * the cells need. MoveGridCell stores the new cell between the cell events it fires, reading the
 * model again after the first handler.
 */
#include "windowmodels/Grid.h"

#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"

#include <algorithm>

namespace tw {

namespace {

// Cell returns this by reference for out-of-range or unallocated reads, so it needs static
// storage.
const GridCellState kEmptyCell{};

// Resizes a row-major table, keeping the cells that remain in place; a table
// of only empty cells stays empty.
void Reshape(std::vector<GridCellState>& cells, int oldRows, int oldCols, int rows, int cols)
{
    if (cells.empty()) return;
    // The source index uses the old width and the target the new: going from 2x2 to 3x2 copies
    // rows 0 and 1 and leaves row 2 default.
    std::vector<GridCellState> out(static_cast<size_t>(rows) * cols);
    for (int r = 0; r < std::min(rows, oldRows); ++r)
        for (int c = 0; c < std::min(cols, oldCols); ++c)
            out[static_cast<size_t>(r) * cols + c] = std::move(cells[static_cast<size_t>(r) * oldCols + c]);
    cells.swap(out);
}

}  // namespace

void GridState::SetRows(int rows)
{
    // A negative count becomes 0; an unchanged count returns before touching anything.
    rows = std::max(rows, 0);
    if (rows == rows_) return;
    Reshape(cells_, rows_, cols_, rows, cols_);
    // Only heights past the new end are dropped; a shorter vector stays short, and missing entries
    // read as the default.
    if (rowHeights_.size() > static_cast<size_t>(rows)) rowHeights_.resize(rows);
    rows_ = rows;
    row = std::clamp(row, 0, std::max(rows_ - 1, 0));
    // The upper bound is never below fixedRows, so the clamp is well formed. With fixedRows 1 and
    // one row, topRow stays 1 though no scrollable row exists.
    topRow = std::clamp(topRow, fixedRows, std::max(rows_ - 1, fixedRows));
}

void GridState::SetCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols == cols_) return;
    Reshape(cells_, rows_, cols_, rows_, cols);
    if (colWidths_.size() > static_cast<size_t>(cols)) colWidths_.resize(cols);
    if (colAlignments_.size() > static_cast<size_t>(cols)) colAlignments_.resize(cols);
    cols_ = cols;
    col = std::clamp(col, 0, std::max(cols_ - 1, 0));
    leftCol = std::clamp(leftCol, fixedCols, std::max(cols_ - 1, fixedCols));
}

const GridCellState& GridState::Cell(int r, int c) const
{
    // Reads never allocate the table.
    if (r < 0 || c < 0 || r >= rows_ || c >= cols_ || cells_.empty()) return kEmptyCell;
    return cells_[static_cast<size_t>(r) * cols_ + c];
}

GridCellState* GridState::MutableCell(int r, int c)
{
    if (r < 0 || c < 0 || r >= rows_ || c >= cols_) return nullptr;
    // The first write allocates every cell at once, four for the default 2x2.
    if (cells_.empty()) cells_.resize(static_cast<size_t>(rows_) * cols_);
    return &cells_[static_cast<size_t>(r) * cols_ + c];
}

const std::string& GridState::Text(int r, int c) const { return Cell(r, c).text; }

void GridState::SetText(int r, int c, const std::string& text)
{
    if (GridCellState* cell = MutableCell(r, c)) cell->text = text;
}

void GridState::ClearTexts()
{
    for (GridCellState& cell : cells_) cell.text.clear();
}

void GridState::Clear()
{
    for (GridCellState& cell : cells_) cell = GridCellState{};
}

// With colWidths_ {-1, 500} and defaultColWidth 960, column 0 reads 960, column 1 reads 500, and
// any later column reads 960.
int GridState::ColWidth(int c) const
{
    if (c < 0 || c >= cols_) return 0;
    int width = c < static_cast<int>(colWidths_.size()) ? colWidths_[c] : -1;
    return width < 0 ? defaultColWidth : width;
}

void GridState::SetColWidth(int c, int twips)
{
    if (c < 0 || c >= cols_) return;
    // Growing with -1 keeps widths already set and leaves the rest at the default.
    colWidths_.resize(cols_, -1);
    colWidths_[c] = twips;
}

int GridState::RowHeight(int r) const
{
    if (r < 0 || r >= rows_) return 0;
    int height = r < static_cast<int>(rowHeights_.size()) ? rowHeights_[r] : -1;
    return height < 0 ? defaultRowHeight : height;
}

void GridState::SetRowHeight(int r, int twips)
{
    if (r < 0 || r >= rows_) return;
    rowHeights_.resize(rows_, -1);
    rowHeights_[r] = twips;
}

int GridState::ColAlignment(int c) const
{
    // An index past the stored vector reads kGridGeneral.
    return c >= 0 && c < static_cast<int>(colAlignments_.size()) ? colAlignments_[c] : kGridGeneral;
}

void GridState::SetColAlignment(int c, int alignment)
{
    if (c < 0 || c >= cols_) return;
    colAlignments_.resize(cols_, kGridGeneral);
    colAlignments_[c] = alignment;
}

int GridState::CellAlignment(int r, int c) const
{
    int own = Cell(r, c).alignment;
    return own >= 0 ? own : ColAlignment(c);
}

int GridState::FixedHeight() const
{
    int height = 0;
    for (int r = 0; r < std::min(fixedRows, rows_); ++r) height += RowHeight(r);
    return height;
}

int GridState::FixedWidth() const
{
    int width = 0;
    for (int c = 0; c < std::min(fixedCols, cols_); ++c) width += ColWidth(c);
    return width;
}

// Scrollable columns are measured from the headings' right edge relative to leftCol. With one
// heading, widths 960 and leftCol 3, ColPos(3) is 960 and ColPos(1) is -960, left of the view.
int GridState::ColPos(int c) const
{
    if (c < fixedCols) {
        int x = 0;
        for (int i = 0; i < c; ++i) x += ColWidth(i);
        return x;
    }
    int x = FixedWidth();
    for (int i = leftCol; i < c; ++i) x += ColWidth(i);
    for (int i = c; i < leftCol; ++i) x -= ColWidth(i);
    return x;
}

int GridState::RowPos(int r) const
{
    if (r < fixedRows) {
        int y = 0;
        for (int i = 0; i < r; ++i) y += RowHeight(i);
        return y;
    }
    int y = FixedHeight();
    for (int i = topRow; i < r; ++i) y += RowHeight(i);
    for (int i = r; i < topRow; ++i) y -= RowHeight(i);
    return y;
}

// Walks the headings, then the rows from topRow, so a row scrolled above topRow is never hit. With
// one heading, heights 240 and topRow 5, y 100 gives row 0 and y 300 gives row 5.
int GridState::RowAt(double y) const
{
    if (y < 0) return -1;
    double top = 0;
    for (int r = 0; r < std::min(fixedRows, rows_); ++r) {
        if (y < top + RowHeight(r)) return r;
        top += RowHeight(r);
    }
    for (int r = topRow; r < rows_; ++r) {
        if (y < top + RowHeight(r)) return r;
        top += RowHeight(r);
    }
    return -1;
}

int GridState::ColAt(double x) const
{
    if (x < 0) return -1;
    double left = 0;
    for (int c = 0; c < std::min(fixedCols, cols_); ++c) {
        if (x < left + ColWidth(c)) return c;
        left += ColWidth(c);
    }
    for (int c = leftCol; c < cols_; ++c) {
        if (x < left + ColWidth(c)) return c;
        left += ColWidth(c);
    }
    return -1;
}

// A row only needs its top inside the client height, so a partly shown row counts.
bool GridState::RowIsVisible(int r, int clientHeight) const
{
    if (r < 0 || r >= rows_) return false;
    if (r < fixedRows) return RowPos(r) < clientHeight;
    return r >= topRow && RowPos(r) < clientHeight;
}

bool GridState::ColIsVisible(int c, int clientWidth) const
{
    // A column of width 0 is hidden; otherwise only its left edge must lie inside.
    if (c < 0 || c >= cols_ || ColWidth(c) == 0) return false;
    if (c < fixedCols) return ColPos(c) < clientWidth;
    return c >= leftCol && ColPos(c) < clientWidth;
}

// Walks back from the last row while whole rows fit below the headings. With 10 rows, one heading,
// heights 240 and clientHeight 1000, room is 760 and rows 9, 8 and 7 fit (720), giving 7.
int GridState::MaxTopRow(int clientHeight) const
{
    int room = clientHeight - FixedHeight();
    int top = rows_;
    int used = 0;
    while (top - 1 >= fixedRows && used + RowHeight(top - 1) <= room) used += RowHeight(--top);
    return std::clamp(top, fixedRows, std::max(rows_ - 1, fixedRows));
}

bool GridState::ScrollRowIntoView(int r, int clientHeight)
{
    // Heading rows never scroll; those and out-of-range rows change nothing.
    if (r < fixedRows || r >= rows_) return false;
    const int before = topRow;
    if (r < topRow) topRow = r;
    while (topRow < r && RowPos(r) + RowHeight(r) > clientHeight) ++topRow;
    return topRow != before;
}

// Same walk as MaxTopRow, over columns.
int GridState::MaxLeftCol(int clientWidth) const
{
    int room = clientWidth - FixedWidth();
    int left = cols_;
    int used = 0;
    while (left - 1 >= fixedCols && used + ColWidth(left - 1) <= room) used += ColWidth(--left);
    return std::clamp(left, fixedCols, std::max(cols_ - 1, fixedCols));
}

GridClientArea GridClient(const ControlState& control) { return GridClient(control.grid, control.width, control.height); }

GridClientArea GridClient(const GridState& grid, int width, int height)
{
    int cellsWidth = 0, cellsHeight = 0;
    // Every row and column counts, headings and scrolled-off ones included.
    for (int c = 0; c < grid.Cols(); ++c) cellsWidth += grid.ColWidth(c);
    for (int r = 0; r < grid.Rows(); ++r) cellsHeight += grid.RowHeight(r);
    GridClientArea area;
    if (grid.scrollBars) {
        // A bar that appears takes room from the other direction, which may then need its bar too.
        area.verticalBar = cellsHeight > height;
        // With a 2000 by 1000 control and cells 2100 by 900, no vertical bar at first, a
        // horizontal bar since 2100 > 2000, then a vertical one since 900 > 745, leaving 1745 by
        // 745.
        area.horizontalBar = cellsWidth > width - (area.verticalBar ? kGridScrollBarTwips : 0);
        if (area.horizontalBar && !area.verticalBar) area.verticalBar = cellsHeight > height - kGridScrollBarTwips;
    }
    // Clamped at 0 so a control smaller than a bar gives no negative size.
    area.width = std::max(0, width - (area.verticalBar ? kGridScrollBarTwips : 0));
    area.height = std::max(0, height - (area.horizontalBar ? kGridScrollBarTwips : 0));
    return area;
}

void MoveGridCell(const std::string& form, const std::string& control, int row, int col)
{
    GridState& grid = Form(form)[control].grid;
    // Clamping before the comparison means a request beyond the grid that lands on the current
    // cell raises nothing.
    row = std::clamp(row, 0, std::max(grid.Rows() - 1, 0));
    col = std::clamp(col, 0, std::max(grid.Cols() - 1, 0));
    if (row == grid.row && col == grid.col) return;
    // Fires while row and col still name the old cell, so its handler reads the cell being left.
    FireEvent(form, control, EventKind::LeaveCell);
    GridState& after = Form(form)[control].grid;   // the handler may have reshaped it
    after.row = std::clamp(row, 0, std::max(after.Rows() - 1, 0));
    after.col = std::clamp(col, 0, std::max(after.Cols() - 1, 0));
    // Both fire after the new cell is stored.
    FireEvent(form, control, EventKind::EnterCell);
    FireEvent(form, control, EventKind::RowColChange);
}

void SetGridRow(const std::string& form, const std::string& control, int row)
{
    // Goes through MoveGridCell so the cell events fire; the column stays as it is.
    MoveGridCell(form, control, row, Form(form)[control].grid.col);
}

void SetGridCol(const std::string& form, const std::string& control, int col)
{
    MoveGridCell(form, control, Form(form)[control].grid.row, col);
}

}  // namespace tw
