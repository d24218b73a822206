// The Timeline window F_Timeline2 and the names of its controls, named once
// here for what they do; the window and its logic use these constants. The
// cost panel's own controls are in costwindows/CostControls.h.
#pragma once

#include "app/WindowNames.h"

namespace tw {

// ---- Tool strip ----
constexpr const char* kTimelineToolStrip = "Picture8";
constexpr const char* kTimelineProjectListButton = "Command5";   // "TOP": back to the project list
constexpr const char* kTimelineToolButton = "PB1";                // array: the picture buttons below
constexpr const char* kTimelineOpenButton = "PB1(1)";             // hidden
constexpr const char* kTimelineSaveButton = "PB1(2)";
constexpr const char* kTimelinePrintButton = "PB1(3)";
constexpr const char* kTimelineLinksButton = "PB1(4)";            // the Link Manager
constexpr const char* kTimelineNotesButton = "PB1(5)";            // task notes; its picture shows the notes state
constexpr const char* kTimelineNoNotesPicture = "Command3(0)";   // hidden: its picture for a task without notes
constexpr const char* kTimelineHasNotesPicture = "Command3(1)";  // hidden: its picture for a task with notes
constexpr const char* kTimelineAssignButton = "PB1(6)";           // resources and costs of the selected task
constexpr const char* kTimelineResourceListButton = "PB1(7)";     // the project-wide resource list
constexpr const char* kTimelineCalendarButton = "PB1(9)";
constexpr const char* kTimelineViewButton = "PB1(10)";
constexpr const char* kTimelinePlanningButton = "PB1(8)";         // back to the main window's Planning View
constexpr const char* kTimelinePertButton = "PB1(11)";
constexpr const char* kTimelineHelpButton = "PB1(12)";
constexpr const char* kTimelinePercentBox = "Combo2";             // % complete of the selected task
constexpr const char* kTimelinePercentSign = "Label32";
constexpr const char* kTimelineImportantMark = "Label2";          // "!": click to mark the task Important

// ---- Grid panel ----
constexpr const char* kGridButtonStrip = "Picture5";     // above the grid; its width is the grid panel's
constexpr const char* kTimelineOutlineButton = "Command4";   // array: 0 promote, 1 demote, 2 and 3 hidden
constexpr const char* kTimelineGrid = "MSFlexGrid1";     // the task grid
constexpr const char* kTimelineEditBox = "Text1";        // yellow box over the grid cell being typed in
constexpr const char* kTimelineSplitter = "Picture1";    // between the grid panel and the chart panel

// ---- Chart panel ----
constexpr const char* kChartPanel = "Picture2";          // the chart panel right of the splitter
constexpr const char* kNavigationStrip = "Picture3";     // the step and zoom buttons above the chart
constexpr const char* kNavigationButton = "Command1";    // array 0..11: << >> < > M M W W D D, Zoom In, Zoom Out
constexpr const char* kZoomInButtonName = "Command1(10)";
constexpr const char* kZoomOutButtonName = "Command1(11)";
constexpr const char* kScaleReadout = "Label1";          // the shown dates, between the zoom buttons
constexpr const char* kTimelineChart = "Picture4";       // the chart surface
constexpr const char* kChartBottomBar = "Command2";      // disabled bar below the chart
constexpr const char* kNewTaskBand = "Label3";           // the band a new task is dragged out on
constexpr const char* kNewTaskReadout = "Label4";        // "Create a New Task" and the dragged dates
constexpr const char* kLinkDragLine = "LinkLine";        // from a dragged bar to the pointer
constexpr const char* kTimelinePaletteBox = "Picture6";  // array 0..7: hidden boxes holding the chart colours
constexpr const char* kHiddenGrid = "MSFlexGrid6";       // kept hidden
constexpr const char* kTimelineStatusBar = "StatusBar1";

}  // namespace tw
