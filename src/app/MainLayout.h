// Layout of the main window by display size class, and the view controls that
// follow the current view. Entry points: LayoutWindows, UpdateViewControls.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

void UpdateViewControls(int16_t enable);
void LayoutWindows();
void LayoutPlanningHeader();
void ClearTaskNameFields();
void PlacePredecessorDialog();
void PlaceNotesWindow();
// True for exactly the five TimeSheet view keys.
bool IsTimeSheetView(const std::string& viewKey);

}  // namespace tw
