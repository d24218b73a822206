#include "calendarwindows/ShiftSchedules.h"

#include "app/WindowNames.h"
#include "start/OptionChecks.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/Translation.h"
#include "calendar/Calendar.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendarwindows/DayTypes.h"
#include "calendar/TimeTexts.h"
#include "mainwindow/MainControls.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"

#include <array>
#include <string>

namespace tw {

namespace {

constexpr int kShiftBoxCount = 12;
constexpr int kDayFirstEntries[2] = {0, 6};   // the standard day, then the selected day
constexpr int kStartEntries[6] = {0, 1, 2, 6, 7, 8};
constexpr const char* kNoActiveShift = "Must Have at Least One Active Shift";
constexpr const char* kBadTimeFormat = "Not a Valid Time Format";
constexpr const char* kEndBeforeStart = "Shift End Must Be After Shift Start";
constexpr const char* kOverlap = "Next Shift Cannot Start Before\n\rEarlier Shift Ends";
// An end time in a shift without a start would count from midnight.
constexpr const char* kEndWithoutStart = "Shift End Needs a Shift Start";

using BoxTexts = std::array<std::string, kShiftBoxCount>;

// Entries 0..5 of a day's part of the tables, as the schedule buttons write them.
struct ShiftEntry {
    const char* text;
    int16_t slot;
};
constexpr ShiftEntry kTwentyFourHourDay[6] = {
    // start 1,       start 2,   start 3,   end 1,            end 2,      end 3
    {"12:00 AM", 0}, {"", 0}, {"", 0}, {"12:00 AM", 95}, {"", -1}, {"", -1},
};
constexpr ShiftEntry kNoShifts[6] = {{"", 0}, {"", 0}, {"", 0}, {"", -1}, {"", -1}, {"", -1}};

bool IsEndEntry(int entry) { return (entry >= 3 && entry <= 5) || entry >= 9; }
int StartEntryOf(int entry) { return IsEndEntry(entry) ? entry - 3 : entry; }
bool IsStarted(int startEntry) { return !g_StandardDay[startEntry].ShiftTimeText.empty(); }

void WriteDayIntoBothTables(int first, const ShiftEntry (&day)[6])
{
    for (StandardDayTable* table : {&g_StandardDay, &g_StandardDayEdit})
        for (int i = 0; i < 6; ++i) (*table)[first + i] = {day[i].text, day[i].slot};
}

// A disabled box was emptied only for show (a non-working day is selected): it
// keeps its accepted time instead of failing the pass.
BoxTexts TextsForPass()
{
    FormState& form = Form(kCalendarForm);
    BoxTexts texts;
    for (int i = 0; i < kShiftBoxCount; ++i) {
        const ControlState& box = form[ControlName(kShiftBox, i)];
        texts[i] = box.enabled ? box.text : g_StandardDayEdit[i].ShiftTimeText;
    }
    return texts;
}

void RejectShiftTimes(const std::string& message)
{
    ShowMessage(message, kOkOnly, "Error");
    g_StandardDay = g_StandardDayEdit;
    ShowShiftBoxes();
}

// Each of the four columns of three boxes holds some text (blanks count).
bool EveryBoxGroupHasText(const BoxTexts& texts)
{
    for (int group = 0; group < 4; ++group) {
        bool filled = false;
        for (int i = 3 * group; i < 3 * group + 3; ++i) filled = filled || !texts[i].empty();
        if (!filled) return false;
    }
    return true;
}

// The boxes into the working copy; false when some box does not hold a time.
bool ReadShiftBoxes(const BoxTexts& texts)
{
    bool valid = true;
    for (int i = 0; i < kShiftBoxCount; ++i) {
        int16_t slot = 0;
        const std::string text = TimeTextToClockSlot(texts[i], slot, static_cast<int16_t>(i));
        g_StandardDay[i] = {text, static_cast<int16_t>(IsEndEntry(i) ? slot - 1 : slot)};
        valid = valid && text != "Error";
    }
    return valid;
}

// A shift that has just been given a start ends one quarter hour after it,
// whatever its end box held. True when some shift was completed.
bool CompleteNewShifts()
{
    bool completed = false;
    for (int start : kStartEntries) {
        if (!IsStarted(start) || !g_StandardDayEdit[start].ShiftTimeText.empty()) continue;
        const int16_t slot = g_StandardDay[start].ShiftTimeSlot;
        g_StandardDay[start + 3] = {ClockSlotText(slot + 1), slot};
        completed = true;
    }
    return completed;
}

// A shift with an emptied start or end is dropped whole.
void ClearEmptiedShifts()
{
    for (int i = 0; i < kShiftBoxCount; ++i) {
        if (g_StandardDayEdit[i].ShiftTimeText.empty() || !g_StandardDay[i].ShiftTimeText.empty()) continue;
        const int start = StartEntryOf(i);
        g_StandardDay[start] = {"", 0};
        g_StandardDay[start + 3] = {"", -1};
    }
}

bool EachDayHasAShift()
{
    for (int first : kDayFirstEntries)
        if (!IsStarted(first) && !IsStarted(first + 1) && !IsStarted(first + 2)) return false;
    return true;
}

// The first fault in the order of one day's shifts, or "". A shift must end
// after it starts, and start after every earlier shift has ended.
std::string ShiftOrderFault(int first)
{
    for (int s = 0; s < kShiftsPerDay; ++s) {
        const int start = first + s, end = first + 3 + s;
        if (!IsStarted(start) && !g_StandardDay[end].ShiftTimeText.empty()) return kEndWithoutStart;
        if (IsStarted(start) && g_StandardDay[start].ShiftTimeSlot > g_StandardDay[end].ShiftTimeSlot)
            return kEndBeforeStart;
    }
    int latestEnd = -1;
    for (int s = 0; s < kShiftsPerDay; ++s) {
        if (!IsStarted(first + s)) continue;
        if (g_StandardDay[first + s].ShiftTimeSlot <= latestEnd) return kOverlap;
        latestEnd = g_StandardDay[first + 3 + s].ShiftTimeSlot;
    }
    return "";
}

// Validate, store the selected day when it is custom, and let the working-time
// arithmetic see the result.
void CommitShiftBoxes()
{
    ValidateShiftTimes();
    if (IsDayTypeMarkerShown(DayKind::Custom)) StoreSelectedDayShifts();
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
}

// The main window's duration box, read in the unit its label names and written in the chosen one.
void RewriteMainDuration(bool days)
{
    FormState& main = Form(kMainForm);
    int16_t durationDays = 0, durationSlots = 0;
    ParseTypedDuration(main[kTaskDurationBox].text, durationDays, durationSlots, days ? 0 : -1);
    g_DurationInHours = days ? 0 : -1;
    main[kTaskDurationBox].text = DurationText(durationDays, durationSlots);
}

}  // namespace

void ValidateShiftTimes()
{
    const BoxTexts texts = TextsForPass();
    if (!EveryBoxGroupHasText(texts)) return RejectShiftTimes(kNoActiveShift);
    if (!ReadShiftBoxes(texts)) return RejectShiftTimes(kBadTimeFormat);
    if (!CompleteNewShifts()) ClearEmptiedShifts();
    // Boxes of blanks pass the first check but read as empty.
    if (!EachDayHasAShift()) return RejectShiftTimes(kNoActiveShift);
    for (int first : kDayFirstEntries) {
        const std::string fault = ShiftOrderFault(first);
        if (!fault.empty()) return RejectShiftTimes(fault);
    }
    ShowShiftBoxes();
    g_StandardDayEdit = g_StandardDay;
}

void ResetStandardDay() { SetDefaultStandardDay(); }

void SetStandardDay24Hours() { WriteDayIntoBothTables(0, kTwentyFourHourDay); }

void SetSelectedDayToStandard()
{
    for (StandardDayTable* table : {&g_StandardDay, &g_StandardDayEdit})
        for (int i = 0; i < 6; ++i) (*table)[6 + i] = (*table)[i];
}

// Ends of the emptied shifts are -1, so a cleared day counts no working time.
void ClearSelectedDay() { WriteDayIntoBothTables(6, kNoShifts); }

void SetSelectedDay24Hours() { WriteDayIntoBothTables(6, kTwentyFourHourDay); }

void ShiftBoxKeyDown(int16_t, int keyCode)
{
    if (keyCode == kKeyReturn) CommitShiftBoxes();
}

void ShiftBoxMouseDown(int16_t index)
{
    if (g_ActiveShiftBox >= 0 && g_ActiveShiftBox < kShiftBoxCount) CommitShiftBoxes();
    g_ActiveShiftBox = index;
}

namespace {

// Gives the selected day its shifts, then marks it as a day of that kind.
void SetSelectedDayAs(void (*setShifts)(), DayKind kind)
{
    setShifts();
    CurrentServices().Yield();
    MakeSelectedDayType(static_cast<int16_t>(kind));
}

}  // namespace

void ShiftButtonClick(int16_t index)
{
    switch (index) {
    case 0: ResetStandardDay(); break;
    case 1: SetSelectedDayAs(SetSelectedDayToStandard, DayKind::Standard); break;
    case 2: ClearSelectedDay(); break;
    case 3: SetStandardDay24Hours(); break;
    case 4: SetSelectedDayAs(SetSelectedDay24Hours, DayKind::Custom); break;
    default: break;
    }
    ShowShiftBoxes();
}

void ChooseDurationUnit()
{
    const bool days = Form(kCalendarForm)[kDaysOption].checked;
    const std::string shown = Form(kMainForm)[kTaskDurationUnit].caption;
    if ((days && shown == "Hours") || (!days && shown == "Days")) RewriteMainDuration(days);
    g_DurationInHours = days ? 0 : -1;
    ShowOptionChecks();   // both unit labels and the option pair follow the unit
    SavePreferences();
}

}  // namespace tw
