/*
 * Keeps the report buffer: a record file of kReportLineWidth-byte records. Record 1 holds the line
 * count as text, and the report lines follow from record 2. The lines are mirrored in
 * g_ReportLines so readers need not touch the file. Builders call BeginReport, then
 * WriteReportLine, WriteLayoutLine or WriteColumnTextLine, each storing at g_NextReportRecord,
 * then FinishReportBuffer to write the count. A leading '.' marks a layout line and ';' a
 * column-text line; KindOfReportLine and ReadLayoutLine read them back. Every change to the mirror
 * or count bumps g_ReportGeneration.
 */
#include "reports/builders/ReportBuffer.h"

#include "app/ProgramFolder.h"
#include "app/Values.h"

#include <algorithm>
#include <cmath>

namespace tw {

// 0 while closed, -1 once opened by CreateReportBuffer.
int16_t g_ReportBufferOpen = 0;
// Record for the next line. If a builder sets it to 1, the next line written is read as the count.
int32_t g_NextReportRecord = 2;
std::vector<std::string> g_ReportLines;
uint64_t g_ReportGeneration = 0;

RecordFile g_ReportBufferFile;
int32_t g_ReportCount = 0;

namespace {

const std::string kBlankLine(kReportLineWidth, ' ');

void PutRecord(int32_t record, const std::string& line)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(line.data());
    // Throws on a closed buffer or a failed write; EmptyReportBuffer catches this, other callers
    // see the exception.
    if (!g_ReportBufferFile.IsOpen() || !g_ReportBufferFile.Write(record, bytes))
        throw ReportBuildFailure{"The report buffer " + ReportBufferPath() + " cannot be written."};
}

// The count as the builders write it, " 25"; a new buffer holds "0".
void SetCount(int32_t count, const std::string& text)
{
    PutRecord(1, FixedText(text, kReportLineWidth));
    g_ReportCount = count;
    // The mirror is cut or padded with blank lines to exactly count entries.
    g_ReportLines.resize(static_cast<size_t>(count), kBlankLine);
    ++g_ReportGeneration;
}

// Record 1 written the way the builders of the old contract write it: a text
// line at record 1 holds the count.
void WriteRecord(const std::string& line)
{
    const int32_t record = g_NextReportRecord;
    if (record == 1) {
        // The text is parsed as a number, so " 25" gives 25, rounded and clamped to 0 through 2e9.
        SetCount(static_cast<int32_t>(std::clamp(std::round(Val(line)), 0.0, 2e9)), line);
        g_NextReportRecord = 2;
        return;
    }
    if (record < 1) throw ReportBuildFailure{"A report line went to record " + std::to_string(record) + "."};
    PutRecord(record, line);
    const auto index = static_cast<size_t>(record - 2);
    if (g_ReportLines.size() <= index) g_ReportLines.resize(index + 1, kBlankLine);
    g_ReportLines[index] = line;
    ++g_ReportGeneration;
    ++g_NextReportRecord;
}

}  // namespace

std::string ReportBufferPath() { return ProgramPath(kReportBufferName); }

bool CreateReportBuffer()
{
    if (g_ReportBufferOpen != 0) return true;
    if (!g_ReportBufferFile.Open(ReportBufferPath(), kReportLineWidth)) return false;
    g_ReportBufferOpen = -1;
    // If the empty count cannot be written, the file is closed again and creation fails.
    if (EmptyReportBuffer()) return true;
    CloseReportBuffer();
    return false;
}

void CloseReportBuffer()
{
    g_ReportBufferFile.Close();
    g_ReportBufferOpen = 0;
}

bool EmptyReportBuffer()
{
    try {
        SetCount(0, "0");
    } catch (const ReportBuildFailure&) {
        return false;
    }
    g_NextReportRecord = 2;
    return true;
}

void WriteReportLine(const std::string& text)
{
    // A task number ".1" in the first column would make its row a layout line.
    const bool looksLikeMarkup = !text.empty() && (text[0] == '.' || text[0] == ';');
    WriteRecord(FixedText(looksLikeMarkup ? " " + text : text, kReportLineWidth));
}

void WriteLayoutLine(const std::string& marks)
{
    std::string line = FixedText(marks, kReportLineWidth);
    line[0] = '.';
    WriteRecord(line);
}

void WriteColumnTextLine(const std::string& text, int16_t column)
{
    std::string line = kBlankLine;
    line[0] = ';';
    // Columns past 9 are written as '9', and negative ones as '0'.
    line[1] = static_cast<char>('0' + std::clamp<int>(column, 0, 9));
    line.replace(2, kReportColumnTextWidth, FixedText(text, kReportColumnTextWidth));
    WriteRecord(line);
}

void BeginReport()
{
    g_NextReportRecord = 2;
    // The file's count record is left as it was. ReportLineCount caps the old count at the cleared
    // mirror's size.
    g_ReportLines.clear();
    ++g_ReportGeneration;
}

void FinishReportBuffer()
{
    // Lines written since BeginReport: the next record minus 2.
    const int32_t count = std::max(0, g_NextReportRecord - 2);
    SetCount(count, StrInt(count));
    g_NextReportRecord = 2;
}

int32_t ReportLineCount() { return std::min<int32_t>(g_ReportCount, static_cast<int32_t>(g_ReportLines.size())); }

const std::string& ReportLineAt(int32_t n)
{
    // Numbers outside the mirror read as a blank line instead of failing.
    if (n < 1 || n > static_cast<int32_t>(g_ReportLines.size())) return kBlankLine;
    return g_ReportLines[static_cast<size_t>(n - 1)];
}

ReportLineKind KindOfReportLine(const std::string& line)
{
    if (line.empty()) return ReportLineKind::Text;
    if (line[0] == '.') return ReportLineKind::Layout;
    if (line[0] == ';') return ReportLineKind::ColumnText;
    return ReportLineKind::Text;
}

ReportColumns ReadLayoutLine(const std::string& line, bool singleDotRule)
{
    ReportColumns columns;
    columns.count = 1;
    for (size_t at = 1; at < line.size() && columns.count < kReportMaxColumns; ++at)
        if (line[at] == '.') columns.starts[static_cast<size_t>(++columns.count)] = static_cast<int>(at) + 1;
    // A line with only its leading dot gets a second column at the line's end.
    if (singleDotRule && columns.count == 1) {
        columns.count = 2;
        columns.starts[2] = kReportLineWidth;
    }
    return columns;
}

void ResetReportBuffer()
{
    CloseReportBuffer();
    g_NextReportRecord = 2;
    g_ReportLines.clear();
    g_ReportCount = 0;
    ++g_ReportGeneration;
}

}  // namespace tw
