#include "BenchSupport.h"
#include "app/Startup.h"

#include "app/FormDesigns.h"
#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "platform/FakeServices.h"
#include "platform/Forms.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tw::bench {

namespace {

std::filesystem::path FolderFor(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("tw_bench_" + name + "_" + std::to_string(::getpid()));
}

bool IsBenchFolder(const std::string& folder)
{
    std::string stem = (std::filesystem::temp_directory_path() / "tw_bench_").string();
    return folder.compare(0, stem.size(), stem) == 0;
}

// Offsets of the local predecessors; every tenth task names instead, in its
// last slot, the task of the same number in the subproject before.
constexpr int kPredecessorOffsets[5] = {1, 2, 3, 5, 8};

TaskLinksRecord BenchLinks(int s, int t)
{
    TaskLinksRecord links;
    int slot = 1;
    for (int offset : kPredecessorOffsets)
        if (t - offset > 0) links.Slot[slot++] = static_cast<int16_t>(t - offset);
    if (s > 1 && t % 10 == 0) links.Slot[5] = static_cast<int16_t>(kStoreBlock + StoreRecord(s - 1, t));
    return links;
}

// Links into the subproject before and the one two back: every chain runs through all subprojects.
TaskLinksRecord InterlockedLinks(int s, int t)
{
    TaskLinksRecord links = BenchLinks(s, t);
    if (s > 1) links.Slot[4] = static_cast<int16_t>(kStoreBlock + StoreRecord(s - 1, t));
    if (s > 2 && t < kTasks) links.Slot[5] = static_cast<int16_t>(kStoreBlock + StoreRecord(s - 2, t + 1));
    return links;
}

TaskRecord BenchTask(int s, int t)
{
    TaskRecord task;
    task.Number = static_cast<int16_t>(t);
    task.Name = FixedText("Task " + std::to_string(s) + "." + std::to_string(t), kTaskNameWidth);
    task.Row = static_cast<int16_t>(t - 1);
    task.StartDate = kProjectStart + (s % 5);
    task.DurationDays = static_cast<int16_t>((s + t) % 3);
    task.DurationSlots = static_cast<int16_t>((t * 7) % 16);
    task.Asap = t % 25 == 7 ? 0 : -1;
    return task;
}

// A benchmark that stops early on an error does not reach Finish: its folder
// goes when the program ends.
void RemoveProgramFolderAtExit()
{
    static bool registered = false;
    if (!registered) registered = std::atexit(RemoveProgramFolder) == 0;
}

}  // namespace

void PrepareProgramFolder(const std::string& name)
{
    CloseAllWorkFiles();
    RemoveProgramFolder();
    RemoveProgramFolderAtExit();
    auto folder = FolderFor(name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    g_ProgramFolder = folder.string();
    InstallFakeServices();
    ResetForms();
    RegisterAllFormDesigns();
    SetOptionDefaults();
    InitializeGlobals();
}

void RemoveProgramFolder()
{
    if (!IsBenchFolder(g_ProgramFolder)) return;
    std::error_code ignored;
    std::filesystem::remove_all(g_ProgramFolder, ignored);
    g_ProgramFolder.clear();
}

void Finish(benchmark::State& state, const Counters& counters)
{
    state.counters["first_open_ms"] = counters.firstOpenMs;
    state.counters["peak_rss_mb"] = counters.peakRssMb;
    state.counters["file_mb"] = counters.fileMb;
    state.counters["span_days"] = counters.spanDays;
    state.counters["rows"] = counters.rows;
    state.counters["pixels_across"] = counters.pixelsAcross;
    state.counters["task"] = counters.task;
    state.counters["record_changes"] = benchmark::Counter(counters.recordChanges, benchmark::Counter::kAvgIterations);
    CloseAllWorkFiles();
    RemoveProgramFolder();
}

void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;   // kB
    return 0;
}

namespace {

using LinksOfTask = TaskLinksRecord (*)(int s, int t);

void PrepareSchedule(const char* name, LinksOfTask linksOf)
{
    PrepareProgramFolder(name);
    OpenSubprojectWorkFiles();
    OpenProjectWorkFiles();
    g_WorkTableBaseDate = kProjectStart;
    InitializeCalendarTables();
    g_ProjectStartDate = kProjectStart;
    g_CriticalPathMode = "normal";
    g_SubprojectCount = kSubprojects;
    for (int s = 1; s <= kSubprojects; ++s) {
        for (int t = 1; t <= kTasks; ++t) {
            const long n = StoreRecord(s, t);
            PutTask(g_StoreFiles, n, BenchTask(s, t));
            PutLinks(g_StoreFiles, n, linksOf(s, t));
            PutPercentComplete(g_StoreFiles, n, static_cast<int16_t>(t % 3 == 0 ? 40 : 0));
        }
        g_Subprojects[s].Name = FixedText("Sub " + std::to_string(s), kSubprojectNameWidth);
        g_Subprojects[s].TaskCount = kTasks;
        g_Subprojects[s].RowCount = 0;
    }
    g_CurrentSubproject = 1;
    g_CurrentTask = 1;
    LoadSubproject(g_CurrentSubproject);
    RecalculateSchedule(g_CurrentTask);   // the first pass learns the visit order
}

constexpr int kRows = 20;
constexpr int kColumns = 10;
// Offsets of the predecessors in tasks: the column before is 20 tasks back.
constexpr int kGridPredecessorOffsets[5] = {20, 19, 21, 23, 40};

}  // namespace

void PrepareLargestSchedule(const char* name) { PrepareSchedule(name, BenchLinks); }

void PrepareInterlockedSchedule(const char* name) { PrepareSchedule(name, InterlockedLinks); }

void BuildLinkedSubproject()
{
    OpenSubprojectWorkFiles();
    OpenProjectWorkFiles();
    for (int t = 1; t <= kRows * kColumns; ++t) {
        TaskRecord task;
        task.Number = static_cast<int16_t>(t);
        task.Name = FixedText("Task " + std::to_string(t), kTaskNameWidth);
        task.Row = static_cast<int16_t>((t - 1) % kRows);
        task.Col = static_cast<int16_t>((t - 1) / kRows);
        task.DurationDays = static_cast<int16_t>(t % 4);
        task.Critical = t % 7 == 0 ? -1 : 0;
        PutTask(g_SubprojectFiles, t, task);
        TaskLinksRecord links;
        int slot = 1;
        for (int offset : kGridPredecessorOffsets)
            if (t - offset >= 1) links.Slot[slot++] = static_cast<int16_t>(t - offset);
        PutLinks(g_SubprojectFiles, t, links);
        PutPercentComplete(g_SubprojectFiles, t, static_cast<int16_t>(t % 3 == 0 ? 100 : t % 3 * 30));
    }
    g_TaskCount = kRows * kColumns;
    g_RowsInUse = kRows;
    g_ColsInUse = kColumns;
}

}  // namespace tw::bench
