// Any bytes as the text of the preferences file, read in memory: the options read
// from it must write out again as exactly 90 lines of a 10-character key and a value.
#include "PreferencesChecks.h"

#include "start/Preferences.h"

#include <cstdint>

using namespace tw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = fuzz::PrepareProgramFolder("preferencestext");
    (void)prepared;
    fuzz::StartInput();
    LoadPreferencesFromText({reinterpret_cast<const char*>(data), size});
    fuzz::RequirePreferencesText(PreferencesFileText());
    return 0;
}
