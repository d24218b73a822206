// The main window F_MAIN1 and the names of its controls, named once here for
// what they do; the window and its logic use these constants. An array keeps
// its base name here (used with an index) and, where logic names one member,
// that member's full name too.
#pragma once

#include "app/WindowNames.h"

namespace tw {

// ---- Toolbar strip ----
constexpr const char* kToolbarStrip = "Picture8";
constexpr const char* kToolbarLeftEdge = "Picture9";     // hidden; keeps only a left edge for the layout
constexpr const char* kToolbarButton = "PB1";            // array: view buttons, and blank backings behind icons
constexpr const char* kProjectListButton = "PB1(0)";     // "TOP": back to the project list
constexpr const char* kSaveBacking = "PB1(2)";           // blank button behind the Save icon
constexpr const char* kPrintBacking = "PB1(3)";          // blank button behind the Print icon
constexpr const char* kLinksBacking = "PB1(4)";          // blank button behind the Task Links icon
constexpr const char* kNotesBacking = "PB1(5)";          // blank button behind the Task Notes icon
constexpr const char* kResourcesBacking = "PB1(6)";      // blank button behind the resources icon
constexpr const char* kPlanningViewButton = "PB1(8)";
constexpr const char* kCalendarButton = "PB1(9)";        // the project-wide calendar
constexpr const char* kTimelineButton = "PB1(10)";       // the Timeline (Gantt chart) window
constexpr const char* kPertButton = "PB1(11)";
constexpr const char* kHelpButton = "PB1(12)";
constexpr const char* kToolbarIcon = "Picture10";        // array: icons on the blank backings
constexpr const char* kOpenIcon = "Picture10(0)";        // outside the strip, hidden
constexpr const char* kSaveIcon = "Picture10(1)";
constexpr const char* kPrintIcon = "Picture10(2)";
constexpr const char* kPrintIconBlank = "Picture10(3)";  // blank picture under the Print icon
constexpr const char* kLinksIconBlank = "Picture10(4)";  // blank picture under the Task Links icon
constexpr const char* kTaskLinksPicture = "Picture10(5)";   // Task Links icon
constexpr const char* kNotesIconBlank = "Picture10(6)";  // blank picture under the Task Notes icon
constexpr const char* kNotesIcon = "Picture10(7)";
constexpr const char* kNoNotesPicture = "Picture20(0)";    // hidden: the Task Notes icon for a task without notes
constexpr const char* kHasNotesPicture = "Picture20(1)";   // hidden: the Task Notes icon for a task with notes
constexpr const char* kResourcesIconBlank = "Picture10(8)";   // blank picture under the resources icon
constexpr const char* kAssignResourcesPicture = "Picture10(9)";   // resources and costs of the selected task
constexpr const char* kResourceListIcon = "Picture10(11)";   // the project-wide resource list
constexpr const char* kCalendarIcon = "Picture10(13)";   // outside the strip, hidden
constexpr const char* kTaskPercentBox = "Combo2";        // % complete of the selected task
constexpr const char* kPercentSign = "Label32";          // "%" beside it
constexpr const char* kTaskAddButton = "Command3";       // array: 0 add or remove, 1 insert after
constexpr const char* kAddRemoveTaskButton = "Command3(0)";   // "+T", "-T" or "+-T"
constexpr const char* kInsertTaskButton = "Command3(1)";      // ">T": insert a task after the selected one
constexpr const char* kRowCaption = "Label30";           // "Row" before the row buttons
constexpr const char* kColumnCaption = "Label31";        // "Col" before the column buttons
constexpr const char* kRowColumnButton = "Command6";     // array: see the four below
constexpr const char* kInsertRowButton = "Command6(0)";
constexpr const char* kRemoveRowButton = "Command6(1)";
constexpr const char* kInsertColumnButton = "Command6(2)";
constexpr const char* kRemoveColumnButton = "Command6(3)";

// ---- Task info bar: the selected task's fields ----
constexpr const char* kTaskInfoBar = "Picture2";
constexpr const char* kTaskNumberCaption = "Label14";    // "Task # :"
constexpr const char* kOutlineNumberLabel = "Label15";   // the task's outline number
constexpr const char* kDurationCaption = "Label6";       // "Duration :"
constexpr const char* kTaskDurationBox = "Text5";
constexpr const char* kTaskDurationUnit = "Label24";     // "Days" or "Hours"
constexpr const char* kStartCaption = "Label7";          // "Start:", or why the start is fixed
constexpr const char* kTaskStartDateBox = "Text6";
constexpr const char* kTaskStartTimeBox = "Text3";
constexpr const char* kEndCaption = "Label8";            // "End :"
constexpr const char* kEndDateLabel = "Label10";         // the end date where it cannot be typed
constexpr const char* kTaskEndDateBox = "Text7";         // over kEndDateLabel
constexpr const char* kEndTimeLabel = "Label23";         // the end time where it cannot be typed
constexpr const char* kTaskEndTimeBox = "Text8";         // over kEndTimeLabel
constexpr const char* kDescriptionCaption = "Label3";    // "Description :"
constexpr const char* kTaskNameBox = "Text4";
constexpr const char* kTaskImportantMark = "Label34";    // "!": click to mark the task Important
constexpr const char* kTaskButton = "Command4";          // array: 0 Notes, 1 Links, 2 Cost
constexpr const char* kNotesButton = "Command4(0)";
constexpr const char* kLinksButton = "Command4(1)";
constexpr const char* kCostButton = "Command4(2)";
constexpr const char* kPredecessorsLabel = "Label12";    // the task's predecessors; double-click edits them
constexpr const char* kTaskCostLabel = "Label16";        // the task's total cost
constexpr const char* kIdCaption = "Label2";             // "ID :"
constexpr const char* kTaskNumberLabel = "Label9";       // the task's number
constexpr const char* kNotesPreviewLabel = "Label13";    // the start of the task's notes
constexpr const char* kAsapAlapBar = "Picture18";        // hidden until "Select ASAP/ALAP" shows it
constexpr const char* kAsapAlapChoice = "Combo1";
constexpr const char* kAsapAlapButton = "Command11";     // array: 0 Execute, 1 "?", 2 "X"

// ---- Planning View ----
constexpr const char* kPlanningGrid = "Picture3";        // the task grid, one task per cell
constexpr const char* kRowTitlesPane = "Picture4";       // the column of row numbers and titles
constexpr const char* kRowTitlesHeader = "Label4";       // "Project Outline" above the titles
constexpr const char* kGridHeader = "Label5";            // "Tasks" above the grid, or the hovered column
constexpr const char* kRowNumberLabel = "Label11";       // array 0..rows-1: a row's outline number
constexpr const char* kRowTitleBox = "Text2";            // array 0..rows-1: a row's title
constexpr const char* kOutlineLevelButton = "Command12"; // array: 0 promote, 1 demote
constexpr const char* kPromoteButton = "Command12(0)";
constexpr const char* kDemoteButton = "Command12(1)";
constexpr const char* kPlanningSplitter = "Picture21";   // between the titles and the grid
constexpr const char* kSelectionMarker = "Label22";      // frame round the selected cell
constexpr const char* kCellInfoBox = "Label19";          // floating box of the cell under the pointer
constexpr const char* kDragLine = "Line2";               // from a dragged task to the pointer
constexpr const char* kUnderTitlesBar = "HScroll2";      // hidden bar below the titles
constexpr const char* kUnderTitlesCaption = "Label33";   // blank caption in the same place
constexpr const char* kCornerFiller = "Command7";        // array 0..2: blank, disabled filler buttons
constexpr const char* kBarCorner = "Command7(0)";        // where the two range bars meet
constexpr const char* kUnderTitlesFiller = "Command7(1)";   // below the row titles, kept hidden
constexpr const char* kHeaderEndFiller = "Command7(2)";  // at the right end of the grid header

// ---- Scroll panels laid over the range bars ----
constexpr const char* kRowRangeBar = "VScroll1";         // range of the chart's rows
constexpr const char* kPeriodRangeBar = "HScroll1";      // range of the chart's columns or periods
constexpr const char* kRowScrollPanel = "Picture14";
constexpr const char* kRowScrollButton = "Command2";     // array: 0, 1 end buttons, 2 thumb
constexpr const char* kRowScrollArrow = "Picture15";     // array: arrows over the end buttons
constexpr const char* kColumnScrollPanel = "Picture16";
constexpr const char* kColumnScrollButton = "Command10"; // array: 0, 1 end buttons, 2 thumb
constexpr const char* kColumnScrollArrow = "Picture17";  // array: arrows over the end buttons

// ---- PERT and Gantt charts ----
constexpr const char* kChartCanvas = "Picture1";      // the PERT and Gantt charts' drawing surface
constexpr const char* kChartDragLine = "Line1";       // on the canvas: from the dragged task to the pointer
constexpr const char* kChartDragLabel = "Label1";     // on the canvas: what releasing the button will do
constexpr const char* kGanttRowTitles = "Picture5";   // the Gantt chart's row-title pane inside the canvas
constexpr const char* kGanttHeaderPane = "Picture6";  // hidden in the canvas: the Gantt time-scale header's place
constexpr const char* kGanttBarPane = "Picture7";     // hidden in the canvas: the Gantt bar area's place
constexpr const char* kGanttRowPointer = "Label21";   // on the canvas: "->" left of the Gantt chart's selected row
constexpr const char* kGanttTitleColumns = "HScroll3";   // width of the Gantt row titles in period columns
constexpr const char* kGanttViewEntry = "m1_Gantt_norm";
constexpr const char* kGanttOptionsMenu = "m1_GanttChartOptions";
constexpr const char* kGanttScaleEntry = "M1_TimeScale";

// ---- Shared ----
constexpr const char* kTooltipBox = "Text1";          // floating hint of the toolbar and info bar
constexpr const char* kTooltipTimer = "Timer2";
constexpr const char* kPaletteBox = "PicturePattern1";   // array 0..7: hidden boxes holding the chart colours
constexpr const char* kTimeSheetPanel = "PictureHolder2";   // the TimeLine view's panel
constexpr const char* kTimeSheetSplitter = "Picture22";     // legend splitter over the TimeLine panel

}  // namespace tw
