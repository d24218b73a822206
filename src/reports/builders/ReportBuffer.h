// The report buffer rptgen.dat: every report of the report generator is built
// into it as 80-character records, record 1 holding the line count and records
// 2 .. count + 1 the lines. The builders write it through three writers, one per
// kind of line; the page view, printing and filing read the copy of the lines
// kept in memory, so nothing re-reads the file. Owns g_ReportBufferOpen,
// g_NextReportRecord, g_ReportLines and the buffer file. Entry points:
// CreateReportBuffer, CloseReportBuffer, the writers, FinishReportBuffer.
//
// Kinds of line, told by the first character: "." a layout line (each "."
// starts a column, at most 20), ";" and a column digit a column-text line (its
// text goes into that column of the row before it), anything else a text line
// (one row). The first three text lines are the heading every page repeats.
#pragma once

#include "store/RecordFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

constexpr int kReportLineWidth = 80;
constexpr int kReportColumnTextWidth = 77;    // positions 3 to 79 of a column-text line
constexpr int kReportMaxColumns = 20;
constexpr int kReportHeadingLines = 3;
constexpr const char* kReportBufferName = "rptgen.dat";

extern RecordFile g_ReportBufferFile;         // the open rptgen.dat, 80-byte records
extern int16_t g_ReportBufferOpen;           // -1 from CreateReportBuffer until CloseReportBuffer
extern int32_t g_NextReportRecord;           // record the next written line goes to (2 = the first line)
extern std::vector<std::string> g_ReportLines;   // records 2 .. count + 1, 80 characters each; [0] = record 2
extern int32_t g_ReportCount;                // the line count record 1 holds
extern uint64_t g_ReportGeneration;          // counts every change of the lines, for the readers' indexes

// A build cannot go on: a line could not be written, or a builder found the
// project unreadable. The report refresh catches it, restores the edited
// subproject and shows one "Error".
struct ReportBuildFailure {
    std::string reason;
};

// Opens rptgen.dat in the program folder (creating it, keeping its old records)
// and writes the empty report; nothing when it is open already. False when the
// file cannot be created or written: the buffer then stays closed.
bool CreateReportBuffer();
// Closes the file; it is neither emptied nor deleted.
void CloseReportBuffer();
// The buffer's path, for messages.
std::string ReportBufferPath();

// The three writers; each writes record g_NextReportRecord and moves on by one,
// and throws ReportBuildFailure when the record cannot be written.
// A text line: the first 80 characters, blank-padded. A text beginning with
// "." or ";" is written one position to the right, so that it stays a row
// instead of being read as a layout or column-text line.
void WriteReportLine(const std::string& text);
// A layout line: its "." marks; position 1 is always a ".".
void WriteLayoutLine(const std::string& marks);
// A column-text line: ";", the column digit (1 to 9) and the first 77 characters of the text.
void WriteColumnTextLine(const std::string& text, int16_t column);
// Starts a report: g_NextReportRecord = 2.
void BeginReport();
// Ends a report: the count of lines written since BeginReport goes into record 1
// (" 25"); g_NextReportRecord is 2 again.
void FinishReportBuffer();
// Makes the buffer an empty report (record 1 = "0"); false when it cannot be written.
bool EmptyReportBuffer();

// Number of report lines (record 1), and line n (1-based, record n + 1).
int32_t ReportLineCount();
const std::string& ReportLineAt(int32_t n);

enum class ReportLineKind { Text, Layout, ColumnText };
ReportLineKind KindOfReportLine(const std::string& line);

// The columns a layout line sets: starts[1..count] are 1-based positions,
// starts[1] always 1; count 0 before the first layout line of a report.
struct ReportColumns {
    std::array<int, kReportMaxColumns + 2> starts{};   // [0] unused, [count + 1] 0
    int count = 0;
    ReportColumns() { starts[1] = 1; }
};
// Reads a layout line; with singleDotRule a line without a second "." gets a
// second column at position 80 (the body of the page view and of printing).
ReportColumns ReadLayoutLine(const std::string& line, bool singleDotRule);

// Resets the buffer state and closes the file (InitializeGlobals).
void ResetReportBuffer();

}  // namespace tw
