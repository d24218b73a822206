// List files as the program writes them, of any length, for the tests of the
// readers that take them.
#pragma once

#include "app/Values.h"

#include <string>

namespace tw::test {

// One section of a list file: its count line, then `count` entries named
// "<name> 1", "<name> 2" …, each with `availability` behind its name ("" for
// an expenditure), and its units and cents lines.
inline std::string ListSectionText(int count, const std::string& name, const std::string& availability, int units,
                                   int cents)
{
    const std::string figures = "\r\n " + std::to_string(units) + " \r\n " + std::to_string(cents) + " \r\n";
    std::string text = "Number= " + std::to_string(count) + "\r\n";
    for (int i = 1; i <= count; ++i) text += FixedText(name + " " + std::to_string(i), 30) + availability + figures;
    return text;
}

}  // namespace tw::test
