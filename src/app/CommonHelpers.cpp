#include "app/CommonHelpers.h"

#include "app/Options.h"
#include "app/Values.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tw {

std::vector<std::string> g_WrapLines(11);

namespace {

constexpr int kWrapLineCount = 4;

// The printer fonts preferred for the charts, in lower case.
constexpr std::array<std::string_view, 4> kPreferredPrinterFonts = {"arial", "helvetica", "times new roman",
                                                                     "century schoolbook"};

// A character of the Windows-1252 set that a text may hold: 32..126 and the
// letters and signs above 127 that the set defines (accented letters, the euro
// and pound signs); control characters and the five unassigned codes are not.
bool IsWindows1252Character(unsigned char code)
{
    if (code < 32 || code == 127) return false;
    return code != 129 && code != 141 && code != 143 && code != 144 && code != 157;
}

std::string KeepCharacters(const std::string& text, bool keepBreaks)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto code = static_cast<unsigned char>(c);
        if (IsWindows1252Character(code) || (keepBreaks && (code == 13 || code == 10))) out += c;
    }
    return out;
}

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

}  // namespace

std::string TrimTrailingSpaces(const std::string& text) { return TrimRight(text); }
std::string TrimLeadingSpaces(const std::string& text) { return TrimLeft(text); }
std::string KeepPrintable(const std::string& text) { return KeepCharacters(text, false); }
std::string KeepPrintableAndBreaks(const std::string& text) { return KeepCharacters(text, true); }

void WrapText(const std::string& text, int16_t width)
{
    g_WrapLines.assign(11, "");
    if (width <= 0) return;
    std::string used = text.substr(0, static_cast<size_t>(kWrapLineCount) * width);
    if (g_ShowFullTaskName == 0) g_WrapLines[1] = used.substr(0, width);
    else WrapAtBlanks(used, width);
}

int16_t MaxInteger(int16_t a, int16_t b) { return a > b ? a : b; }

double NormalizeCenturyYear(double date)
{
    int year, month, day;
    DateParts(date, year, month, day);
    if (year < 1980) year += 100;
    else if (year > 2050) year -= 100;
    return DateSerial(year, month, day);
}

void SetTaskPercentComplete(int16_t percent)
{
    percent = std::clamp<int16_t>(percent, 0, 100);
    // A current task left over from a larger subproject names no record of this one.
    if (g_CurrentTask < 1 || g_CurrentTask > g_TaskCount) return;
    PutPercentComplete(g_SubprojectFiles, g_CurrentTask, percent);
}

std::string MapPrinterFontName(const std::vector<std::string>& printerFonts, const std::string& currentFont)
{
    for (const std::string& font : printerFonts)
        if (std::find(kPreferredPrinterFonts.begin(), kPreferredPrinterFonts.end(), LowerCase(font)) !=
            kPreferredPrinterFonts.end())
            return font;
    return currentFont;
}

void ResetProjectOrder()
{
    for (int i = 1; i <= g_MaxProjects; ++i) {
        if (static_cast<size_t>(i) >= g_ListPosition.size() || static_cast<size_t>(i) >= g_ListOrder.size()) return;
        g_ListPosition[i] = static_cast<int16_t>(i);
        g_ListOrder[i] = static_cast<int16_t>(i);
    }
}

void RebuildProjectOrderIndex()
{
    for (int i = 1; i <= g_MaxProjects && static_cast<size_t>(i) < g_ListPosition.size(); ++i) {
        int16_t row = g_ListPosition[i];
        if (row >= 0 && static_cast<size_t>(row) < g_ListOrder.size()) g_ListOrder[row] = static_cast<int16_t>(i);
    }
}

void ResetCommonHelpers()
{
    ResetBusyGuard();
    g_CellTaskMap.clear();
    g_WrapLines.assign(11, "");
}

}  // namespace tw
