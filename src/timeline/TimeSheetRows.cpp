/*
 * Builds the TimeLine view's row labels and row keys for the current content mode, and rebuilds
 * them only when a stamp of their inputs has changed. BuildTimeSheetRows fills a RowList from the
 * outline and task rows, the resources, or each resource followed by its assigned tasks, then
 * publishes it into the shared globals and takes a new stamp. EnsureTimeSheetRows compares that
 * stamp to decide between building and keeping. The row accessors at the end read the published
 * labels and the Gantt row map, and they take the same 1-based row numbers that the view's
 * scrolling uses.
 */
#include "timeline/TimeSheetRows.h"

#include "app/WindowNames.h"
#include "app/Options.h"
#include "app/Values.h"
#include "charts/GanttChart.h"
#include "costs/ResourceList.h"
#include "planning/OutlineNumbering.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetControls.h"
#include "timeline/TimeSheetView.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace tw {

std::vector<std::string> g_TimeSheetRowLabels;
// Stays 100 until the first build or reset; every build sets it to the number of labels minus the
// placeholder at index 0.
int16_t g_TimeSheetRowCount = 100;
std::vector<LoadRowKey> g_TimeSheetRowKeys;
std::vector<uint64_t> g_TimeSheetRowsStamp;

namespace {

constexpr char kDelete = 127;
constexpr size_t kIdColumns = 12;     // the id text in columns 1..8, the name from column 13
constexpr size_t kIdWidth = 8;
constexpr size_t kNameWidth = 50;
constexpr int kSummaryTaskIndent = 4;
constexpr int kHourglassPointer = 11;

// Both vectors start with one placeholder entry, so row n sits at index n and Count() leaves out
// index 0.
struct RowList {
    std::vector<std::string> labels{""};
    std::vector<LoadRowKey> keys{LoadRowKey{}};
    void Add(std::string label, LoadRowKey key = {})
    {
        labels.push_back(std::move(label));
        keys.push_back(std::move(key));
    }
    int Count() const { return static_cast<int>(labels.size()) - 1; }
};

void Publish(RowList& rows)
{
    // The count goes into an int16_t, and only the resources-by-task build is capped at
    // kTimeSheetRowLimit.
    g_TimeSheetRowCount = static_cast<int16_t>(rows.Count());
    g_TimeSheetRowLabels = std::move(rows.labels);
    g_TimeSheetRowKeys = std::move(rows.keys);
}

bool ShowsSummarySubproject() { return g_TimeSheetFromSummary == -1; }

// An outline row with a non-zero Level also sets level through the reference. The task rows that
// follow are indented by that level until the next such row.
std::string OutlineRowLabel(int16_t rowNumber, int& level)
{
    OutlineRowRecord row = GetRow(g_SubprojectFiles, rowNumber);
    std::string wbs;
    if (row.Level != 0) {
        level = row.Level;
        wbs = WbsCodeText(row);
    }
    std::string label = std::string(static_cast<size_t>(level), ' ') + wbs + " " + Trim(row.Label);
    // Only the first DEL character is replaced, so any later ones stay in the label.
    if (size_t del = label.find(kDelete); del != std::string::npos) label[del] = ' ';
    return label;
}

void BuildTaskRows(RowList& rows)
{
    // The row map has to be built before the loop, because DisplayRowEntry reads it for each row
    // 1..g_ReportRowCount.
    BuildGanttRowMap();
    bool summary = ShowsSummarySubproject();
    // Task rows get 4 more spaces when summary info is shown. For example, after an outline row of
    // level 2, a task row starts with 6 spaces, then its id, a space and its name.
    int indent = g_DisplaySummaryInfo != 0 && !summary ? kSummaryTaskIndent : 0;
    std::vector<std::string> ids = summary ? std::vector<std::string>{} : TaskIdTexts();
    int level = 0;
    for (int i = 1; i <= g_ReportRowCount; ++i) {
        GanttRowEntry entry = DisplayRowEntry(i);
        if (entry.flag == -1) {
            TaskRecord task = GetTask(g_SubprojectFiles, entry.number);
            // In the summary subproject the prefix is the row number. Otherwise it is the task's
            // id text, or "" when the task number falls outside the id list.
            std::string prefix = summary ? Str(i)
                                 : entry.number < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(entry.number)] : "";
            rows.Add(std::string(static_cast<size_t>(level + indent), ' ') + prefix + " " + Trim(task.Name));
        } else if (entry.number == 0) {
            rows.Add("");
        } else {
            rows.Add(OutlineRowLabel(entry.number, level));
        }
    }
}

void BuildResourceRows(RowList& rows)
{
    for (int i = 1; i <= g_ResourceCount; ++i) {
        std::string name = Trim(g_Resources[static_cast<size_t>(i)].Name);
        // The key carries the name so that the load files can match this row by resource, not by
        // its label.
        rows.Add(name, {name, 0, 0});
    }
}

// ---- resources by task ----

struct AssignedTask {
    int16_t subproject;
    int16_t task;
};

// The subprojects listed, in project-list order.
std::vector<int16_t> ListedSubprojects(bool allSubprojects)
{
    std::vector<int16_t> listed;
    for (int k = 1; k <= g_SubprojectCount; ++k) {
        int16_t s = g_ListOrder[static_cast<size_t>(k)];
        if (allSubprojects || s == g_CurrentSubproject) listed.push_back(s);
    }
    return listed;
}

// Each resource name's tasks, once per assignment, from the stored task loads.
std::map<std::string, std::vector<AssignedTask>> IndexAssignments(const std::vector<int16_t>& subprojects)
{
    std::map<std::string, std::vector<AssignedTask>> index;
    for (int16_t s : subprojects)
        for (const StoredTaskLoad& task : CachedTaskLoads(s))
            for (const StoredAssignment& assignment : task.assignments)
                index[g_StoredResourceNames.names[static_cast<size_t>(assignment.name)]].push_back({s, task.task});
    return index;
}

std::string TaskRowLabel(const std::string& id, const std::string& name)
{
    // The id is fitted to 8 and then 12 columns and the name to 50, so the names line up from
    // column 13. The whole line is trimmed and indented by two spaces.
    std::string line = FixedText(FixedText(id, kIdWidth), kIdColumns) + FixedText(Trim(name), kNameWidth);
    return "  " + Trim(line);
}

// Each resource followed by its tasks, in list order, up to the row limit.
void AddResourceByTaskRows(RowList& rows, const std::vector<int16_t>& subprojects)
{
    std::map<std::string, std::vector<AssignedTask>> index = IndexAssignments(subprojects);
    std::map<int16_t, std::vector<std::string>> ids;
    bool summary = g_SummaryMode == "summary";
    // The limit is checked before each resource and again before each task, so the count never
    // goes past kTimeSheetRowLimit. A resource added at the limit keeps none of its tasks.
    for (int i = 1; i <= g_ResourceCount && rows.Count() < kTimeSheetRowLimit; ++i) {
        std::string name = Trim(g_Resources[static_cast<size_t>(i)].Name);
        rows.Add(name, {name, 0, 0});
        auto found = index.find(name);
        if (found == index.end()) continue;
        for (const AssignedTask& at : found->second) {
            if (rows.Count() >= kTimeSheetRowLimit) break;
            // A subproject's id texts are read once, on its first assignment, and reused for the
            // rest.
            auto [entry, fresh] = ids.try_emplace(at.subproject);
            if (fresh) entry->second = StoredTaskIdTexts(at.subproject);   // read in the store, no subproject paged
            std::string id = entry->second[static_cast<size_t>(at.task)];
            // In summary mode the id is prefixed with the subproject's list position in
            // parentheses, for example "(3)" followed by the id.
            if (summary) id = "(" + Trim(Str(g_ListPosition[static_cast<size_t>(at.subproject)])) + ")" + id;
            std::string taskName = GetTask(g_StoreFiles, StoreRecord(at.subproject, at.task)).Name;
            rows.Add(TaskRowLabel(id, taskName), {"", at.subproject, at.task});
        }
    }
}

void BuildResourceByTaskRows(RowList& rows, bool allSubprojects)
{
    // With no resources the rows stay empty and the hourglass pointer is never set.
    if (g_ResourceCount < 1) return;
    Form(kMainForm)[kTimeSheetChart].mousePointer = kHourglassPointer;
    // The current subproject and task count are saved before the stored-load pass and restored
    // after it, so the edited subproject's globals read as they did before.
    int16_t current = g_CurrentSubproject, taskCount = g_TaskCount;
    WithStoredTaskLoads([&] { AddResourceByTaskRows(rows, ListedSubprojects(allSubprojects)); });
    g_CurrentSubproject = current;
    g_TaskCount = taskCount;
}

// The rows built last stand; the charts share the task rows' row map and may
// have built their own since, so it is built again (it reads only the edited set).
void KeepTimeSheetRows()
{
    // The count comes from the labels already published. An empty label vector gives 0 instead of
    // -1.
    g_TimeSheetRowCount = static_cast<int16_t>(std::max<size_t>(g_TimeSheetRowLabels.size(), 1) - 1);
    if (g_TimelineMode == "tasks") BuildGanttRowMap();
}

}  // namespace

std::vector<uint64_t> TimeSheetRowsStamp(int16_t allSubprojectsFlag)
{
    bool allSubprojects = allSubprojectsFlag != 0;
    std::hash<std::string> hash;
    // The stamp is compared element by element, so a change in any mode, option or count, in the
    // records stamp, in a resource name or in the list order forces a rebuild.
    std::vector<uint64_t> stamp = {hash(g_TimelineMode), allSubprojects, static_cast<uint64_t>(g_CurrentSubproject),
                                   static_cast<uint64_t>(g_SubprojectCount), static_cast<uint64_t>(g_TaskCount),
                                   static_cast<uint64_t>(g_TaskNumberingStyle), static_cast<uint64_t>(g_DisplaySummaryInfo),
                                   static_cast<uint64_t>(g_TimeSheetFromSummary), hash(g_SummaryMode),
                                   static_cast<uint64_t>(g_ResourceCount)};
    stamp.push_back(ProjectRecordsStamp());
    for (int i = 1; i <= g_ResourceCount; ++i) stamp.push_back(hash(g_Resources[static_cast<size_t>(i)].Name));
    // The list-order loop also stops at the end of g_ListOrder, so a count larger than the vector
    // reads nothing beyond it.
    for (int k = 1; k <= g_SubprojectCount && k < static_cast<int>(g_ListOrder.size()); ++k)
        stamp.push_back(static_cast<uint64_t>(g_ListOrder[static_cast<size_t>(k)]));
    return stamp;
}

void RestampTimeSheetRows(int16_t allSubprojects) { g_TimeSheetRowsStamp = TimeSheetRowsStamp(allSubprojects); }

void BuildTimeSheetRows(int16_t allSubprojects)
{
    RowList rows;
    if (g_TimelineMode == "tasks") BuildTaskRows(rows);
    else if (g_TimelineMode == "resources") BuildResourceRows(rows);
    else BuildResourceByTaskRows(rows, allSubprojects != 0);
    Publish(rows);
    // The pointer is reset here for every mode, including those that never set the hourglass.
    Form(kMainForm)[kTimeSheetChart].mousePointer = 0;
    RestampTimeSheetRows(allSubprojects);
}

void EnsureTimeSheetRows(int16_t allSubprojects)
{
    // An empty stamp, as left by ResetTimeSheetViewState, always leads to a build.
    if (g_TimeSheetRowsStamp.empty() || g_TimeSheetRowsStamp != TimeSheetRowsStamp(allSubprojects))
        BuildTimeSheetRows(allSubprojects);
    else KeepTimeSheetRows();
}

std::string TimeSheetRowLabel(int n)
{
    return n >= 1 && n <= g_TimeSheetRowCount && n < static_cast<int>(g_TimeSheetRowLabels.size())
               ? g_TimeSheetRowLabels[static_cast<size_t>(n)]
               : "";
}

}  // namespace tw

namespace tw {

int16_t TimeSheetRowTask(int n)
{
    // A row must lie within the built rows, the report rows and kGanttRowLimit. Only entries
    // flagged -1 are tasks; outline and blank rows give 0.
    if (n < 1 || n > g_TimeSheetRowCount || n > g_ReportRowCount || n > kGanttRowLimit) return 0;
    GanttRowEntry entry = DisplayRowEntry(n);
    return entry.flag == -1 ? entry.number : int16_t{0};
}

// Chart row 2 shows g_TimelineFirstRow, so with first row 1 and selected row 2 this reads row 1.
int16_t SelectedTimeSheetTask() { return TimeSheetRowTask(g_TimelineFirstRow + g_TimelineSelRow - 2); }

// The comparison ignores case.
bool ShowsProjectListRows() { return LowerCase(g_CallerForm) == LowerCase(kSummaryForm); }

}  // namespace tw
