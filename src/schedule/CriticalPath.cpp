#include "schedule/CriticalPath.h"

#include "app/Options.h"
#include "schedule/TaskLinks.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <vector>

namespace tw {

namespace {

// Where the fields read here lie in a TaskRecord (see its layout in Records.cpp).
constexpr int kEndOffset = 91;        // EndDate, then EndSlot
constexpr int kCriticalOffset = 115;

struct EndPoint {
    double date = 0;   // 30 December 1899 slot 0 is where every search for the latest end starts
    int16_t slot = 0;
    bool operator==(const EndPoint&) const = default;
};

bool IsLater(const EndPoint& a, const EndPoint& b) { return a.date > b.date || (a.date == b.date && a.slot > b.slot); }

// One task of the current subproject: its end and its Critical flag as stored and as marked.
struct MarkedTask {
    EndPoint end;
    int16_t storedFlag = 0;
    int16_t flag = 0;
};

MarkedTask ReadMarkedTask(long record, int16_t resetFlag)
{
    uint8_t end[10], critical[2];
    g_StoreFiles.tasks.ReadField(record, kEndOffset, 10, end);
    g_StoreFiles.tasks.ReadField(record, kCriticalOffset, 2, critical);
    return MarkedTask{EndPoint{ReadDate(end), ReadInt16(end + 8)}, ReadInt16(critical), resetFlag};
}

// Task numbers 1..count; entry 0 is not used.
std::vector<MarkedTask> ReadSubprojectTasks(int subproject, int16_t resetFlag)
{
    std::vector<MarkedTask> tasks(static_cast<size_t>(SubprojectTaskCount(subproject)) + 1);
    for (size_t t = 1; t < tasks.size(); ++t)
        tasks[t] = ReadMarkedTask(StoreRecord(subproject, static_cast<int>(t)), resetFlag);
    return tasks;
}

void WriteFlags(int subproject, const std::vector<MarkedTask>& tasks)
{
    for (size_t t = 1; t < tasks.size(); ++t) {
        if (tasks[t].flag == tasks[t].storedFlag) continue;
        uint8_t out[2];
        WriteInt16(out, tasks[t].flag);
        g_StoreFiles.tasks.WriteField(StoreRecord(subproject, static_cast<int>(t)), kCriticalOffset, 2, out);
    }
}

// The latest-ending task (the lower number on a tie), then every other task ending in the same slot.
std::vector<int> LatestEndingTasks(const std::vector<MarkedTask>& tasks)
{
    size_t latest = 0;
    EndPoint end;
    for (size_t t = 1; t < tasks.size(); ++t)
        if (IsLater(tasks[t].end, end)) {
            latest = t;
            end = tasks[t].end;
        }
    if (latest == 0) return {};
    std::vector<int> seeds{static_cast<int>(latest)};
    for (size_t t = 1; t < tasks.size(); ++t)
        if (t != latest && tasks[t].end == end) seeds.push_back(static_cast<int>(t));
    return seeds;
}

// Local predecessors in slot order; interlocks are not followed.
std::vector<int> LocalPredecessors(int subproject, int task)
{
    const TaskLinksRecord links = GetLinks(g_StoreFiles, StoreRecord(subproject, task));
    std::vector<int> predecessors;
    for (int m = kFirstPredecessorSlot; m <= LinkSlotLimit(); ++m) {
        const int16_t code = links.Slot[m];
        if (code < kFirstInterlockCode && LinkedRecord(subproject, code) != 0) predecessors.push_back(code);
    }
    return predecessors;
}

// The predecessors a chain goes on through: the one that ends latest (the lower
// slot on a tie) and every other one ending in the same slot.
std::vector<int> DrivingPredecessors(const std::vector<MarkedTask>& tasks, const std::vector<int>& predecessors)
{
    int driving = 0;
    EndPoint end;
    for (int p : predecessors)
        if (IsLater(tasks[static_cast<size_t>(p)].end, end)) {
            driving = p;
            end = tasks[static_cast<size_t>(p)].end;
        }
    if (driving == 0) return {};
    std::vector<int> result{driving};
    for (int p : predecessors)
        if (p != driving && tasks[static_cast<size_t>(p)].end == end) result.push_back(p);
    return result;
}

// Each task is traced once: a task reached over several tied chains was marked
// by the first, and its own chains are the same whichever way it was reached.
void TraceDrivingChains(int subproject, std::vector<MarkedTask>& tasks, std::vector<int> work)
{
    std::vector<char> traced(tasks.size(), 0);
    for (size_t next = 0; next < work.size(); ++next) {
        const int t = work[next];
        if (traced[static_cast<size_t>(t)]) continue;
        traced[static_cast<size_t>(t)] = 1;
        tasks[static_cast<size_t>(t)].flag = -1;
        for (int p : DrivingPredecessors(tasks, LocalPredecessors(subproject, t)))
            if (!traced[static_cast<size_t>(p)]) work.push_back(p);
    }
}

}  // namespace

void MarkCriticalPath()
{
    const int subproject = g_CurrentSubproject;
    std::vector<MarkedTask> tasks = ReadSubprojectTasks(subproject, g_CriticalPathMode == "allcritical" ? -1 : 0);
    if (g_CriticalPathMode == "normal" || g_CriticalPathMode == "important")
        TraceDrivingChains(subproject, tasks, LatestEndingTasks(tasks));
    WriteFlags(subproject, tasks);
}

}  // namespace tw
