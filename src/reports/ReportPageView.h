// The page view of the report generator: one screen page of the report
// buffer in the picture box Picture4, the three heading lines at the top and
// the body from g_ReportFirstLine on, each column at its own position so that
// a proportional font keeps the columns aligned. Its row painter also draws the
// rows of every printed page. Owns g_ReportFirstLine and g_ReportPageLines.
// Entry points: DrawReportPage, DrawReportPageOn, DrawReportRows, ScrollReportPage.
#pragma once

#include <cstdint>
#include <vector>

namespace tw {

class ReportReader;
class Surface;
struct ReportRow;

extern int32_t g_ReportFirstLine;   // body line shown first, from 1
extern int16_t g_ReportPageLines;   // lines the scroll bar counts as a page

// Draws the current page into the window's page view.
void DrawReportPage();
// The same page on any surface of that size (the page view's painter).
void DrawReportPageOn(Surface& surface);

// Where a page's rows go, in the surface's units: row r (0 to 2 the heading,
// body rows from 3) has its top at top + 1.2 text heights x r, and its text
// a tenth of a text height lower; position p of a line is p cells across.
struct ReportRowsLayout {
    double top = 0;          // the top of row 0
    double cell = 1;         // one of the 80 character positions
    double textHeight = 0;   // of the body font
    int lastRow = 0;         // the last row that fits
    bool gridLines = false;  // a line across the top of every body row
};
// The one painter of a report page's rows, for the page view and the printed
// page alike: the heading, then body rows from the reader until the page is
// full or the report ends, in the surface's current font.
void DrawReportRows(Surface& surface, const ReportRowsLayout& layout, const std::vector<ReportRow>& heading,
                    ReportReader& reader);
// The scroll bar moved to `value`: the first line shown, kept so that the
// last page is full and never below 1, then the page drawn.
void ScrollReportPage(int value);
// The first body line for a scroll value, with the report's line count and the page length.
int32_t ClampedFirstLine(int32_t value, int32_t lineCount, int32_t pageLines);

void ResetReportPageView();

}  // namespace tw
