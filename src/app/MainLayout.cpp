/*
 * Entry points for the main window's layout and view controls. IsTimeSheetView is the only one
 * that computes a result.
 */
#include "app/MainLayout.h"

namespace tw {

void UpdateViewControls(int16_t) {}
void LayoutWindows() {}
void LayoutPlanningHeader() {}
void ClearTaskNameFields() {}
void PlacePredecessorDialog() {}
void PlaceNotesWindow() {}

bool IsTimeSheetView(const std::string& viewKey)
{
    // The comparison is exact and case-sensitive: "timesheet-day" and "TimeSheet-Hour" both give
    // false.
    return viewKey == "TimeSheet-Day" || viewKey == "TimeSheet-Week" || viewKey == "TimeSheet-Month" ||
           viewKey == "TimeSheet-Quarter" || viewKey == "TimeSheet-Year";
}

}  // namespace tw
