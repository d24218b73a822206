// The page view of the report generator: one screen page of the report
// buffer in the picture box Picture4, the three heading lines at the top and
// the body from g_ReportFirstLine on, each column at its own position so that
// a proportional font keeps the columns aligned. Owns g_ReportFirstLine and
// g_ReportPageLines. Entry points: DrawReportPage, DrawReportPageOn, ScrollReportPage.
#pragma once

#include <cstdint>

namespace tw {

class Surface;

extern int32_t g_ReportFirstLine;   // body line shown first, from 1
extern int16_t g_ReportPageLines;   // lines the scroll bar counts as a page

// Draws the current page into the window's page view.
void DrawReportPage();
// The same page on any surface of that size (the page view's painter).
void DrawReportPageOn(Surface& surface);
// The scroll bar moved to `value`: the first line shown, kept so that the
// last page is full and never below 1, then the page drawn.
void ScrollReportPage(int value);
// The first body line for a scroll value, with the report's line count and the page length.
int32_t ClampedFirstLine(int32_t value, int32_t lineCount, int32_t pageLines);

void ResetReportPageView();

}  // namespace tw
