// Any bytes as the preferences file: loading must keep start-up going, and the
// next save must again be exactly 90 lines of a 10-character key and a value.
// The file's own handling: written and read through the program folder
// (PreferencesTextFuzz checks the reader in memory, many times faster).
#include "PreferencesChecks.h"

#include "app/ProgramFolder.h"
#include "start/Preferences.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace tw;

namespace {

// The file as the last save left it, after loading the input's bytes.
std::string LoadAndSave(const uint8_t* data, size_t size)
{
    fuzz::StartInput();
    fuzz::WriteInputFile(ProgramPath("pelgor.prf"), data, size);
    LoadPreferences();
    SavePreferences();
    return fuzz::FileText(ProgramPath("pelgor.prf"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = fuzz::PrepareProgramFolder("preferences");
    (void)prepared;
    const std::string saved = LoadAndSave(data, size);
    fuzz::RequirePreferencesText(saved);
    // Loading sets every option it saves, so nothing of the last input shows
    // through: the same input again saves the same text. The replay runs every
    // input twice in a row, after another; the fuzzer now and then does too.
    static std::string lastInput, lastSaved;   // lastSaved is "" before the first input
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    fuzz::Require(input != lastInput || lastSaved.empty() || saved == lastSaved);
    lastInput = input;
    lastSaved = saved;
    return 0;
}
