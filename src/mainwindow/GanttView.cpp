#include "mainwindow/GanttView.h"

namespace tw {

// The Gantt view is not built yet: it has no scroll ranges to set.
void SetGanttScrollRanges() {}

}  // namespace tw
