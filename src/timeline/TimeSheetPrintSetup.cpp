#include "timeline/TimeSheetPrintSetup.h"

#include "app/Options.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"
#include "platform/Printer.h"
#include "platform/Surface.h"
#include "reports/PageWriters.h"
#include "timeline/TimeSheetLayout.h"
#include "timeline/TimeSheetRows.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineOutline.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

struct RowsForSize {
    const char* size;
    int portrait;
    int landscape;
};
constexpr RowsForSize kRowsForSize[] = {
    // font size, rows portrait, rows landscape
    {"6", 50, 40},
    {"8", 45, 30},
    {"10", 35, 20},
};

constexpr double kPictureHeight = 10000;   // twips of a class "A" page's short side
constexpr double kLetterLongSide = 11, kLetterShortSide = 8.5;

// The rows of the table for the dialog's size, or the rows the frame shows.
void TakeRowsFromDialog(const PageSettings& settings, TimeSheetFrame& frame)
{
    if (int rows = RowsPerPageForSize(Trim(settings.sizeText), settings.portrait); rows > 0)
        frame.visibleRows = static_cast<float>(rows);
}

// The grid column that holds the names in the content mode, or -1 for none.
int NameColumn(const GridState& grid)
{
    if (g_TimelineMode == "tasks") return grid.Cols() >= 2 ? 1 : -1;
    if (g_TimelineMode == "resources") return 0;
    if (g_TimelineMode == "resourcesbytask") return grid.Cols() >= 3 ? 2 : -1;
    return -1;
}

double WidestLegendText(Surface& page)
{
    double widest = page.TextWidth("XXXXDate: XX/XX/XX");
    for (int n = 1; n <= g_TimeSheetRowCount; ++n) widest = std::max(widest, page.TextWidth(TimeSheetRowLabel(n) + "XXXX"));
    return widest;
}

}  // namespace

int RowsPerPageForSize(const std::string& size, bool portrait)
{
    for (const RowsForSize& row : kRowsForSize)
        if (size == row.size) return portrait ? row.portrait : row.landscape;
    return 0;
}

void PrinterRowsFromDialog(const PageSettings& settings, TimeSheetFrame& frame)
{
    CurrentPrinter().SetOrientation(settings.portrait ? kPortrait : kLandscape);
    TakeRowsFromDialog(settings, frame);
}

void PictureRowsFromDialog(const PageSettings& settings, TimeSheetFrame& frame)
{
    TakeRowsFromDialog(settings, frame);
    // Single precision, as the page class has always scaled the rows.
    float rows = frame.visibleRows * static_cast<float>(PageClassFactor(g_PageSize));
    frame.visibleRows = std::floor(rows);
}

PicturePageSize SetTimeSheetPictureOrientation(double sizeFactor, bool landscape)
{
    // Kept as the program has it: the factor enters the width twice, through the height too.
    double height = kPictureHeight * sizeFactor;
    double width = kLetterLongSide / kLetterShortSide * height * sizeFactor;
    g_PageOrientation = landscape ? "landscape" : "portrait";
    if (!landscape) {
        width = kLetterShortSide / kLetterLongSide * width;
        height = kLetterLongSide / kLetterShortSide * height;
    }
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

void TimelineColumnPrintWidth(TimeSheetFrame& frame)
{
    const GridState& grid = Form(kTimelineForm)[kTimelineGrid].grid;
    int column = NameColumn(grid);
    if (column < 0) return;
    frame.legend = static_cast<float>(TimelinePrintLegendColumns(frame.legendBase, grid.ColWidth(column)));
}

void FitTimeSheetPageLegend(Surface& page, int16_t baseWidth, TimeSheetFrame& frame)
{
    double base = baseWidth;
    double pageWidth = page.ScaleWidth();
    if (base < 1 || pageWidth <= 0) return;
    page.Scale(0, 0, 100 * base, 100 * base);
    float ratio = static_cast<float>(page.ScaleWidth() / pageWidth);
    double widest = std::floor(WidestLegendText(page));
    double legend = std::floor(widest / ratio) + 1;
    legend = std::min(legend, 2 * base);
    legend = std::max(legend, std::floor(base / 2));
    frame.legend = static_cast<float>(legend);
}

}  // namespace tw
