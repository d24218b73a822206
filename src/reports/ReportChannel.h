// The report output channel: the five text-report windows send their lines to
// the printer, to the window's own text box Text1, or to a text file, as
// g_OutputTarget says ("printer", "screen", anything else = the file). Each window
// has its trio: open (the path is used only for the file), write one line, close.
// The line "CHR$(12)" is the page-break marker. Owns g_ReportLineCount, the
// printer's run and the report's text file.
#pragma once

#include "reports/TextReportControls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {

class PageRun;
class ReplacementFile;

extern int16_t g_ReportLineCount;            // lines written since the last page break on the printer
// The printer's run of the report being printed, from opening to closing: the
// lines go to its pages as the report writes them, and closing it ends the
// document, says "Error" once and gives the printer its font back. Empty while
// no report goes to the printer.
extern std::unique_ptr<PageRun> g_ReportPrintRun;
// What a failed print calls the report: "The <name> could not be printed."
extern std::string g_PrintedReportName;
// The report's text file (the old file number 10), written under a temporary
// name and put in place whole when closed; empty while none is open.
extern std::unique_ptr<ReplacementFile> g_ReportFile;
// Why the report's text file could not be made or put in place, as the system
// said it; "" after a file that was written whole.
extern std::string g_ReportFileError;

// Opening returns false when the text file cannot be opened (bad path, missing
// folder, no permission): the caller shows its error and stops the report; the
// write and close calls then do nothing. The printer and the screen always open.
// Closing returns false when the document or the file could not be finished;
// a text file is then not put in place, and the old one stays as it was; a
// document's failure has been shown by its run. A file's failure leaves its
// reason in g_ReportFileError.
bool OpenCostSummaryOutput(const std::string& path);
void WriteCostSummaryLine(const std::string& text);
bool CloseCostSummaryOutput();

bool OpenEarnedValueOutput(const std::string& path);
void WriteEarnedValueLine(const std::string& text);
bool CloseEarnedValueOutput();

bool OpenExpendituresOutput(const std::string& path);
void WriteExpendituresLine(const std::string& text);
bool CloseExpendituresOutput();

bool OpenExpenseReportOutput(const std::string& path);
void WriteExpenseReportLine(const std::string& text);
bool CloseExpenseReportOutput();

bool OpenProjectDataOutput(const std::string& path);
void WriteProjectDataLine(const std::string& text);
bool CloseProjectDataOutput();

// Closes the text file and resets the channel's globals (InitializeGlobals).
extern std::vector<std::string> g_WrapLines;     // 0..10: lines 1..4 of the last WrapText
// Fills g_WrapLines(1..4) from the first 4 x width characters of the text: the
// report generator's "Show Full Task Name" (g_ShowFullTaskName, -1 as designed)
// wraps at blanks, else the text is cut to one line.
void WrapText(const std::string& text, int16_t width);
// The first of the preferred fonts the printer has, as it spells it, else its current font.
std::string MapPrinterFontName(const std::vector<std::string>& printerFonts, const std::string& currentFont);

void ResetReportChannel();

}  // namespace tw
