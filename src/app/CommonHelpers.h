// Small routines every window and module calls: the busy guard, the hint bar,
// file-name checks (each in its own module, included here), text trims and
// wraps, small value routines, lookups on the outline grid of the edited
// subproject and the project list's display order.
// Owns g_WrapLines (WrapText reads g_ShowFullTaskName of app/Options.h); ResetCommonHelpers is run by InitializeGlobals.
#pragma once

#include "app/BusyGuard.h"
#include "app/FileNames.h"
#include "app/HintBar.h"
#include "store/OutlineLookups.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

extern std::vector<std::string> g_WrapLines;     // 0..10: lines 1..4 of the last WrapText
// The report generator's "Show Full Task Name" (-1 checked, as designed): WrapText
// wraps at blanks when set, else cuts to one line. A preference, not reset by InitializeGlobals.

// Trailing or leading blanks (code 32 only) removed.
std::string TrimTrailingSpaces(const std::string& text);
std::string TrimLeadingSpaces(const std::string& text);
// Every character of the Windows-1252 set (32..126 and the defined ones above
// 127), no control character; the second also keeps CR and LF.
std::string KeepPrintable(const std::string& text);
std::string KeepPrintableAndBreaks(const std::string& text);
// Fills g_WrapLines(1..4) from the first 4 x width characters of the text.
void WrapText(const std::string& text, int16_t width);
int16_t MaxInteger(int16_t a, int16_t b);
// A year before 1980 moves one century later, after 2050 one century earlier; the time is dropped.
double NormalizeCenturyYear(double date);
// The current task's percent complete, clamped to 0..100; nothing without a current task.
void SetTaskPercentComplete(int16_t percent);
// The first of the preferred fonts the printer has, as it spells it, else its current font.
std::string MapPrinterFontName(const std::vector<std::string>& printerFonts, const std::string& currentFont);
// g_ListPosition(i) = g_ListOrder(i) = i for every project slot.
void ResetProjectOrder();
// g_ListOrder made the inverse of g_ListPosition again.
void RebuildProjectOrderIndex();
// The busy guard, the cell map and the wrap lines back to their start.
void ResetCommonHelpers();

}  // namespace tw
