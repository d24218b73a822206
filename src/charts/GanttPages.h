// The Gantt chart on paper: the paper and orientation decide the period
// columns and rows of a sheet; the chart is printed in row bands, each band's
// time pages left to right, the first of a band with the row titles. Each page
// is drawn by the screen's painters on the printer's Surface with the printed
// page style. The page writer plugs into the page run (reports/PageWriters.h).
// Entry points: GanttPaperOf, CheckGanttPaperSize, GanttPrintPages, PrintGantt,
// RegisterGanttPageWriters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

class PageRun;

// Period columns and rows of a sheet, before the row titles take their columns.
struct GanttPaper {
    int16_t columns = 0, rows = 0;
};

// The sheet of a printer paper-size code; refused sizes give {0, 0} and the
// message they are refused with.
GanttPaper GanttPaperOf(int paperCode, bool portrait, std::string& refusal);
// The current printer's sheet into `paper`; false, with the refusal shown and
// `paper` unchanged, for a paper the chart cannot take.
bool CheckGanttPaperSize(GanttPaper& paper);

// One printed page: its row band and first row, its first period column and
// how many columns it shows; the first page of a band carries the row titles.
struct GanttPrintPage {
    int band = 1, bandPage = 1;
    int firstRow = 1, firstPeriod = 1, columns = 0;
    bool withTitles = true;
};
// Every page of a chart of `periods` columns (on the week scale a fraction: a
// column reached at all is printed) and `rowCount` rows, band by band; titleColumns is the row titles'
// width in period columns. At least one page.
std::vector<GanttPrintPage> GanttPrintPages(double periods, int rowCount, GanttPaper paper, int titleColumns);

// The page writer of the printer.
bool PrintGantt(PageRun& run);
void RegisterGanttPageWriters();

}  // namespace tw
