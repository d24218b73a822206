#include "BenchSupport.h"
#include "start/Startup.h"

#include "start/FormDesigns.h"
#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "store/ProjectFileSamples.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

// Links as a project imported from another program holds them, where the
// subprojects were summary tasks and links ran freely between them: each task
// follows the one before it and four tasks of lower numbers spread, by a fixed
// scramble, over the other subprojects, those after it as well as those before.
// Lower task numbers keep the network free of loops.
TaskLinksRecord CrossLinkedLinks(int s, int t)
{
    TaskLinksRecord links;
    if (t == 1) return links;
    links.Slot[1] = static_cast<int16_t>(t - 1);
    for (int slot = 2; slot <= 5; ++slot) {
        const int other = (s + (s * 37 + t * 11 + slot * 53) % (kSubprojects - 1)) % kSubprojects + 1;   // never s
        const int task = std::max(1, t - 1 - (s * 7 + t * 3 + slot * 5) % 12);
        links.Slot[static_cast<size_t>(slot)] = static_cast<int16_t>(kStoreBlock + StoreRecord(other, task));
    }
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

// What one run of a benchmark binary leaves in the temporary folder is named
// tw_bench_<name>_<pid>, with or without an extension: its program folders, the
// project files it writes and the Qt binary's screen file. The end of the
// program removes them, also when a signal or an uncaught exception ends it,
// so that only system calls on fixed buffers are used from here on.
char g_RunTempFolder[PATH_MAX];
char g_RunPidText[24];

bool IsThisRunsEntry(const char* name)
{
    constexpr char kStem[] = "tw_bench_";
    if (std::strncmp(name, kStem, sizeof kStem - 1) != 0) return false;
    const char* underscore = std::strrchr(name, '_');
    const size_t pidLength = std::strlen(g_RunPidText);
    if (std::strncmp(underscore + 1, g_RunPidText, pidLength) != 0) return false;
    const char after = underscore[1 + pidLength];
    return after == '\0' || after == '.';
}

struct DirectoryEntry {
    uint64_t inode;
    int64_t offset;
    unsigned short length;
    unsigned char type;
    char name[1];
};

// Removes the entries of an open folder that `remove` chooses, folders with all
// they hold (to a few levels: the program folder holds at most a backup folder).
void RemoveEntriesAt(int folder, bool (*remove)(const char*), int depth)
{
    char buffer[4096];
    for (int pass = 0; pass < 1000; ++pass) {
        ::lseek(folder, 0, SEEK_SET);   // removal while reading may skip entries: read again
        bool removedAny = false;
        for (long n; (n = ::syscall(SYS_getdents64, folder, buffer, sizeof buffer)) > 0;) {
            for (long at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const DirectoryEntry*>(buffer + at);
                at += entry->length;
                if (std::strcmp(entry->name, ".") == 0 || std::strcmp(entry->name, "..") == 0 || !remove(entry->name))
                    continue;
                if (entry->type == DT_DIR && depth > 0) {
                    const int inner = ::openat(folder, entry->name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                    if (inner >= 0) {
                        RemoveEntriesAt(inner, [](const char*) { return true; }, depth - 1);
                        ::close(inner);
                    }
                    removedAny |= ::unlinkat(folder, entry->name, AT_REMOVEDIR) == 0;
                } else {
                    removedAny |= ::unlinkat(folder, entry->name, 0) == 0;
                }
            }
        }
        if (!removedAny) return;
    }
}

void RemoveWhatThisRunMade()
{
    if (g_RunTempFolder[0] == '\0') return;
    const int folder = ::open(g_RunTempFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    RemoveEntriesAt(folder, IsThisRunsEntry, 3);
    ::close(folder);
}

void RemoveAndResignal(int signal)
{
    RemoveWhatThisRunMade();
    ::signal(signal, SIG_DFL);
    ::raise(signal);   // delivered with its default action once the handler returns
}

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE};

// A benchmark that stops early on an error, an uncaught exception, an interrupt
// or a kill that can be caught does not reach Finish: what it made goes when the
// program ends.
void RemoveWhatThisRunMadeAtEnd()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    const std::string folder = std::filesystem::temp_directory_path().string();
    std::snprintf(g_RunTempFolder, sizeof g_RunTempFolder, "%s", folder.c_str());
    std::snprintf(g_RunPidText, sizeof g_RunPidText, "%d", static_cast<int>(::getpid()));
    std::atexit(RemoveWhatThisRunMade);
    for (int signal : kEndingSignals) {
        struct sigaction action = {};
        action.sa_handler = RemoveAndResignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace

void PrepareProgramFolder(const std::string& name)
{
    CloseAllWorkFiles();
    RemoveProgramFolder();
    RemoveWhatThisRunMadeAtEnd();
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
    InstallFakeServices();   // the benchmark's own services are often a local about to go
    state.counters["first_open_ms"] = counters.firstOpenMs;
    state.counters["peak_rss_mb"] = counters.peakRssMb;
    state.counters["file_mb"] = counters.fileMb;
    state.counters["span_days"] = counters.spanDays;
    state.counters["rows"] = counters.rows;
    state.counters["pixels_across"] = counters.pixelsAcross;
    state.counters["task"] = counters.task;
    state.counters["record_changes"] = benchmark::Counter(counters.recordChanges, benchmark::Counter::kAvgIterations);
    state.counters["first_iteration_ms"] = counters.firstIterationMs;
    state.counters["main_cpu_ms"] = benchmark::Counter(counters.mainThreadCpuMs, benchmark::Counter::kAvgIterations);
    state.counters["folder_mb"] = counters.folderMb;
    state.counters["resident_growth_mb"] = counters.residentGrowthMb;
    CloseAllWorkFiles();
    RemoveProgramFolder();
}

void Stop(benchmark::State& state, const std::string& message, const Counters& counters)
{
    state.SkipWithError(message.c_str());
    Finish(state, counters);
}

void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

namespace {

// A size /proc/self/status gives ("VmHWM:", "VmRSS:"), in MB.
double StatusMegabytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    const std::string name = field;
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name, 0) == 0) return std::stod(line.substr(name.size())) / 1024;   // kB
    return 0;
}

}  // namespace

double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

double ProgramFolderMegabytes()
{
    double bytes = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(g_ProgramFolder, ignored)) {
        struct stat st{};
        if (::stat(entry.path().c_str(), &st) == 0) bytes += static_cast<double>(st.st_blocks) * 512;
    }
    return bytes / (1 << 20);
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

constexpr int kPlannerPredecessors = 5;

std::string PlannerNote(int s, int t)
{
    return "Task " + std::to_string(s) + "." + std::to_string(t) + ": agree the dates with the site office\r\n" +
           "Materials ordered, delivery to be confirmed\r\n\r\nSee drawing " + std::to_string(100 * s + t);
}

struct CrewMember {
    const char* name;
    float quantity;
    int32_t usageMode;
    int32_t units;
};
// name | quantity | usage mode | cost units
constexpr CrewMember kCrew[3] = {{"Carpenter", 2.5f, 5, 25}, {"Crane", 1, 1, 1200}, {"Electrician", 50, 2, 40}};

// One to three of the crew on every task, with the loads the load computation
// gives, and the concrete poured as an expenditure.
TaskResourceRecord PlannerAssignments(int t)
{
    TaskResourceRecord r;
    r.PercentComplete = static_cast<int16_t>((t * 7) % 101);
    r.ResourceCount = static_cast<int16_t>(1 + t % 3);
    for (int i = 1; i <= r.ResourceCount; ++i) {
        const CrewMember& crew = kCrew[(t + i) % 3];
        r.Quantity[i] = crew.quantity;
        r.UsageMode[i] = crew.usageMode;
        float divisor = crew.usageMode == 5 ? 5 : crew.usageMode == 2 ? 100 : 1;   // days a week, percent, full time
        r.EffectiveLoad[i] = crew.quantity / divisor;
        r.Resources[i] = test::SampleEntry(4, crew.name, crew.units, 50);
    }
    r.ExpenditureCount = 1;
    r.Expenditures[1] = test::SampleEntry(static_cast<float>(1 + t % 5), "Concrete", 80, 5);
    return r;
}

constexpr int kRows = 20;
constexpr int kColumns = 10;
// Offsets of the predecessors in tasks: the column before is 20 tasks back.
constexpr int kGridPredecessorOffsets[5] = {20, 19, 21, 23, 40};

}  // namespace

void PrepareLargestSchedule(const char* name) { PrepareSchedule(name, BenchLinks); }

void PrepareInterlockedSchedule(const char* name) { PrepareSchedule(name, InterlockedLinks); }

void PrepareCrossLinkedSchedule(const char* name) { PrepareSchedule(name, CrossLinkedLinks); }

void BuildPlannersProject()
{
    g_SubprojectCount = kSubprojects;
    g_ProjectStartDate = test::kSampleStart;
    for (int s = 1; s <= kSubprojects; ++s) {
        for (int t = 1; t <= kTasks; ++t) {
            long n = StoreRecord(s, t);
            TaskRecord task = test::SampleTask(s, t);
            task.Row = static_cast<int16_t>(t - 1);
            task.Col = 0;
            PutTask(g_StoreFiles, n, task);
            PutLinks(g_StoreFiles, n, test::SampleLinks(s, t, kTasks, kPlannerPredecessors));
            PutNotes(g_StoreFiles, n, TaskNotesRecord{FixedText(PlannerNote(s, t), kNotesWidth)});
            PutTaskResources(g_StoreFiles, n, PlannerAssignments(t));
            PutRow(g_StoreFiles, n, test::SampleRow(s, t));
        }
        g_Subprojects[s].Name = FixedText("Sub " + std::to_string(s), kSubprojectNameWidth);
        g_Subprojects[s].TaskCount = kTasks;
        g_Subprojects[s].RowCount = kTasks;
        g_ProjectSummaries[s] = test::SampleSummary(s);
        g_ListPosition[s] = static_cast<int16_t>(kSubprojects + 1 - s);
    }
    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
}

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
