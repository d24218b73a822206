#include "charts/GanttPages.h"

#include "app/Options.h"
#include "app/Translation.h"
#include "charts/ChartPaper.h"
#include "charts/GanttChart.h"
#include "charts/GanttPainters.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "reports/ChartPrintDialog.h"
#include "reports/PageWriters.h"
#include "project/TaskOperations.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// Sheets by paper-size code: portrait columns, rows; landscape columns, rows.
struct PaperSheet {
    int code;
    GanttPaper portrait, landscape;
};
constexpr PaperSheet kPaperSheets[] = {
    {kPaperLetter, {22, 26}, {30, 20}},  {kPaperA4, {22, 26}, {30, 20}},      {kPaperLetterSmall, {22, 26}, {30, 20}},
    {kPaperLegal, {22, 33}, {40, 20}},   {kPaper11x17, {30, 40}, {49, 26}},   {kPaperA3, {30, 40}, {49, 26}},
    {kPaperTabloid, {30, 40}, {49, 26}}, {kPaperCSheet, {49, 52}, {65, 40}},
};

// The printed page's place for the row titles, header and bars, in chart units:
// the screen's panes as the main window lays them out.
constexpr int kTitleColumnsAtStart = 5;        // the row titles' width the sheets were counted with
constexpr int kTitlesTop = 20, kHeaderTop = 0, kBarsTop = 20;
constexpr double kHeaderHeight = 20;
constexpr double kUnits = kGanttCellUnits;     // a period column and a row
constexpr double kRightRoom = 110, kBottomRoom = 50;   // beyond the sheet's columns and rows
constexpr double kPageLabelLandscape = 320, kPageLabelPortrait = 250;

// The days from the chart's first day to the day of the last task's end. The
// screen's span is rounded up to whole screen pages; paper stops at the last bar.
double DaysToLastEnd()
{
    const double reach = g_ProjectLastDate - GanttStartDate();
    if (!(reach >= 0)) return 0;
    return std::floor(std::min(reach, static_cast<double>(g_GanttPeriodCount))) + 1;
}

// Week columns start on the Sunday on or before task 1's start, so the span's
// days reach that much further into the columns.
double WeekColumnsOfSpan()
{
    double start = GanttFirstPeriodDate(true);
    return (start - GanttFirstPeriodDate(false) + DaysToLastEnd()) / 7;
}

// After every print the screen chart shows its first column and row again, by
// design; nothing else of the screen's chart was touched.
void ShowChartFromItsStart()
{
    g_GanttFirstPeriod = g_GanttFirstRow = 1;
    if (g_CurrentView == "gantt_n" || g_CurrentView == "gantt_c") RedrawGantt();
}

// The page as the screen painters take it, placed and styled for paper.
GanttPage LayOutPrintedPage(const GanttPrintPage& sheet, GanttPaper paper, int titleColumns, int pageNumber)
{
    int titleWidth = static_cast<int>(kUnits) * titleColumns;
    int chartLeft = sheet.withTitles ? titleWidth : 0;
    GanttFrame frame{sheet.columns, paper.rows, sheet.firstPeriod, sheet.firstRow, 0,        titleWidth,
                     kTitlesTop,    chartLeft,  kHeaderTop,        chartLeft,      kBarsTop};
    GanttPage page = ComputeGanttPage(frame);
    page.headerHeight = kHeaderHeight;
    page.fontName.clear();   // every text in the page font
    page.style.criticalWidth = PrinterDotsToPixels(10);
    page.style.monthLabelsToTheEdge = true;
    page.style.dayTextDrop = 0.5;
    page.style.pageLabel = "Page " + std::to_string(pageNumber);
    page.style.pageLabelLeft = g_ChartPrintOrientation == kLandscape ? kPageLabelLandscape : kPageLabelPortrait;
    return page;
}

void DrawPrintedPage(Surface& surface, const GanttPage& page, GanttPaper paper, bool withTitles)
{
    surface.Scale(-10, -10, kUnits * paper.columns + kRightRoom, kUnits * paper.rows + kBottomRoom);
    if (!g_ChartPrintFontName.empty()) surface.fontName = g_ChartPrintFontName;
    surface.fontSize = g_ChartPrintFontSize;
    surface.foreColor = QBColor(0);
    if (withTitles) DrawGanttRowTitles(surface, page);
    if (page.days) {
        DrawGanttDayScale(surface, page);
        DrawGanttDayBars(surface, page);
    } else {
        DrawGanttWeekScale(surface, page);
        DrawGanttWeekBars(surface, page);
    }
}

}  // namespace

GanttPaper GanttPaperOf(int paperCode, bool portrait, std::string& refusal)
{
    return ChartPaperSize<GanttPaper>(kPaperSheets, paperCode, portrait, refusal);
}

bool CheckGanttPaperSize(GanttPaper& paper) { return CheckChartPaper(kPaperSheets, paper); }

std::vector<GanttPrintPage> GanttPrintPages(double periods, int rowCount, GanttPaper paper, int titleColumns)
{
    std::vector<GanttPrintPage> pages;
    if (paper.columns < 1 || paper.rows < 1) return pages;
    // A column the chart reaches into at all is printed: the last week's bars are never cut off.
    double lastColumn = std::ceil(periods - 1e-9);
    // The first page of a band gives the row titles their columns beyond the five the sheet counts.
    int firstColumns = std::max(1, paper.columns - (titleColumns - kTitleColumnsAtStart));
    int laterColumns = paper.columns + kTitleColumnsAtStart;
    for (int band = 1, firstRow = 1;; ++band, firstRow += paper.rows) {
        for (int bandPage = 1, first = 1;; ++bandPage) {
            int columns = first <= 1 ? firstColumns : laterColumns;
            pages.push_back({band, bandPage, firstRow, first, columns, first <= 1});
            if (first > lastColumn - columns) break;
            first += columns;
        }
        if (firstRow > rowCount - paper.rows) break;
    }
    return pages;
}

bool PrintGantt(PageRun& run)
{
    run.RestoreAtEnd(ShowChartFromItsStart);
    GanttPaper paper;
    if (!CheckGanttPaperSize(paper)) return false;
    int titleColumns = run.Settings().titleColumns;
    double periods = g_GanttScaleDays != 0 ? DaysToLastEnd() : WeekColumnsOfSpan();
    std::vector<GanttPrintPage> sheets = GanttPrintPages(periods, g_ReportRowCount, paper, titleColumns);
    run.SetPageCount(static_cast<int>(sheets.size()));
    for (const GanttPrintPage& sheet : sheets) {
        Surface* surface = run.NextPage(sheet.band, sheet.bandPage);
        if (!surface) break;
        GanttPage page = LayOutPrintedPage(sheet, paper, titleColumns, run.PageNumber());
        DrawPrintedPage(*surface, page, paper, sheet.withTitles);
    }
    return true;
}

void RegisterGanttPageWriters() { RegisterPageWriter(PageView::Gantt, PageTarget::Printer, PrintGantt); }

}  // namespace tw
