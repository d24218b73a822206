// Any bytes as a text typed into a box or given on the command line: a number, a
// date, a start or end time, a duration in either unit, a project file name. What
// is accepted normalises to a text that reads back as the same value and
// normalises to itself; dates stay within the years 100 to 9999.
#include "FuzzSupport.h"

#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "start/Startup.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/TimeTexts.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace tw;
using fuzz::Require;

// Switching the duration unit saves the preferences: a program folder of our own.
bool PrepareProgramFolder()
{
    fuzz::PrepareProgramFolder("typedtexts");
    InitializeCalendarTables();
    return true;
}

void RequireNumberTexts(const std::string& text)
{
    const double value = Val(text);
    Require(std::isfinite(value));
    const std::string shown = Str(value);
    Require(Str(Val(shown)) == shown);
    if (std::fabs(value) > FLT_MAX) return;
    // Seven digits do not name every single: near a power of ten, and among the
    // denormals, the single read back can show one unit lower in its last digit.
    const float stored = static_cast<float>(value);
    const std::string single = StrSingle(stored);
    const float reread = static_cast<float>(Val(single));
    if (stored == 0) Require(reread == 0);
    else Require(std::fabs(double(reread) - double(stored)) <= std::pow(10.0, std::floor(std::log10(std::fabs(double(stored)))) - 6));
    int16_t whole = 0;
    if (ToInt16(value, whole)) Require(Val(StrInt(whole)) == whole);
}

void RequireDateText(const std::string& text)
{
    double date = 0, again = 0;
    if (!ParseDateText(text, date)) return;
    Require(date == std::floor(date) && date >= kFirstCalendarDay && date <= kLastCalendarDay);
    Require(ParseDateText(ShortDateText(date), again) && again == date);
}

// Box 0 is a start time; box 3 an end time, where 12:00 AM ends the day.
void RequireTimeText(const std::string& text)
{
    for (int16_t box : {int16_t(0), int16_t(3)}) {
        int16_t slot = -1, again = -1;
        const std::string shown = TimeTextToClockSlot(text, slot, box);
        if (shown.empty() || shown == "Error") continue;
        Require(slot >= 0 && slot <= kClockSlotsPerDay);
        Require(TimeTextToClockSlot(shown, again, box) == shown && again == slot);
    }
}

long TotalSlots(int16_t days, int16_t slots) { return static_cast<long>(days) * static_cast<long>(g_StdDaySlots) + slots; }

// Typed in days (-1) or hours (0); a unit letter in the text switches the unit.
void RequireDurationText(const std::string& text)
{
    for (int16_t unit : {int16_t(-1), int16_t(0)}) {
        int16_t days = 0, slots = 0;
        const std::string shown = ParseDurationText(text, days, slots, unit);
        if (shown == "error") continue;
        Require(days >= 0 && slots >= 0);
        const int16_t unitNow = g_DurationInHours ? 0 : -1;
        int16_t daysAgain = -1, slotsAgain = -1;
        Require(ParseDurationText(shown, daysAgain, slotsAgain, unitNow) == shown);
        Require(daysAgain == days && slotsAgain == slots);
        const std::string listed = DurationText(days, slots);
        Require(ParseDurationText(listed, daysAgain, slotsAgain, unitNow) != "error");
        Require(TotalSlots(daysAgain, slotsAgain) == TotalSlots(days, slots));
    }
}

void RequireCommandLineText(const std::string& text)
{
    const std::string path = StripQuotes(text);
    Require(path.find('"') == std::string::npos && StripQuotes(path) == path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = PrepareProgramFolder();
    (void)prepared;
    fuzz::StartInput();
    if (size > 256) return 0;   // a box holds a line, not a file
    const std::string text(reinterpret_cast<const char*>(data), size);
    RequireNumberTexts(text);
    RequireDateText(text);
    RequireTimeText(text);
    RequireDurationText(text);
    RequireCommandLineText(text);
    return 0;
}
