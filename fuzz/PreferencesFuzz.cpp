// Any bytes as the preferences file: loading must keep start-up going, and the
// next save must again be exactly 90 lines of a 10-character key and a value.
// The file's own handling: written and read through a fresh program folder
// (PreferencesTextFuzz checks the reader in memory, many times faster).
#include "PreferencesChecks.h"

#include "start/FormDesigns.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/ProgramFolder.h"
#include "start/Startup.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tw_fuzz_preferences_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    tw::g_ProgramFolder = folder.string();
    tw::fuzz::StartInput();
    tw::ResetForms();
    tw::RegisterAllFormDesigns();
    tw::SetOptionDefaults();
    tw::InitializeGlobals();
    tw::fuzz::WriteInputFile(tw::ProgramPath("pelgor.prf"), data, size);
    tw::LoadPreferences();
    tw::SavePreferences();
    std::ifstream in(tw::ProgramPath("pelgor.prf"), std::ios::binary);
    tw::fuzz::RequirePreferencesText(std::string((std::istreambuf_iterator<char>(in)), {}));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
