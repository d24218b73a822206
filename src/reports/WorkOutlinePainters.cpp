/*
 * Draws one sheet of the work outline on a Surface in outline units, with the scale set from the
 * layout's list limit. DrawOutlineSheet sets the scale, writes the project header on page 1 and
 * the page label on every page, and, on a tile's own sheet when not list-only, the title column,
 * column names and grid painted by the Planning View's cells, then the task list.
 * DrawOutlineTaskList places lines one unit apart from the tile's sheet starts, so its first y
 * values and the line taken by a carried row title must agree with SplitOutlineSheets. Each text
 * is moved down by style.textDrop from its line's y.
 */
#include "reports/WorkOutlinePainters.h"

#include "app/Values.h"
#include "planning/PlanningGrid.h"
#include "platform/Surface.h"
#include "store/Workspace.h"

namespace tw {

namespace {

// The scale spans x -17..25 and y -5..limit + 1: two units of margin left of the title column,
// five right of the grid, the header line at -4 inside the top.
constexpr double kScaleLeft = -(kOutlineTitleWidth + 2);
constexpr double kScaleTop = -5;
constexpr double kScaleRight = 25;
constexpr double kHeaderLine = -4;          // y of the header and the page label
constexpr double kPageLabelX = 15;
constexpr double kTextInset = 0.2;          // texts start this far right of their column's edge
constexpr double kColumnNamesTop = -2;      // the band of column names above the grid
constexpr int kFirstSheetTableTop = kOutlineTileRows + 1;   // the table's head line on a tile's own sheet
// A continuation sheet's head line sits one unit above its first list line at y -2.
constexpr int kContinuedTableTop = -3;

// Where texts stand and how wide they may be: a cut text ends before the
// next rule (the title label before the grid, a list text before "Start").
struct TextColumn {
    double x;
    double fit;   // the widest text in units, 0 for a text printed as it is
};
constexpr double kStartRule = 10;   // the list's rules left of the dates
constexpr double kEndRule = 15;
constexpr double kLabelX = -kOutlineLabelWidth + kTextInset;
constexpr double kTaskNameX = -12.8;   // past the column letters
constexpr TextColumn kCodeColumn{-kOutlineTitleWidth + kTextInset, 0};   // WBS codes, column letters, headings
// Fits: a title label starts at -9.8 with room 9.8, ending at the grid edge; a task name starts at
// -12.8 with 22.8 and a row label at -9.8 with 19.8, both ending at the Start rule at 10.
constexpr TextColumn kTitleLabelColumn{kLabelX, -kLabelX};
constexpr TextColumn kTaskNameColumn{kTaskNameX, kStartRule - kTaskNameX};
constexpr TextColumn kRowLabelColumn{kLabelX, kStartRule - kLabelX};
constexpr TextColumn kStartColumn{kStartRule, 0};
constexpr TextColumn kEndColumn{kEndRule, 0};
constexpr double kTableRules[] = {-kOutlineTitleWidth, kStartRule, kEndRule, kOutlineTileCols};   // vertical rules of the table

struct TableHead {
    double x;
    const char* text;
};
constexpr TableHead kTableHeads[] = {
    {-kOutlineTitleWidth + kTextInset, "Tasks"},
    {kStartRule + kTextInset, "Start"},
    {kEndRule + kTextInset, "End"},
};

void PrintAt(Surface& page, double x, double y, const std::string& text)
{
    page.currentX = x;
    page.currentY = y;
    page.Print(text, false);
}

void PrintInColumn(Surface& page, const TextColumn& column, double y, const std::string& text)
{
    // Empty texts print nothing, so blank titles and codes leave their cells empty.
    if (text.empty()) return;
    PrintAt(page, column.x, y, column.fit > 0 ? FitTextToPrinterWidth(page, text, column.fit) : text);
}

void DrawTitleColumnLines(Surface& page)
{
    double left = -kOutlineTitleWidth, labelLeft = -kOutlineLabelWidth;
    // Edges at x -15 and 0 run from the column-name band's top at -2, while the WBS/label divider
    // at -10 runs only through grid rows 0..10, with a rule at every row.
    page.Line(left, kColumnNamesTop, left, kOutlineTileRows);
    page.Line(labelLeft, 0, labelLeft, kOutlineTileRows);
    page.Line(0, kColumnNamesTop, 0, kOutlineTileRows);
    page.Line(left, kColumnNamesTop, 0, kColumnNamesTop);
    for (int v = 0; v <= kOutlineTileRows; ++v) page.Line(left, v, 0, v);
}

void DrawListLine(Surface& page, const OutlineListLine& line, double y)
{
    switch (line.kind) {
    case OutlineLineKind::Row:
        PrintInColumn(page, kCodeColumn, y, line.code);
        PrintInColumn(page, kRowLabelColumn, y, line.text);
        break;
    case OutlineLineKind::Task:
        PrintInColumn(page, kCodeColumn, y, line.code);
        PrintInColumn(page, kTaskNameColumn, y, line.text);
        // A task line prints its dates by falling into the Hours case; an hours line has only its
        // two times.
        [[fallthrough]];
    case OutlineLineKind::Hours:
        PrintInColumn(page, kStartColumn, y, line.start);
        PrintInColumn(page, kEndColumn, y, line.end);
        break;
    }
}

// The tile's own sheet is ruled down to the bottom of the page, however few
// lines it holds; a continuation sheet stops under its last line.
void DrawListTable(Surface& page, const OutlinePageStyle& style, int top, int lastRule, int ruleBottom)
{
    for (const TableHead& head : kTableHeads) PrintAt(page, head.x, top + style.textDrop, head.text);
    // Example: a continuation with 3 lines ends with y 1, so rules across at -3..1 and down from
    // -3 to 1; an own sheet with limit 50 rules across at 11..51 and down from 11 to 50.
    for (int y = top; y <= lastRule; ++y) page.Line(-kOutlineTitleWidth, y, kOutlineTileCols, y);
    for (double x : kTableRules) page.Line(x, top, x, ruleBottom);
}

}  // namespace

void SetOutlineScale(Surface& page, int listLimit) { page.Scale(kScaleLeft, kScaleTop, kScaleRight, listLimit + 1); }

std::string FitTextToPrinterWidth(Surface& page, const std::string& text, double width)
{
    std::string trimmed = Trim(text);
    size_t n = trimmed.size();
    // Shortens one character at a time while too wide; for two or more characters it stops at one,
    // which may still be too wide, while a single too-wide character leaves an empty text.
    while (page.TextWidth(trimmed.substr(0, n)) >= width) {
        --n;
        if (n <= 1) break;
    }
    return trimmed.substr(0, n);
}

void DrawOutlineHeader(Surface& page, const std::string& title)
{
    PrintAt(page, -kOutlineTitleWidth, kHeaderLine, "Project = " + title);
}

void DrawOutlinePageLabel(Surface& page, int pageNumber)
{
    PrintAt(page, kPageLabelX, kHeaderLine, "Page " + StrInt(pageNumber));
}

void DrawOutlineTitles(Surface& page, const OutlinePageStyle& style, const OutlineTile& tile)
{
    for (int i = 0; i < kOutlineTileRows; ++i) {
        const OutlineTitle& title = tile.titles[static_cast<size_t>(i)];
        double y = i + style.textDrop;
        PrintInColumn(page, kCodeColumn, y, title.wbs);
        PrintInColumn(page, kTitleLabelColumn, y, title.label);
    }
    // Stands on y -1, the lower line of the column-name band, in the code column.
    PrintInColumn(page, kCodeColumn, -1 + style.textDrop, "Work Outline");
    DrawTitleColumnLines(page);
}

void DrawOutlineColumnNames(Surface& page, const OutlinePageStyle& style, const OutlineTile& tile)
{
    for (int i = 1; i <= kOutlineTileCols; ++i) {
        std::string letters = OutlineColumnLetters(static_cast<int16_t>(tile.firstCol + i - 1));
        // Each column's letters stand stacked, first on y -2, second on y -1: column 27 shows "A"
        // over "B", column 0 a blank over "A".
        PrintAt(page, i - 1 + kTextInset, kColumnNamesTop + style.textDrop, letters.substr(0, 1));
        PrintAt(page, i - 1 + kTextInset, kColumnNamesTop + 1 + style.textDrop, letters.substr(1, 1));
    }
    // Dividers at 1..19 and the right edge at 20; the left edge at 0 comes from
    // DrawTitleColumnLines.
    for (int i = 1; i <= kOutlineTileCols - 1; ++i) page.Line(i, kColumnNamesTop, i, 0);
    page.Line(0, kColumnNamesTop, kOutlineTileCols, kColumnNamesTop);
    page.Line(kOutlineTileCols, kColumnNamesTop, kOutlineTileCols, 0);
}

void DrawOutlineGrid(Surface& page, const OutlineTile& tile)
{
    page.drawWidth = 1;
    for (int i = 0; i <= kOutlineTileCols; ++i) page.Line(i, 0, i, kOutlineTileRows);
    for (int j = 0; j <= kOutlineTileRows; ++j) page.Line(0, j, kOutlineTileCols, j);
    // The cell painter gets the tile's window of 20 columns by 10 rows from its top-left grid
    // cell.
    PaintVisibleGridCells(page, {tile.firstCol, tile.firstRow, kOutlineTileCols, kOutlineTileRows});
}

void DrawOutlineTaskList(Surface& page, const OutlinePageStyle& style, const OutlineTile& tile, size_t sheet,
                         int listLimit, bool listOnly)
{
    // List-only layouts and continuation sheets both list from y -2 under a table head at -3.
    const bool belowTile = sheet == 0 && !listOnly;
    size_t first = tile.sheetStarts[sheet];
    size_t end = sheet + 1 < tile.sheetStarts.size() ? tile.sheetStarts[sheet + 1] : tile.lines.size();
    int y = belowTile ? kOutlineListFirstLine : kOutlineContinuedFirstLine;
    // A carried row title is drawn first and pushes the sheet's own lines down one, matching the
    // line SplitOutlineSheets kept for it.
    if (const OutlineListLine* title = CarriedRowTitle(tile.lines, first, sheet))
        DrawListLine(page, *title, y++ + style.textDrop);
    for (size_t n = first; n < end; ++n, ++y) DrawListLine(page, tile.lines[n], y + style.textDrop);
    // The own sheet's rules reach listLimit + 1 however few lines it holds; a continuation's table
    // ends one past its last line.
    if (belowTile) DrawListTable(page, style, kFirstSheetTableTop, listLimit + 1, listLimit);
    else DrawListTable(page, style, kContinuedTableTop, y, y);
}

void DrawOutlineSheet(Surface& page, const OutlinePageStyle& style, const OutlineLayout& layout,
                      const OutlineTile& tile, size_t sheet, int pageNumber)
{
    SetOutlineScale(page, layout.listLimit);
    // The header appears only on the run's first page, with the current subproject's title trimmed
    // on the right.
    if (pageNumber == 1)
        DrawOutlineHeader(page, TrimRight(g_ProjectSummaries[static_cast<size_t>(g_CurrentSubproject)].Title));
    DrawOutlinePageLabel(page, pageNumber);
    // A continuation sheet or a list-only layout draws no tile, only the list.
    if (sheet == 0 && !layout.listOnly) {
        DrawOutlineTitles(page, style, tile);
        DrawOutlineColumnNames(page, style, tile);
        DrawOutlineGrid(page, tile);
    }
    DrawOutlineTaskList(page, style, tile, sheet, layout.listLimit, layout.listOnly);
}

}  // namespace tw
