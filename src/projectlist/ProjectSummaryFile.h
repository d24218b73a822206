// The selected project's summary on paper or in the text file summary.txt of
// the program folder: its title, its comments wrapped into lines, and the
// start and end of the whole project file. Offered by the project list
// window's Reports menu. Entry points: ps_FileCurrentSummary,
// ps_PrintCurrentSummary, SummaryTextLines.
#pragma once

#include <string>
#include <vector>

namespace tw {

constexpr const char* kSummaryTextFileName = "summary.txt";

// The summary's lines, without line ends: two empty lines, the project line,
// two empty lines, the comment lines (70 characters each: five blanks and at
// most 58 characters of comment; a longer piece goes on in the next line), two
// empty lines and the 60-character date line.
std::vector<std::string> SummaryTextLines(const std::string& title, const std::string& comments, double start,
                                          double end);
// Writes summary.txt (CR LF line ends, replaced whole) for the project the
// window shows and confirms it with the file's full path; a file that cannot
// be written is reported. Its end date is that of the task that ends last in
// the whole project file.
void ps_FileCurrentSummary();
// Prints the same lines as one portrait document; the printer's orientation is
// given back afterwards.
void ps_PrintCurrentSummary();

}  // namespace tw
