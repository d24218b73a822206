// Sorting the project list: the window F_Sort reorders the display rows of the
// projects by one key, ascending or descending; the projects, their numbers and
// the selected project stay as they are. The schedule keys of every project are
// read once when the window opens (PrepareProjectSort), so a sort compares
// stored values only; each sort starts again from project-number order, which
// decides between equal keys. Entry points: OpenSortWindow, PrepareProjectSort,
// SortProjectList, SortWindowButtonClick, RegisterSortWindow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

constexpr const char* kSortForm = "F_Sort";
constexpr const char* kSortTitle = "Label1";   // "Re-Order Projects By"
constexpr const char* kSortKeyList = "Combo1";
constexpr const char* kAscendingOption = "Option1(0)";
constexpr const char* kDescendingOption = "Option1(1)";
constexpr const char* kSortNowButton = "Command1(0)";
constexpr const char* kSortDoneButton = "Command1(1)";
constexpr const char* kSortButton = "Command1";   // array: 0 Sort Now, 1 Done

// Combo1's list indexes.
enum SortKey : int {
    kSortByName = 0, kSortByStart = 1, kSortByEnd = 2, kSortByDuration = 3, kSortByPercent = 4,
    kSortByField1 = 5, kSortByField4 = 8
};

// The schedule values of one project that a sort compares.
struct ProjectScheduleKeys {
    double start = 0;      // day of the earliest task start (days since 1899-12-30)
    double end = 0;        // day of the latest task end
    double duration = 0;   // the number the duration text shows
    double percent = 0;    // the project's duration-weighted percent complete
};

// 1..g_SubprojectCount, by project number: built by PrepareProjectSort.
extern std::vector<ProjectScheduleKeys> g_ProjectSortKeys;

// From the project list's Sort menu: fills and shows F_Sort, with the project
// list window disabled until F_Sort closes (by Done or by its frame).
void OpenSortWindow();
// Reads the schedule keys of every project; the selected project stays selected.
void PrepareProjectSort();
// Reorders g_ListOrder and g_ListPosition by the key and direction chosen in
// F_Sort, then redraws the list; no key chosen, or fewer than two projects:
// nothing changes.
void SortProjectList();
// Command1(0) "Sort Now", Command1(1) "Done".
void SortWindowButtonClick(int index);
void RegisterSortWindow();
void ResetProjectSorterState();

// The order of projects 1..n (result[p - 1] is the project on row p) by
// straight insertion from project-number order; after(c, o) tells whether
// project c goes after project o.
template <class After>
std::vector<int16_t> InsertionSortOrder(int n, After after)
{
    std::vector<int16_t> order(static_cast<size_t>(n));
    for (int p = 0; p < n; ++p) order[p] = static_cast<int16_t>(p + 1);
    for (int k = 1; k < n; ++k) {
        int16_t candidate = order[k];
        for (int j = 0; j < k; ++j) {
            if (after(candidate, order[j])) continue;
            for (int m = k; m > j; --m) order[m] = order[m - 1];
            order[j] = candidate;
            break;
        }
    }
    return order;
}

// Whether a key text goes after another (both lowered and trimmed): empty
// texts go last, then character codes decide, a shorter text first, and equal
// texts answer true.
bool TextGoesAfter(const std::string& candidate, const std::string& other);
// "$" first (optional), then digits, commas only before the first point, at
// most one point; the empty text is one.
bool IsMoneyText(const std::string& text);
// The digits and points of a text, in their order.
std::string KeepDigitsAndPoint(const std::string& text);
// Lower case in the single-byte code page, blanks trimmed at both ends.
std::string SortKeyText(const std::string& text);

}  // namespace tw
