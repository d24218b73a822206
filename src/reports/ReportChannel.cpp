#include "reports/ReportChannel.h"

#include "app/Options.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"
#include "platform/Printer.h"
#include "platform/TextFiles.h"
#include "reports/PageWriters.h"
#include "store/Workspace.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tw {

int16_t g_ReportLineCount = 0;
std::unique_ptr<PageRun> g_ReportPrintRun;
std::string g_PrintedReportName = "report";
std::unique_ptr<ReplacementFile> g_ReportFile;
std::string g_ReportFileError;

std::vector<std::string> g_WrapLines(11);

namespace {

constexpr int kWrapLineCount = 4;

// The printer fonts preferred for the charts, in lower case.
constexpr std::array<std::string_view, 4> kPreferredPrinterFonts = {"arial", "helvetica", "times new roman",
                                                                     "century schoolbook"};

// Lines 1..4 of at most width characters. A full line 1..3 with text after it
// ends after its last blank, which stays on the line; without a blank it is cut
// at width. Line 4 is never cut at a blank, and what follows it is dropped.
void WrapAtBlanks(const std::string& text, size_t width)
{
    size_t start = 0;
    for (int line = 1; line <= kWrapLineCount && start < text.size(); ++line) {
        size_t length = std::min(width, text.size() - start);
        if (line < kWrapLineCount && start + length < text.size()) {
            size_t blank = std::string_view(text).substr(start, length).rfind(' ');
            if (blank != std::string_view::npos) length = blank + 1;
        }
        g_WrapLines[line] = text.substr(start, length);
        start += length;
    }
}

// Exactly these eight characters, case-sensitive: "chr$(12)" is ordinary text.
constexpr const char* kPageBreakMarker = "CHR$(12)";
constexpr const char* kPrinterIndent = "        ";   // eight blanks before every printed line
constexpr double kReportFontSize = 10;
constexpr size_t kReportFilePieceBytes = 1 << 18;   // lines gathered before they are written out

bool IsPrinterTarget() { return g_OutputTarget == "printer"; }
bool IsScreenTarget() { return g_OutputTarget == "screen"; }

// A file not closed whole is given up: its temporary name goes, the old file stays.
void CloseReportFile() { g_ReportFile.reset(); }

// The first printer font named exactly "courier" (any case), at 10 points; a
// printer without one keeps its font.
void SelectReportFont(Printer& printer)
{
    for (const std::string& font : printer.Fonts()) {
        if (LowerCase(font) != "courier") continue;
        printer.SetFontName(font);
        printer.SetFontSize(kReportFontSize);
        return;
    }
}

std::string ReportPrintFailure()
{
    const std::string& file = CurrentPrinter().DocumentFile();   // the PDF printer's
    if (file.empty()) return "The " + g_PrintedReportName + " could not be printed.";
    return UnwrittenDocumentText(g_PrintedReportName, file);
}

// A report goes to the printer as the builders hand over its lines, the pen
// breaking a full page as they come, and opening and closing already bracket
// the job; so one run stays open from opening to closing instead of gathering
// the lines first, and the pages come out as they always did. It is made
// before the channel's font is chosen, so the font it puts back is the printer's own.
bool OpenReportOutput(const char* formName, const std::string& path)
{
    if (IsPrinterTarget()) {
        g_ReportPrintRun = std::make_unique<PageRun>(PrintedDocument{ReportPrintFailure});
        SelectReportFont(CurrentPrinter());
        return true;
    }
    if (IsScreenTarget()) {
        Form(formName)[kReportScreenBox].text.clear();
        return true;
    }
    CloseReportFile();
    g_ReportFile = std::make_unique<ReplacementFile>(path, FileOwner::User);
    g_ReportFileError = g_ReportFile->Reason();
    if (g_ReportFileError.empty()) return true;
    CloseReportFile();
    return false;
}

void WriteReportLine(const char* formName, const std::string& text)
{
    bool marker = text == kPageBreakMarker;
    if (IsPrinterTarget()) {
        if (!g_ReportPrintRun) return;   // not opened: nothing to print on
        if (marker) {
            // A break before any line still leaves a blank first page.
            if (g_ReportPrintRun->PageNumber() == 0) g_ReportPrintRun->NextPage();
            g_ReportPrintRun->NextPage();
            g_ReportLineCount = 0;
        } else if (g_ReportPrintRun->PrintLine(kPrinterIndent + text)) {
            ++g_ReportLineCount;   // a line the printer lost is not counted
        }
        return;
    }
    if (marker) return;
    if (IsScreenTarget()) {
        Form(formName)[kReportScreenBox].text += text + "\r\n";
    } else {
        if (!g_ReportFile) return;   // the file did not open: the caller has already stopped
        std::string& pending = g_ReportFile->Text();
        pending.append(text).append("\r\n");
        if (pending.size() >= kReportFilePieceBytes) g_ReportFile->Write();
    }
    ++g_ReportLineCount;
}

bool CloseReportOutput()
{
    if (IsPrinterTarget()) {
        if (!g_ReportPrintRun) return true;
        const std::unique_ptr<PageRun> run = std::move(g_ReportPrintRun);
        return run->Finish(true) != PageRunEnd::Failed;
    }
    if (IsScreenTarget()) return true;
    if (!g_ReportFile) return false;
    g_ReportFileError = g_ReportFile->Commit();
    g_ReportFile.reset();
    return g_ReportFileError.empty();
}

}  // namespace

bool OpenCostSummaryOutput(const std::string& path) { return OpenReportOutput(kCostSummaryForm, path); }
void WriteCostSummaryLine(const std::string& text) { WriteReportLine(kCostSummaryForm, text); }
bool CloseCostSummaryOutput() { return CloseReportOutput(); }

bool OpenEarnedValueOutput(const std::string& path) { return OpenReportOutput(kEarnedValueForm, path); }
void WriteEarnedValueLine(const std::string& text) { WriteReportLine(kEarnedValueForm, text); }
bool CloseEarnedValueOutput() { return CloseReportOutput(); }

bool OpenExpendituresOutput(const std::string& path) { return OpenReportOutput(kExpendituresForm, path); }
void WriteExpendituresLine(const std::string& text) { WriteReportLine(kExpendituresForm, text); }
bool CloseExpendituresOutput() { return CloseReportOutput(); }

bool OpenExpenseReportOutput(const std::string& path) { return OpenReportOutput(kExpenseForm, path); }
void WriteExpenseReportLine(const std::string& text) { WriteReportLine(kExpenseForm, text); }
bool CloseExpenseReportOutput() { return CloseReportOutput(); }

bool OpenProjectDataOutput(const std::string& path) { return OpenReportOutput(kProjectDataForm, path); }
void WriteProjectDataLine(const std::string& text) { WriteReportLine(kProjectDataForm, text); }
bool CloseProjectDataOutput() { return CloseReportOutput(); }

void WrapText(const std::string& text, int16_t width)
{
    g_WrapLines.assign(11, "");
    if (width <= 0) return;
    std::string used = text.substr(0, static_cast<size_t>(kWrapLineCount) * width);
    if (g_ShowFullTaskName == 0) g_WrapLines[1] = used.substr(0, width);
    else WrapAtBlanks(used, width);
}

std::string MapPrinterFontName(const std::vector<std::string>& printerFonts, const std::string& currentFont)
{
    for (const std::string& font : printerFonts)
        if (std::find(kPreferredPrinterFonts.begin(), kPreferredPrinterFonts.end(), LowerCase(font)) !=
            kPreferredPrinterFonts.end())
            return font;
    return currentFont;
}

void ResetReportChannel()
{
    CloseReportFile();
    g_ReportFileError.clear();
    g_ReportPrintRun.reset();
    g_PrintedReportName = "report";
    g_ReportLineCount = 0;
    g_WrapLines.assign(11, "");
}

}  // namespace tw
