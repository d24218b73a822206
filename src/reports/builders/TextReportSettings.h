// What a text report window hands its writer: the options as its boxes stood,
// where the lines go, and the display numbers the window logic works out
// (outline numbering is no part of the model). Owns nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tw {

struct TextReportSettings {
    bool allSubprojects = false;   // "All SubProjects" rather than the current one
    bool toScreen = true;          // the window's own box: no heading block
    std::string title;             // the window's report title box
    double today = 0;              // the date the heading shows
    // The display number of task record r of the subproject loaded in the edited work set.
    std::function<std::string(int16_t record)> taskId;
    // Every line of the report, in order.
    std::function<void(const std::string&)> writeLine;
};

// Puts text at 1-based column `at` of the line, at most `width` characters of
// it, never lengthening the line.
void PlaceReportText(std::string& line, int at, int width, const std::string& text);

}  // namespace tw
