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
    // The Project Data report's include boxes, each line kind under every task.
    bool headcount = false, notes = false, predecessors = false, expenditures = false;
    bool summaryLine = false;      // the outline row's WBS code and title before each row group
    bool showHours = false;        // start and end times, in hours mode only
    bool pageBreak = false;        // the column heading again before each later row group
    bool headcountVariant = false; // the Expenditures/Headcount Summary lists resources, not expenditures
    // The WBS code of task record r's row, and the display number of a project-store task record.
    std::function<std::string(int16_t record)> rowWbs;
    std::function<std::string(long storeRecord)> storedTaskId;
    // Every line of the report, in order.
    std::function<void(const std::string&)> writeLine;
};

}  // namespace tw
