/*
 * Reads the report buffer as drawable rows. UpdateReportBodyIndex scans the buffer once per
 * g_ReportGeneration. It records the first non-layout lines as the heading and, for each body Text
 * line, the last Layout line at or before it. ReportReader builds on that index: Heading replays
 * the layout lines before each heading line. NextBodyRow splits a body line at the columns then in
 * force, then takes the lines after it up to the next Text line. Layout lines among them change
 * the columns; the other lines become column texts. Each reader's constructor refreshes the index,
 * so a reader made after the buffer changes sees the new lines.
 */
#include "reports/ReportRows.h"

#include "app/Values.h"
#include "platform/Surface.h"

#include <algorithm>
#include <cmath>

namespace tw {

ReportBodyIndex g_ReportBodyIndex;

namespace {

constexpr int kColumnTextFrom = 3, kColumnTextTo = 79;   // positions of a column-text line's text

std::vector<ReportPiece> SplitIntoColumns(const std::string& line, const ReportColumns& columns)
{
    std::vector<ReportPiece> pieces;
    // A line with fewer than two columns yields no pieces.
    if (columns.count <= 1) return pieces;
    for (int i = 1; i <= columns.count; ++i) {
        const int start = columns.starts[static_cast<size_t>(i)];
        // Starts are read from index 1. With starts 1, 20 and 45, the pieces span positions 1–19,
        // 20–44 and 45–80; substr clamps at the line's end.
        const int end = i < columns.count ? columns.starts[static_cast<size_t>(i + 1)] : kReportLineWidth + 1;
        if (start < 1 || start > static_cast<int>(line.size()) || end <= start) continue;
        pieces.push_back({start, line.substr(static_cast<size_t>(start - 1), static_cast<size_t>(end - start))});
    }
    return pieces;
}

// Column c of the table, or false for a digit that names no column of it.
bool ReadColumnText(const std::string& line, const ReportColumns& columns, LastColumnRoom lastRoom,
                    ReportColumnText& out)
{
    // The second character, a digit 1 to 9, names the column. A digit above the column count gives
    // no text.
    if (line.size() < 2 || line[1] < '1' || line[1] > '9') return false;
    const int c = line[1] - '0';
    if (c > columns.count) return false;
    out.start = columns.starts[static_cast<size_t>(c)];
    out.text = Trim(line.substr(kColumnTextFrom - 1, kColumnTextTo - kColumnTextFrom + 1));
    // With starts 20 and 45, column 2's room is 25. The last column gets either its text's length
    // or the cells up to position 80.
    if (c < columns.count) out.room = columns.starts[static_cast<size_t>(c + 1)] - out.start;
    else if (lastRoom == LastColumnRoom::OwnLength) out.room = static_cast<int>(out.text.size());
    else out.room = kReportLineWidth + 1 - out.start;
    if (out.room < 0) out.room = 0;
    return true;
}

}  // namespace

void UpdateReportBodyIndex()
{
    ReportBodyIndex& index = g_ReportBodyIndex;
    // The rescan happens only when the buffer's generation has changed since the last one.
    if (index.generation == g_ReportGeneration) return;
    index = ReportBodyIndex{};
    index.generation = g_ReportGeneration;
    const int32_t n = ReportLineCount();
    int32_t line = 1, layout = 0;
    for (; line <= n && index.headingLines.size() < kReportHeadingLines; ++line) {
        if (KindOfReportLine(ReportLineAt(line)) != ReportLineKind::Layout) index.headingLines.push_back(line);
    }
    // headingEnd is the last line scanned for the heading, including any layout lines among them.
    index.headingEnd = line - 1;
    index.bodyLines.reserve(static_cast<size_t>(n - line + 1));
    index.layoutLines.reserve(static_cast<size_t>(n - line + 1));
    for (int32_t l = 1; l <= n; ++l) {
        const ReportLineKind kind = KindOfReportLine(ReportLineAt(l));
        if (kind == ReportLineKind::Layout) layout = l;
        if (l < line || kind != ReportLineKind::Text) continue;
        index.bodyLines.push_back(l);
        index.layoutLines.push_back(layout);
    }
}

ReportReader::ReportReader(bool singleDotRule, LastColumnRoom lastColumnRoom)
    : singleDotRule_(singleDotRule), lastColumnRoom_(lastColumnRoom)
{
    UpdateReportBodyIndex();
}

std::vector<ReportRow> ReportReader::Heading() const
{
    std::vector<ReportRow> rows;
    ReportColumns columns;
    columns.count = 0;
    int32_t line = 1;
    for (int32_t heading : g_ReportBodyIndex.headingLines) {
        for (; line < heading; ++line)
            if (KindOfReportLine(ReportLineAt(line)) == ReportLineKind::Layout)
                columns = ReadLayoutLine(ReportLineAt(line), false);
        rows.push_back(RowOf(heading, columns));
        line = heading + 1;
    }
    return rows;
}

int32_t ReportReader::BodyLineCount() const { return static_cast<int32_t>(g_ReportBodyIndex.bodyLines.size()); }

// Only the lower bound is clamped. A position past the body makes NextBodyRow return false.
void ReportReader::SeekBody(int32_t b) { nextBody_ = b < 1 ? 1 : b; }

ReportColumns ReportReader::ColumnsBefore(int32_t b) const
{
    // b must be between 1 and BodyLineCount; NextBodyRow checks this before calling.
    const int32_t layout = g_ReportBodyIndex.layoutLines[static_cast<size_t>(b - 1)];
    if (layout == 0) {
        ReportColumns none;
        none.count = 0;
        return none;
    }
    // The single-dot rule applies only to layouts after the heading region. Heading layouts are
    // always read without it.
    return ReadLayoutLine(ReportLineAt(layout), singleDotRule_ && layout > g_ReportBodyIndex.headingEnd);
}

ReportRow ReportReader::RowOf(int32_t lineNumber, const ReportColumns& columns) const
{
    ReportRow row;
    row.line = ReportLineAt(lineNumber);
    row.pieces = SplitIntoColumns(row.line, columns);
    return row;
}

bool ReportReader::NextBodyRow(ReportRow& row)
{
    if (nextBody_ > BodyLineCount()) return false;
    ReportColumns columns = ColumnsBefore(nextBody_);
    const int32_t line = g_ReportBodyIndex.bodyLines[static_cast<size_t>(nextBody_ - 1)];
    row = RowOf(line, columns);
    const int32_t n = ReportLineCount();
    for (int32_t l = line + 1; l <= n; ++l) {
        const std::string& text = ReportLineAt(l);
        const ReportLineKind kind = KindOfReportLine(text);
        if (kind == ReportLineKind::Text) break;
        if (kind == ReportLineKind::Layout) {
            columns = ReadLayoutLine(text, singleDotRule_);
            continue;
        }
        ReportColumnText columnText;
        if (ReadColumnText(text, columns, lastColumnRoom_, columnText)) row.columnTexts.push_back(columnText);
    }
    ++nextBody_;
    return true;
}

std::string FitToRoom(Surface& surface, const std::string& text, int room, double cellWidth)
{
    if (text.empty() || cellWidth <= 0) return text;
    const double cells = surface.TextWidth(text) / cellWidth;
    // Width 300 with cell 10 is 30 cells. For room 20 and 15 characters, round(20 * 15 / 30) keeps
    // 10 characters, on the assumption that characters are of equal width.
    if (cells <= room) return text;
    const auto keep = static_cast<size_t>(std::lround(room * static_cast<double>(text.size()) / cells));
    return text.substr(0, std::min(keep, text.size()));
}

// Clearing the generation forces the next reader to rescan.
void ResetReportRows() { g_ReportBodyIndex = ReportBodyIndex{}; }

}  // namespace tw
