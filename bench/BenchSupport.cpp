#include "BenchSupport.h"

#include "app/FormDesigns.h"
#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "platform/FakeServices.h"
#include "platform/Forms.h"
#include "store/Workspace.h"

#include <filesystem>
#include <unistd.h>

namespace tw::bench {

void PrepareProgramFolder(const std::string& name)
{
    auto folder = std::filesystem::temp_directory_path() / ("tw_bench_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    g_ProgramFolder = folder.string();
    InstallFakeServices();
    ResetForms();
    RegisterAllFormDesigns();
    SetOptionDefaults();
    InitializeGlobals();
}

}  // namespace tw::bench
