/*
 * Checks the calendar window's standard shift column of six boxes (three starts, then three ends).
 * On Enter the boxes are checked, a bad entry shows its error and the last accepted times come
 * back, and the standard day's slot count follows. The edit copy g_StandardDayEdit must match
 * g_StandardDay in every case. Other tests cover a new shift's end slot, disabled boxes, storing a
 * custom day on Enter, when a mouse press checks the boxes, and the schedule buttons. The last
 * test covers the Days/Hours option, which rewrites the main window's duration box and saves the
 * preferences.
 */
#include "CalendarWindowTestSupport.h"

#include "app/Options.h"
#include "calendarwindows/ShiftSchedules.h"
#include "calendar/WorkingTime.h"
#include "mainwindow/MainControls.h"
#include "app/WindowNames.h"
#include "calendarwindows/CalendarWindow.h"

#include <filesystem>
#include <map>

namespace tw::test {
namespace {

const double kTuesday9 = DateSerial(2024, 1, 9);

// The standard column's six boxes: starts of shifts 1..3, then their ends.
using Column = std::array<const char*, 6>;
// 08:00–12:00 and 13:00–17:00 make 4 + 4 hours = 32 quarter-hour slots; shift 3 is empty.
const Column kDefaultColumn = {"08:00 AM", "01:00 PM", "", "12:00 PM", "05:00 PM", ""};

// The texts live in a static array so that the returned c_str pointers still point at live strings
// after return. Each call overwrites them, so a Column from an earlier call changes too.
Column StandardColumnShown()
{
    static std::array<std::string, 6> texts;
    Column shown{};
    for (int i = 0; i < 6; ++i) {
        texts[i] = Box(i);
        shown[i] = texts[i].c_str();
    }
    return shown;
}

// Compares text, not pointers, since shown points into StandardColumnShown's own storage.
bool SameColumn(const Column& a, const Column& b)
{
    for (int i = 0; i < 6; ++i)
        if (std::string(a[i]) != b[i]) return false;
    return true;
}

// Boxes typed into the standard column (box index -> text), then Enter.
struct ShiftCase {
    const char* name;
    // A std::map types in ascending box order, whatever order the initializer lists.
    std::map<int, const char*> typed;
    const char* message;   // "" when accepted
    Column shown;          // the standard column afterwards
    // In quarter-hour slots, read from g_StdDaySlots.
    int capacity;          // of the accepted standard day
};

TEST_F(CalendarWindowTest, EnterChecksTheShiftBoxesAndKeepsTheLastGoodTimes)
{
    // The "\n\r" order is part of the expected text.
    const char* overlap = "Next Shift Cannot Start Before\n\rEarlier Shift Ends";
    // Worked capacities: 08:00–08:15 is 1 slot, plus 16 for 13:00–17:00, gives 17. Starting shift
    // 2 at 12:00 gives 16 + 20 = 36. An end of 12:00 AM on shift 2 counts to the end of the day:
    // 16 + 44 = 60. A new third shift's end becomes its start plus a quarter, adding 1 slot, so 32
    // + 1 = 33. A rejected entry restores kDefaultColumn and 32.
    const ShiftCase cases[] = {
        {"DefaultBoxesAreAccepted", {}, "", kDefaultColumn, 32},
        {"TypedTimesAreNormalised", {{0, "8:10"}}, "", kDefaultColumn, 32},
        {"NoStartLeft", {{0, ""}, {1, ""}}, "Must Have at Least One Active Shift", kDefaultColumn, 32},
        {"NoEndLeft", {{3, ""}, {4, ""}}, "Must Have at Least One Active Shift", kDefaultColumn, 32},
        {"BlanksAreNoShift", {{0, " "}, {1, "  "}}, "Must Have at Least One Active Shift", kDefaultColumn, 32},
        {"NotATimeChangesNothing", {{0, "07:00 AM"}, {4, "25:00"}}, "Not a Valid Time Format", kDefaultColumn, 32},
        {"NewShiftEndsAQuarterAfterItsStart",
         {{2, "06:00 PM"}, {5, "09:00 PM"}},
         "",
         {"08:00 AM", "01:00 PM", "06:00 PM", "12:00 PM", "05:00 PM", "06:15 PM"},
         33},
        {"NewShiftBeforeTheSecondEnds", {{2, "09:00 AM"}}, overlap, kDefaultColumn, 32},
        {"QuarterHourShift",
         {{3, "08:15 AM"}},
         "",
         {"08:00 AM", "01:00 PM", "", "08:15 AM", "05:00 PM", ""},
         17},
        {"EndAtItsStart", {{3, "08:00 AM"}}, "Shift End Must Be After Shift Start", kDefaultColumn, 32},
        {"SecondStartsBeforeTheFirstEnds", {{1, "11:45 AM"}}, overlap, kDefaultColumn, 32},
        {"SecondStartsAsTheFirstEnds",
         {{1, "12:00 PM"}},
         "",
         {"08:00 AM", "12:00 PM", "", "12:00 PM", "05:00 PM", ""},
         36},
        {"EmptiedStartDropsTheShift", {{1, ""}}, "", {"08:00 AM", "", "", "12:00 PM", "", ""}, 16},
        {"EmptiedEndDropsTheShift", {{4, ""}}, "", {"08:00 AM", "", "", "12:00 PM", "", ""}, 16},
        {"TwoShiftsEmptiedInOnePass",
         {{0, ""}, {1, ""}, {2, "06:00 PM"}, {3, ""}, {4, ""}, {5, "09:00 PM"}},
         "",
         {"", "", "06:00 PM", "", "", "06:15 PM"},
         1},
        {"MovedShiftBesideAnEmptiedOne",
         {{1, ""}, {2, ""}, {0, "01:00 PM"}, {3, "05:00 PM"}},
         "",
         {"01:00 PM", "", "", "05:00 PM", "", ""},
         16},
        {"EmptiedShiftDoesNotExcuseAReversedOne",
         {{1, ""}, {3, "07:00 AM"}},
         "Shift End Must Be After Shift Start",
         kDefaultColumn,
         32},
        {"EndWithoutAStart", {{5, "09:00 PM"}}, "Shift End Needs a Shift Start", kDefaultColumn, 32},
        {"ShiftAfterAnEmptyOneStillMayNotOverlap",
         {{1, ""}, {4, ""}, {2, "09:00 AM"}},
         overlap,
         kDefaultColumn,
         32},
        {"MidnightEndsTheDay",
         {{4, "12:00 AM"}},
         "",
         {"08:00 AM", "01:00 PM", "", "12:00 PM", "12:00 AM", ""},
         60},
    };
    for (const ShiftCase& c : cases) {
        Click("Command2(3)");
        OpenCalendarWindow(kMainForm);
        // Only the boxes are typed; nothing is checked until Enter.
        for (const auto& [box, text] : c.typed) TypeInto(box, text);
        // Discards messages raised while reopening and typing.
        TakeMessages();
        PressEnterIn(0);
        const std::vector<std::string> shown = TakeMessages();
        // Errors are shown with the title "Error", so the expected text is "Error: " plus the case
        // message.
        if (*c.message) EXPECT_EQ(shown, std::vector<std::string>{std::string("Error: ") + c.message}) << c.name;
        else EXPECT_TRUE(shown.empty()) << c.name << ": " << (shown.empty() ? "" : shown[0]);
        EXPECT_TRUE(SameColumn(StandardColumnShown(), c.shown)) << c.name << ": " << Box(0) << "|" << Box(1) << "|"
                                                                  << Box(2) << "|" << Box(3) << "|" << Box(4) << "|"
                                                                  << Box(5);
        EXPECT_EQ(g_StdDaySlots, c.capacity) << c.name;
        // All 12 entries (six standard boxes and six day boxes) must match between the stored day
        // and the edit copy, after an accepted entry and after a rejected one.
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(g_StandardDay[i].ShiftTimeText, g_StandardDayEdit[i].ShiftTimeText) << c.name << " entry " << i;
            EXPECT_EQ(g_StandardDay[i].ShiftTimeSlot, g_StandardDayEdit[i].ShiftTimeSlot) << c.name << " entry " << i;
        }
    }
}

TEST_F(CalendarWindowTest, NewShiftEndSlotIsItsLastQuarterHour)
{
    // 06:00 PM is slot 18 × 4 = 72. The new end box (index 5) gets slot 72 too, since a
    // quarter-hour shift's last slot is its first.
    TypeInto(2, "06:00 PM");
    PressEnterIn(2);
    EXPECT_EQ(g_StandardDayEdit[2].ShiftTimeSlot, 72);
    EXPECT_EQ(g_StandardDayEdit[5].ShiftTimeSlot, 72);
    // Emptying shift 2's start sets its start slot to 0 and its end slot to -1.
    TypeInto(1, "");
    PressEnterIn(1);
    EXPECT_EQ(g_StandardDayEdit[1].ShiftTimeSlot, 0);
    EXPECT_EQ(g_StandardDayEdit[4].ShiftTimeSlot, -1) << "an emptied end adds nothing";
}

// A non-working day disables and empties the boxes; the accepted times stay
// and Done does not complain about the empty boxes.
TEST_F(CalendarWindowTest, DisabledBoxesAreNotCheckedAsEmpty)
{
    // The first press only makes box 0 the active box, so pressing Sunday 7 afterwards disables
    // and empties the boxes without a check.
    MouseDownIn(0);
    PressCell(1, 3);   // Sunday 7
    ASSERT_FALSE(Control("Text4(0)").enabled);
    ValidateShiftTimes();
    EXPECT_TRUE(TakeMessages().empty());
    // The accepted standard start and the 32-slot capacity survive the emptied, disabled boxes.
    EXPECT_EQ(g_StandardDayEdit[0].ShiftTimeText, "08:00 AM");
    EXPECT_EQ(g_StdDaySlots, 32);
}

TEST_F(CalendarWindowTest, EnterStoresTheSelectedDayOnlyWhenItIsCustom)
{
    // Slots 36..39 are 09:00–10:00 (4 slots); the texts are set to match.
    ShiftSetRecord nineToTen = Shifts(36, 39);
    nineToTen.ShiftStartText[0] = "09:00 AM";
    nineToTen.ShiftEndText[0] = "10:00 AM";
    AddCustomWorkDay(kTuesday9, nineToTen);
    RebuildWorkTable();
    PressDate(kTuesday9);
    // Box 9 is the first shift's end in the day column; 09:00–11:00 is 8 slots.
    TypeInto(9, "11:00 AM");
    PressEnterIn(9);
    EXPECT_EQ(WorkSlotsInDay(kTuesday9), 8);
    int16_t endSlot = 0, error = 0;
    // Adding 8 slots from slot 0 ends on Tuesday itself only if the rebuilt table holds all 8
    // slots for that day.
    EXPECT_EQ(AddWorkSlots(kTuesday9, 0, 0, 8, endSlot, error), kTuesday9) << "the table was rebuilt";
    PressDate(DateSerial(2024, 1, 10));
    TypeInto(9, "11:00 AM");
    PressEnterIn(9);
    EXPECT_EQ(WorkSlotsInDay(DateSerial(2024, 1, 10)), 32) << "a standard day keeps the standard shifts";
}

TEST_F(CalendarWindowTest, PressingABoxChecksOnlyOnceABoxWasPressedBefore)
{
    TypeInto(0, "25:00");
    // A first press sets g_ActiveShiftBox and checks nothing; a later press checks the boxes,
    // rejects 25:00 and puts back 08:00 AM.
    MouseDownIn(0);
    EXPECT_TRUE(TakeMessages().empty()) << "the first press checks nothing";
    EXPECT_EQ(g_ActiveShiftBox, 0);
    MouseDownIn(0);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error: Not a Valid Time Format"});
    EXPECT_EQ(Box(0), "08:00 AM");
    Key("Text4(0)", EventKind::KeyDown, 'A');
    EXPECT_TRUE(TakeMessages().empty()) << "only Enter checks";
}

TEST_F(CalendarWindowTest, ScheduleButtonsFillTheBoxes)
{
    // Command3(3) sets a 12:00 AM to 12:00 AM standard day (96 slots); Command3(0) restores the
    // default (32). The capacity is read after RebuildWorkTable.
    struct {
        const char* name;
        const char* button;
        Column shown;
        int capacity;
    } const cases[] = {
        {"TwentyFourHourStandardDay", "Command3(3)", {"12:00 AM", "", "", "12:00 AM", "", ""}, 96},
        {"ResetStandardDay", "Command3(0)", kDefaultColumn, 32},
    };
    for (const auto& c : cases) {
        Click(c.button);
        EXPECT_TRUE(SameColumn(StandardColumnShown(), c.shown)) << c.name;
        RebuildWorkTable();
        EXPECT_EQ(g_StdDaySlots, c.capacity) << c.name;
    }
    // With Tuesday selected, Command3(2) empties all six day boxes, and the emptied end slot of
    // entry 9 is -1.
    PressDate(kTuesday9);
    Click("Command3(2)");
    for (int i = 6; i < 12; ++i) EXPECT_EQ(Box(i), "") << i;
    EXPECT_EQ(g_StandardDayEdit[9].ShiftTimeSlot, -1) << "a cleared shift adds nothing";
}

TEST_F(CalendarWindowTest, UnitOptionRewritesTheMainDurationBox)
{
    // 1.5 days becomes 12.00 hours and 12 hours becomes " 1.5" days (8 hours a day, with the day
    // format's leading space). Clicking the unit already set leaves "2" as it is, and "99999999"
    // is rewritten as "0.00".
    struct {
        const char* name;
        bool hours;
        const char* before;
        const char* after;
    } const cases[] = {
        {"DaysToHours", true, "1.5", "12.00"},
        {"HoursToDays", false, "12.00", " 1.5"},
        {"SameUnitLeavesTheBox", false, "2", "2"},
        {"UnreadableDurationBecomesZero", true, "99999999", "0.00"},
    };
    for (const auto& c : cases) {
        Form(kMainForm)[kTaskDurationBox].text = c.before;
        Control(kDaysOption).checked = !c.hours;
        Control(kHoursOption).checked = c.hours;
        // The preferences file is removed first, so its existence afterwards shows the click saved
        // it.
        std::filesystem::remove(Path("pelgor.prf"));
        // Option1(1) is Hours and Option1(0) is Days.
        Click("Option1(" + std::to_string(c.hours ? 1 : 0) + ")");
        EXPECT_EQ(Form(kMainForm)[kTaskDurationBox].text, c.after) << c.name;
        const char* unit = c.hours ? "Hours" : "Days";
        EXPECT_EQ(Form(kMainForm)[kTaskDurationUnit].caption, unit) << c.name;
        EXPECT_EQ(Control(kCalculatorUnit).caption, unit) << c.name;
        // -1 is this code's true value.
        EXPECT_EQ(g_DurationInHours, c.hours ? -1 : 0) << c.name;
        EXPECT_EQ(Control(kHoursOption).checked, c.hours) << c.name;
        EXPECT_TRUE(std::filesystem::exists(Path("pelgor.prf"))) << c.name << ": the preferences are saved";
    }
}

}  // namespace
}  // namespace tw::test
