// The calendar window F_Calendar as the project's working-calendar editor and,
// laid out smaller, as the date picker (DatePicker.h): the window's state (the
// month shown, the month grid, the selected cell, where the window stood),
// opening it in either mode, its buttons and the hand-back to the window that
// opened it. Entry points: OpenCalendarWindow (what the
// calendar commands of the main, project list and Timeline windows call),
// ShowCalendarForm, CalendarButtonClick, RegisterCalendarWindow.
//
// Every change made in the window goes straight into the calendar tables
// (calendar/Calendar.h); Done writes them to the calendar file and reschedules,
// Cancel reads them back from the file. The month grid and day types are in
// CalendarMonth.h and DayTypes.h, the shift boxes in ShiftSchedules.h, the
// calculator in WorkdayCalculator.h.
#pragma once

#include "app/WindowNames.h"

#include <array>
#include <cstdint>
#include <string>

namespace tw {

// The controls of F_Calendar, each named once with its role.
constexpr const char* kCalendarForm = "F_Calendar";
constexpr const char* kMonthArea = "Picture1";           // the month, its title and step buttons
constexpr const char* kMonthStepButton = "Command1";     // array: 0 "<<", 1 "<", 2 ">", 3 ">>"
constexpr const char* kMonthForwardButton = "Command1(2)";
constexpr const char* kFarForwardButton = "Command1(3)";
constexpr const char* kMonthTitle = "Label1";
constexpr const char* kMonthGridBox = "Picture2";
constexpr const char* kCalculatorFrame = "Frame2";       // "WorkDay Calculator"
constexpr const char* kCalculatorStartDate = "Text1";
constexpr const char* kCalculatorStartTime = "Text5";
constexpr const char* kCalculatorPlus = "Label3";
constexpr const char* kCalculatorDuration = "Text2";
constexpr const char* kCalculatorUnit = "Label4";
constexpr const char* kCalculatorEquals = "Label5";
constexpr const char* kCalculatorResultDate = "Label7";
constexpr const char* kCalculatorResultTime = "Label8";
constexpr const char* kMakeFrame = "Frame1";             // "Make": the day-type buttons
constexpr const char* kDayTypeMarker = "Label6";         // array by day type: "-->" at the selected day's type
constexpr const char* kCustomDayMarker = "Label6(1)";
constexpr const char* kDayTypeButton = "Label2";         // array: 0 standard, 1 custom, 2 non-working day
constexpr const char* kStandardDayButton = "Label2(0)";
constexpr const char* kCustomDayButton = "Label2(1)";
constexpr const char* kNonWorkingDayButton = "Label2(2)";
constexpr const char* kWorkdaysHeading = "Label12";
constexpr const char* kStandardScheduleCaption = "Label25";
constexpr const char* kThisDayScheduleCaption = "Label26";
constexpr const char* kStandardFromCaption = "Label21";
constexpr const char* kStandardToCaption = "Label22";
constexpr const char* kThisDayFromCaption = "Label24";
constexpr const char* kThisDayToCaption = "Label23";
constexpr const char* kShiftBox = "Text4";               // array 0..11: shift start and end times
constexpr const char* kShiftButton = "Command3";         // array: 0 reset, 1 set to default, 2 clear, 3 and 4 24-hour day
constexpr const char* kUnitsCaption = "Label27";         // "Default Time Units"
constexpr const char* kUnitOption = "Option1";           // array: 0 days, 1 hours
constexpr const char* kDaysOption = "Option1(0)";
constexpr const char* kHoursOption = "Option1(1)";
constexpr const char* kCalendarCommand = "Command2";     // array: see the four below
constexpr const char* kCalendarDone = "Command2(0)";
constexpr const char* kPickerCancel = "Command2(1)";
constexpr const char* kSelectDate = "Command2(2)";
constexpr const char* kCalendarCancel = "Command2(3)";
constexpr const char* kEditorRule = "Line1";             // hidden while the window picks a date

// g_MonthGrid[week][weekday]: week 1..6, weekday 1..7 (Sunday = 1); index 0 unused.
using MonthGridTable = std::array<std::array<double, 8>, 7>;

extern double g_CalendarDate;           // the date whose month the grid shows (days since 1899-12-30)
extern MonthGridTable g_MonthGrid;      // the dates of the shown month's weeks; 0 = an empty cell
extern int16_t g_CalendarDaySelected;   // -1 while a cell of the grid is selected
extern int16_t g_CalendarSelColumn;     // its column = weekday, 1..7
extern int16_t g_CalendarSelRow;        // its grid row: 1 the weekday headings, 2..7 weeks 1..6
extern int16_t g_CalendarWindowLeft;    // twips: where the window stood at its last button click
extern int16_t g_CalendarWindowTop;
extern int16_t g_CalendarSetUp;         // -1 once the window's one-time set-up has run

void ResetCalendarWindowState();

// The calendar command of a window: kMainForm, kSummaryForm or kTimelineForm.
// Records the caller key, disables the opener (the Timeline window also
// disables the main window and holds its grid still) and opens the editor.
void OpenCalendarWindow(const std::string& opener);
// Opens the window: mode -1 the calendar editor, 0 the date picker (DatePicker.h)
// on g_PickedDate. The opener has set g_CallerForm and disabled its window.
void ShowCalendarForm(int16_t mode);
// Sizes, caption, shown date, selection and place of the window for its mode:
// editorFlag nonzero the editor, 0 the picker.
void ShowDatePicker(int16_t editorFlag);
// The buttons under the grid: 0 Done, 3 Cancel of the editor; 2 Select Date
// and 1 Cancel of the picker.
void CalendarButtonClick(int16_t index);
// Enables and refreshes the visible Timeline window, keeping its grid's current
// cell and panel width, and hides the main window.
void ReturnToTimelineWindow();
// The window's design and event handlers, and the calendar commands of the
// windows that open it.
void RegisterCalendarWindow();

}  // namespace tw
