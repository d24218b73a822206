#pragma once

// Shared by the import fuzz targets: the program set up once with the default
// calendar, and what every staged import must hold, read or refused.

#include "FuzzSupport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/WorkTable.h"
#include "exchange/ImportStaging.h"

namespace tw::fuzz {

inline bool PrepareImport(const std::string& target)
{
    PrepareProgramFolder(target);
    g_WorkTableBaseDate = DateSerial(2000, 1, 3);
    InitializeCalendarTables();
    return true;
}

// A read file stays within the limits, links only tasks it holds (never itself),
// assigns only entries it brings, and every task lands on working time.
inline void RequireSoundStaging(const std::string& error, const StagedSubproject& staged)
{
    if (!error.empty()) return;
    Require(!staged.tasks.empty() && staged.tasks.size() <= kImportTaskLimit && staged.rows.size() <= kImportRowLimit);
    for (size_t i = 0; i < staged.tasks.size(); ++i) {
        const StagedTask& task = staged.tasks[i];
        Require(task.task.Row >= 0 && static_cast<size_t>(task.task.Row) < std::max<size_t>(staged.rows.size(), 1));
        Require(task.task.Col >= 0 && task.task.Col < 100);
        for (size_t slot = 1; slot <= 5; ++slot) {
            int16_t link = task.predecessors[slot];
            Require(link >= 0 && static_cast<size_t>(link) <= staged.tasks.size() && static_cast<size_t>(link) != i + 1);
        }
        for (const StagedAssignment& assignment : task.assignments)
            Require(assignment.entry < (assignment.expenditure ? staged.expenditures : staged.resources).size());
        const TaskRecord resolved = ResolveStagedTask(task);
        Require(resolved.StartSlot >= 0 && resolved.StartSlot < WorkSlotsInDay(resolved.StartDate));
        Require(resolved.EndSlot >= 0 && resolved.EndSlot < WorkSlotsInDay(resolved.EndDate));
        Require(resolved.DurationDays >= 0 && resolved.DurationSlots >= 0);
    }
    (void)FindLinkLoop(staged);
}

}  // namespace tw::fuzz
