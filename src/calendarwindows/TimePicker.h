// The time picker F_Hours ("Time Picker"): three drop-down lists for the hour,
// the quarter hour and AM or PM, a set button and Cancel. The picked time goes
// into the time box that the caller key g_CallerForm names and is committed
// through the main window's task info bar, as if it had been typed. Owns
// g_TimePickerLeft, g_TimePickerTop and g_TimePickerSetUp. Entry points:
// ShowTimePicker (the opener sets the key, disables its window, calls it and
// shows F_Hours), TimePickerButtonClick, RegisterTimePickerWindow.
//
// Caller keys, compared in lower case: "f_summarystarthours" and
// "f_summaryendhours" (the selected project of the project list),
// "f_summarytimelinestarthours" and "f_summarytimelineendhours" (a project bar
// of the project list's TimeLine view), "f_main1endhours" (the current task's
// end); any other key is the current task's start.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

constexpr const char* kTimePickerForm = "F_Hours";
// Its controls, each named once with its role.
constexpr const char* kHourCaption = "Hours";
constexpr const char* kMinuteCaption = "Label1";
constexpr const char* kHalfCaption = "Label2";            // "AM/PM"
constexpr const char* kHourList = "Combo1";
constexpr const char* kMinuteList = "Combo2";
constexpr const char* kHalfList = "Combo3";               // AM or PM
constexpr const char* kTimePickerButton = "Command1";     // array: 0 set the time, 1 Cancel
constexpr const char* kSetTimeButton = "Command1(0)";
constexpr const char* kTimePickerCancelButton = "Command1(1)";

extern int16_t g_TimePickerLeft;    // twips: where F_Hours stood when it last closed; 0 until then
extern int16_t g_TimePickerTop;
extern int16_t g_TimePickerSetUp;   // -1 once the window's lists are filled

void ResetTimePickerState();

// The list items a time text such as "08:00 AM" chooses: hour item 0..11 (-1
// none), minutes item 0..3, AM 0 or PM 1.
struct TimeChoice {
    int hour = -1;
    int minutes = 0;
    int half = 0;
};
TimeChoice TimeChoiceOf(const std::string& timeText);

// Places F_Hours, captions its set button by the caller key and chooses the
// list items from the time now shown in the caller's box.
void ShowTimePicker();
// 0 the set button, 1 Cancel.
void TimePickerButtonClick(int16_t index);
// The window's design and event handlers.
void RegisterTimePickerWindow();

}  // namespace tw
