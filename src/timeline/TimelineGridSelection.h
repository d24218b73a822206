// Selecting in the Timeline window's task grid MSFlexGrid1: what its clicks,
// cell entries, presses and scrolling do, the pop-up menus a right press offers
// (m2a_PopUp2 insert and delete, m2a_PopUp3 columns), and ShowTimelineTaskInfo,
// which places the edit box Text1 over an editable cell and shows the selected
// task's notes state and percent complete. The typing itself is
// TimelineGridEditing.h. Entry points: the grid handlers below,
// ShowTimelineTaskInfo (declared in TimelineWindowState.h), ShowTimelinePopup.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

class GridState;
struct ControlEvent;

// The column under a point x twips from the grid's left edge: the column whose
// span prev < x <= prev + width holds x; 0 when none does (right of the last
// column). A hidden column never matches.
int16_t TimelineColumnUnderPointer(const GridState& grid, double x);

// The enabled states of the four entries of m2a_PopUp2 for a press on grid row
// `row` whose record has the kind `kind`.
struct InsertDeleteMenuState {
    bool insertTask = false, deleteTask = false, insertItem = false, deleteItem = false;
};
InsertDeleteMenuState InsertDeleteMenuFor(int row, const std::string& kind, bool outlineItemsShown);

// Pops up a menu of the window ("m2a_PopUp", "m2a_PopUp2", "m2a_PopUp3") at the
// pointer, through the window's hook "F_Timeline2.<menu>".
void ShowTimelinePopup(const std::string& menu);

void TimelineGridClick();
void TimelineGridEnterCell();
void TimelineGridMouseDown(const ControlEvent& event);
void TimelineGridScroll();

void RegisterTimelineGridSelection();

}  // namespace tw
