// The model of a grid control: rows and columns of text cells, the first
// fixedRows rows and fixedCols columns frozen as headings, column widths and
// row heights in twips (width 0 hides a column), the current cell, and the
// first scrollable row and column shown. Logic fills it; the Qt grid paints it
// as it stands, so every geometry query here is exactly what the screen shows.
//
// Rows and columns count from 0, headings included. Geometry is in twips from
// the grid's top-left corner: headings first, then the scrollable rows from
// topRow (and columns from leftCol).
#pragma once

#include <string>
#include <vector>

namespace tw {

struct ControlState;

// Cell and column alignments as the grid numbers them.
enum GridAlignment : int {
    kGridLeftTop = 0, kGridLeftCenter = 1, kGridLeftBottom = 2,
    kGridCenterTop = 3, kGridCenterCenter = 4, kGridCenterBottom = 5,
    kGridRightTop = 6, kGridRightCenter = 7, kGridRightBottom = 8,
    kGridGeneral = 9,   // text to the left, numbers to the right
};

struct GridCellState {
    std::string text;
    int alignment = -1;    // -1: the column's
    bool bold = false;
    bool italic = false;
    long backColor = -1;   // 0x00BBGGRR; -1: the grid's (headings: backColorFixed)
    long foreColor = -1;
};

class GridState {
public:
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    // New rows and columns are empty; cells that remain keep their content.
    void SetRows(int rows);
    void SetCols(int cols);

    // Out of range: an empty cell, and writes are ignored.
    const GridCellState& Cell(int row, int col) const;
    GridCellState* MutableCell(int row, int col);
    const std::string& Text(int row, int col) const;
    void SetText(int row, int col, const std::string& text);
    // Empties every cell's text, keeping the shape, widths and formats.
    void ClearTexts();
    // Empties every cell's text and drops its own alignment, fonts and colours;
    // the shape, the widths, the heights and the column alignments stay.
    void Clear();

    int ColWidth(int col) const;   // twips
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;  // twips
    void SetRowHeight(int row, int twips);
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);
    // A cell's own alignment, else its column's.
    int CellAlignment(int row, int col) const;

    // ---- geometry, twips from the grid's corner ----
    int ColPos(int col) const;
    int RowPos(int row) const;
    // The row or column under a point, or -1 beyond the last one.
    int RowAt(double y) const;
    int ColAt(double x) const;
    // Wholly or partly inside a client area of this height (width).
    bool RowIsVisible(int row, int clientHeight) const;
    bool ColIsVisible(int col, int clientWidth) const;
    // The largest topRow that still fills the client area (scroll limit).
    int MaxTopRow(int clientHeight) const;
    // Scrolls the fewest rows that show a scrollable row wholly in a client
    // area of this height (its top row when it is taller); true when topRow moved.
    bool ScrollRowIntoView(int row, int clientHeight);
    // The largest leftCol that still fills the client area.
    int MaxLeftCol(int clientWidth) const;
    // The current cell's place and size.
    int CellLeft() const { return ColPos(col); }
    int CellTop() const { return RowPos(row); }
    int CellWidth() const { return ColWidth(col); }
    int CellHeight() const { return RowHeight(row); }
    int FixedHeight() const;
    int FixedWidth() const;

    int fixedRows = 1;
    int fixedCols = 1;
    int row = 1;                 // the current cell: set it with SetGridRow / SetGridCol
    int col = 1;
    int topRow = 1;              // first scrollable row shown
    int leftCol = 1;             // first scrollable column shown
    int mouseRow = 0;            // the cell under the pointer at the last mouse event
    int mouseCol = 0;
    int defaultColWidth = 960;   // twips
    int defaultRowHeight = 240;  // twips
    long backColor = 0xFFFFFF;
    long backColorFixed = 0xC0C0C0;
    long foreColor = 0x000000;
    long gridColor = 0xC0C0C0;
    long backColorBkg = 0x808080;   // the area beyond the last row and column
    long backColorSel = 0x800000;   // the current cell when highlighted
    long foreColorSel = 0xFFFFFF;
    bool highlight = true;       // the current cell drawn in the selection colours
    bool gridLines = true;
    bool scrollBars = true;

private:
    // Every control's model carries a grid, and most controls are no grid: the
    // tables stay empty, and allocate nothing, until a cell or a size is set.
    int rows_ = 2;
    int cols_ = 2;
    std::vector<GridCellState> cells_;   // row-major, rows_ x cols_; empty while every cell is empty
    std::vector<int> colWidths_;         // -1 or beyond the end: defaultColWidth
    std::vector<int> rowHeights_;        // -1 or beyond the end: defaultRowHeight
    std::vector<int> colAlignments_;     // beyond the end: kGridGeneral
};

// Thickness of the grid's scroll bars, twips.
constexpr int kGridScrollBarTwips = 255;

// The part of a grid control that shows cells: the control's size less the
// scroll bars it needs for its rows and columns (a bar only where the cells do
// not fit, and only while scrollBars is on).
struct GridClientArea {
    int width = 0, height = 0;   // twips
    bool verticalBar = false;
    bool horizontalBar = false;
};
GridClientArea GridClient(const ControlState& control);
GridClientArea GridClient(const GridState& grid, int width, int height);

// Makes a row (column) of a grid control current. When the current cell
// changes the grid raises LeaveCell (on the old cell), EnterCell and
// RowColChange, at once, as a move of the user does; setting the cell that is
// already current raises nothing. Values are clamped to the grid.
void SetGridRow(const std::string& form, const std::string& control, int row);
void SetGridCol(const std::string& form, const std::string& control, int col);
// A move of the user to another cell (a click, an arrow key): one set of cell events.
void MoveGridCell(const std::string& form, const std::string& control, int row, int col);

}  // namespace tw
