// Reading the report buffer as rows, for the page view, printing and filing:
// the heading (the first three lines that are not layout lines, repeated on
// every page) and the body rows, each a text line cut at the column starts of
// the layout line in effect, with the column-text lines that follow it. An
// index of the body lines, built once per report, lets the page view start at
// any line without reading the report from its start. Owns g_ReportBodyIndex.
// Entry point: ReportReader.
#pragma once

#include "reports/builders/ReportBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

class Surface;

// A piece of a row: its text at a 1-based character position.
struct ReportPiece {
    int start = 1;
    std::string text;
};

// A column-text line's text, trimmed, for the column starting at `start`; room
// is the column's width in positions (0: nothing of it shows).
struct ReportColumnText {
    int start = 1;
    int room = 0;
    std::string text;
};

struct ReportRow {
    std::string line;                          // the text line as written, 80 characters
    std::vector<ReportPiece> pieces;           // its columns; none before the report's first layout line
    std::vector<ReportColumnText> columnTexts;
};

// Where the heading ends and each body text line lies, for the lines as they
// were when it was built (g_ReportGeneration).
struct ReportBodyIndex {
    uint64_t generation = UINT64_MAX;
    std::vector<int32_t> headingLines;   // line numbers of the heading rows, at most 3
    std::vector<int32_t> bodyLines;      // [b - 1]: line number of body text line b
    std::vector<int32_t> layoutLines;    // [b - 1]: the layout line in effect for it, 0 none
    int32_t headingEnd = 0;              // the last line number that belongs to the heading
};
extern ReportBodyIndex g_ReportBodyIndex;

// How much room a column text in the last column of its layout has: its own
// length (the page view), or the rest of the line (printing and filing).
enum class LastColumnRoom { OwnLength, ToLineEnd };

class ReportReader {
public:
    // singleDotRule: a body layout line without a second "." gives a second
    // column at position 80 (page view and printing; filing takes them as they are).
    ReportReader(bool singleDotRule, LastColumnRoom lastColumnRoom);

    std::vector<ReportRow> Heading() const;
    int32_t BodyLineCount() const;
    // The next body row will be body text line b (from 1).
    void SeekBody(int32_t b);
    // No body row is left.
    bool AtEnd() const { return nextBody_ > BodyLineCount(); }
    // The next body row with its column texts; false after the last.
    bool NextBodyRow(ReportRow& row);

private:
    ReportRow RowOf(int32_t lineNumber, const ReportColumns& columns) const;
    ReportColumns ColumnsBefore(int32_t b) const;

    bool singleDotRule_;
    LastColumnRoom lastColumnRoom_;
    int32_t nextBody_ = 1;
};

// A column text cut so that its drawn width fits `room` cells of `cellWidth`
// (surface units each): to the first room x length / width-in-cells characters, rounded.
std::string FitToRoom(Surface& surface, const std::string& text, int room, double cellWidth);

// Rebuilds g_ReportBodyIndex when the lines changed since it was built.
void UpdateReportBodyIndex();
void ResetReportRows();

}  // namespace tw
