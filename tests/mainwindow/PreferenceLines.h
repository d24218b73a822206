// The value of one line of the preferences file pelgor.prf as last written,
// found by its 10-character key ("asap     ="); "" when the file or line is missing.
#pragma once

#include "app/ProgramFolder.h"

#include <fstream>
#include <string>

namespace tw::test {

inline std::string PreferenceValue(const std::string& key)
{
    std::ifstream in(ProgramPath("pelgor.prf"), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
    }
    return "";
}

}  // namespace tw::test
