#include "exchange/OutlineText.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "platform/Windows1252.h"
#include "platform/TextFiles.h"

#include <algorithm>
#include <set>

namespace tw {

namespace {

constexpr size_t kItemLimit = 500;
constexpr const char* kNotATextFile = "File Not Read - It Is Not A Text File.";
constexpr int kDeepestItem = 5;

// Why an item has no place in the subproject.
enum class Cut { None, RowLimit, ColumnLimit };

struct ReadItem {
    int level = 0;
    std::string text;
    bool isTask = false;
    int row = -1;   // 0-based grid row; -1 when it lies beyond the limits
    int col = 0;
    Cut cut = Cut::None;
};

// The items of the lines after the first, which names the project; a line
// at a time, and no more than the limit, so that a file of many lines costs
// no list of them.
std::vector<ReadItem> ReadItems(std::string_view text, bool& cut)
{
    std::vector<ReadItem> items;
    cut = false;
    size_t at = 0;
    std::string_view line;
    NextTextLine(text, at, line);
    while (NextTextLine(text, at, line)) {
        if (items.size() == kItemLimit) {
            cut = true;
            break;
        }
        size_t tabs = 0;
        while (tabs < line.size() && line[tabs] == '\t') ++tabs;
        // A line of six or more TABs is an item of the deepest level with its own text.
        items.push_back({static_cast<int>(std::min<size_t>(tabs, kDeepestItem)), std::string(line.substr(tabs))});
    }
    return items;
}

// Places a task at level v: on the nearest row before it of level v - 1 (first
// free column), or after the nearest task of level v; row 0 when neither exists.
// Two tasks never share a cell; a task past the last column has no place.
void PlaceTask(std::vector<ReadItem>& items, size_t k, std::set<std::pair<int, int>>& taken)
{
    ReadItem& item = items[k];
    item.isTask = true;
    item.row = 0;
    item.col = 0;
    for (size_t j = k; j-- > 0;) {
        const ReadItem& before = items[j];
        const bool onRow = !before.isTask && before.level == item.level - 1;
        if (!onRow && !(before.isTask && before.level == item.level)) continue;
        item.row = before.row;
        item.col = onRow ? 0 : before.col + 1;
        // A task after one the limits cut is cut for the same reason.
        item.cut = before.row < 0 ? (before.cut == Cut::None ? Cut::RowLimit : before.cut) : Cut::None;
        break;
    }
    if (item.row < 0) return;
    while (item.col < kImportColumnLimit && taken.count({item.row, item.col}) != 0) ++item.col;
    if (item.col >= kImportColumnLimit) {
        item.row = -1;
        item.cut = Cut::ColumnLimit;
        return;
    }
    taken.insert({item.row, item.col});
}

void Classify(std::vector<ReadItem>& items)
{
    std::set<std::pair<int, int>> taken;
    int rows = 0;
    for (size_t k = 0; k < items.size(); ++k) {
        const bool last = k + 1 == items.size();
        const bool row = !last && (k == 0 || items[k + 1].level > items[k].level);
        if (!row) {
            PlaceTask(items, k, taken);
            continue;
        }
        items[k].row = rows < kImportRowLimit ? rows : -1;
        items[k].cut = rows < kImportRowLimit ? Cut::None : Cut::RowLimit;
        ++rows;
    }
}

// What the limits left out, for the notes that name each limit.
struct LeftOut {
    bool rows = false, tasks = false, columns = false;
};

LeftOut Stage(const std::vector<ReadItem>& items, StagedSubproject& staged)
{
    LeftOut leftOut;
    for (const ReadItem& item : items) {
        if (item.cut != Cut::None) {
            leftOut.rows = leftOut.rows || item.cut == Cut::RowLimit;
            leftOut.columns = leftOut.columns || item.cut == Cut::ColumnLimit;
            continue;
        }
        if (!item.isTask) {
            OutlineRowRecord row;
            row.Level = static_cast<int16_t>(item.level + 1);
            row.Label = Trim(item.text).substr(0, kRowLabelWidth);
            staged.rows.push_back(row);
            continue;
        }
        if (staged.tasks.size() >= kImportTaskLimit) {
            leftOut.tasks = true;
            continue;
        }
        StagedTask task;
        task.task.Name = item.text.substr(0, kTaskNameWidth);
        task.task.Row = static_cast<int16_t>(item.row);
        task.task.Col = static_cast<int16_t>(item.col);
        task.task.Asap = -1;
        task.duration = static_cast<int32_t>(g_StdDaySlots);   // one day from the first working day on
        staged.tasks.push_back(task);
    }
    return leftOut;
}

}  // namespace

std::string OutlineText(const std::string& projectName, const std::vector<OutlineItem>& items)
{
    std::string out = Trim(projectName) + "\r\n";
    for (const OutlineItem& item : items)
        out += std::string(static_cast<size_t>(std::clamp(item.depth, 0, kDeepestItem)), '\t') + Trim(item.text) + "\r\n";
    return out;
}

std::string ReadOutlineText(std::string_view bytes, StagedSubproject& staged)
{
    staged = StagedSubproject{};
    staged.autoReposition = false;
    std::string converted;   // a file written as UTF-8 with its mark, as Windows-1252
    bytes = Utf8MarkedToWindows1252(bytes, converted);
    if (bytes.find('\0') != std::string_view::npos) return kNotATextFile;
    bool cut = false;
    std::vector<ReadItem> items = ReadItems(bytes, cut);
    while (!items.empty() && Trim(items.back().text).empty()) items.pop_back();   // trailing empty lines
    if (items.empty()) return "File Not Read - The File Holds No Outline Item.";
    Classify(items);
    const LeftOut leftOut = Stage(items, staged);
    if (cut) staged.notes.push_back("File Not Fully Read - Too Many Entries.");
    if (leftOut.tasks) staged.notes.push_back("Tasks limited to 200");
    if (leftOut.columns) staged.notes.push_back(kColumnLimitNote);
    if (leftOut.rows) staged.notes.push_back("Outlines limited to 200");
    if (staged.rows.empty()) staged.rows.push_back(OutlineRowRecord{});
    return "";
}

namespace {

// What ReadOutlineText says of the whole file where its start shows it
// already: a NUL (any text is an outline).
std::string OutlineStartRefusal(std::string_view start)
{
    std::string converted;
    std::string_view lines;
    return ImportedStartLines(start, converted, lines) ? "" : kNotATextFile;
}

}  // namespace

void ImportOutlineText(const std::string& path, int16_t mode)
{
    g_SheetImportError = ImportStagedFile(path, mode, ReadOutlineText, OutlineStartRefusal);
}

}  // namespace tw
