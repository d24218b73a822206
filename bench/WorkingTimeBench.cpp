// Working-time arithmetic over a mixed calendar (a custom working Saturday, 100
// holidays, 100 custom days, a third shift): a schedule pass does one addition per
// task, so 20000 additions must stay far below a second also for dates far from
// the work table's base.
#include "BenchSupport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/WorkingTime.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

constexpr int kTasks = 20000;

void PrepareMixedCalendar(const std::string& name)
{
    bench::PrepareProgramFolder(name);
    const double monday = DateSerial(2024, 1, 1);
    g_WorkTableBaseDate = monday;
    InitializeCalendarTables();
    g_WeekdayCalendar[7].NonWorkingFlag = g_WeekdayCalendar[7].PartDayFlag = -1;
    g_WeekdayCalendar[7].Shifts.ShiftStartSlot[0] = 36;
    g_WeekdayCalendar[7].Shifts.ShiftEndSlot[0] = 51;
    for (int i = 0; i < 100; ++i) AddHoliday(monday + 3 + i * 37);
    for (int i = 0; i < 100; ++i) {
        int16_t index = 0;
        AddCustomDay(monday + 6 + i * 41, index);
        g_CustomDays[index].Shifts.ShiftStartSlot[0] = 20;
        g_CustomDays[index].Shifts.ShiftEndSlot[0] = 40;
    }
    g_StandardDay[2] = g_StandardDayEdit[2] = {"06:00 PM", 72};
    g_StandardDay[5] = g_StandardDayEdit[5] = {"07:00 PM", 75};
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
}

// Starts spread over `spanDays` days from `firstOffset` days after the base;
// durations up to 60 days.
void AddOverSpan(benchmark::State& state, const std::string& name, int firstOffset, int spanDays)
{
    PrepareMixedCalendar(name);
    const double base = g_WorkTableBaseDate;
    double sum = 0;
    for (auto _ : state) {
        for (int task = 0; task < kTasks; ++task) {
            int16_t endSlot = 0, error = 0;
            const double start = base + firstOffset + (task * 7919) % spanDays;
            sum += AddWorkSlots(start, static_cast<int16_t>(task % 30), static_cast<int16_t>(task % 60),
                                static_cast<int16_t>(task % 17), endSlot, error);
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kTasks);
    bench::Finish(state);
}

void BM_AddWorkSlotsWithinTable(benchmark::State& state) { AddOverSpan(state, "near", 0, 900); }
BENCHMARK(BM_AddWorkSlotsWithinTable)->Unit(benchmark::kMillisecond);

void BM_AddWorkSlotsFarFromTable(benchmark::State& state) { AddOverSpan(state, "far", 2000, 20000); }
BENCHMARK(BM_AddWorkSlotsFarFromTable)->Unit(benchmark::kMillisecond);

void BM_BuildCumulativeWorkTable(benchmark::State& state)
{
    PrepareMixedCalendar("table");
    double base = g_WorkTableBaseDate;
    for (auto _ : state) BuildCumulativeWorkTable(base);
    benchmark::DoNotOptimize(g_CumulativeWork.data());
    bench::Finish(state);
}
BENCHMARK(BM_BuildCumulativeWorkTable)->Unit(benchmark::kMicrosecond);

}  // namespace
