// Opening and saving the largest project as planners have it: 100 subprojects of
// 200 tasks, 5 predecessors each, a note of several lines on every task and one
// to three resources on every task (a project file of about 34 MB). Each of
// ReadProjectFile (with its whole-project schedule) and WriteProjectFile should
// take under 200 ms, the first open in a fresh program folder no longer than a
// later one, and the program should stay under 150 MB resident with the project
// open and saved, its mapped work files included.
//
// Counters: first_open_ms is the open of a program in a fresh program folder
// that has never held the project; peak_rss_mb is the highest
// resident size of this process over that open and one save.
// BM_ReadProjectFileFreshFolder times only opens into program folders with no
// work files.
#include "BenchSupport.h"

#include "start/Startup.h"
#include "project/ProjectFileParser.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "project/StagedSubprojects.h"
#include "platform/TextFiles.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace tw;
using bench::kSubprojects;
using bench::kTasks;
using bench::BuildPlannersProject;

// The project file lies outside the program folders, named as the open project.
std::string LargestProjectPath()
{
    std::string name = "tw_bench_largest_" + std::to_string(::getpid()) + ".prm";
    return (std::filesystem::temp_directory_path() / name).string();
}

void NameLargestProject()
{
    std::filesystem::path path(LargestProjectPath());
    g_ProjectName = g_FileName = path.stem().string();
    g_ProjectDir = path.parent_path().string() + "/";
}

// A program started afresh in its own folder, showing the default project.
void StartProgram(const char* name)
{
    bench::PrepareProgramFolder(name);
    OpenSubprojectWorkFiles();
    InitializeWorkspace();
    NameLargestProject();
}

// Built and written by a program that is then closed, so that the next one
// opens the file as a program that has never held the project.
bool WriteLargestProjectFile()
{
    StartProgram("largest_writer");
    BuildPlannersProject();
    bool written = WriteProjectFile(LargestProjectPath()).empty();
    CloseAllWorkFiles();
    bench::RemoveProgramFolder();
    return written;
}

void RemoveLargestProjectFile()
{
    CloseAllWorkFiles();
    bench::RemoveProgramFolder();
    std::filesystem::remove(LargestProjectPath());
    std::filesystem::remove(g_ProjectDir + g_FileName + ".rsc");
}

// A run that cannot go on ends as every other, its files removed.
void Stop(benchmark::State& state, const char* message)
{
    bench::Stop(state, message);
    RemoveLargestProjectFile();
}

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReadProjectFile(benchmark::State& state)
{
    if (!WriteLargestProjectFile()) return Stop(state, "the project file could not be written");
    StartProgram("read");
    std::string path = LargestProjectPath();
    bench::ResetPeakResident();
    auto start = std::chrono::steady_clock::now();
    if (!ReadProjectFile(path, 0).empty()) return Stop(state, "the first open failed");
    bench::Counters counters{.firstOpenMs = MillisecondsSince(start)};
    if (!WriteProjectFile(path).empty()) return Stop(state, "the save failed");
    counters.peakRssMb = bench::PeakResidentMegabytes();
    counters.fileMb = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    for (auto _ : state)
        if (!ReadProjectFile(path, 0).empty()) state.SkipWithError("the open failed");
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    bench::Finish(state, counters);
    RemoveLargestProjectFile();
}
BENCHMARK(BM_ReadProjectFile)->Unit(benchmark::kMillisecond);

// Every open goes into a program started afresh in a new, empty program folder.
void BM_ReadProjectFileFreshFolder(benchmark::State& state)
{
    if (!WriteLargestProjectFile()) return Stop(state, "the project file could not be written");
    std::string path = LargestProjectPath();
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartProgram("fresh");
        bench::ResetPeakResident();
        state.ResumeTiming();
        if (!ReadProjectFile(path, 0).empty()) state.SkipWithError("the open failed");
        peak = std::max(peak, bench::PeakResidentMegabytes());
    }
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    bench::Finish(state, {.peakRssMb = peak});
    RemoveLargestProjectFile();
}
BENCHMARK(BM_ReadProjectFileFreshFolder)->Unit(benchmark::kMillisecond);

// The reading part of the open alone: the text of the largest file parsed, each
// block handed on as the open hands it to its staging.
bool ParseLargestProjectFile(const SubprojectReceiver& receive)
{
    int fd = OpenFileToRead(LargestProjectPath());
    if (fd < 0) return false;
    FileLineReader lines(fd, kLongestProjectFileLine);
    ProjectFileContents file;
    std::string reason;
    bool parsed = ParseProjectFile(lines, 0, receive, file, reason);
    ::close(fd);
    return parsed;
}

void BM_ParseProjectFile(benchmark::State& state)
{
    if (!WriteLargestProjectFile()) return Stop(state, "the project file could not be written");
    for (auto _ : state)
        if (!ParseLargestProjectFile(nullptr)) state.SkipWithError("the parse failed");
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    bench::Finish(state);
    RemoveLargestProjectFile();
}
BENCHMARK(BM_ParseProjectFile)->Unit(benchmark::kMillisecond);

// Every block of the largest file kept aside and read back, as an open does.
void BM_StagedSubprojects(benchmark::State& state)
{
    if (!WriteLargestProjectFile()) return Stop(state, "the project file could not be written");
    StartProgram("staged");
    std::vector<FileSubproject> blocks;
    if (!ParseLargestProjectFile([&blocks](int, const FileSubproject& sub) { blocks.push_back(sub); }))
        return Stop(state, "the parse failed");
    for (auto _ : state) {
        StagedSubprojects staged;
        bool kept = staged.Open();
        for (const FileSubproject& block : blocks) kept = kept && staged.Add(block);
        double startDate = 0;
        int16_t tasks = 0, rows = 0;
        size_t replayed = 0;
        while (staged.Next(startDate, tasks, rows)) ++replayed;
        if (!kept || replayed != blocks.size()) state.SkipWithError("the blocks did not come back");
    }
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    bench::Finish(state);
    RemoveLargestProjectFile();
}
BENCHMARK(BM_StagedSubprojects)->Unit(benchmark::kMillisecond);

void BM_WriteProjectFile(benchmark::State& state)
{
    bool written = WriteLargestProjectFile();
    StartProgram("write");
    std::string path = LargestProjectPath();
    if (!written || !ReadProjectFile(path, 0).empty()) return Stop(state, "the project could not be opened");
    bench::ResetPeakResident();
    for (auto _ : state)
        if (!WriteProjectFile(path).empty()) state.SkipWithError("the save failed");
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    bench::Finish(state, {.peakRssMb = bench::PeakResidentMegabytes()});
    RemoveLargestProjectFile();
}
BENCHMARK(BM_WriteProjectFile)->Unit(benchmark::kMillisecond);

}  // namespace
