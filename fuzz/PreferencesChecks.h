#pragma once

// What the preferences file must be after any load: exactly 90 lines of a
// 10-character key, "=" in column 10, and a value, each ended by CR LF.

#include "FuzzSupport.h"

#include <string>

namespace tw::fuzz {

inline void RequirePreferencesText(const std::string& text)
{
    size_t lines = 0;
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        Require(end - start >= 10 && text.compare(start + 9, 1, "=") == 0);
        ++lines;
    }
    Require(lines == 90 && text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
}

}  // namespace tw::fuzz
