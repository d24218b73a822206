/*
 * Keeps, for each page tile of the last page run, how many sheets were made on it, in a grid
 * indexed [page column][page row] from 1, plus the run's page-row and page-column counts and the
 * last sheet begun. ClearPageTiles starts a run with one empty tile, RecordTileSheet grows the
 * grid and the counts as pages begin, and TileSheets reads a tile back, giving 0 outside the grid.
 */
#include "reports/PageTiles.h"

#include <algorithm>

namespace tw {

std::vector<std::vector<int16_t>> g_PrintPageGrid;
int16_t g_PrintTileRows = 1, g_PrintTileCols = 1, g_PrintSheet = 1;

void ClearPageTiles()
{
    // Entries 0 and 1 in each direction give the single tile (1, 1) with 0 sheets.
    g_PrintPageGrid.assign(2, std::vector<int16_t>(2, 0));
    g_PrintTileRows = g_PrintTileCols = g_PrintSheet = 1;
}

void RecordTileSheet(int row, int column, int sheet)
{
    // Indices out of range are ignored, so the int16_t casts below cannot wrap.
    if (row < 1 || column < 1 || row > INT16_MAX || column > INT16_MAX || sheet > INT16_MAX) return;
    // For example, RecordTileSheet(3, 2, 4) on a cleared table gives 3 columns of 4 entries each,
    // tile [2][3] = 4, 3 rows and 2 columns.
    if (static_cast<size_t>(column) >= g_PrintPageGrid.size()) g_PrintPageGrid.resize(static_cast<size_t>(column) + 1);
    for (std::vector<int16_t>& pageColumn : g_PrintPageGrid)
        if (pageColumn.size() <= static_cast<size_t>(row)) pageColumn.resize(static_cast<size_t>(row) + 1, 0);
    int16_t& sheets = g_PrintPageGrid[static_cast<size_t>(column)][static_cast<size_t>(row)];
    // A later, lower sheet number never shrinks a tile's count.
    sheets = static_cast<int16_t>(std::max<int>(sheets, sheet));
    g_PrintTileRows = static_cast<int16_t>(std::max<int>(g_PrintTileRows, row));
    g_PrintTileCols = static_cast<int16_t>(std::max<int>(g_PrintTileCols, column));
    // Unlike the counts above, this takes the latest sheet, not the largest.
    g_PrintSheet = static_cast<int16_t>(sheet);
}

int TileSheets(int row, int column)
{
    if (row < 1 || column < 1 || static_cast<size_t>(column) >= g_PrintPageGrid.size()) return 0;
    const std::vector<int16_t>& pageColumn = g_PrintPageGrid[static_cast<size_t>(column)];
    return static_cast<size_t>(row) < pageColumn.size() ? pageColumn[static_cast<size_t>(row)] : 0;
}

void ResetPageTiles() { ClearPageTiles(); }

}  // namespace tw
