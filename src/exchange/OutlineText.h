// The outline text file (.qmx): the project's name, then one line per item, its
// depth given by the TABs before it. Writing takes the outline rows and tasks in
// display order; reading decides from the depths which items are outline rows
// (an item followed by a deeper one) and which are tasks, and places each task on
// its row. Entry points: OutlineText, ImportOutlineText, ReadOutlineText.
#pragma once

#include "exchange/ImportStaging.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// One line of the file below the name line: its depth in TABs and its text.
struct OutlineItem {
    int depth = 0;
    std::string text;
};

// The file text: the name line, then each item (CR LF line ends).
std::string OutlineText(const std::string& projectName, const std::vector<OutlineItem>& items);

// Reads the whole file and puts it in place of the project (mode 0) or after
// its subprojects (other modes); the outcome is left in g_SheetImportError.
void ImportOutlineText(const std::string& path, int16_t mode);

// The bytes of an outline text file as a staged subproject: "" when read, else
// the reason it is refused. Shows nothing and changes no program state.
std::string ReadOutlineText(std::string_view bytes, StagedSubproject& staged);

}  // namespace tw
