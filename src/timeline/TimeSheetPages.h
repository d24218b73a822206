// The timeline on pages: the TimeLine chart of either timeline window cut into
// row pages (the rows a page holds, from the print dialog) and date pages (one
// window of the scale each), printed as one document or saved as BMP pages for
// the user or the preview. Each page carries the date grid, the legend, the
// chart body (bars, or load rows in the resource modes) and the page frame with
// its label "Page r.., c..". Pages run down each page column, all row pages of
// date page 1 first, so page n = (c - 1) x R + r. The pages always begin at the
// view's own left date; "All" and "Select" only decide how many date pages follow.
// The pages are laid out in a frame of their own, from the view's geometry (the
// Timeline window's when it shows), so the view's state is never touched; its
// load file is written for it again whatever ends the run. Entry points: PrintTimeSheet and
// SaveTimeSheetGraphics, the page writers of reports/PageWriters.h that
// RegisterTimeSheetPageWriters registers; CountTimeSheetPages.
#pragma once

namespace tw {

class PageRun;
class Surface;
struct PageSettings;
struct TimeSheetFrame;

struct TimeSheetPageCount {
    int rowPages = 0;    // 0 with datePages when the "Select" range is not two dates
    int datePages = 0;
};
// The pages of the run from the dialog's range ("All", "Current", "Select" with
// its From and To boxes, as the settings hold them), the TimeLine rows and the
// rows a page holds (the frame's): date pages are counted from the range's
// first date, the frame's left date for "All" and "Current" (the first of its
// month on Month, Quarter and Year pages, its Sunday on Week pages) in steps of
// the scale until the latest task end, or the To date, is passed.
TimeSheetPageCount CountTimeSheetPages(const PageSettings& settings, const TimeSheetFrame& frame);
// The left date of the next date page: a day, 91 days, the year span, 31 days,
// or the Week's columns further.
double NextTimeSheetPageDate(double leftDate, float weekColumns);

// One page as a run draws it, in its frame (left date, first row, the rows a
// page holds), with the load file for its window already written: font, page
// scale, date grid, legend, body and page frame. printed: the printer's font
// (the settings' font and size) and constants, else a picture page's. The
// frame's columns, legend and quarter follow what the page drew.
void DrawTimeSheetPage(Surface& page, bool printed, const PageSettings& settings, TimeSheetFrame& frame, int rowPage,
                       int datePage);
// The timeline on the printer, one document; false only when "Select" is not two dates.
bool PrintTimeSheet(PageRun& run);
// The timeline as BMP pages (a chosen name or the preview's), sized by the
// run's page-class factor; false only when "Select" is not two dates.
bool SaveTimeSheetGraphics(PageRun& run);
void RegisterTimeSheetPageWriters();

}  // namespace tw
