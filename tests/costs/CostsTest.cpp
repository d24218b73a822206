#include "costs/Costs.h"

#include "calendar/Calendar.h"
#include "store/Paging.h"

#include "store/OpenProjectFixture.h"

namespace tw {
namespace {

class CostsTest : public test::OpenProjectTest {
protected:
    void SetUp() override
    {
        OpenProjectTest::SetUp();
        g_StdDaySlots = 32;
    }
    // Task 1 of the edited subproject with this duration, current.
    static void PutTaskOfDuration(int16_t days, int16_t slots)
    {
        PutTaskAt(1, 0, 0);
        TaskRecord task = GetTask(g_SubprojectFiles, 1);
        task.DurationDays = days;
        task.DurationSlots = slots;
        PutTask(g_SubprojectFiles, 1, task);
        g_CurrentTask = 1;
    }
    static ResourceRecord Priced(double rate, float quantity = 0)
    {
        ResourceRecord entry;
        entry.Quantity = quantity;
        entry.Cost.Units = static_cast<int32_t>(rate);
        entry.Cost.Cents = static_cast<int16_t>((rate - entry.Cost.Units) * 100 + 0.5);
        return entry;
    }
    static void PutResource(int32_t mode, float quantity, double rate, float storedLoad = 0)
    {
        TaskResourceRecord r = GetTaskResources(g_SubprojectFiles, 1);
        int k = ++r.ResourceCount;
        r.UsageMode[k] = mode;
        r.Quantity[k] = quantity;
        r.EffectiveLoad[k] = storedLoad;
        r.Resources[k] = Priced(rate);
        PutTaskResources(g_SubprojectFiles, 1, r);
    }
    static float Load(int k) { return GetTaskResources(g_SubprojectFiles, 1).EffectiveLoad[k]; }
};

struct LoadCase {
    const char* name;
    int16_t days, slots;   // task duration
    int32_t mode;
    float quantity;
    double rate;
    float storedLoad;
    float load;            // after ComputeResourceLoad
    double cost;           // TaskResourceCost, to the cent
    int16_t daySlots = 32; // working quarter hours of the standard day
};

// A task of 2 days and 16 slots lasts 2.5 standard days, 20 hours.
constexpr LoadCase kLoadCases[] = {
    // name, days, slots, mode, quantity, rate, stored load, load, cost[, day slots]
    {"FullTimeIsTheQuantity", 2, 16, kUsageFullTime, 2, 10, 0, 2, 400},
    {"PercentOfOneUnit", 1, 0, kUsagePercent, 50, 40, 0, 0.5f, 160},
    {"DaysSpreadOverTheTask", 2, 16, kUsageDays, 5, 10, 0, 2, 400},
    {"HoursSpreadOverTheTask", 2, 16, kUsageHours, 12, 10, 0, 0.6f, 120},
    {"DaysPerWeek", 1, 0, kUsageDaysPerWeek, 2.5f, 10, 0, 0.5f, 40},
    {"HoursPerDay", 1, 0, kUsageHoursPerDay, 4, 10, 0, 0.5f, 40},
    {"HoursPerWeek", 1, 0, kUsageHoursPerWeek, 20, 10, 0, 0.5f, 40},
    {"ZeroDurationDaysLoadNothing", 0, 0, kUsageDays, 5, 10, 3, 0, 0},
    {"ZeroDurationHoursLoadNothing", 0, 0, kUsageHours, 5, 10, 3, 0, 0},
    {"ZeroDurationFullTimeCostsNothing", 0, 0, kUsageFullTime, 3, 10, 0, 3, 0},
    {"ModeZeroKeepsItsStoredLoad", 1, 0, 0, 9, 10, 1.5f, 1.5f, 120},
    // The load is priced as the single it is stored as, 3.29999995, as every report prices it.
    {"SevenDigitQuantityTimesMillion", 0, 4, kUsageFullTime, 3.3f, 1000000, 0, 3.3f, 3299999.95},
    // A standard day of 6 hours: 2 days and 12 slots are 2.5 days, 15 hours;
    // 5 days of work cost 5 days of 6 hours, not of 8.
    {"DaysOfASixHourStandardDay", 2, 12, kUsageDays, 5, 10, 0, 2, 300, 24},
};

TEST_F(CostsTest, LoadAndResourceCostByUsageMode)
{
    for (const LoadCase& c : kLoadCases) {
        g_StdDaySlots = c.daySlots;
        PutTaskOfDuration(c.days, c.slots);
        PutTaskResources(g_SubprojectFiles, 1, TaskResourceRecord{});
        PutResource(c.mode, c.quantity, c.rate, c.storedLoad);
        double cost = TaskResourceCost(1);
        ComputeResourceLoad(1);
        EXPECT_FLOAT_EQ(c.load, Load(1)) << c.name;
        EXPECT_EQ(FormatCurrencyAmount(c.cost, -1), FormatCurrencyAmount(cost, -1)) << c.name;
    }
}

// 10 days at 1,000.00 an hour on a 3-day task is 80 hours: 80,000.00 to the cent
// from the single-precision load 3.33333325, not the 79,999.99 of its text 3.333333.
TEST_F(CostsTest, DaysAndHoursCostTheirQuantityToTheCentAndACostQueryWritesNothing)
{
    const struct {
        int32_t mode;
        float quantity;
        double cost;
    } cases[] = {{kUsageDays, 10, 80000}, {kUsageHours, 70, 70000}, {kUsageHoursPerDay, 3, 9000}};
    for (const auto& c : cases) {
        PutTaskOfDuration(3, 0);
        PutTaskResources(g_SubprojectFiles, 1, TaskResourceRecord{});
        PutResource(c.mode, c.quantity, 1000, 0);
        uint64_t before = g_RecordFileChanges;
        EXPECT_EQ(FormatCurrencyAmount(c.cost, -1), FormatCurrencyAmount(TaskResourceCost(1), -1)) << c.mode;
        EXPECT_EQ(before, g_RecordFileChanges);
        EXPECT_EQ(0.0f, Load(1)) << "the stored load is the store's business";
    }
}

TEST_F(CostsTest, WithoutACurrentTaskTheStoredLoadsAreUsed)
{
    PutTaskOfDuration(1, 0);
    PutResource(kUsageFullTime, 2, 10, 0.25f);
    g_CurrentTask = -1;
    ComputeAllResourceLoads();
    EXPECT_EQ(0.25f, Load(1));
    EXPECT_DOUBLE_EQ(20, TaskResourceCost(1));
}

// The store sits below the costs model and reaches it only through the pointer
// the model's reset installs: a subproject stored carries loads worked out afresh.
TEST_F(CostsTest, StoringTheSubprojectStoresItsRecomputedLoads)
{
    PutTaskOfDuration(2, 16);
    PutResource(kUsageDays, 5, 10, 0.25f);
    StoreSubproject(g_CurrentSubproject);
    EXPECT_FLOAT_EQ(2, Load(1));
    EXPECT_FLOAT_EQ(2, GetTaskResources(g_StoreFiles, StoreRecord(g_CurrentSubproject, 1)).EffectiveLoad[1]);
}

TEST_F(CostsTest, ExpendituresCostQuantityTimesEachWhateverTheDuration)
{
    PutTaskOfDuration(0, 0);
    TaskResourceRecord r;
    r.ExpenditureCount = 2;
    r.Expenditures[1] = Priced(2.5, 3);
    r.Expenditures[2] = Priced(1000000, 3.3f);
    PutTaskResources(g_SubprojectFiles, 1, r);
    EXPECT_DOUBLE_EQ(3300007.5, TaskExpenditureCost(1));
    EXPECT_EQ("$ 3300007.50", FormatCurrencyAmount(TaskExpenditureCost(1), -1));
}

TEST_F(CostsTest, HeadcountSumsTheStoredLoadsAsShown)
{
    PutTaskOfDuration(1, 0);
    PutResource(0, 1, 10, 0.1f);
    PutResource(0, 1, 10, 0.2f);
    EXPECT_DOUBLE_EQ(0.3, TaskHeadcountTotal(1));
}

TEST_F(CostsTest, EarnedValueIsTheTotalTimesPercentComplete)
{
    PutTaskOfDuration(1, 0);
    PutResource(kUsageFullTime, 1, 10, 0);   // 80
    TaskResourceRecord r = GetTaskResources(g_SubprojectFiles, 1);
    r.ExpenditureCount = 1;
    r.Expenditures[1] = Priced(20, 1);
    r.PercentComplete = 25;
    PutTaskResources(g_SubprojectFiles, 1, r);
    EXPECT_DOUBLE_EQ(25, TaskEarnedValue(1));
}

TEST_F(CostsTest, DamagedCountReadsOnlyTheRecordsSlots)
{
    PutTaskOfDuration(1, 0);
    TaskResourceRecord r;
    r.ResourceCount = 30000;
    r.ExpenditureCount = -4;
    PutTaskResources(g_SubprojectFiles, 1, r);
    EXPECT_EQ(0, TaskResourceCost(1));
    EXPECT_EQ(0, TaskExpenditureCost(1));
}

}  // namespace
}  // namespace tw
