#include "timeline/TimeSheetPages.h"

#include "app/Options.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"
#include "platform/Surface.h"
#include "reports/PageWriters.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetChart.h"
#include "timeline/TimeSheetLayout.h"
#include "timeline/TimeSheetNavigation.h"
#include "timeline/TimeSheetPageHeader.h"
#include "timeline/TimeSheetPrintSetup.h"
#include "timeline/TimeSheetRows.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineHeader.h"
#include "timeline/TimelineLoadFiles.h"
#include "timeline/TimelinePaintConstants.h"
#include "timeline/TimelineScale.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr double kQuarterPageStep = 91;   // the whole part of 365 / 4
constexpr double kMonthPageStep = 31;

// What printed and picture pages do differently besides their painters' constants.
struct PageKind {
    const TimelinePaintConstants& paint;
    bool dialogFont;   // printed in the dialog's font; pictures in Arial ("Small Fonts" at size 6)
};
constexpr PageKind kPrintedPages{kPrintedPagePaint, true};
constexpr PageKind kPicturePages{kPicturePagePaint, false};

// ---- the screen's load file, written again at the end ----

bool IsTimelineWindowShown()
{
    const FormState* window = FindForm(kTimelineForm);
    return window && window->visible;
}

// The load file goes back to the window on the screen, which paints from it
// without writing it again.
void RestoreScreenLoadFile()
{
    if (IsTimelineWindowShown()) RebuildTimelineLoadFiles();
    else RebuildTimeSheetLoadFiles();
}

// ---- counting ----

double LatestTaskEnd()
{
    double last = 0;
    for (int t = 1; t <= g_TaskCount; ++t) last = std::max(last, GetTask(g_SubprojectFiles, t).EndDate);
    return last;
}

double DaysInMonth(double date)
{
    int year, month, day;
    DateParts(date, year, month, day);
    return DateSerial(year, month + 1, 1) - DateSerial(year, month, 1);
}

// The quarter as the Timeline window or the view last drew it; before either
// has drawn one, the three months from the first date's month.
double QuarterCountStep(double first)
{
    if (g_Timeline2QuarterDays > 0) return g_Timeline2QuarterDays;
    if (g_TimelineQuarterWidth > 0) return g_TimelineQuarterWidth;
    return QuarterDaysFrom(first);
}

// The step of the count, with the first date moved to where the scale counts from.
double CountStep(double& first)
{
    switch (CurrentTimelineScale()) {
    case TimelineScale::Month: {
        double step = DaysInMonth(first);
        first = FirstDayOfMonth(first);
        return step;
    }
    case TimelineScale::Day: return 1;
    case TimelineScale::Quarter: first = FirstDayOfMonth(first); return QuarterCountStep(first);
    case TimelineScale::Year: first = FirstDayOfMonth(first); return YearsToDays(g_YearScaleSpan);
    case TimelineScale::Week: first = SundayOnOrBefore(first); return 7;
    }
    return 7;
}

// ---- the pages ----

// The pages take the Timeline window's geometry when that window shows, else the view's.
TimeSheetFrame FirstPageFrame()
{
    if (!IsTimelineWindowShown()) return ScreenTimeSheetFrame();
    TimeSheetFrame frame = TimeSheetFrameOfView();
    TimelineColumnPrintWidth(frame);
    return frame;
}

void SetPageFont(Surface& page, const PageKind& kind, const PageSettings& settings)
{
    const std::string& size = settings.sizeText;
    if (kind.dialogFont) {
        if (!settings.fontName.empty()) page.fontName = settings.fontName;
        std::string trimmed = Trim(size);
        page.fontSize = trimmed == "6" ? 6 : trimmed == "10" ? 10 : 8;
        return;
    }
    page.fontName = size == "6" ? "Small Fonts" : "Arial";
    page.fontSize = size == "6" ? 6 : size == "10" ? 10 : 8;
}

// A Day page has the hour columns of its own date.
void TakePageColumns(TimeSheetFrame& frame)
{
    if (CurrentTimelineScale() != TimelineScale::Day) return;
    int16_t first, last, rawFirst, rawLast;
    frame.columns = GetTimeSheetWorkingHourWindow(frame.startDate, first, last, rawFirst, rawLast);
}

struct PageSize {
    double width;   // legend and time columns
    double depth;   // header rows and the page's rows
};

// The chart fills the page between margins of 2 % of its width left and right,
// 2 % of its depth below and 10 % above, where the page frame's header stands.
PageSize ScalePage(Surface& page, const TimeSheetFrame& frame)
{
    PageSize size{frame.legend + frame.columns, frame.headerRows + frame.visibleRows};
    page.Scale(-0.02 * size.width, -0.1 * size.depth, 1.02 * size.width, 1.02 * size.depth);
    return size;
}

// The frame's columns, legend and quarter follow the page as it is drawn, and
// the next pages start from them, as the view's would.
void DrawPageOfKind(Surface& page, const PageKind& kind, const PageSettings& settings, TimeSheetFrame& frame,
                    int rowPage, int datePage)
{
    SetPageFont(page, kind, settings);
    TakePageColumns(frame);
    if (rowPage == 1 && datePage == 1 && g_AutoFitTimeSheetLegend != 0) {
        ScalePage(page, frame);
        FitTimeSheetPageLegend(page, CIntClamped(frame.legendBase), frame);
    }
    PageSize size = ScalePage(page, frame);
    DateGridFrame gridFrame{frame.legend, frame.visibleRows, frame.columns};
    DateGrid grid = DrawTimelineDateGrid(page, kind.paint, gridFrame, frame.startDate);
    frame.columns = grid.columns;
    if (grid.quarterDays > 0) frame.quarterDays = grid.quarterDays;
    DrawTimeSheetLegend(page, kind.paint, frame);
    double pageDate = frame.startDate;
    std::string caption;
    PaintTimeSheetBody(page, kind.paint, frame, pageDate, caption);
    DrawTimeSheetPageHeader(page, size.width, size.depth, TimeSheetPageDateText(frame.startDate),
                            TimeSheetPageLabel(rowPage, datePage));
}

void MakePages(PageRun& run, const PageKind& kind, TimeSheetFrame frame, const TimeSheetPageCount& count)
{
    const int rowsPerPage = static_cast<int>(frame.visibleRows);
    for (int c = 1; c <= count.datePages; ++c) {
        frame.firstRow = 1;
        for (int r = 1; r <= count.rowPages; ++r) {
            Surface* page = run.NextPage(r, c);
            if (!page) return;
            RebuildTimeSheetLoadFilesFrom(frame.startDate);   // written once a date page: the rows' pages find it as it is
            DrawPageOfKind(*page, kind, run.Settings(), frame, r, c);
            frame.firstRow = static_cast<int16_t>(frame.firstRow + rowsPerPage);
        }
        frame.startDate = NextTimeSheetPageDate(frame.startDate, frame.columns);
    }
}

bool WriteTimeSheetPages(PageRun& run)
{
    run.RestoreAtEnd(RestoreScreenLoadFile);
    TimeSheetFrame frame = FirstPageFrame();
    EnsureTimeSheetRows(TimeSheetRowScope());
    frame.firstRow = 1;
    if (run.ToPrinter()) {
        PrinterRowsFromDialog(run.Settings(), frame);
    } else {
        PicturePageSize size = SetTimeSheetPictureOrientation(run.Scale(), run.Settings().landscape);
        run.SetPictureSize(size.width, size.height);
        PictureRowsFromDialog(run.Settings(), frame);
    }
    // A page holds one row at least, or the pages would never be counted out.
    frame.visibleRows = std::max(1.0f, std::floor(frame.visibleRows));
    TimeSheetPageCount count = CountTimeSheetPages(run.Settings(), frame);
    if (count.rowPages == 0) return false;
    run.SetPageCount(count.rowPages * count.datePages);
    MakePages(run, run.ToPrinter() ? kPrintedPages : kPicturePages, frame, count);
    return true;
}

}  // namespace

TimeSheetPageCount CountTimeSheetPages(const PageSettings& settings, const TimeSheetFrame& frame)
{
    TimeSheetPageCount count;
    double first = frame.startDate, last = LatestTaskEnd();
    if (settings.range == PageRange::Select) {
        if (!ParseDateText(Trim(settings.fromText), first) || !ParseDateText(Trim(settings.toText), last))
            return count;
    }
    const int perPage = std::max(1, static_cast<int>(frame.visibleRows));
    const int rows = std::max<int>(g_TimeSheetRowCount, perPage);
    count.rowPages = (rows + perPage - 1) / perPage;
    double step = CountStep(first);
    count.datePages = 0;
    do {
        ++count.datePages;
        first += step;
    } while (first <= last);
    if (settings.range == PageRange::Current) count.datePages = 1;
    return count;
}

double NextTimeSheetPageDate(double leftDate, float weekColumns)
{
    switch (CurrentTimelineScale()) {
    case TimelineScale::Day: return leftDate + 1;
    case TimelineScale::Quarter: return leftDate + kQuarterPageStep;
    case TimelineScale::Year: return leftDate + YearsToDays(g_YearScaleSpan);
    case TimelineScale::Month: return leftDate + kMonthPageStep;
    case TimelineScale::Week: break;
    }
    return leftDate + weekColumns;
}

void DrawTimeSheetPage(Surface& page, bool printed, const PageSettings& settings, TimeSheetFrame& frame, int rowPage,
                       int datePage)
{
    DrawPageOfKind(page, printed ? kPrintedPages : kPicturePages, settings, frame, rowPage, datePage);
}

bool PrintTimeSheet(PageRun& run) { return WriteTimeSheetPages(run); }

bool SaveTimeSheetGraphics(PageRun& run) { return WriteTimeSheetPages(run); }

void RegisterTimeSheetPageWriters()
{
    RegisterPageWriter(PageView::Timeline, PageTarget::Printer, PrintTimeSheet);
    RegisterPageWriter(PageView::Timeline, PageTarget::BmpFile, SaveTimeSheetGraphics);
    RegisterPageWriter(PageView::Timeline, PageTarget::Preview, SaveTimeSheetGraphics);
}

}  // namespace tw
