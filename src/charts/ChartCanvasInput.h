// Mouse and keys on the chart canvas Picture1 of the main window, which carries
// the PERT chart ("pert") and the Gantt chart ("gantt_n").
//
// PERT chart: a press selects the cell under the pointer; a drag that starts on
// a task shows the drag line Line1 from the press to the pointer and, once the
// pointer moved, the label Label1 saying what a release will do. Released with
// the left button on another task it links the two (the dragged task becomes a
// predecessor), on an empty cell it creates a new task there after the dragged
// one; released with the right button on an empty cell it moves the task there
// (never task 1). Arrow and page keys move the cursor cell and scroll the window.
// No gesture reaches past the outline's 200 rows and 100 columns.
//
// Gantt chart: a press on the row titles selects a row; the keys move the
// selected row and scroll rows and time.
//
// The drag state is g_DragSourceTask (planning/PlanningGridState.h) with Line1
// shown. Entry points: the ChartCanvas... handlers and RegisterChartCanvas.
#pragma once

#include <string>

namespace tw {

void ChartCanvasMouseDown(int button, double x, double y);
void ChartCanvasMouseMove(int button, double x, double y);
void ChartCanvasMouseUp(int button, double x, double y);
void ChartCanvasKeyUp(int keyCode);

// The hint a pointer move over the PERT chart shows; "" leaves the hint as it was.
std::string PertPointerHint(int button, int dragSource, int taskUnderPointer);
// The drag label's caption; keep is true where the caption stays as it was.
std::string PertDragCaption(int button, int dragSource, int target, bool& keep);

void RegisterChartCanvas();

}  // namespace tw
