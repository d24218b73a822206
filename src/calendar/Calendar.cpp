/*
 * Keeps the working calendar: a weekday table indexed 1..7, a sorted 1-based holiday list, a
 * sorted 1-based list of custom days with their own shifts, and the standard day's shift times. A
 * lookup for a date tries holidays, then custom days, then the weekday. A weekday flagged -1 is
 * off or uses its own shifts; any other is a standard day, with its capacity from g_StdDaySlots
 * and its clock slots from g_StandardDay. InitializeCalendarTables resets the defaults, loads the
 * file and builds the cumulative work table, and WorkingTimeFingerprint folds all these tables
 * into one FNV-1a value.
 */
#include "calendar/Calendar.h"

#include "app/Values.h"
#include "calendar/CalendarFile.h"

#include <algorithm>
#include <bit>

namespace tw {

namespace {

// The default standard day, entries 0..5: texts and slots (ends inclusive).
struct StandardEntry {
    const char* text;
    int16_t slot;
};
// Entries 0..2 are shift starts and 3..5 the matching inclusive ends; the empty third shift, 0 to
// -1, has length 0. The default day is (47 - 32 + 1) + (67 - 52 + 1) = 32 slots, the initial
// g_StdDaySlots.
constexpr StandardEntry kDefaultStandardDay[6] = {
    // start 1,        start 2,          start 3, end 1,          end 2,           end 3
    {"08:00 AM", 32}, {"01:00 PM", 52}, {"", 0}, {"12:00 PM", 47}, {"05:00 PM", 67}, {"", -1},
};

// Weekday numbers follow Weekday: 1 is Sunday, 7 Saturday.
bool IsWeekendByDefault(int weekday) { return weekday == 1 || weekday == 7; }

std::array<WeekdayRecord, 8> DefaultWeekCalendar()
{
    std::array<WeekdayRecord, 8> week;
    // Entry 0 is never set, since Weekday only yields 1..7.
    for (int d = 1; d <= 7; ++d) week[d].NonWorkingFlag = IsWeekendByDefault(d) ? -1 : 0;
    return week;
}

StandardDayTable DefaultStandardDayTable()
{
    StandardDayTable table;
    for (int i = 0; i < 6; ++i) table[i] = {kDefaultStandardDay[i].text, kDefaultStandardDay[i].slot};
    return table;
}

// The pattern of a date that is not a day number: no working time.
const WeekdayRecord kNoDay{-1, 0, {}};

const WeekdayRecord& WeekdayOf(double date)
{
    // A date outside the calendar range gets kNoDay instead of indexing the table.
    return IsCalendarDate(date) ? g_WeekdayCalendar[Weekday(date)] : kNoDay;
}

DayShifts ShiftsFromSet(const ShiftSetRecord& set)
{
    DayShifts day;
    day.working = true;
    for (int i = 0; i < kShiftsPerDay; ++i) {
        day.start[i] = set.ShiftStartSlot[i];
        day.end[i] = set.ShiftEndSlot[i];
    }
    return day;
}

DayShifts StandardDayShifts()
{
    DayShifts day;
    day.working = day.standard = true;
    for (int i = 0; i < kShiftsPerDay; ++i) {
        day.start[i] = g_StandardDay[i].ShiftTimeSlot;
        day.end[i] = g_StandardDay[i + 3].ShiftTimeSlot;
    }
    return day;
}

}  // namespace

// The default calendar from the start, before InitializeCalendarTables first runs.
std::array<WeekdayRecord, 8> g_WeekdayCalendar = DefaultWeekCalendar();
// The lists are 1-based, so entry 0 is spare and each array holds one more than the list size.
std::array<double, kCalendarListSize + 1> g_Holidays{};
int16_t g_HolidayCount = 0;
int16_t g_MaxHolidays = kCalendarListSize;
std::array<CustomDayRecord, kCalendarListSize + 1> g_CustomDays;
int16_t g_CustomDayCount = 0;
int16_t g_MaxCustomDays = kCalendarListSize;
StandardDayTable g_StandardDay = DefaultStandardDayTable();
// ComputeStandardDaySlots measures g_StandardDayEdit; clock-slot lookups read g_StandardDay.
StandardDayTable g_StandardDayEdit = DefaultStandardDayTable();
int16_t g_ActiveShiftBox = -1;

double g_StdDaySlots = 32;

void SetDefaultWeek()
{
    for (int d = 1; d <= 7; ++d) {
        g_WeekdayCalendar[d].NonWorkingFlag = IsWeekendByDefault(d) ? -1 : 0;
        g_WeekdayCalendar[d].PartDayFlag = 0;
    }
}

void SetDefaultStandardDay()
{
    const StandardDayTable defaults = DefaultStandardDayTable();
    for (StandardDayTable* table : {&g_StandardDay, &g_StandardDayEdit})
        std::copy(defaults.begin(), defaults.begin() + 6, table->begin());
}

// Half-open at the end, so any time during the last calendar day still counts.
bool IsCalendarDate(double date) { return date >= kFirstCalendarDay && date < kLastCalendarDay + 1; }

bool HasStandardWorkingWeekday()
{
    for (int d = 1; d <= 7; ++d)
        if (g_WeekdayCalendar[d].NonWorkingFlag != -1) return true;
    return false;
}

void ResetCalendarTables()
{
    g_WeekdayCalendar.fill(WeekdayRecord{});
    SetDefaultWeek();
    g_ActiveShiftBox = -1;
    g_HolidayCount = g_CustomDayCount = 0;
    g_MaxHolidays = g_MaxCustomDays = kCalendarListSize;
    g_Holidays.fill(0);
    g_CustomDays.fill(CustomDayRecord{});
    // The file may hold no standard day (older layout, no file): start from the default.
    SetDefaultStandardDay();
}

void InitializeCalendarTables()
{
    // The file overrides the reset defaults, and the work table is then built from what was
    // loaded.
    ResetCalendarTables();
    LoadCalendarFile();
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
}

// ---- the sorted lists ------------------------------------------------------------

bool IsHoliday(double date, int16_t& index)
{
    // The second bound keeps the scan inside the array even if a loaded count exceeds the list
    // size.
    for (int i = 1; i <= g_HolidayCount && i <= kCalendarListSize; ++i) {
        if (g_Holidays[i] == date) {
            index = static_cast<int16_t>(i);
            return true;
        }
    }
    return false;
}

bool IsHoliday(double date)
{
    int16_t index = 0;
    return IsHoliday(date, index);
}

void AddHoliday(double date)
{
    // A full list cannot take the date; the calendar window checks the count first.
    if (date == 0 || !IsCalendarDate(date) || g_HolidayCount >= kCalendarListSize) return;
    // Inserts after every date not above the new one: in {10, 20, 30}, 25 takes position 3 and 30
    // moves to 4.
    int j = 1;
    while (j <= g_HolidayCount && g_Holidays[j] <= date) ++j;
    for (int i = g_HolidayCount; i >= j; --i) g_Holidays[i + 1] = g_Holidays[i];
    g_Holidays[j] = date;
    ++g_HolidayCount;
}

void RemoveHoliday(double date)
{
    int16_t index = 0;
    if (date == 0 || !IsHoliday(date, index)) return;
    // Closes the gap, then zeroes the freed last slot.
    for (int i = index; i < g_HolidayCount; ++i) g_Holidays[i] = g_Holidays[i + 1];
    g_Holidays[g_HolidayCount] = 0;
    --g_HolidayCount;
}

bool IsCustomDay(double date, int16_t& index)
{
    for (int i = 1; i <= g_CustomDayCount && i <= kCalendarListSize; ++i) {
        // The scan stops at the first date not below the target, and index holds that position
        // even when the answer is false: 15 in {10, 20} gives index 2. When every date is smaller,
        // index is left as passed.
        if (g_CustomDays[i].CustomDate >= date) {
            index = static_cast<int16_t>(i);
            return g_CustomDays[i].CustomDate == date;
        }
    }
    return false;
}

void AddCustomDay(double date, int16_t& index)
{
    // index is left unchanged when the date is refused or the list is full.
    if (date == 0 || !IsCalendarDate(date) || g_CustomDayCount >= kCalendarListSize) return;
    int j = 1;
    while (j <= g_CustomDayCount && g_CustomDays[j].CustomDate <= date) ++j;
    for (int i = g_CustomDayCount; i >= j; --i) g_CustomDays[i + 1] = g_CustomDays[i];
    // The new entry starts as an empty record, so it has no shifts until the caller fills them.
    g_CustomDays[j] = CustomDayRecord{};
    g_CustomDays[j].CustomDate = date;
    index = static_cast<int16_t>(j);
    ++g_CustomDayCount;
}

void RemoveCustomDay(double date)
{
    int16_t index = 0;
    if (date == 0 || !IsCustomDay(date, index)) return;
    for (int i = index; i < g_CustomDayCount; ++i) g_CustomDays[i] = g_CustomDays[i + 1];
    g_CustomDays[g_CustomDayCount] = CustomDayRecord{};
    --g_CustomDayCount;
}

// ---- working time of a day ---------------------------------------------------------

int16_t ShiftCapacity(const ShiftSetRecord& shifts)
{
    int total = 0;
    // Each shift counts end - start + 1 slots, a reversed shift counts 0, and the sum is capped at
    // 32767.
    for (int i = 0; i < kShiftsPerDay; ++i) total += std::max(0, shifts.ShiftEndSlot[i] - shifts.ShiftStartSlot[i] + 1);
    return static_cast<int16_t>(std::min(total, 32767));
}

int16_t WorkSlotsInDay(double date)
{
    int16_t index = 0;
    // A holiday wins over a custom day on the same date.
    if (IsHoliday(date)) return 0;
    if (IsCustomDay(date, index)) return ShiftCapacity(g_CustomDays[index].Shifts);
    return IsCalendarDate(date) ? WeekdayWorkSlots(Weekday(date)) : 0;
}

int16_t WeekdayWorkSlots(int weekday)
{
    const WeekdayRecord& record = g_WeekdayCalendar[weekday];
    // The standard day's capacity comes from g_StdDaySlots, not from its shifts.
    if (record.NonWorkingFlag != -1) return std::max<int16_t>(0, CIntClamped(g_StdDaySlots));
    // A -1 weekday without the part-day flag has no working time.
    if (record.PartDayFlag != -1) return 0;
    return ShiftCapacity(record.Shifts);
}

void ComputeStandardDaySlots()
{
    int total = 0;
    for (int i = 0; i < kShiftsPerDay; ++i)
        total += std::max(0, g_StandardDayEdit[i + 3].ShiftTimeSlot - g_StandardDayEdit[i].ShiftTimeSlot + 1);
    g_StdDaySlots = total;
}

bool DayShifts::Contains(int clockSlot) const
{
    for (int i = 0; i < kShiftsPerDay; ++i)
        if (start[i] <= clockSlot && clockSlot <= end[i]) return true;
    return false;
}

// Same precedence as WorkSlotsInDay, but a standard day's slots come from g_StandardDay, not
// g_StdDaySlots.
DayShifts ShiftsOfDay(double date)
{
    int16_t index = 0;
    if (IsHoliday(date)) return DayShifts{};
    if (IsCustomDay(date, index)) return ShiftsFromSet(g_CustomDays[index].Shifts);
    const WeekdayRecord& weekday = WeekdayOf(date);
    if (weekday.NonWorkingFlag == -1)
        return weekday.PartDayFlag == -1 ? ShiftsFromSet(weekday.Shifts) : DayShifts{};
    return StandardDayShifts();
}

bool IsWorkingClockSlot(double date, int16_t clockSlot)
{
    DayShifts day = ShiftsOfDay(date);
    return day.working && day.Contains(clockSlot);
}

namespace {

// FNV-1a over the values, one after another.
struct Fingerprint {
    // The standard 64-bit FNV offset basis; the multiplier below is the FNV prime.
    uint64_t value = 14695981039346656037ull;
    void Add(double number)
    {
        // Each value is hashed as the eight bytes of its double, low byte first, so integer fields
        // hash as their widened value.
        uint64_t bits = std::bit_cast<uint64_t>(number);
        for (int i = 0; i < 8; ++i) value = (value ^ ((bits >> (8 * i)) & 0xFF)) * 1099511628211ull;
    }
    void Add(const ShiftSetRecord& shifts)
    {
        for (int i = 0; i < kShiftsPerDay; ++i) {
            Add(shifts.ShiftStartSlot[static_cast<size_t>(i)]);
            Add(shifts.ShiftEndSlot[static_cast<size_t>(i)]);
        }
    }
};

}  // namespace

uint64_t WorkingTimeFingerprint()
{
    Fingerprint print;
    // All eight weekday entries, the spare entry 0 included.
    for (const WeekdayRecord& weekday : g_WeekdayCalendar) {
        print.Add(weekday.NonWorkingFlag);
        print.Add(weekday.PartDayFlag);
        print.Add(weekday.Shifts);
    }
    for (const ShiftTimeRecord& entry : g_StandardDay) print.Add(entry.ShiftTimeSlot);
    // The count goes first, then only the live entries, so stale slots beyond the count never
    // change the result.
    print.Add(g_HolidayCount);
    for (int i = 1; i <= g_HolidayCount && i <= kCalendarListSize; ++i) print.Add(g_Holidays[static_cast<size_t>(i)]);
    print.Add(g_CustomDayCount);
    for (int i = 1; i <= g_CustomDayCount && i <= kCalendarListSize; ++i) {
        print.Add(g_CustomDays[static_cast<size_t>(i)].CustomDate);
        print.Add(g_CustomDays[static_cast<size_t>(i)].Shifts);
    }
    return print.value;
}

int16_t IsWeekendDay(double date) { return WeekdayOf(date).NonWorkingFlag; }

}  // namespace tw
