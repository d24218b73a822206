/*
 * Draws the load cache records of the rows on view as coloured boxes on a chart surface, one box
 * per run of equal non-zero values. Each scale builds a LoadPositions list that maps a record's
 * value indexes to the columns before and after them. PaintLoadRows reads all visible records in
 * one call and hands each to PaintRow, which finds the runs and passes them to DrawRun for colour
 * and band height. The Timeline painters take their frame from the Timeline window's globals and
 * grid, and PaintLoadRows saves the surface's fill settings before drawing and restores them
 * after.
 */
#include "timeline/TimelineLoadPainters.h"

#include "app/ProgramFolder.h"
#include "calendar/Calendar.h"
#include "windowmodels/Forms.h"
#include "platform/Surface.h"
#include "store/RecordFile.h"
#include "store/Records.h"
#include "timeline/TimelineBarHits.h"
#include "timeline/TimelineLoadFiles.h"
#include "timeline/TimelineScale.h"
#include "timeline/TimelineWindow.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tw {

namespace {

// Clock quarter hours in one day; day d's values start at index d * 96 of a day record.
constexpr int kQuarterHours = 96;
// Line width while runs are drawn; PaintLoadRows sets it back to 1 afterwards, not to the width it
// found.
constexpr int kDrawWidth = 2;

struct RunStyle {
    long fill;
    double top;      // from the row band's top
    double bottom;
};

RunStyle StyleOfRun(float value, float availability)
{
    if (value == -2) return {PatternFillColor(2), 0.3, 0.7};
    if (value == -3) return {PatternFillColor(4), 0.3, 0.7};
    if (value <= availability) return {PatternFillColor(6), 0.2, 0.8};
    return {PatternFillColor(7), 0.2, 0.8};
}

void DrawRun(const LoadChartFrame& frame, int row, float value, float availability, double left, double right)
{
    RunStyle style = StyleOfRun(value, availability);
    Surface& surface = *frame.surface;
    // Visible row 1 starts at headerRows, so row i's band starts i - 1 rows below the header.
    double band = frame.headerRows + row - 1;
    surface.fillColor = style.fill;
    surface.Line(frame.legend + left, band + style.top, frame.legend + right, band + style.bottom, QBColor(1),
                 LineKind::Box);
    // Only task spans (negative values) are kept as bars, in chart coordinates with the legend
    // added, so the chart's mouse can find them; loads are never recorded.
    if (frame.recordsSpans && value < 0)
        RecordTimelineBar(frame.legend + left, band + style.top, right - left, style.bottom - style.top);
}

// One row: runs of equal non-zero values, each drawn from the boundary before its
// first position to the boundary after its last one.
void PaintRow(const LoadChartFrame& frame, int row, const uint8_t* record, int recordLength,
              const LoadPositions& positions)
{
    // Availability is the record's last four bytes, after the loads.
    float availability = ReadSingle(record + recordLength - 4);
    bool open = false;
    float value = 0;
    double left = 0, right = 0;
    // When the value changes, the run closes, and a new non-zero value opens the next run on the
    // same position, so neighbouring runs share a boundary. With values 0, 2, 2, 0 at steps of
    // 0.25, the run opens at before[1] = 0.25, reaches after[2] = 0.75 and closes at the fourth
    // position.
    for (size_t p = 0; p < positions.index.size(); ++p) {
        float v = ReadSingle(record + 4 * positions.index[p]);
        if (open && v != value) {
            DrawRun(frame, row, value, availability, left, right);
            open = false;
        }
        if (!open && v != 0) {
            open = true;
            value = v;
            left = positions.before[p];
        }
        if (open) right = positions.after[p];
    }
    // A run still open after the last position is drawn to the chart's right edge, not to that
    // position's own boundary.
    if (open) DrawRun(frame, row, value, availability, left, positions.right);
}

LoadChartFrame TimelineFrame()
{
    LoadChartFrame frame;
    frame.surface = &TimelineChartSurface();
    frame.legend = g_Timeline2LegendWidth;
    frame.headerRows = g_Timeline2HeaderRows;
    frame.visibleRows = static_cast<int>(g_Timeline2VisibleRows);
    frame.topRow = Form(kTimelineForm)[kTimelineGrid].grid.topRow;
    frame.recordsSpans = true;
    return frame;
}

// Positions whose boundaries follow one another without gaps.
LoadPositions EvenPositions(int first, int count, double start, double step)
{
    // Position k spans start + k * step to start + (k + 1) * step. Example: first 1, count 3, step
    // 0.5 gives indexes 1, 2, 3 over 0-0.5, 0.5-1 and 1-1.5, with right = 1.5.
    LoadPositions positions;
    for (int k = 0; k < count; ++k) {
        positions.index.push_back(first + k);
        positions.before.push_back(start + k * step);
        positions.after.push_back(start + (k + 1) * step);
    }
    positions.right = start + count * step;
    return positions;
}

}  // namespace

LoadPositions DayLoadPositions(int firstHourColumn, int columns)
{
    // firstHourColumn counts hours from 1, so hour column 9 starts at quarter hour 32. The count
    // stops at the day's end: column 21 with 8 columns gives min(32, 96 - 80) = 16 positions.
    int first = 4 * (firstHourColumn - 1);
    int count = std::max(0, std::min(4 * columns, kQuarterHours - first));
    LoadPositions positions = EvenPositions(first, count, 0, 0.25);
    // Right is the full column count even when the day ends sooner, so a run open at the day's
    // last quarter hour reaches the chart's edge.
    positions.right = columns;
    return positions;
}

// Each working quarter hour gets an equal share of its day's column, and a non-working one has
// before equal to after, so it takes no width. With 32 working quarter hours, each is 1/32 of a
// column wide.
LoadPositions MonthLoadPositions(double firstDay, int days)
{
    LoadPositions positions;
    for (int d = 0; d < days; ++d) {
        std::vector<bool> working(kQuarterHours);
        int total = 0;
        for (int c = 0; c < kQuarterHours; ++c) total += (working[c] = IsWorkingClockSlot(firstDay + d, static_cast<int16_t>(c)));
        int before = 0;
        for (int c = 0; c < kQuarterHours; ++c) {
            positions.index.push_back(d * kQuarterHours + c);
            positions.before.push_back(total > 0 ? d + static_cast<double>(before) / total : d);
            if (working[c]) ++before;
            positions.after.push_back(total > 0 ? d + static_cast<double>(before) / total : d);
        }
    }
    positions.right = days;
    return positions;
}

// Twelve columns hold the quarter's days, so 91 days are 12/91 of a column each. Indexes start at
// 1 because year records count days from 1. Zero days give no positions, and the step is set to 0
// only to avoid dividing by zero.
LoadPositions QuarterLoadPositions(int quarterDays)
{
    return EvenPositions(1, quarterDays, 0, quarterDays > 0 ? 12.0 / quarterDays : 0);
}

// Thirty days to a column, days indexed from 1.
LoadPositions YearLoadPositions(int days) { return EvenPositions(1, days, 0, 1 / 30.0); }

void PaintLoadRows(const LoadChartFrame& frame, const std::string& path, int recordLength, const LoadPositions& positions)
{
    // With no surface there is nothing to draw on, and the file is not read.
    if (!frame.surface) return;
    // The rows on view lie one after another in the file: read them at once,
    // without opening the file to be written, so a page costs one system read.
    // A file missing or unreadable reads as zeros, which draw nothing.
    const long rows = std::max(0L, std::min<long>(frame.visibleRows, static_cast<long>(frame.rowCount) - frame.topRow + 1));
    // Every byte is read or zeroed by the reader: the buffer is not cleared first.
    auto records = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(rows) * static_cast<size_t>(recordLength));
    // Rows is the visible count cut to the rows built from topRow on: rowCount 10 and topRow 8
    // give 3 rows even with 20 visible.
    ReadRecordsOfFile(path, recordLength, frame.topRow, rows, records.get());
    Surface& surface = *frame.surface;
    // The caller's fill colour and style are kept here and put back after the rows are drawn,
    // since DrawRun changes the fill colour for each run.
    long fillColor = surface.fillColor;
    int fillStyle = surface.fillStyle;
    surface.fillStyle = 0;
    surface.drawWidth = kDrawWidth;
    // Visible row i is record i - 1 of the buffer.
    for (long i = 1; i <= rows; ++i)
        PaintRow(frame, static_cast<int>(i), records.get() + (i - 1) * recordLength, recordLength, positions);
    surface.fillColor = fillColor;
    surface.fillStyle = fillStyle;
    surface.drawWidth = 1;
}

// Only firstHour is used; the date and the other hour arguments are ignored.
void PaintTimelineDayLoads(double&, int16_t& firstHour, int16_t&, int16_t&, int16_t&)
{
    PaintLoadRows(TimelineFrame(), ProgramPath(kDayLoadFileName), DayLoadRecord::kLength,
                  DayLoadPositions(firstHour, static_cast<int>(g_Timeline2Columns)));
}

void PaintTimelineMonthLoads(double& firstDay, int16_t& days)
{
    // The first day is floored to midnight so that day d of the positions is a whole date for the
    // working-slot test.
    PaintLoadRows(TimelineFrame(), ProgramPath(kDayLoadFileName), DayLoadRecord::kLength,
                  MonthLoadPositions(std::floor(firstDay), days));
}

void PaintTimelineQuarterLoads(double&, int16_t& quarterDays)
{
    PaintLoadRows(TimelineFrame(), ProgramPath(kYearLoadFileName), YearLoadRecord::kLength,
                  QuarterLoadPositions(quarterDays));
}

void PaintTimelineYearLoads(double&, int16_t& days)
{
    PaintLoadRows(TimelineFrame(), ProgramPath(kYearLoadFileName), YearLoadRecord::kLength, YearLoadPositions(days));
}

}  // namespace tw
