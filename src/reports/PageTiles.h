// The page-tile table: how the pages of the last page run lie. Pages form a
// grid of tiles, page rows by page columns, and a tile may run over several
// sheets (the work outline's task list continues on further sheets). The page
// run (reports/PageWriters.h) records every page it begins here, for every
// target; the preview reads it to step through the pages. The table grows with
// the run: any number of page rows and columns.
// Owns g_PrintPageGrid, g_PrintTileRows, g_PrintTileCols, g_PrintSheet.
#pragma once

#include <cstdint>
#include <vector>

namespace tw {

// Sheets of each tile, indexed [page column][page row], both from 1 (index 0 unused).
extern std::vector<std::vector<int16_t>> g_PrintPageGrid;
extern int16_t g_PrintTileRows;   // page rows of the last run, at least 1
extern int16_t g_PrintTileCols;   // page columns of the last run, at least 1
extern int16_t g_PrintSheet;      // sheet of the tile last begun, or shown by the preview, from 1

// An empty table of one tile (a run starts with it).
void ClearPageTiles();
// A sheet begun on tile (page row, page column): the tile's sheet count becomes
// at least `sheet`, and the table's rows and columns take the tile in.
void RecordTileSheet(int row, int column, int sheet);
// Sheets of a tile; 0 for a tile the table does not hold.
int TileSheets(int row, int column);

void ResetPageTiles();

}  // namespace tw
