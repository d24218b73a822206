#include "app/CommonHelpers.h"

#include "app/Values.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <cmath>
#include <filesystem>

namespace tw {

int16_t g_BusyFlag = 0;
std::vector<std::vector<int16_t>> g_CellTaskMap;
std::vector<std::string> g_WrapLines(11);
int16_t g_AutoBackupEnabled = -1;

bool IsBusy() { return g_BusyFlag != 0; }
void BeginBusy() { g_BusyFlag = -1; }
void EndBusy() { g_BusyFlag = 0; }

void ShowHintBar(const std::string&, const std::string&) {}
void RunAutoBackupTimer() {}

FileSpecRecord ValidateFileName(const std::string& path)
{
    FileSpecRecord spec;
    size_t slash = path.rfind('/');
    spec.Folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.rfind('.');
    spec.Name = dot == std::string::npos ? file : file.substr(0, dot);
    spec.Extension = dot == std::string::npos ? "" : file.substr(dot + 1);
    spec.Status = spec.Name.empty() ? "Error - Blank Filename." : "OK   ";
    return spec;
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool ProjectFileExists(const FileSpecRecord& spec) { return FileExists(spec.Folder + spec.Name + "." + spec.Extension); }

std::string TrimTrailingSpaces(const std::string& text) { return TrimRight(text); }
std::string TrimLeadingSpaces(const std::string& text) { return TrimLeft(text); }
std::string KeepPrintable(const std::string& text) { return text; }
std::string KeepPrintableAndBreaks(const std::string& text) { return text; }
void WrapText(const std::string& text, int16_t) { g_WrapLines.assign(11, ""); g_WrapLines[1] = text; }
int16_t MaxInteger(int16_t a, int16_t b) { return a > b ? a : b; }

double NormalizeCenturyYear(double date)
{
    int y, m, d;
    DateParts(date, y, m, d);
    if (y < 1980) y += 100;
    else if (y > 2050) y -= 100;
    return DateSerial(y, m, d);
}

void SetTaskPercentComplete(int16_t) {}

std::string MapPrinterFontName(const std::vector<std::string>&, const std::string& currentFont) { return currentFont; }

void BuildCellTaskMap(int16_t, int16_t) {}
int16_t TaskAtCell(int16_t row, int16_t col) { return FindTaskAtCell(row, col); }

int16_t FindTaskAtCell(int16_t row, int16_t col)
{
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        TaskRecord task = GetTask(g_SubprojectFiles, t);
        if (task.Row == row && task.Col == col) return t;
    }
    return 0;
}

int16_t FindRecordByTaskNumber(int16_t) { return 0; }
bool HasPredecessors(int16_t) { return false; }
bool HasAdjacentPredecessor(int16_t) { return false; }
bool CheckAdjacentLink(int16_t) { return false; }

void ResetProjectOrder()
{
    for (int i = 1; i <= g_MaxProjects && i < static_cast<int>(g_ListOrder.size()); ++i) {
        g_ListPosition[i] = static_cast<int16_t>(i);
        g_ListOrder[i] = static_cast<int16_t>(i);
    }
}

void RebuildProjectOrderIndex() {}

}  // namespace tw
