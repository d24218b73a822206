/*
 * Builds and orders the rows of the link editors' lists. LinkSortKey resolves a code through
 * LinkedRecord and reads the task's Number from the store. SortListByKeys reorders items and item
 * data together by one index order. ClearList and AddListItem keep the two vectors aligned.
 */
#include "schedulewindows/LinkListRows.h"

#include "store/OutlineLookups.h"
#include "app/Values.h"
#include "planning/OutlineNumbering.h"
#include "schedule/TaskLinks.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <numeric>

namespace tw {

std::string IdField(const std::string& label) { return FixedText(label, 10); }

std::string IdBlock(const std::string& label) { return IdField(label) + " | "; }

std::string EditedTaskLabel(int16_t number) { return TaskIdText(FindRecordByTaskNumber(number)); }

long LinkSortKey(int16_t code)
{
    const long record = LinkedRecord(g_CurrentSubproject, code);
    if (record == 0) return 0;
    const long number = GetTask(g_StoreFiles, record).Number;
    // Example: interlock code 605 with linked Number 7 gives 605 / 200 = 3, plus 7 = 10. Such keys
    // can tie with local ones.
    return code < kFirstInterlockCode ? number : code / kStoreBlock + number;
}

// The old lists swapped neighbours while the later key was non-zero and the
// earlier one zero or larger: a stable ascending sort with the zero keys last.
void SortListByKeys(ControlState& list, std::vector<long> keys)
{
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        // A zero key never goes before another, and two zeros compare equal, so the stable sort
        // keeps their order. Keys {0, 5, 3} give the order 2, 1, 0.
        return keys[a] != 0 && (keys[b] == 0 || keys[a] < keys[b]);
    });
    std::vector<std::string> items;
    std::vector<long> data;
    for (size_t i : order) {
        // When there are more keys than entries, the extra positions get empty text and data 0.
        items.push_back(i < list.items.size() ? list.items[i] : std::string());
        data.push_back(i < list.itemData.size() ? list.itemData[i] : 0);
    }
    list.items = std::move(items);
    list.itemData = std::move(data);
}

void ClearList(ControlState& list)
{
    list.items.clear();
    list.itemData.clear();
    list.listIndex = -1;
}

void AddListItem(ControlState& list, const std::string& text, long itemData)
{
    list.items.push_back(text);
    // Trimmed or padded to the items before the new one, so the new data always lands at the new
    // item's index.
    list.itemData.resize(list.items.size() - 1);
    list.itemData.push_back(itemData);
}

}  // namespace tw
