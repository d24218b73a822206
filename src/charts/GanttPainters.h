// The painters of the main window's Gantt chart: the row-title column, the day
// and week headers with their month and week lines, and the bars. They draw a
// GanttPage, the chart state laid out once per redraw (every shown task record
// read once), and keep nothing between redraws. Entry points: GanttScreenFrame, ComputeGanttPage,
// DrawGanttRowTitles, DrawGanttDayScale, DrawGanttWeekScale, DrawGanttDayBars,
// DrawGanttWeekBars; the bar and pointer geometry as pure functions.
//
// Canvas units throughout: a period column and a chart row are 10 units. Column
// c (1-based) spans x = bars left + 10 (c - 1) .. + 10 c; chart row r spans
// y = bars top + 10 (r - 1) .. + 10 r and shows row-map entry first row + r - 1.
#pragma once

#include "charts/GanttChart.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

class Surface;
struct CanvasLayout;

// One chart row as the painters need it; a blank row has an entry of (0, 0).
struct GanttChartRow {
    GanttRowEntry entry;
    std::string title;            // task: "  ", number, " ", name; outline row: WBS code, "  ", label
    double start = 0, end = 0;    // whole days
    bool milestone = false;       // duration days and slots both 0
    bool critical = false;
    int16_t percent = 0;          // read only when completion is marked
};

// What a printed page does apart from the screen: one record per surface, read
// by the same painters.
struct GanttPageStyle {
    int criticalWidth = 2;              // pixels of a critical bar's outline
    bool monthLabelsToTheEdge = false;  // a month label in every column a month begins in
    double dayTextDrop = 0;             // units the day header's month label and day numbers stand lower
    std::string pageLabel;              // "Page n" above the bars; "" for none
    double pageLabelLeft = 0;
};

struct GanttPage {
    bool days = true;             // day columns, else week columns
    int columns = 1, rows = 0;    // g_GanttStepDays, g_GanttPageRows
    int firstPeriod = 1;
    double firstDate = 0;         // the date of column 1 (a Sunday on the week scale)
    int titleLeft = 0, titleWidth = 0, titleTop = 0;
    int headerLeft = 0, headerTop = 0;
    double headerHeight = 20;
    int barsLeft = 0, barsTop = 0;
    std::string fontName, projectName;
    bool markCompletion = false;
    std::vector<GanttChartRow> lines;   // chart rows 1..rows at 0..rows - 1
    GanttPageStyle style;
};

// Where a task's bar lies: none (column 0), or from `offset` units into column
// `column`, `width` columns wide (whole on the day scale, sevenths on the week scale).
struct GanttBar {
    int column = 0;
    double offset = 0;
    double width = 0;
};

// The pointer label in twips from the canvas's top-left corner.
struct GanttPointerPlace {
    int left = 0, top = 0, width = 0, height = 0;
};

// Where a page of the chart lies and what part of the chart it shows, in canvas
// units: the screen's from its chart state and anchors, a printed page's its own.
struct GanttFrame {
    int columns = 1, rows = 0;          // period columns and chart rows shown
    int firstPeriod = 1, firstRow = 1;  // the first of each shown, 1-based
    int titleLeft = 0, titleWidth = 0, titleTop = 0;
    int headerLeft = 0, headerTop = 0;
    int barsLeft = 0, barsTop = 0;
};
// The screen's frame: the chart state and the anchors (RedrawGantt copies them first).
GanttFrame GanttScreenFrame();
// The page the painters draw for a frame, read from the chart's rows and records.
GanttPage ComputeGanttPage(const GanttFrame& frame);

GanttBar PlaceGanttDayBar(double start, double end, double firstDate, int columns);
GanttBar PlaceGanttWeekBar(double start, double end, double firstSunday, int columns);
// One chart row high, at `rowsBelowFirst` rows under the first chart row.
GanttPointerPlace ComputeGanttPointer(const CanvasLayout& canvas, int rowsBelowFirst);

void DrawGanttRowTitles(Surface& surface, const GanttPage& page);
void DrawGanttDayScale(Surface& surface, const GanttPage& page);
void DrawGanttWeekScale(Surface& surface, const GanttPage& page);
void DrawGanttDayBars(Surface& surface, const GanttPage& page);
void DrawGanttWeekBars(Surface& surface, const GanttPage& page);

}  // namespace tw
