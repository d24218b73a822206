// Any bytes as the text of the preferences file, read in memory: the options read
// from it must write out again as exactly 90 lines of a key and a value, and that
// text must read back as the same options.
#include "PreferencesChecks.h"

#include "app/Preferences.h"

#include <cstdint>
#include <string>

using namespace tw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = fuzz::PrepareProgramFolder("preferencestext");
    (void)prepared;
    fuzz::StartInput();
    LoadPreferencesFromText({reinterpret_cast<const char*>(data), size});
    const std::string written = PreferencesFileText();
    fuzz::RequirePreferencesText(written);
    LoadPreferencesFromText(written);
    fuzz::Require(PreferencesFileText() == written);
    return 0;
}
