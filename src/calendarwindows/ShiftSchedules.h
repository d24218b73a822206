// The shift boxes of the calendar window: twelve time boxes Text4(0..11) that
// show the standard day (0..5) and the selected day (6..11) of up to three
// shifts each, their validation, the five schedule buttons Command3(0..4), and
// the program-wide duration unit chosen by Option1 "Days" / "Hours".
// Entry points: ValidateShiftTimes, ShiftBoxKeyDown, ShiftBoxMouseDown,
// ShiftButtonClick, ChooseDurationUnit.
//
// The boxes show g_StandardDay, the working copy; g_StandardDayEdit is the
// last accepted copy, which the day records and the calendar file take. A pass
// of ValidateShiftTimes either accepts what the boxes hold (working copy
// normalised, then copied over the accepted one) or rejects it with a message
// titled "Error" and brings the accepted copy back into the boxes. Entry i:
// 0..2 / 6..8 shift starts (clock slot), 3..5 / 9..11 shift ends (clock slot of
// the end time minus one, the shift's last working quarter hour). An unused
// shift is the empty text with start 0 and end -1, so it adds nothing.
#pragma once

#include <cstdint>

namespace tw {

void ValidateShiftTimes();

// Schedules written into both copies, so that they stay equal.
void ResetStandardDay();          // 8 to 12 and 1 to 5
void SetStandardDay24Hours();     // one shift of 24 hours
void SetSelectedDayToStandard();  // entries 6..11 become 0..5
void ClearSelectedDay();          // no shift
void SetSelectedDay24Hours();     // one shift of 24 hours

// Enter in a box: validate, store the selected day when it is custom, rebuild
// the cumulative work table.
void ShiftBoxKeyDown(int16_t index, int keyCode);
// A press in a box does what Enter does once a box has been pressed before.
void ShiftBoxMouseDown(int16_t index);
void ShiftButtonClick(int16_t index);
// The unit option: the main window's duration box is rewritten in the chosen
// unit, both unit labels follow, and the preferences are saved.
void ChooseDurationUnit();

}  // namespace tw
