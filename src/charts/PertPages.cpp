#include "charts/PertPages.h"

#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "charts/ChartPaper.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "charts/PertTaskBox.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/Views.h"
#include "windowmodels/Forms.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "reports/ChartPrintDialog.h"
#include "reports/PageWriters.h"
#include "reports/Preview.h"
#include "store/OutlineLookups.h"
#include "store/Workspace.h"

#include <cmath>

namespace tw {

namespace {

constexpr int kCell = 100;     // chart units of a cell
constexpr int kMargin = 10;    // chart units around a tile
constexpr int16_t kBaseCols = 5, kBaseRows = 7;   // the tile the screen canvas stands for
constexpr int16_t kMiddleSizeClass = 3;

// Printer tiles by paper-size code: portrait columns, rows; landscape columns, rows.
struct PaperTile {
    int code;
    PertTile portrait, landscape;
};
constexpr PaperTile kPaperTiles[] = {
    {kPaperLetter, {4, 10}, {5, 7}},   {kPaperA4, {4, 10}, {5, 7}},     {kPaperLetterSmall, {4, 10}, {5, 7}},
    {kPaperLegal, {4, 13}, {7, 7}},    {kPaper11x17, {5, 14}, {8, 10}}, {kPaperA3, {5, 14}, {8, 10}},
    {kPaperTabloid, {5, 14}, {8, 10}}, {kPaperCSheet, {8, 18}, {10, 14}},
};

// BMP tiles by page class: portrait columns, rows; landscape columns, rows.
struct ClassTile {
    const char* pageClass;
    PertTile portrait, landscape;
};
constexpr ClassTile kClassTiles[] = {
    {"A", {4, 10}, {5, 7}},   {"B", {5, 14}, {8, 10}},  {"C", {8, 18}, {10, 14}},
    {"D", {10, 28}, {15, 18}}, {"E", {15, 36}, {20, 28}},
};

// After every job the window starts at the first cell again, by design, and
// the links are routed for it again, as they were routed for the tile.
void ShowChartFromItsStart()
{
    g_PertFirstRow = g_PertFirstCol = g_PertSelRow = g_PertSelCol = 1;
    RouteTaskLinks();
    if (g_CurrentView == "pert") RedrawPertChart(0);
}

// Links routed once for every page over the tile, and the cell map and box
// texts built once for the job.
std::vector<PertPageStart> PrepareJob(PageRun& run, PertTile tile, PertTaskTable& table)
{
    RouteTaskLinksOver(tile.cols, tile.rows);
    BuildCellTaskMap(static_cast<int16_t>(g_RowsInUse + 2 * tile.rows), static_cast<int16_t>(g_ColsInUse + 2 * tile.cols));
    table = BuildPertTaskTable();
    std::vector<PertPageStart> starts = PertPageStarts(g_ColsInUse, g_RowsInUse, tile);
    run.SetPageCount(static_cast<int>(starts.size()));
    return starts;
}

void TakeChartInUse()
{
    g_ColsInUse = LastTaskColumn();
    UpdateRowsInUse();
}

void ScaleForTile(Surface& page, PertTile tile)
{
    page.Scale(-kMargin, -kMargin, tile.cols * kCell + kMargin, tile.rows * kCell + kMargin);
}

void PrintTileLabel(Surface& page, const PertPageStart& start)
{
    std::string label = PertTileLabel(start.pageRow, start.pageCol);
    page.currentX = page.ScaleWidth() - 2 * page.TextWidth(label);
    page.currentY = 0;
    page.Print(label, false);
}

void DrawPrintedPage(Surface& page, const PertPageStart& start, PertTile tile, const PertTaskTable& table)
{
    ScaleForTile(page, tile);
    if (!g_ChartPrintFontName.empty()) page.fontName = g_ChartPrintFontName;
    page.fontSize = g_ChartPrintFontSize;
    page.foreColor = QBColor(0);
    PrintTileLabel(page, start);
    DrawPertWindowCells(page, {start.firstCol, start.firstRow, tile.cols, tile.rows}, table, kPrintedBoxStyle);
}

// A picture page, which the preview also shows, is drawn in the screen's font
// with the printed boxes: it shows what the paper holds, not the screen's cursor.
void DrawPicturePage(Surface& page, const PertPageStart& start, PertTile tile, PertTaskTable& table)
{
    const Surface& screen = PertChartSurface();
    page.fontName = screen.fontName;
    page.fontSize = screen.fontSize;
    page.backColor = QBColor(15);
    page.Cls();
    ScaleForTile(page, tile);
    FitPertBoxFonts(page, table);
    DrawPertWindowCells(page, {start.firstCol, start.firstRow, tile.cols, tile.rows}, table, kPrintedBoxStyle);
}

// Every page of the job through the run, in the preview's order.
template <typename DrawPage>
void RunPages(PageRun& run, const std::vector<PertPageStart>& starts, DrawPage draw)
{
    for (const PertPageStart& start : starts) {
        Surface* page = run.NextPage(start.pageRow, start.pageCol);
        if (!page) return;
        draw(*page, start);
    }
}

bool PictureCanvasSize(int, double& widthTwips, double& heightTwips)
{
    int width = 0, height = 0;
    SetPertPageSetup(1, width, height);
    widthTwips = width;
    heightTwips = height;
    return width > 0 && height > 0;
}

}  // namespace

PertTile PertPrinterTile(int paperCode, bool portrait, std::string& refusal)
{
    return ChartPaperSize<PertTile>(kPaperTiles, paperCode, portrait, refusal);
}

PertTile PertPictureTile(const std::string& pageClass, const std::string& orientation)
{
    const ClassTile* chosen = &kClassTiles[0];
    for (const ClassTile& tile : kClassTiles)
        if (pageClass == tile.pageClass) chosen = &tile;
    return orientation == "portrait" ? chosen->portrait : chosen->landscape;
}

bool CheckPertPaperSize(PertTile& tile) { return CheckChartPaper(kPaperTiles, tile); }

PertTile SetPertPageSetup(double factor, int& widthTwips, int& heightTwips)
{
    PertTile tile = PertPictureTile(g_PageSize, g_PageOrientation);
    PertCanvasPlacement base = ComputePertCanvas(kMiddleSizeClass, CurrentServices().ScreenHeightTwips(),
                                                 Form(kMainForm)[kRowRangeBar].width);
    // Single precision, as the canvas has always been sized with it.
    float width = static_cast<float>(base.width) * tile.cols / kBaseCols;
    float height = static_cast<float>(base.height) * tile.rows / kBaseRows;
    widthTwips = static_cast<int>(std::lround(width * factor));
    heightTwips = static_cast<int>(std::lround(height * factor));
    return tile;
}

std::vector<PertPageStart> PertPageStarts(int16_t colsInUse, int16_t rowsInUse, PertTile tile)
{
    std::vector<PertPageStart> starts;
    if (tile.cols < 1 || tile.rows < 1) return starts;
    int16_t pageRow = 1;
    for (int firstRow = 1;; firstRow += tile.rows, ++pageRow) {
        int16_t pageCol = 1;
        for (int firstCol = 1;; firstCol += tile.cols, ++pageCol) {
            starts.push_back({pageRow, pageCol, static_cast<int16_t>(firstRow), static_cast<int16_t>(firstCol)});
            if (firstCol > colsInUse - tile.cols) break;
        }
        if (firstRow > rowsInUse - tile.rows) break;
    }
    return starts;
}

std::string PertTileLabel(int pageRow, int pageCol)
{
    return "r" + std::to_string(pageRow) + ", c" + std::to_string(pageCol);
}

bool PrintPertChart(PageRun& run)
{
    TakeChartInUse();
    run.RestoreAtEnd(ShowChartFromItsStart);
    PertTile tile;
    if (!CheckPertPaperSize(tile)) return false;
    PertTaskTable table;
    std::vector<PertPageStart> starts = PrepareJob(run, tile, table);
    RunPages(run, starts, [&](Surface& page, const PertPageStart& start) { DrawPrintedPage(page, start, tile, table); });
    return true;
}

bool ExportPertChartBitmaps(PageRun& run)
{
    TakeChartInUse();
    run.RestoreAtEnd(ShowChartFromItsStart);
    int width = 0, height = 0;
    PertTile tile = SetPertPageSetup(run.Scale(), width, height);
    run.SetPictureSize(width, height);
    PertTaskTable table;
    std::vector<PertPageStart> starts = PrepareJob(run, tile, table);
    RunPages(run, starts, [&](Surface& page, const PertPageStart& start) { DrawPicturePage(page, start, tile, table); });
    return true;
}

void RegisterPertPageWriters()
{
    RegisterPageWriter(PageView::Pert, PageTarget::Printer, PrintPertChart);
    RegisterPageWriter(PageView::Pert, PageTarget::BmpFile, ExportPertChartBitmaps);
    RegisterPageWriter(PageView::Pert, PageTarget::Preview, ExportPertChartBitmaps);
    RegisterPreviewCanvas(PictureCanvasSize);
}

}  // namespace tw
