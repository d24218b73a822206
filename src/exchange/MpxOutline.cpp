#include "exchange/MpxOutline.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "store/Records.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tw {

namespace {

// The edited subproject's tasks and rows, read once.
struct OutlineSource {
    std::vector<TaskRecord> tasks;                  // record n at n - 1
    std::vector<int16_t> percent;                   // record n at n - 1
    std::vector<std::vector<int16_t>> tasksOfRow;   // row r (from 1): its task records by column
    std::vector<std::string> labels;                // row r: its trimmed label
    std::vector<int> levels;                        // row r: its level, a level 0 taking the one above
    std::vector<int16_t> outsideRows;               // tasks whose row is none of the rows
    int16_t lastRow = 0;                            // the last row with a label or a task
};

OutlineSource ReadSource()
{
    OutlineSource source;
    const int16_t rows = std::clamp<int16_t>(g_RowsInUse, 0, g_MaxGridRows);
    source.tasksOfRow.resize(static_cast<size_t>(rows) + 1);
    for (int16_t n = 1; n <= g_TaskCount; ++n) {
        source.tasks.push_back(GetTask(g_SubprojectFiles, n));
        uint8_t percent[2];   // one field of the large assignment record
        g_SubprojectFiles.resources.ReadField(n, TaskResourceRecord::kPercentCompleteOffset, 2, percent);
        source.percent.push_back(ReadInt16(percent));
        const int row = source.tasks.back().Row + 1;
        if (row >= 1 && row <= rows) source.tasksOfRow[static_cast<size_t>(row)].push_back(n);
        else source.outsideRows.push_back(n);
    }
    for (auto& inRow : source.tasksOfRow)
        std::sort(inRow.begin(), inRow.end(), [&source](int16_t a, int16_t b) {
            return std::make_tuple(source.tasks[static_cast<size_t>(a - 1)].Col, a) <
                   std::make_tuple(source.tasks[static_cast<size_t>(b - 1)].Col, b);
        });
    source.labels.resize(static_cast<size_t>(rows) + 1);
    source.levels.assign(static_cast<size_t>(rows) + 1, 1);
    for (int16_t r = 1; r <= rows; ++r) {
        const OutlineRowRecord row = GetRow(g_SubprojectFiles, r);
        source.labels[static_cast<size_t>(r)] = Trim(KeepPrintable(row.Label));   // an unwritten row holds zeros
        source.levels[static_cast<size_t>(r)] = row.Level == 0 ? source.levels[static_cast<size_t>(r - 1)]
                                                               : std::clamp<int>(row.Level, 1, 5);
        if (!source.labels[static_cast<size_t>(r)].empty() || !source.tasksOfRow[static_cast<size_t>(r)].empty())
            source.lastRow = r;
    }
    return source;
}

// A top-level row holding one task of its own name, with no deeper row under it.
bool IsTaskAlone(const OutlineSource& source, int16_t r)
{
    const auto& inRow = source.tasksOfRow[static_cast<size_t>(r)];
    if (source.levels[static_cast<size_t>(r)] != 1 || inRow.size() != 1) return false;
    if (r < source.lastRow && source.levels[static_cast<size_t>(r + 1)] != 1) return false;
    const std::string name = Trim(KeepPrintable(source.tasks[static_cast<size_t>(inRow[0] - 1)].Name));
    return Trim(name.substr(0, kRowLabelWidth)) == source.labels[static_cast<size_t>(r)];
}

// The tasks of row r and of the rows below it deeper than it.
SummarySpan SpanOfRows(const OutlineSource& source, int16_t r)
{
    SummarySpan span;
    double weighted = 0, weights = 0, percents = 0;
    for (int16_t k = r; k <= source.lastRow; ++k) {
        if (k > r && source.levels[static_cast<size_t>(k)] <= source.levels[static_cast<size_t>(r)]) break;
        for (int16_t n : source.tasksOfRow[static_cast<size_t>(k)]) {
            const TaskRecord& task = source.tasks[static_cast<size_t>(n - 1)];
            const bool first = span.taskCount == 0;
            if (first || std::tie(task.StartDate, task.StartSlot) < std::tie(span.startDate, span.startSlot))
                std::tie(span.startDate, span.startSlot) = std::tie(task.StartDate, task.StartSlot);
            // A milestone adds no time to the summary, yet a summary ends no earlier than its milestone.
            const TaskFinish finish = FinishOf(task);
            if (first || finish > span.finish) {
                span.endSlot = task.EndSlot;
                span.finish = finish;
            }
            const double length = static_cast<double>(task.DurationDays) * g_StdDaySlots + task.DurationSlots;
            weighted += length * source.percent[static_cast<size_t>(n - 1)];
            weights += length;
            percents += source.percent[static_cast<size_t>(n - 1)];
            ++span.taskCount;
        }
    }
    if (span.taskCount > 0) {
        const double percent = weights > 0 ? weighted / weights : percents / span.taskCount;
        span.percentComplete = static_cast<int16_t>(std::lround(percent));
    }
    return span;
}

}  // namespace

std::vector<OutlineLine> MpxOutlineLines()
{
    const OutlineSource source = ReadSource();
    std::vector<OutlineLine> lines;
    for (int16_t r = 1; r <= source.lastRow; ++r) {
        const int level = source.levels[static_cast<size_t>(r)];
        if (IsTaskAlone(source, r)) {
            lines.push_back({source.tasksOfRow[static_cast<size_t>(r)][0], r, 1, {}});
            continue;
        }
        lines.push_back({0, r, level, SpanOfRows(source, r)});
        for (int16_t n : source.tasksOfRow[static_cast<size_t>(r)]) lines.push_back({n, r, level + 1, {}});
    }
    for (int16_t n : source.outsideRows) lines.push_back({n, 0, 1, {}});
    return lines;
}

}  // namespace tw
