// Any bytes as an outline text file, read in memory into a staged subproject: the reader
// ends, and what it stages is within the limits and on working time, or it
// gives an error text. The reader shows nothing and records nothing.
#include "ImportChecks.h"

#include "exchange/OutlineText.h"

#include <cstdint>
#include <string_view>

using namespace tw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = fuzz::PrepareImport("outlinetext");
    (void)prepared;
    StagedSubproject staged;
    const std::string error = ReadOutlineText(std::string_view(reinterpret_cast<const char*>(data), size), staged);
    fuzz::RequireSoundStaging(error, staged);
    return 0;
}
