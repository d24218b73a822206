// Starting the program with the largest project named on its command line
// (bench::BuildPlannersProject, a project file of about 34 MB), every start in
// a fresh program folder with all of the program's windows: from the end of the
// splash to the project list painted, through the steps the program runs there
// (the default project, the file read and scheduled, the list filled, the
// windows mirrored and painted). The CPU column is the whole process's CPU time
// and the real column the wall time of that span; the CPU time should stay
// under 150 ms, the peak resident size (peak_rss_mb) under 80 MB and the program
// folder on disk (folder_mb, its allocated blocks) under twice the project file (file_mb).
#include "BenchSupport.h"
#include "qt/WindowBenchSupport.h"

#include "app/ProgramFolder.h"
#include "start/Startup.h"
#include "start/forms/ProgramWindows.h"
#include "windowmodels/Forms.h"
#include "project/ProjectFileWriter.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

using namespace tw;

std::string StartupProjectPath()
{
    std::string name = "tw_bench_startup_" + std::to_string(::getpid()) + ".prm";
    return (std::filesystem::temp_directory_path() / name).string();
}

// Written by a program that is then closed, so that every start meets the file anew.
bool WriteStartupProjectFile()
{
    bench::PrepareProgramFolder("startup_writer");
    OpenSubprojectWorkFiles();
    InitializeWorkspace();
    std::filesystem::path path(StartupProjectPath());
    g_ProjectName = g_FileName = path.stem().string();
    g_ProjectDir = path.parent_path().string() + "/";
    bench::BuildPlannersProject();
    const bool written = WriteProjectFile(path.string()).empty();
    CloseAllWorkFiles();
    bench::RemoveProgramFolder();
    return written;
}

// A program started in a fresh folder with the file on its command line, its
// windows made and the splash shown; the windows go with the returned object.
std::unique_ptr<ProgramWindows> StartProgramUpToSplashEnd(bench::WindowServices& services)
{
    bench::PrepareProgramFolder("startup");
    InstallServices(&services);
    auto windows = std::make_unique<ProgramWindows>();
    g_CommandLineText = StartupProjectPath();
    if (!PrepareWorkspace()) return nullptr;
    bench::FinishEventLoopTurn();
    return windows;
}

void EndProgram(std::unique_ptr<ProgramWindows>& windows)
{
    windows.reset();
    UnlockProgramFolder();
    CloseAllWorkFiles();
    bench::RemoveProgramFolder();
}

void BM_OpenProjectAfterSplash(benchmark::State& state)
{
    if (!WriteStartupProjectFile()) return bench::Stop(state, "the project file could not be written");
    double peak = 0, folder = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::WindowServices services;
        std::unique_ptr<ProgramWindows> windows = StartProgramUpToSplashEnd(services);
        if (!windows) {
            state.SkipWithError("the program did not start");
            break;
        }
        bench::ResetPeakResident();
        state.ResumeTiming();
        ShowWorkspaceAfterSplash();
        bench::FinishEventLoopTurn();
        state.PauseTiming();
        peak = std::max(peak, bench::PeakResidentMegabytes());
        folder = std::max(folder, bench::ProgramFolderMegabytes());
        if (g_SubprojectCount != bench::kSubprojects) state.SkipWithError("the project was not opened");
        if (!Form(kSummaryForm).visible) state.SkipWithError("the project list is not shown");
        if (!services.messages.empty()) state.SkipWithError(services.messages.front().prompt.c_str());
        EndProgram(windows);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * bench::kSubprojects * bench::kTasks);
    const double fileMb = static_cast<double>(std::filesystem::file_size(StartupProjectPath())) / (1 << 20);
    std::filesystem::remove(StartupProjectPath());
    bench::Finish(state, {.peakRssMb = peak, .fileMb = fileMb, .folderMb = folder});
}
BENCHMARK(BM_OpenProjectAfterSplash)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
