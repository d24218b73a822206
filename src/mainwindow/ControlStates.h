// Tables of visible and enabled states that a view or a layout gives F_MAIN1's
// controls and menu entries, and the one routine that applies a row. A cell may
// leave a state as it was, set it, or decide it from the situation: the TimeLine
// view of the project list keeps the other views' commands off, and the info
// bar's boxes take input in the TimeLine view only while it shows tasks.
#pragma once

#include <cstdint>

namespace tw {

struct ControlState;

enum class Visibility : uint8_t { Keep, Hidden, Shown };
enum class Enabling : uint8_t { Keep, Off, On, UnlessFromList, InTasksMode };

struct ControlStateCell {
    Visibility visibility;
    Enabling enabling;
};

// What the situational cells depend on.
struct ViewSituation {
    bool openedFromList = false;   // the TimeLine view shows the whole project list
    bool tasksMode = true;         // the TimeLine view shows tasks
};

void ApplyControlStateCell(ControlState& control, ControlStateCell cell, const ViewSituation& situation);

}  // namespace tw
