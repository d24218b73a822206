#include "BenchSupport.h"

#include "app/FormDesigns.h"
#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "platform/FakeServices.h"
#include "platform/Forms.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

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

}  // namespace

void PrepareProgramFolder(const std::string& name)
{
    CloseAllWorkFiles();
    RemoveProgramFolder();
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

}  // namespace tw::bench
