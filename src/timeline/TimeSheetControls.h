// The controls of the main window's TimeLine view, each named once with its
// role; the main window's own controls that the view uses are in MainControls.h.
#pragma once

#include "mainwindow/MainControls.h"

namespace tw {

constexpr const char* kTimeSheetChart = "PictureGrid1";      // legend column, header rows and chart
constexpr const char* kTimeSheetNameBox = "TextT1";          // yellow name box over the selected row
constexpr const char* kTimeSheetCaption = "LabelT1";         // date caption between the buttons
constexpr const char* kTimeSheetRowBar = "VScrollT1";        // vertical scroll bar of the rows
constexpr const char* kTimeSheetLegendBar = "HScrollT5";     // legend-width bar, kept hidden
constexpr const char* kTimeSheetLegendFiller = "CommandT3";  // blank button beside it, kept hidden
constexpr const char* kTimeSheetHiddenLabel = "LabelTT3";    // hidden whenever the Timeline's scale is set
constexpr const char* kTimeSheetButton = "CommandT2";        // navigation buttons 0..11 (array)
constexpr int kZoomInButton = 10;
constexpr int kZoomOutButton = 11;

}  // namespace tw
