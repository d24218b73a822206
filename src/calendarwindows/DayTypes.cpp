/*
 * Carries out the three "Make" buttons on the selected grid cell and keeps the shift boxes in
 * step. MakeSelectedDayType dispatches by button index to one action. Each action first returns
 * when its own marker is already shown, then changes either a whole weekday through its
 * g_WeekdayCalendar flags (heading row selected) or one date through the holiday and custom-day
 * lists, showing a note instead when the date's weekday is itself non-working or custom. The shift
 * boxes show g_StandardDay, whose entries 0..5 are the standard day and 6..11 the selected day;
 * Load and Store copy between these tables and a weekday's or custom day's shift set. After each
 * dispatch the cumulative work table is rebuilt.
 */
#include "calendarwindows/DayTypes.h"

#include "app/Translation.h"
#include "calendar/Calendar.h"
#include "calendarwindows/CalendarMonth.h"
#include "calendarwindows/CalendarWindow.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"

#include <string>

namespace tw {

namespace {

// Entries 0..2 of the standard tables are standard starts and 3..5 standard ends, the same layout
// the selected day uses at 6..11.
constexpr int kShiftBoxCount = 12;
constexpr int kSelectedDayFirst = 6;   // entries 6..8 start the selected day's shifts, 9..11 end them
constexpr int kShiftButtonsEnabledWithBoxes = 3;   // Command3(0..2); the two 24-hour buttons stay

// The notes that explain the way round when a single date of a non-working or
// custom weekday was to be changed. The spelling is the program's own.
constexpr const char* kStandardOnRepeatingDayNote[] = {
    "To set a repetitive Non-Working Day ('weekend day') or a repetitive Custom Work Day ",
    "to a 'Standard Working Day', first set all occurances to working as follows;",
    "",
    "1.) Click the day name at the head of the column (Sat, Sun, etc).",
    "2.) Click 'Standard Working Day'.",
    "",
    "Then proceed to set individual days as working or not",
    "by clicking the dates and then clicking 'standard/custom/non- working day'.\"",
};
// Lines 3 to 9 of the other two notes.
constexpr const char* kSetAllToStandardSteps[] = {
    "",
    "1.) Click the day name at the head of the column (Sat, Sun, etc).",
    "2.) Click 'Standard Working Day'.",
    "",
    "Then proceed to set individual days as Standard or Custom or Non-Working Day ",
    "by clicking the individual dates and then clicking 'standard/custom/non- working day'.\"",
    "",
};
// The custom and non-working notes are each built as head, then kSetAllToStandardSteps, then tail.
constexpr const char* kCustomOnWeekendNoteHead[] = {
    "To set ONE occurance of a repetitive Non-Working Day ('weekend day') to be ",
    "a SINGLE 'Custom Working Day', first set all occurances to Standard Working Day as follows;",
};
constexpr const char* kCustomOnWeekendNoteTail[] = {
    "To set a ALL occurances of a repetitive Non-Working Day ('weekend day') to be ",
    "'Custom Working Days';",
    "",
    "1.) Click the day name at the head of the column (Sat, Sun, etc).",
    "2.) Click 'Custom Working Day'.",
    "",
};
constexpr const char* kNonWorkingOnCustomNoteHead[] = {
    "To set ONE occurance of a repetitive Custom Working Day to be a ",
    "SINGLE Non-Working Day, first set all occurances to Standard Working Day as follows;",
};
constexpr const char* kNonWorkingOnCustomNoteTail[] = {
    "To set a ALL occurances of a repetitive Custom Working Day to be ",
    "'Non-Working Days';",
    "",
    "1.) Click the day name at the head of the column (Sat, Sun, etc).",
    "2.) Click 'Non-Working Day'.",
    "",
};

// Every line of a note ends in CR LF.
template <size_t N>
void AppendLines(std::string& text, const char* const (&lines)[N])
{
    // An empty line adds only CR LF, giving a blank line in the message.
    for (const char* line : lines) text += std::string(line) + "\r\n";
}

void ShowStandardOnRepeatingDayNote()
{
    std::string text;
    AppendLines(text, kStandardOnRepeatingDayNote);
    ShowMessage(text, kOkOnly, "Note");
}

void ShowCustomOnWeekendNote()
{
    std::string text;
    AppendLines(text, kCustomOnWeekendNoteHead);
    AppendLines(text, kSetAllToStandardSteps);
    AppendLines(text, kCustomOnWeekendNoteTail);
    ShowMessage(text, kOkOnly, "Note");
}

void ShowNonWorkingOnCustomNote()
{
    std::string text;
    AppendLines(text, kNonWorkingOnCustomNoteHead);
    AppendLines(text, kSetAllToStandardSteps);
    AppendLines(text, kNonWorkingOnCustomNoteTail);
    ShowMessage(text, kOkOnly, "Note");
}

// The marker index is the DayKind value, so marker n belongs to the DayKind whose value is n.
std::string MarkerName(DayKind kind) { return ControlName(kDayTypeMarker, static_cast<int>(kind)); }

// Row 1 is the weekday headings: the action then targets every occurrence of that weekday.
bool IsHeadingSelected() { return g_CalendarSelRow == 1; }

// Returns 0 for the headings, for a row or column out of range, and for an empty cell. Grid row is
// the selected row minus one; for example, row 2 column 3 reads g_MonthGrid[1][3], the Tuesday of
// week 1 (Sunday = 1).
double SelectedDate()
{
    if (g_CalendarSelRow < 2 || g_CalendarSelRow > 7 || g_CalendarSelColumn < 1 || g_CalendarSelColumn > 7) return 0;
    return g_MonthGrid[g_CalendarSelRow - 1][g_CalendarSelColumn];
}

// Indexed by the selected column, which is the weekday both for a heading and for a date cell.
WeekdayRecord& SelectedWeekday() { return g_WeekdayCalendar[g_CalendarSelColumn]; }

// Weekdays whose NonWorkingFlag is set, custom weekdays included.
int NonWorkingWeekdayCount()
{
    // Custom weekdays count too, because they carry NonWorkingFlag -1 as well.
    int count = 0;
    for (int d = 1; d <= 7; ++d)
        if (g_WeekdayCalendar[d].NonWorkingFlag == -1) ++count;
    return count;
}

void MarkAndRedraw(DayKind kind)
{
    MarkDayType(kind);
    RedrawCalendarGrid();
}

// Writes the three starts into entries 6..8 and the three ends into 9..11 of both the shown table
// and the edit table, leaving the standard entries 0..5 untouched, then refreshes the boxes.
void CopyShiftsIntoTables(const ShiftSetRecord& shifts)
{
    for (StandardDayTable* table : {&g_StandardDay, &g_StandardDayEdit}) {
        for (int s = 0; s < kShiftsPerDay; ++s) {
            (*table)[kSelectedDayFirst + s] = {shifts.ShiftStartText[s], shifts.ShiftStartSlot[s]};
            (*table)[kSelectedDayFirst + 3 + s] = {shifts.ShiftEndText[s], shifts.ShiftEndSlot[s]};
        }
    }
    ShowShiftBoxes();
}

// Reads g_StandardDayEdit only, so a shift set receives the edited times rather than those shown
// in g_StandardDay.
void CopyAcceptedShiftsInto(ShiftSetRecord& shifts)
{
    for (int s = 0; s < kShiftsPerDay; ++s) {
        const ShiftTimeRecord& start = g_StandardDayEdit[kSelectedDayFirst + s];
        const ShiftTimeRecord& end = g_StandardDayEdit[kSelectedDayFirst + 3 + s];
        shifts.ShiftStartText[s] = start.ShiftTimeText;
        shifts.ShiftStartSlot[s] = start.ShiftTimeSlot;
        shifts.ShiftEndText[s] = end.ShiftTimeText;
        shifts.ShiftEndSlot[s] = end.ShiftTimeSlot;
    }
}

// Covers all twelve boxes and Command3(0..2); the two 24-hour buttons keep their state.
void SetShiftControlsEnabled(bool enabled)
{
    FormState& form = Form(kCalendarForm);
    for (int i = 0; i < kShiftBoxCount; ++i) form[ControlName(kShiftBox, i)].enabled = enabled;
    for (int k = 0; k < kShiftButtonsEnabledWithBoxes; ++k) form[ControlName(kShiftButton, k)].enabled = enabled;
}

// ---- the three actions ---------------------------------------------------------------

void MakeStandardWorkDay()
{
    // The shown marker is the day's current type, so an already standard day needs nothing.
    if (IsDayTypeMarkerShown(DayKind::Standard)) return;
    if (IsHeadingSelected()) {
        SelectedWeekday().NonWorkingFlag = 0;   // its own shifts stay for a later "Custom Work Day"
        MarkAndRedraw(DayKind::Standard);
        return;
    }
    // A single date can't be made standard while its weekday is flagged non-working (custom
    // weekdays included); the note explains how to change the whole weekday first.
    if (SelectedWeekday().NonWorkingFlag == -1) {
        ShowStandardOnRepeatingDayNote();
        return;
    }
    // A standard date is one in neither list: a holiday is removed if there is one, otherwise any
    // custom-day entry.
    const double date = SelectedDate();
    if (IsHoliday(date)) {
        RemoveHoliday(date);
    } else {
        int16_t index = 0;
        if (IsCustomDay(date, index)) RemoveCustomDay(date);
    }
    MarkAndRedraw(DayKind::Standard);
    EnableShiftBoxes();
}

void MakeCustomWorkDay()
{
    // Already custom: the action stores the selected day's accepted shifts, and that is all.
    if (IsDayTypeMarkerShown(DayKind::Custom)) {
        StoreSelectedDayShifts();
        return;
    }
    if (IsHeadingSelected()) {
        // At least two weekdays must keep NonWorkingFlag 0; with six already flagged, for example
        // Saturday, Sunday and four custom weekdays, the request is ignored without a message.
        if (NonWorkingWeekdayCount() >= 6) return;
        // NonWorkingFlag -1 together with PartDayFlag -1 is what WeekdayKind reads as Custom.
        SelectedWeekday().NonWorkingFlag = -1;
        SelectedWeekday().PartDayFlag = -1;
        MarkAndRedraw(DayKind::Custom);
        // The weekday receives the shifts accepted in the edit table for the selected day.
        StoreWeekdayShifts(g_CalendarSelColumn);
        return;
    }
    // Checked before the weekday's flag, so a full custom-day list is reported even for a day that
    // would get a note.
    if (g_CustomDayCount >= g_MaxCustomDays) {
        ShowMessage("Cannot Add More Custom Days", kOkOnly, "Warning");
        return;
    }
    if (SelectedWeekday().NonWorkingFlag == -1) {
        ShowCustomOnWeekendNote();
        return;
    }
    const double date = SelectedDate();
    if (date == 0) return;
    // A holiday is dropped first, so the date ends up in only one of the two lists.
    if (IsHoliday(date)) RemoveHoliday(date);
    int16_t index = 0;
    // AddCustomDay sets index to the new entry, which then receives the accepted shifts.
    AddCustomDay(date, index);
    MarkDayType(DayKind::Custom);
    StoreCustomDayShifts(index);
    RedrawCalendarGrid();
    EnableShiftBoxes();
}

void MakeNonWorkingDay()
{
    if (IsDayTypeMarkerShown(DayKind::NonWorking)) return;
    if (IsHeadingSelected()) {
        if (NonWorkingWeekdayCount() >= 6) return;
        SelectedWeekday().NonWorkingFlag = -1;
        // PartDayFlag 0 with NonWorkingFlag -1 marks a whole non-working weekday, as opposed to a
        // custom one.
        SelectedWeekday().PartDayFlag = 0;
        MarkAndRedraw(DayKind::NonWorking);
        return;
    }
    if (g_HolidayCount >= g_MaxHolidays) {
        ShowMessage("Cannot Add More Holidays", kOkOnly, "Warning");
        return;
    }
    if (SelectedWeekday().NonWorkingFlag == -1) {
        ShowNonWorkingOnCustomNote();
        return;
    }
    const double date = SelectedDate();
    if (date == 0) return;
    int16_t index = 0;
    // Any custom entry is removed before the holiday is added, keeping the date in one list only.
    if (IsCustomDay(date, index)) RemoveCustomDay(date);
    AddHoliday(date);
    MarkAndRedraw(DayKind::NonWorking);
    // A non-working day has no shifts: the boxes are disabled and emptied.
    DisableShiftBoxes();
}

}  // namespace

// A NonWorkingFlag other than -1 means Standard whatever PartDayFlag holds; with -1, PartDayFlag
// -1 means Custom and any other value means NonWorking.
DayKind WeekdayKind(int weekday)
{
    const WeekdayRecord& record = g_WeekdayCalendar[weekday];
    if (record.NonWorkingFlag != -1) return DayKind::Standard;
    return record.PartDayFlag == -1 ? DayKind::Custom : DayKind::NonWorking;
}

// The visible marker is the only record of which type the selected cell currently shows.
bool IsDayTypeMarkerShown(DayKind kind) { return Form(kCalendarForm)[MarkerName(kind)].visible; }

// Leaves exactly one marker visible, the one for kind.
void MarkDayType(DayKind kind)
{
    FormState& form = Form(kCalendarForm);
    for (DayKind each : {DayKind::Standard, DayKind::Custom, DayKind::NonWorking})
        form[MarkerName(each)].visible = each == kind;
}

void HideDayTypeMarkers()
{
    FormState& form = Form(kCalendarForm);
    for (DayKind each : {DayKind::Standard, DayKind::Custom, DayKind::NonWorking}) form[MarkerName(each)].visible = false;
}

// Shows g_StandardDay, not the edit table.
void ShowShiftBoxes()
{
    FormState& form = Form(kCalendarForm);
    for (int i = 0; i < kShiftBoxCount; ++i) form[ControlName(kShiftBox, i)].text = g_StandardDay[i].ShiftTimeText;
}

// Copies entries 0..5 onto 6..11 in both tables, so the selected day shows the standard schedule;
// for example, entry 2 (the third standard start) goes to entry 8.
void ShowStandardDayShifts()
{
    for (StandardDayTable* table : {&g_StandardDay, &g_StandardDayEdit})
        for (int i = 0; i < kSelectedDayFirst; ++i) (*table)[kSelectedDayFirst + i] = (*table)[i];
    ShowShiftBoxes();
}

void LoadWeekdayShifts(int16_t weekday) { CopyShiftsIntoTables(g_WeekdayCalendar[weekday].Shifts); }

void LoadCustomDayShifts(int16_t index) { CopyShiftsIntoTables(g_CustomDays[index].Shifts); }

void StoreWeekdayShifts(int16_t weekday) { CopyAcceptedShiftsInto(g_WeekdayCalendar[weekday].Shifts); }

void StoreCustomDayShifts(int16_t index) { CopyAcceptedShiftsInto(g_CustomDays[index].Shifts); }

// A heading stores into its weekday; a date found in the custom-day list stores into that entry;
// any other date, or an empty cell, stores into the column's weekday.
void StoreSelectedDayShifts()
{
    if (IsHeadingSelected()) {
        StoreWeekdayShifts(g_CalendarSelColumn);
        return;
    }
    int16_t index = 0;
    const double date = SelectedDate();
    // A day of a custom weekday changes the whole weekday's pattern.
    if (date != 0 && IsCustomDay(date, index)) StoreCustomDayShifts(index);
    else StoreWeekdayShifts(g_CalendarSelColumn);
}

// The boxes are refilled from g_StandardDay after DisableShiftBoxes has emptied them.
void EnableShiftBoxes()
{
    SetShiftControlsEnabled(true);
    ShowShiftBoxes();
}

void DisableShiftBoxes()
{
    SetShiftControlsEnabled(false);
    FormState& form = Form(kCalendarForm);
    for (int i = 0; i < kShiftBoxCount; ++i) form[ControlName(kShiftBox, i)].text.clear();
}

// kind is the Label2 index: 0 standard, 1 custom, 2 non-working; other values and an unselected
// grid change nothing, but the work table is rebuilt in every case.
void MakeSelectedDayType(int16_t kind)
{
    if (g_CalendarDaySelected != 0) {
        switch (kind) {
        case 0: MakeStandardWorkDay(); break;
        case 1: MakeCustomWorkDay(); break;
        case 2: MakeNonWorkingDay(); break;
        default: break;
        }
    }
    // The working-time arithmetic sees the change at once.
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
}

}  // namespace tw
