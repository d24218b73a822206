// What a timeline print or picture export takes from the print dialog before
// its first page: the chart rows a page holds by the dialog's font size and
// orientation (and, for pictures, the page class), the size of a picture page,
// the legend width of the Timeline window's name column, and the legend width
// that fits the longest row label on a page. Entry points: PrinterRowsFromDialog,
// PictureRowsFromDialog, SetTimeSheetPictureOrientation, TimelineColumnPrintWidth,
// FitTimeSheetPageLegend.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

class Surface;
struct PageSettings;
struct TimeSheetFrame;

// Chart rows on a page for the size text ("6", "8", "10") and orientation; 0 for another text.
int RowsPerPageForSize(const std::string& size, bool portrait);
// The printer's orientation from the dialog's "Portrait" button, and the rows a
// printed page holds into the frame (a size not in the table keeps the frame's).
void PrinterRowsFromDialog(const PageSettings& settings, TimeSheetFrame& frame);
// The rows a picture page holds: as printed, times the page-class factor of
// g_PageSize, whole part. The printer is not touched.
void PictureRowsFromDialog(const PageSettings& settings, TimeSheetFrame& frame);

struct PicturePageSize {
    int width = 0;    // twips
    int height = 0;
};
// One picture page for the page-class factor: 10000 x factor twips high and
// 11 / 8.5 times that times the factor again wide in landscape, the two sides
// turned in portrait (dialog's "Landscape" button, kept in g_PageOrientation).
PicturePageSize SetTimeSheetPictureOrientation(double sizeFactor, bool landscape);

// The Timeline window's name column gives the printed legend (the frame's) its
// width: the frame's legend base width times the column's width in twips / 1500,
// rounded half to even. The column by the content mode; a grid without it changes nothing.
void TimelineColumnPrintWidth(TimeSheetFrame& frame);

// The frame's legend width that fits "XXXXDate: XX/XX/XX" and every row label
// followed by "XXXX" on the page, as the page's scale measures them, in whole
// columns between half and twice the base width. Leaves the surface scaled to
// (0, 0)-(100 b, 100 b).
void FitTimeSheetPageLegend(Surface& page, int16_t baseWidth, TimeSheetFrame& frame);

}  // namespace tw
