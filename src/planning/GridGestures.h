// Mouse and keys on the Planning View grid Picture3. A press selects the cell
// under the pointer. A drag that starts on a task with the left button links it
// to the task where the button is released, or creates a new task linked after
// it in an empty cell; with the right button it moves the task (never task 1)
// to an empty cell. A drag counts from cell to cell, with no distance to pass.
//
// Drag states: idle (g_DragSourceTask 0, Line2 hidden) -> armed by a press on a
// task (Line2 shown from the centre of the start cell) -> dragging while the
// pointer moves with the button down (Line2 follows it, Label19 carries the drag
// caption once the pointer leaves the start cell) -> ended by the release, or
// cancelled by a move with no button down. With no drag, Label19 is the info box
// of the task under the pointer. Arrow and page keys move the selection and
// scroll the grid; a typed character starts editing the task's name in the info
// bar. Pointer positions are in the grid's scale: one unit per cell.
// Entry points: the Grid... handlers and RegisterGridGestures.
#pragma once

namespace tw {

void GridGotFocus();
void GridMouseDown(int button, double x, double y);
void GridMouseMove(int button, double x, double y);
void GridMouseUp(int button, double x, double y);
void GridKeyUp(int keyCode);
void GridKeyPress(int character);

void RegisterGridGestures();

}  // namespace tw
