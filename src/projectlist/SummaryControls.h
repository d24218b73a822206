// The project list window F_Summary and the names of its controls, named once
// here for what they do; the window and its logic use these constants.
#pragma once

#include "app/WindowNames.h"

namespace tw {

constexpr const char* kProjectGrid = "MSFlexGrid1";     // one row per project in display order
constexpr const char* kTitleBox = "Text5";              // in-place title box over the selected row
constexpr const char* kTitleCopy = "Text1";             // hidden copy of the selected project's title
constexpr const char* kCommentsBox = "Text2";
constexpr const char* kCommentsCaption = "Label2";         // "Comments;"
constexpr const char* kEditFieldNamesButton = "Command1";   // hidden at design
constexpr const char* kFieldLabel = "Label9";           // array 0..3: the four field labels
constexpr const char* kFieldLabelEditor = "Text4";      // array 0..3: their editors
constexpr const char* kFieldValue = "Text3";            // array 0..3: the selected project's field values
constexpr const char* kPercentBox = "Combo1";
constexpr const char* kPercentCaption = "Text11";
constexpr const char* kImportantMark = "Label3";
constexpr const char* kStartDateBox = "Text6";
constexpr const char* kStartTimeBox = "Text9";
constexpr const char* kDurationBox = "Text7";
constexpr const char* kEndDateBox = "Text8";
constexpr const char* kEndTimeBox = "Text10";
constexpr const char* kDurationUnit = "Label12";
constexpr const char* kListButton = "Command2";         // array 0..5: ADD, DEL, TEMPLATES, Import, UP, DN
constexpr const char* kToolbar = "Toolbar1";            // buttons Toolbar1(1) .. Toolbar1(14)
constexpr const char* kListFrame = "Frame1";
constexpr const char* kPanelFrame = "Frame2";
constexpr const char* kScheduleFrame = "Frame3";
constexpr const char* kStatusBar = "StatusBar1";
constexpr const char* kPanelRule = "Line2";            // the rule across the panel under the field values

constexpr int kFieldCount = 4;

enum ListButton : int {
    kAddButton = 0,
    kDeleteButton = 1,
    kTemplatesButton = 2,
    kImportButton = 3,
    kUpButton = 4,
    kDownButton = 5
};
// The list buttons' own names, by ListButton.
constexpr const char* kProjectButtonNames[] = {"Command2(0)", "Command2(1)", "Command2(2)",
                                               "Command2(3)", "Command2(4)", "Command2(5)"};

}  // namespace tw
