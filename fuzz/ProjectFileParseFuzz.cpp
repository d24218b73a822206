// Any bytes through the project file's parse layer alone, from a file in memory,
// in open mode or (input starting with 'A') appended after two subprojects:
// thousands of inputs a second, where the whole open (ProjectFileFuzz) builds
// work files for each. Every subproject block the parser hands over, and every
// file it accepts, holds only what the store and the writer can take: the limits
// on counts, cells, links and texts, and dates in the years 100 to 9999.
#include "FuzzSupport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "costs/ResourceList.h"
#include "platform/FakeServices.h"
#include "project/ProjectFileParser.h"
#include "platform/TextFiles.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using namespace tw;
using fuzz::Require;

bool PrepareLimits()
{
    fuzz::StartInput();
    InitializeGlobals();
    return true;
}

bool IsDay(double date)
{
    return std::isfinite(date) && date == std::floor(date) && date >= kFirstCalendarDay && date <= kLastCalendarDay;
}

void RequireTask(const FileTask& file, int16_t firstSlot)
{
    const TaskRecord& task = file.task;
    Require(task.Row >= 0 && task.Row < g_MaxGridRows && task.Col >= 0 && task.Col < g_MaxGridCols);
    Require(IsDay(task.StartDate) && IsDay(task.EndDate) && task.EndDate >= task.StartDate);
    Require(task.Name.size() == kTaskNameWidth && file.notes.size() <= TaskNotesRecord::kLength);
    const int highest = kStoreBlock * (g_MaxProjects + 1);
    for (int16_t link : file.predecessors)
        Require(link >= 0 && link <= highest && (firstSlot == 0 || link <= kStoreBlock || link > kStoreBlock * (firstSlot + 1)));
    Require(file.resources.size() <= static_cast<size_t>(g_MaxResourcesPerTask));
    Require(file.expenditures.size() <= static_cast<size_t>(g_MaxExpendituresPerTask));
}

void RequireSubprojectWithinLimits(const FileSubproject& sub, int16_t firstSlot)
{
    Require(IsDay(sub.startDate));
    Require(sub.tasks.size() <= static_cast<size_t>(g_MaxTasks) && sub.rows.size() <= static_cast<size_t>(g_MaxGridRows));
    for (const FileTask& task : sub.tasks) RequireTask(task, firstSlot);
}

// tasks: whether the blocks handed over a task; earliest: the earliest start
// among those the end-before-start repair left as read (the repair moves a start).
void RequireWithinLimits(const ProjectFileContents& file, int blocks, int16_t firstSlot, bool tasks, double earliest)
{
    const int n = file.subprojectCount;
    Require(n >= 1 && firstSlot + n <= g_MaxProjects);
    Require(file.windows.size() == static_cast<size_t>(n < 5 ? 5 : n));
    Require(blocks == n && file.descriptions.size() == static_cast<size_t>(n));
    Require(file.tasksRead == tasks && (!tasks || file.earliestTaskStart <= earliest));
    for (const SubprojectRecord& window : file.windows)
        Require(window.TaskCount >= 0 && window.TaskCount <= g_MaxTasks && window.RowCount >= 0 &&
                window.RowCount <= g_MaxGridRows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = PrepareLimits();
    (void)prepared;
    fuzz::StartInput();
    const int16_t firstSlot = size > 0 && data[0] == 'A' ? 2 : 0;
    const int input = ::memfd_create("input", MFD_CLOEXEC);
    Require(input >= 0 && ::write(input, data, size) == static_cast<ssize_t>(size) && ::lseek(input, 0, SEEK_SET) == 0);
    FileLineReader lines(input, kLongestProjectFileLine);
    ProjectFileContents file;
    std::string reason;
    int blocks = 0;
    bool tasks = false;
    double earliest = HUGE_VAL;
    auto receive = [&](int k, const FileSubproject& sub) {
        Require(k == ++blocks);
        RequireSubprojectWithinLimits(sub, firstSlot);
        tasks = tasks || !sub.tasks.empty();
        for (const FileTask& task : sub.tasks)
            if (task.task.DurationDays != 0 || task.task.DurationSlots != 0)
                earliest = std::min(earliest, task.task.StartDate);
    };
    const bool accepted = ParseProjectFile(lines, firstSlot, receive, file, reason);
    ::close(input);
    if (!accepted) {
        Require(reason.find("(line ") != std::string::npos);
        return 0;
    }
    RequireWithinLimits(file, blocks, firstSlot, tasks, earliest);
    return 0;
}
