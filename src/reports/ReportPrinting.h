// Printing the report of the report generator on the current printer: one
// document, page after page inside the margins, each page with its title band
// and date, header and footer bands, the report's heading and body rows in a
// border, and grid lines when "Show Grid Lines" is checked. The page's user
// scale spans 80 positions across the margins and 60 units down them.
// Entry points: PrintReport, PaperHundredths, MarginsFitPaper, ReportPageScale.
#pragma once

#include <cstdint>

namespace tw {

// Paper of a printer paper-size code, portrait, in hundredths of an inch; false for an unknown code.
bool PaperHundredths(int paperCode, int& width, int& height);
// The margins leave a printable area on paper of that size.
bool MarginsFitPaper(int32_t top, int32_t bottom, int32_t left, int32_t right, int width, int height);

// The user scale of a page of width W and height H (hundredths of an inch)
// inside the margins: the area inside the margins runs from 0 to 80 across and
// 0 to 60 down, so the printed frame lies on the margins shown.
struct ReportPageScale {
    double x1 = 0, y1 = 0, x2 = 80, y2 = 60;
};
ReportPageScale ScaleInsideMargins(double width, double height, int32_t top, int32_t bottom, int32_t left,
                                   int32_t right);

// The last row that fits whole between the top of the body band and the footer
// band, rows being 1.2 text heights of the body font (units of the page scale).
int LastReportRow(double top, double footerTop, double bodyHeight);

// Prints the report buffer; says "Error" once, and prints nothing, when the
// margins and the text sizes leave no room for a body row, and once when the
// printer fails.
void PrintReport();

}  // namespace tw
