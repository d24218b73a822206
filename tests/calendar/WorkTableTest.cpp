#include "CalendarTestSupport.h"

#include "calendar/WorkTable.h"

namespace tw::test {
namespace {

class WorkTableTest : public CalendarTest {};

// Holidays on weekdays and weekends, a holiday that is also a custom day, two custom
// days on one date (the first counts, as the lookup finds it), a custom working
// Saturday pattern.
void ShapeCalendarWithEveryKindOfDay()
{
    MakePartDay(7, Shifts(36, 51));
    for (int i = 0; i < 40; ++i) AddHoliday(kMonday + i * 13);
    for (int i = 0; i < 40; ++i) AddCustomWorkDay(kMonday + 5 + i * 11, Shifts(40, 47, 50 + i % 5, 60));
    AddCustomWorkDay(kMonday + 13, Shifts(0, 95));   // also a holiday
    AddCustomWorkDay(kMonday + 300, Shifts(10, 10));
    AddCustomWorkDay(kMonday + 300, Shifts(40, 60));   // placed after the equal entry
}

TEST_F(WorkTableTest, WeekSumsCountEveryDaysWorkingSlots)
{
    ShapeCalendarWithEveryKindOfDay();
    const WeekSums sums = SumWorkSlotsByWeeks();
    for (double day = kMonday - 30; day < kMonday + 700; day += 1)
        ASSERT_EQ(sums.SlotsBefore(static_cast<int64_t>(day) + 1) - sums.SlotsBefore(static_cast<int64_t>(day)),
                  WorkSlotsInDay(day))
            << day - kMonday;
}

TEST_F(WorkTableTest, TableHoldsTheRunningTotalFromItsBase)
{
    ShapeCalendarWithEveryKindOfDay();
    for (double base : {kMonday - 3, kMonday + 290, kMonday + 0.5}) {
        BuildCumulativeWorkTable(base);
        ASSERT_EQ(g_WorkTableBaseDate, base);
        ASSERT_EQ(g_CumulativeWork.size(), 1025u);
        long total = 0;
        for (int i = 1; i <= 1024; ++i) {
            total += WorkSlotsInDay(base + i - 1);
            ASSERT_EQ(g_CumulativeWork[i], total) << "base " << base << " entry " << i;
        }
    }
    BuildCumulativeWorkTableBackward(kMonday + 2000);
    EXPECT_EQ(g_WorkTableBaseDate, kMonday + 2000 - 1023);
}

// Grown past its end, the table goes on from where it stopped, past listed days and far beyond them.
TEST_F(WorkTableTest, GrownTableGoesOnWithTheRunningTotal)
{
    ShapeCalendarWithEveryKindOfDay();
    double base = kMonday - 4;
    BuildCumulativeWorkTable(base);
    ASSERT_TRUE(GrowCumulativeWorkTable(base + 3000));
    ASSERT_GE(g_CumulativeWork.size(), 3001u);
    long total = 0;
    for (size_t i = 1; i < g_CumulativeWork.size(); ++i) {
        total += WorkSlotsInDay(base + static_cast<double>(i) - 1);
        ASSERT_EQ(g_CumulativeWork[i], total) << "entry " << i;
    }
}

}  // namespace
}  // namespace tw::test
