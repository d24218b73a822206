// The resource-load painters of the timelines. For every visible row they walk
// the positions of the row's cache record (quarter hours or days) from left to
// right, cut them into runs of one non-zero value, and draw each run as one box
// whose colour says what it is: a task's span (-2, or -3 when critical, a
// thinner band) or a load within or over the row's availability. They print no
// text. Entry points: the four Paint...Loads routines, which the body painter
// calls with the arguments the cache writer was given; PaintLoadRows serves any
// chart with its own surface and geometry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

class Surface;

// Where a chart's load rows lie: visible row i (1-based) shows record topRow + i - 1
// in the band headerRows + i - 1 .. headerRows + i; x = legend + the position's column.
struct LoadChartFrame {
    Surface* surface = nullptr;
    double legend = 0;
    double headerRows = 2;
    int visibleRows = 0;
    int topRow = 1;
    int rowCount = 32767;        // rows built; rows past them stay blank whatever the file holds
    bool recordsSpans = false;   // task spans drawn are kept as bars for the chart's mouse (TimelineBarHits.h)
};

// The positions of a record walked in order: the value index in Loads and the
// columns before and after the position; right is the chart's right edge.
struct LoadPositions {
    std::vector<int> index;
    std::vector<double> before;
    std::vector<double> after;
    double right = 0;
};
LoadPositions DayLoadPositions(int firstHourColumn, int columns);
// Each day's working quarter hours fill its column; a day without working time has width 0.
LoadPositions MonthLoadPositions(double firstDay, int days);
LoadPositions QuarterLoadPositions(int quarterDays);
LoadPositions YearLoadPositions(int days);

// Draws the runs of every visible row of a cache file (records of recordLength bytes).
void PaintLoadRows(const LoadChartFrame& frame, const std::string& path, int recordLength, const LoadPositions& positions);

// The Timeline window's painters, on its chart with its grid's top row.
void PaintTimelineDayLoads(double& leftDate, int16_t& firstHour, int16_t& lastHour, int16_t& rawFirstHour,
                           int16_t& rawLastHour);
void PaintTimelineMonthLoads(double& firstDay, int16_t& days);
void PaintTimelineQuarterLoads(double& firstDay, int16_t& quarterDays);
void PaintTimelineYearLoads(double& firstDay, int16_t& days);

}  // namespace tw
