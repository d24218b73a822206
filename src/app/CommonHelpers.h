// Small routines every window and module calls: the busy guard, the hint bar,
// file-name checks, text trims and wraps, and lookups on the outline grid of the
// edited subproject.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// A file as folder (with its trailing "/"), name, extension (no dot) and status
// "OK   ", "Error - Blank Filename." or "Error - Blank Pathname.".
struct FileSpecRecord {
    std::string Folder;
    std::string Name;
    std::string Extension;
    std::string Status;
};

extern int16_t g_BusyFlag;                       // -1 while a command handler runs
extern std::vector<std::vector<int16_t>> g_CellTaskMap;   // [row][col] task record, 0 empty
extern std::vector<std::string> g_WrapLines;     // 0..10: lines of the last WrapText
extern int16_t g_AutoBackupEnabled;              // -1: automatic backup; set by the preferences loader

bool IsBusy();
void BeginBusy();
void EndBusy();
// Shows a hint in the status bars; mode "show", "hide" or "".
void ShowHintBar(const std::string& text, const std::string& mode);
void RunAutoBackupTimer();
FileSpecRecord ValidateFileName(const std::string& path);
bool FileExists(const std::string& path);
bool ProjectFileExists(const FileSpecRecord& spec);
std::string TrimTrailingSpaces(const std::string& text);
std::string TrimLeadingSpaces(const std::string& text);
std::string KeepPrintable(const std::string& text);
std::string KeepPrintableAndBreaks(const std::string& text);
void WrapText(const std::string& text, int16_t width);
int16_t MaxInteger(int16_t a, int16_t b);
// A year before 1980 moves one century later, after 2050 one century earlier; the time is dropped.
double NormalizeCenturyYear(double date);
void SetTaskPercentComplete(int16_t percent);
// The first of the preferred fonts the printer has, else its current font.
std::string MapPrinterFontName(const std::vector<std::string>& printerFonts, const std::string& currentFont);
void BuildCellTaskMap(int16_t maxRow, int16_t maxCol);
int16_t TaskAtCell(int16_t row, int16_t col);
int16_t FindTaskAtCell(int16_t row, int16_t col);
int16_t FindRecordByTaskNumber(int16_t number);
bool HasPredecessors(int16_t task);
bool HasAdjacentPredecessor(int16_t task);
bool CheckAdjacentLink(int16_t task);
// g_ListPosition(i) = g_ListOrder(i) = i for every project slot.
void ResetProjectOrder();
void RebuildProjectOrderIndex();

}  // namespace tw
