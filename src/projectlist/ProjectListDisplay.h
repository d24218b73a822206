// Bringing the project list window F_Summary up to date with the list model:
// RefreshProjectList fills the caption, the selected project's panel, the
// percent box and Important mark, the toolbar and File menu states and the list
// grid with the title box on the selected row; LayoutSummaryForm places and
// sizes the frames, the grid and the comments box for the window's size.
// Entry points: RefreshProjectList, LayoutSummaryForm.
#pragma once

#include <cstdint>

namespace tw {

// The three refresh modes: what each one fills.
enum RefreshMode : int16_t {
    kRefreshAll = 0,     // caption, panel, percent and Important, toolbar and menus, grid
    kRefreshPanel = 1,   // caption, panel, percent and Important
    kRefreshList = 2,    // caption, percent and Important, toolbar and menus, grid
};

void RefreshProjectList(int16_t& mode);
// The caption alone: the open project's name, the program's title and version.
void ShowSummaryCaption();
void RefreshProjectList(RefreshMode mode);
// A window smaller than 9600 x 7200 twips is laid out as one of that size.
void LayoutSummaryForm();

}  // namespace tw
