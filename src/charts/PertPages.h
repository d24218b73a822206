// The PERT chart on paper and as BMP pages: the chart is cut into page tiles of
// a fixed number of cells that the paper (or the BMP page class) and the
// orientation decide, and each tile is drawn by the screen's cell painter on
// the page's Surface, in the printer's box style on paper. The page writers
// plug into the page run (reports/PageWriters.h); the links are routed once per
// job for the tile, and again for the screen window when the job ends.
// Entry points: CheckPertPaperSize, SetPertPageSetup, PertPageStarts,
// PrintPertChart, ExportPertChartBitmaps, RegisterPertPageWriters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

class PageRun;

// Cells of one page: grid columns across and grid rows down.
struct PertTile {
    int16_t cols = 0, rows = 0;
};

// The tile of a printer paper-size code; refused sizes give {0, 0} and the
// message they are refused with.
PertTile PertPrinterTile(int paperCode, bool portrait, std::string& refusal);
// The tile of a BMP page class "A" to "E" ("A" for any other) and orientation
// ("portrait", anything else landscape).
PertTile PertPictureTile(const std::string& pageClass, const std::string& orientation);

// The current printer's tile into `tile`; false, with the refusal shown and
// `tile` unchanged, for a paper the chart cannot take.
bool CheckPertPaperSize(PertTile& tile);
// The BMP tile of g_PageSize and g_PageOrientation, and the page picture in
// twips at scale `factor` into the two sizes, the screen canvas of the middle
// size class taken as a landscape "A" tile.
PertTile SetPertPageSetup(double factor, int& widthTwips, int& heightTwips);

// One page of the job: where it lies among the tiles and its top-left grid cell.
struct PertPageStart {
    int16_t pageRow = 1, pageCol = 1;
    int16_t firstRow = 1, firstCol = 1;
};
// Every page of a chart of colsInUse by rowsInUse cells, across each row of
// tiles and then down; at least one page.
std::vector<PertPageStart> PertPageStarts(int16_t colsInUse, int16_t rowsInUse, PertTile tile);
// "r2, c3": the tile label of a printed page.
std::string PertTileLabel(int pageRow, int pageCol);

// The page writers: the printer (paper tiles, printed boxes, tile labels) and
// BMP pages, for files or the preview (the screen's boxes at the run's scale).
bool PrintPertChart(PageRun& run);
bool ExportPertChartBitmaps(PageRun& run);
void RegisterPertPageWriters();

}  // namespace tw
