#include "exchange/OutlineText.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "store/TextFiles.h"

#include <algorithm>
#include <set>

namespace tw {

namespace {

constexpr size_t kItemLimit = 500;
constexpr int kDeepestItem = 5;
constexpr int16_t kColumnLimit = 100;

struct ReadItem {
    int level = 0;
    std::string text;
    bool isTask = false;
    int row = -1;   // 0-based grid row; -1 when it lies beyond the limits
    int col = 0;
};

std::vector<ReadItem> ReadItems(const std::vector<std::string_view>& lines, bool& cut)
{
    std::vector<ReadItem> items;
    cut = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (items.size() == kItemLimit) {
            cut = true;
            break;
        }
        std::string_view line = lines[i];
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
        if (!before.isTask && before.level == item.level - 1) {
            item.row = before.row;
            break;
        }
        if (before.isTask && before.level == item.level) {
            item.row = before.row;
            item.col = before.col + 1;
            break;
        }
    }
    if (item.row < 0) return;
    while (item.col < kColumnLimit && taken.count({item.row, item.col}) != 0) ++item.col;
    if (item.col >= kColumnLimit) {
        item.row = -1;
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
        ++rows;
    }
}

void Stage(const std::vector<ReadItem>& items, StagedSubproject& staged, size_t& tasksLeftOut, size_t& rowsLeftOut)
{
    tasksLeftOut = rowsLeftOut = 0;
    for (const ReadItem& item : items) {
        if (!item.isTask) {
            if (item.row < 0) {
                ++rowsLeftOut;
                continue;
            }
            OutlineRowRecord row;
            row.Level = static_cast<int16_t>(item.level + 1);
            row.Label = Trim(item.text).substr(0, kRowLabelWidth);
            staged.rows.push_back(row);
            continue;
        }
        if (item.row < 0 || staged.tasks.size() >= kImportTaskLimit) {
            ++tasksLeftOut;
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
    if (bytes.find('\0') != std::string_view::npos) return "File Not Read - It Is Not A Text File.";
    bool cut = false;
    std::vector<ReadItem> items = ReadItems(SplitTextLines(bytes), cut);
    while (!items.empty() && Trim(items.back().text).empty()) items.pop_back();   // trailing empty lines
    if (items.empty()) return "File Not Read - The File Holds No Outline Item.";
    Classify(items);
    size_t tasksLeftOut = 0, rowsLeftOut = 0;
    Stage(items, staged, tasksLeftOut, rowsLeftOut);
    if (cut) staged.notes.push_back("File Not Fully Read - Too Many Entries.");
    if (tasksLeftOut > 0) staged.notes.push_back("Tasks limited to 200");
    if (rowsLeftOut > 0) staged.notes.push_back("Outlines limited to 200");
    if (staged.rows.empty()) staged.rows.push_back(OutlineRowRecord{});
    return "";
}

void ImportOutlineText(const std::string& path, int16_t mode)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        g_SheetImportError = kCannotOpenFileText;
        return;
    }
    StagedSubproject staged;
    g_SheetImportError = ReadOutlineText(bytes, staged);
    if (g_SheetImportError.empty()) g_SheetImportError = ApplyStagedSubproject(staged, mode);
}

}  // namespace tw
