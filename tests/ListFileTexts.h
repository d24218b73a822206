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

// A list file cut inside its common expenditures, as a power loss or a copy
// that stopped leaves it: `resources` resources "Crew 1" … whole (availability
// 2, 40.00 each), then the count of `counted` expenditures, of which only
// "Cost 1" … "Cost <written>" (9.50 each) stand.
inline std::string ExpendituresCutText(int resources, int written, int counted)
{
    const std::string expenditures = ListSectionText(written, "Cost", "", 9, 50);
    return ListSectionText(resources, "Crew", "2", 40, 0) + "Number= " + std::to_string(counted) + "\r\n" +
           expenditures.substr(expenditures.find("\r\n") + 2);
}

}  // namespace tw::test
