// Any bytes as the preferences file: loading must keep start-up going, and the
// next save must again be exactly 90 lines of a 10-character key and a value;
// over a file told as not read whole (a line longer than any the program
// writes), the save asks first, and an answer other than Yes keeps the file
// byte for byte. The file's own handling: written and read through the program
// folder (PreferencesTextFuzz checks the reader in memory, many times faster).
#include "PreferencesChecks.h"

#include "app/ProgramFolder.h"
#include "start/Preferences.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace tw;

namespace {

// The file as the last save left it, after loading the input's bytes; *kept
// when the load told the file damaged, which the save then left as it was.
std::string LoadAndSave(const uint8_t* data, size_t size, bool* kept)
{
    fuzz::StartInput();
    fuzz::WriteInputFile(ProgramPath("pelgor.prf"), data, size);
    LoadPreferences();
    *kept = !g_PreferencesFileProblem.empty();
    SavePreferences();
    return fuzz::FileText(ProgramPath("pelgor.prf"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = fuzz::PrepareProgramFolder("preferences");
    (void)prepared;
    bool kept = false;
    const std::string saved = LoadAndSave(data, size, &kept);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (kept) fuzz::Require(saved == input);
    else fuzz::RequirePreferencesText(saved);
    // Loading sets every option it saves, so nothing of the last input shows
    // through: the same input again saves the same text. The replay runs every
    // input twice in a row, after another; the fuzzer now and then does too.
    static std::string lastInput, lastSaved;   // lastSaved is "" before the first input
    fuzz::Require(input != lastInput || lastSaved.empty() || saved == lastSaved);
    lastInput = input;
    lastSaved = saved;
    return 0;
}
