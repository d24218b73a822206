// Any bytes as the preferences file: loading must keep start-up going, and the
// next save must again be exactly 90 lines of a 10-character key and a value.
#include "FuzzSupport.h"

#include "app/FormDesigns.h"
#include "app/Options.h"
#include "app/Preferences.h"
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/FakeServices.h"
#include "platform/Forms.h"
#include "store/Workspace.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

void CheckSavedFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    size_t lines = 0;
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        if (end - start < 10 || text.compare(start + 9, 1, "=") != 0) std::abort();
        ++lines;
    }
    if (lines != 90 || text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tw_fuzz_preferences_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    tw::g_ProgramFolder = folder.string();
    tw::InstallFakeServices();
    tw::ResetForms();
    tw::RegisterAllFormDesigns();
    tw::SetOptionDefaults();
    tw::InitializeGlobals();
    tw::fuzz::WriteInputFile(tw::ProgramPath("pelgor.prf"), data, size);
    tw::LoadPreferences();
    tw::SavePreferences();
    CheckSavedFile(tw::ProgramPath("pelgor.prf"));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
