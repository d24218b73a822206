// The controls of the main window's TimeLine view, each named once with its
// role, and the task buttons and pictures of F_MAIN1 that the view enables,
// disables, shows or hides as the current task changes.
#pragma once

namespace tw {

constexpr const char* kMainForm = "F_MAIN1";
constexpr const char* kTimeSheetPanel = "PictureHolder2";    // the view's panel
constexpr const char* kTimeSheetChart = "PictureGrid1";      // legend column, header rows and chart
constexpr const char* kTimeSheetNameBox = "TextT1";          // yellow name box over the selected row
constexpr const char* kTimeSheetCaption = "LabelT1";         // date caption between the buttons
constexpr const char* kTimeSheetRowBar = "VScrollT1";        // vertical scroll bar of the rows
constexpr const char* kTimeSheetLegendBar = "HScrollT5";     // legend-width bar, kept hidden
constexpr const char* kTimeSheetLegendFiller = "CommandT3";  // blank button beside it, kept hidden
constexpr const char* kTimeSheetButton = "CommandT2";        // navigation buttons 0..11 (array)
constexpr const char* kTimeSheetSplitter = "Picture22";      // legend splitter over the panel
constexpr int kZoomInButton = 10;
constexpr int kZoomOutButton = 11;

constexpr const char* kNotesButton = "Command4(0)";
constexpr const char* kLinksButton = "Command4(1)";
constexpr const char* kCostButton = "Command4(2)";
constexpr const char* kInsertRowButton = "Command6(0)";
constexpr const char* kRemoveRowButton = "Command6(1)";
constexpr const char* kTaskLinksPicture = "Picture10(5)";
constexpr const char* kAssignResourcesPicture = "Picture10(9)";
constexpr const char* kAddRemoveTaskButton = "Command3(0)";

}  // namespace tw
