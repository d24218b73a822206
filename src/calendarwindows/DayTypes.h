// The kind of the selected day or weekday in the calendar window, and the three
// day-type actions "Standard Work Day", "Custom Work Day" and "Non-Working Day"
// (the labels Label2(0..2)) with their "-->" markers Label6(0..2). Also the
// small routines that move the selected day's three shifts between its
// calendar record and entries 6..11 of the two shift tables, and enable or
// disable the shift boxes. Entry point: MakeSelectedDayType.
//
// Kinds of day: a weekday pattern is standard (NonWorkingFlag 0), non-working
// (NonWorkingFlag -1, PartDayFlag 0) or custom (both -1, with its own shifts).
// A date is non-working when it is a holiday, custom when it is a custom day,
// and otherwise of its weekday's kind. At least one weekday always stays
// standard; a single date can only be made custom or non-working when its
// weekday is standard.
#pragma once

#include <cstdint>

namespace tw {

enum class DayKind : int16_t { Standard = 0, Custom = 1, NonWorking = 2 };   // = the marker index

DayKind WeekdayKind(int weekday);

// Markers: at most one is shown, the kind of the selected cell.
bool IsDayTypeMarkerShown(DayKind kind);
void MarkDayType(DayKind kind);
void HideDayTypeMarkers();

// Texts of entries 0..11 of g_StandardDay into the boxes Text4(0..11).
void ShowShiftBoxes();
// Entries 6..11 of both shift tables become the standard day's; then ShowShiftBoxes.
void ShowStandardDayShifts();
// A weekday's (1..7) or a custom day's (1-based position) shifts into entries
// 6..11 of both shift tables; then ShowShiftBoxes.
void LoadWeekdayShifts(int16_t weekday);
void LoadCustomDayShifts(int16_t index);
// Entries 6..11 of the accepted table g_StandardDayEdit into the record's shifts.
void StoreWeekdayShifts(int16_t weekday);
void StoreCustomDayShifts(int16_t index);
// Into the selected weekday, or the selected custom day, or the selected date's weekday.
void StoreSelectedDayShifts();
void EnableShiftBoxes();
// Disables and empties the twelve boxes, and the buttons Command3(0..2).
void DisableShiftBoxes();

// The Click of Label2(kind): makes the selected day or weekday of that kind,
// with a note where that cannot be done; always rebuilds the cumulative work table.
void MakeSelectedDayType(int16_t kind);

}  // namespace tw
