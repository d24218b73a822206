// The timeline on pages: the TimeLine chart of either timeline window cut into
// row pages (the rows a page holds, from the print dialog) and date pages (one
// window of the scale each), printed as one document or saved as BMP pages for
// the user or the preview. Each page carries the date grid, the legend, the
// chart body (bars, or load rows in the resource modes) and the page frame with
// its label "Page r.., c..". Pages run down each page column, all row pages of
// date page 1 first, so page n = (c - 1) x R + r. The pages always begin at the
// view's own left date; "All" and "Select" only decide how many date pages follow.
// The TimeLine view's state is saved first and put back, with its rows and load
// file, whatever ends the run. Entry points: PrintTimeSheet and
// SaveTimeSheetGraphics, the page writers of reports/PageWriters.h that
// RegisterTimeSheetPageWriters registers; CountTimeSheetPages.
#pragma once

namespace tw {

class PageRun;
class Surface;
struct PageSettings;

struct TimeSheetPageCount {
    int rowPages = 0;    // 0 with datePages when the "Select" range is not two dates
    int datePages = 0;
};
// The pages of the run from the dialog's range ("All", "Current", "Select" with
// its From and To boxes, as the settings hold them), the TimeLine rows and g_TimelineVisibleRows a page:
// date pages are counted from the range's first date (the first of its month on
// Month, Quarter and Year pages, its Sunday on Week pages) in steps of the scale
// until the latest task end, or the To date, is passed.
TimeSheetPageCount CountTimeSheetPages(const PageSettings& settings);
// The left date of the next date page: a day, 91 days, the year span, 31 days,
// or the Week's columns further.
double NextTimeSheetPageDate(double leftDate);

// One page as a run draws it, at g_TimelineStartDate from row g_TimelineFirstRow,
// with the rows a page holds and the load file for its window already set:
// font, page scale, date grid, legend, body and page frame. printed: the
// printer's font (the settings' font and size) and constants, else a picture page's.
void DrawTimeSheetPage(Surface& page, bool printed, const PageSettings& settings, int rowPage, int datePage);
// The timeline on the printer, one document; false only when "Select" is not two dates.
bool PrintTimeSheet(PageRun& run);
// The timeline as BMP pages (a chosen name or the preview's), sized by the
// run's page-class factor; false only when "Select" is not two dates.
bool SaveTimeSheetGraphics(PageRun& run);
void RegisterTimeSheetPageWriters();

}  // namespace tw
