#include "start/OptionChecks.h"

#include "app/Options.h"
#include "start/Preferences.h"
#include "app/ProgramFolder.h"
#include "TestSupport.h"
#include "app/WindowNames.h"
#include "calendarwindows/CalendarWindow.h"

namespace tw::test {
namespace {

class OptionChecksTest : public ProgramFolderTest {};

// A typed unit letter switches the program-wide unit: the calendar window's
// option pair, its calculator unit and the task panel's unit label follow, and the
// preferences file is written. A text in the unit already shown writes nothing.
TEST_F(OptionChecksTest, TypedUnitLetterShowsAndSavesTheNewUnit)
{
    struct {
        const char* name;
        const char* typed;
        int16_t unitFlag;
        int16_t inHours;
        const char* unit;
        bool saved;
    } const cases[] = {
        // name, typed, unit flag, program unit after, label, preferences written
        {"HoursLetter", "2.5h", -1, -1, "Hours", true},
        {"SameUnitAgain", "3 h", 0, -1, "Hours", false},
        {"DaysLetter", "3 D", 0, 0, "Days", true},
    };
    for (const auto& c : cases) {
        g_PreferencesWrittenPath.clear();
        int16_t days = 0, slots = 0;
        ParseTypedDuration(c.typed, days, slots, c.unitFlag);
        EXPECT_EQ(c.inHours, g_DurationInHours) << c.name;
        EXPECT_EQ(c.inHours == 0, Form(kCalendarForm)["Option1(0)"].checked) << c.name;
        EXPECT_EQ(c.inHours != 0, Form(kCalendarForm)["Option1(1)"].checked) << c.name;
        EXPECT_EQ(c.unit, Form(kCalendarForm)["Label4"].caption) << c.name;
        EXPECT_EQ(c.unit, Form(kMainForm)["Label24"].caption) << c.name;
        EXPECT_EQ(c.saved, !g_PreferencesWrittenPath.empty()) << c.name;
    }
}

}  // namespace
}  // namespace tw::test
