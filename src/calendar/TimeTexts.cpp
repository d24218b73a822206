#include "calendar/TimeTexts.h"

#include "app/Options.h"
#include "app/Values.h"
#include "calendar/Calendar.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr const char* kQuarterMinutes[4] = {"00", "15", "30", "45"};
constexpr const char* kQuarterHours[4] = {"00", "25", "50", "75"};   // hours text decimals
constexpr const char* kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kMaxDecimals = 4;   // a days text needs more than two only for days over 50 slots

bool IsEndBox(int16_t boxIndex) { return (boxIndex >= 3 && boxIndex <= 5) || boxIndex >= 9; }

std::string KeepOnly(const std::string& text, const std::string& allowed)
{
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || allowed.find(c) != std::string::npos) kept += c;
    return kept;
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The standard day's capacity as the texts divide by it; never below one slot.
int DaySlots() { return std::max<int>(1, CIntClamped(g_StdDaySlots)); }

// ---- days -----------------------------------------------------------------------

// A number of days read as whole days and slots, the fraction rounded to the
// nearest slot (a fraction worth a whole day carries into the days).
bool ReadDays(float value, int16_t& days, int16_t& slots)
{
    const int daySlots = DaySlots();
    const float perSlot = 1.0f / static_cast<float>(daySlots);
    const float whole = std::floor(value);
    const float fraction = (value - whole) / perSlot;
    float rest = std::floor(fraction);
    if (fraction - rest >= 0.5f) rest += 1;
    double total = static_cast<double>(whole) + (rest >= daySlots ? 1 : 0);
    if (!(total <= 32767)) return false;
    days = static_cast<int16_t>(total);
    slots = static_cast<int16_t>(rest >= daySlots ? rest - daySlots : rest);
    return true;
}

long TotalSlots(int16_t days, int16_t slots) { return static_cast<long>(days) * DaySlots() + slots; }

bool ReadsBackTo(const std::string& text, long total)
{
    int16_t days = 0, slots = 0;
    return ReadDays(static_cast<float>(Val(KeepOnly(text, "."))), days, slots) && TotalSlots(days, slots) == total;
}

// The days text with the fraction of a day cut (not rounded) to `decimals` places,
// in single precision as the program always wrote it.
std::string DaysValueText(int16_t days, int16_t slots, int decimals)
{
    const float perSlot = 1.0f / static_cast<float>(DaySlots());
    const float scale = static_cast<float>(std::pow(10.0, decimals));
    const float fraction = std::floor(slots * perSlot * scale) / scale;
    return StrSingle(days + fraction);
}

// Two decimals as always; more only where two would not read back to the same
// slots (standard days over 50 slots), so that a shown duration never drifts.
std::string DaysText(int16_t days, int16_t slots)
{
    for (int decimals = 2; decimals <= kMaxDecimals; ++decimals) {
        std::string text = DaysValueText(days, slots, decimals);
        if (ReadsBackTo(text, TotalSlots(days, slots))) return text;
    }
    return DaysValueText(days, slots, 2);
}

// The normalised text of a typed days value: whole days, a point and the fraction
// of a day cut to `decimals` digits ("1.50").
std::string TypedDaysText(int16_t days, int16_t slots, int decimals)
{
    const float perSlot = 1.0f / static_cast<float>(DaySlots());
    const float scale = static_cast<float>(std::pow(10.0, decimals));
    std::string digits = std::to_string(static_cast<long>(std::floor(slots * scale * perSlot)));
    if (static_cast<int>(digits.size()) < decimals) digits.insert(0, decimals - digits.size(), '0');
    return Trim(StrInt(days)) + "." + digits;
}

// Two decimals as always, more where two would not read back.
std::string NormalisedDaysText(int16_t days, int16_t slots)
{
    for (int decimals = 2; decimals <= kMaxDecimals; ++decimals) {
        std::string text = TypedDaysText(days, slots, decimals);
        if (ReadsBackTo(text, TotalSlots(days, slots))) return text;
    }
    return TypedDaysText(days, slots, 2);
}

// ---- hours ---------------------------------------------------------------------

std::string HoursText(long totalSlots)
{
    long hours = totalSlots >= 0 ? totalSlots / 4 : -((-totalSlots + 3) / 4);
    return Trim(StrInt(hours)) + "." + kQuarterHours[totalSlots - 4 * hours];
}

int QuarterOf(double fraction) { return fraction < .25 ? 0 : fraction < .5 ? 1 : fraction < .75 ? 2 : 3; }

std::string ParseHours(float value, int16_t& days, int16_t& slots)
{
    const double hours = std::floor(static_cast<double>(value));
    const int quarter = QuarterOf(value - hours);
    if (!(4 * hours + quarter <= 32767)) {
        slots = 0;
        return "error";
    }
    days = 0;
    slots = static_cast<int16_t>(4 * hours + quarter);
    return Trim(StrInt(static_cast<long>(hours))) + "." + kQuarterHours[quarter];
}

std::string ParseDays(float value, int16_t& days, int16_t& slots)
{
    int16_t readDays = 0, readSlots = 0;
    if (!ReadDays(value, readDays, readSlots)) {
        slots = 0;
        return "error";
    }
    days = readDays;
    slots = readSlots;
    return NormalisedDaysText(days, slots);
}

}  // namespace

// ---- times ---------------------------------------------------------------------

std::string TimeTextToClockSlot(const std::string& text, int16_t& clockSlot, int16_t boxIndex)
{
    clockSlot = 0;
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return "";
    const std::string upper = UpperCase(trimmed);
    const bool pm = upper.find("AM") == std::string::npos && upper.find("PM") != std::string::npos;
    std::string kept = KeepOnly(upper, ":");
    const size_t colon = kept.find(':');
    if (kept.empty() || kept.size() > 5 || (colon != 1 && colon != 2)) return "Error";
    if (colon == 1) kept.insert(0, "0");
    const int hour = (kept[0] - '0') * 10 + (kept[1] - '0');
    if (hour < 1 || hour > 12 || kept.size() != 5) return "Error";
    const double minutes = Val(kept.substr(3, 2));
    if (minutes < 0 || minutes > 59) return "Error";
    const int quarter = static_cast<int>(minutes) / 15;
    kept.replace(3, 2, kQuarterMinutes[quarter]);
    int slot = 4 * (hour % 12) + (pm ? 48 : 0) + quarter;
    if (slot == 0 && IsEndBox(boxIndex)) slot = kClockSlotsPerDay;
    clockSlot = static_cast<int16_t>(slot);
    return kept + (pm ? " PM" : " AM");
}

int16_t ClockSlotToWorkSlot(double date, int16_t& clockSlot, int16_t& latestSlot)
{
    const DayShifts day = ShiftsOfDay(date);
    if (!day.working) return 100;
    if (day.standard) {
        int16_t latest = 0;
        for (int i = 0; i < 6; ++i) latest = std::max(latest, g_StandardDay[i].ShiftTimeSlot);
        latestSlot = latest;
        clockSlot = std::min(clockSlot, latest);
    }
    int16_t before = 0;
    for (int c = 0; c <= kClockSlotsPerDay; ++c) {
        if (!day.Contains(c)) continue;
        if (c >= clockSlot) return before;
        ++before;
    }
    return 100;
}

std::string WorkSlotToTimeText(int16_t slot, double date, int16_t endFlag, int16_t zeroDuration)
{
    const DayShifts day = ShiftsOfDay(date);
    if (!day.working) return "Error";
    int counted = 0, clock = -1;
    for (int c = 0; c <= kClockSlotsPerDay && clock < 0; ++c)
        if (day.Contains(c) && counted++ == slot) clock = c;
    // A day whose shifts are all empty has no working time either.
    if (clock < 0) return counted == 0 ? "Error" : "error";
    if (endFlag == -1 && zeroDuration == 0) ++clock;
    return ClockSlotText(clock);
}

std::string ClockSlotText(int clockSlot)
{
    if (clockSlot == kClockSlotsPerDay) return "12:00 AM";
    const int hour = clockSlot / 4;
    int shown = clockSlot < 52 ? hour : hour - 12;
    if (shown == 0) shown = 12;
    return TwoDigits(shown) + ":" + kQuarterMinutes[clockSlot % 4] + (clockSlot < 48 ? " AM" : " PM");
}

// ---- durations ---------------------------------------------------------------------

std::string DurationText(int16_t days, int16_t slots)
{
    // The hours come from the total slots, so a standard day that is not a
    // multiple of four slots loses no quarter hour.
    return g_DurationInHours ? HoursText(TotalSlots(days, slots)) : DaysText(days, slots);
}

std::string DaysDurationText(int16_t days, int16_t slots) { return DaysText(days, slots); }

namespace {

// A typed duration names a number, without a sign: "abc" is not 0 days, and
// "-5" is not 5. The empty text stands for 0.
bool IsReadableDuration(const std::string& typed)
{
    if (typed.empty()) return true;
    if (typed.find_first_of("+-") != std::string::npos) return false;
    return typed.find_first_of("0123456789") != std::string::npos;
}

}  // namespace

std::string ParseDurationText(const std::string& text, int16_t& days, int16_t& slots, int16_t unitFlag)
{
    const std::string typed = LowerCase(Trim(text));
    if (!IsReadableDuration(typed)) return "error";
    char unit = unitFlag == -1 ? 'd' : 'h';
    const char other = unit == 'd' ? 'h' : 'd';
    if (typed.find(unit) == std::string::npos && typed.find(other) != std::string::npos) unit = other;
    g_DurationInHours = unit == 'h' ? -1 : 0;
    const float value = static_cast<float>(Val(KeepOnly(typed, ".")));
    return unit == 'h' ? ParseHours(value, days, slots) : ParseDays(value, days, slots);
}

// ---- chart labels ------------------------------------------------------------------

std::string FormatChartDate(double date, const std::string& form)
{
    if (!IsCalendarDate(date)) return "";
    int year = 0, month = 0, day = 0;
    DateParts(date, year, month, day);
    const std::string name = kMonthNames[month - 1];
    if (form == "MMM YYYY") return name + " " + StrInt(year);
    if (form == "MMM - YY") return name + " - " + TwoDigits(((year % 100) + 100) % 100);
    if (form == "MMM - DD") return name + " - " + TwoDigits(day);
    if (form == "MMM-DD") return name + "-" + TwoDigits(day);
    if (form == "DD-MMM-YY") return TwoDigits(day) + "-" + name + "-" + TwoDigits(((year % 100) + 100) % 100);
    return "";
}

}  // namespace tw
