/*
 * Computes effective loads and costs for the edited subproject's tasks from their assignment
 * records in g_SubprojectFiles.resources, using the task number as the record number. Assignments
 * reads single fields in place. LoadByMode turns a slot's quantity and usage mode into a load over
 * the task's duration, and the cost functions sum per-slot figures from the same fields. Only
 * ComputeResourceLoad writes; the costs price either the stored load or, while a task is current,
 * the load LoadByMode gives.
 */
#include "costs/Costs.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cstring>

namespace tw {

namespace {

using Layout = TaskResourceRecord;

// The few fields of one task's assignment record in the edited subproject, read
// and written in place: the record is 9702 bytes and mostly empty.
class Assignments {
public:
    explicit Assignments(int16_t task) : task_(task) {}
    // The counts sit at offsets 0 (resources) and 2 (expenditures), and the loops below use slots
    // 1..count.
    int ResourceSlots() const { return SlotsOf(Integer(0)); }
    int ExpenditureSlots() const { return SlotsOf(Integer(2)); }
    int16_t PercentComplete() const { return Integer(Layout::kPercentCompleteOffset); }
    float Load(int k) const { return Single(Layout::kLoadOffset + 4 * k); }
    float Quantity(int k) const { return Single(Layout::kQuantityOffset + 4 * k); }
    int32_t Mode(int k) const { return Long(Layout::kUsageModeOffset + 4 * k); }
    double ResourceRate(int k) const { return Entry(Layout::kResourcesOffset, k).Cost.Value(); }
    ResourceRecord Expenditure(int k) const { return Entry(Layout::kExpendituresOffset, k); }
    void SetLoad(int k, float load)
    {
        uint8_t bytes[4];
        WriteSingle(bytes, load);
        g_SubprojectFiles.resources.WriteField(task_, Layout::kLoadOffset + 4 * k, 4, bytes);
    }

private:
    // A count beyond the record's slots (a damaged record) reads the slots it has.
    static int SlotsOf(int16_t count) { return std::clamp<int>(count, 0, Layout::kSlots - 1); }
    void Field(int offset, int length, uint8_t* out) const
    {
        g_SubprojectFiles.resources.ReadField(task_, offset, length, out);
    }
    int16_t Integer(int offset) const
    {
        uint8_t bytes[2];
        Field(offset, 2, bytes);
        return ReadInt16(bytes);
    }
    float Single(int offset) const
    {
        uint8_t bytes[4];
        Field(offset, 4, bytes);
        return ReadSingle(bytes);
    }
    int32_t Long(int offset) const
    {
        uint8_t bytes[4];
        Field(offset, 4, bytes);
        return ReadInt32(bytes);
    }
    ResourceRecord Entry(int base, int k) const
    {
        uint8_t bytes[ResourceRecord::kLength];
        Field(base + ResourceRecord::kLength * k, ResourceRecord::kLength, bytes);
        return ResourceRecord::Decode(bytes);
    }

    int16_t task_;
};

struct TaskDuration {
    double days = 0;    // D + S / g_StdDaySlots
    double hours = 0;   // (D x g_StdDaySlots + S) / 4
    bool zero = true;
};

TaskDuration DurationOf(const TaskRecord& record)
{
    TaskDuration duration;
    // A zero-length task has no days or hours to spread a Days or Hours quantity over, so
    // LoadByMode gives it load 0.
    duration.zero = record.DurationDays + record.DurationSlots == 0;
    duration.hours = TaskHours(record);
    // A zero g_StdDaySlots would divide by zero, so days stays 0 in that case.
    duration.days = g_StdDaySlots > 0 ? record.DurationDays + record.DurationSlots / g_StdDaySlots : 0;
    return duration;
}

bool IsCurrentTaskValid() { return g_CurrentTask >= 1 && g_CurrentTask <= g_TaskCount; }

// The load of one slot by its mode; false for a mode that keeps its stored load.
// Modes 5 to 7 use a fixed 5-day week, 8-hour day and 40-hour week.
bool LoadByMode(int32_t mode, double quantity, const TaskDuration& duration, double& load)
{
    switch (mode) {
    case kUsageFullTime: load = quantity; return true;
    case kUsagePercent: load = quantity / 100; return true;
    // Example: 10 days of work on a 5-day task gives load 2, and 8 hours on a 16-hour task gives
    // 0.5.
    case kUsageDays: load = duration.zero || duration.days == 0 ? 0 : quantity / duration.days; return true;
    case kUsageHours: load = duration.zero || duration.hours == 0 ? 0 : quantity / duration.hours; return true;
    case kUsageDaysPerWeek: load = quantity / 5; return true;
    case kUsageHoursPerDay: load = quantity / 8; return true;
    case kUsageHoursPerWeek: load = quantity / 40; return true;
    // Any other mode leaves load untouched and returns false, so callers keep the stored load.
    default: return false;
    }
}

}  // namespace

double AssignedLoad(const TaskResourceRecord& record, int k, const TaskRecord& task)
{
    // Slot 0 and slots at or past kSlots give 0 without touching the record's arrays.
    if (k < 1 || k >= TaskResourceRecord::kSlots) return 0;
    const size_t slot = static_cast<size_t>(k);
    double load = 0;
    // Works on a record already in memory, unlike the functions below, which read
    // g_SubprojectFiles field by field.
    if (!LoadByMode(record.UsageMode[slot], SingleDecimal(record.Quantity[slot]), DurationOf(task), load))
        load = SingleDecimal(record.EffectiveLoad[slot]);
    return load;
}

void ComputeResourceLoad(int16_t task)
{
    if (!IsCurrentTaskValid() || task < 1) return;
    Assignments record(task);
    int slots = record.ResourceSlots();
    if (slots == 0) return;
    TaskDuration duration = DurationOf(GetTask(g_SubprojectFiles, task));
    for (int k = 1; k <= slots; ++k) {
        double load = 0;
        if (!LoadByMode(record.Mode(k), SingleDecimal(record.Quantity(k)), duration, load)) continue;
        // Stored as a float because the record holds single precision. The check below compares
        // bytes, so +0 and -0 count as different.
        float stored = static_cast<float>(load);
        float old = record.Load(k);
        // Only a changed load is written: an untouched record stays as it is on disk.
        if (std::memcmp(&stored, &old, sizeof stored) != 0) record.SetLoad(k, stored);
    }
}

void ComputeAllResourceLoads()
{
    // Each call returns at once when no task is current, so in that case the loop writes nothing.
    for (int16_t t = 1; t <= g_TaskCount; ++t) ComputeResourceLoad(t);
}

// Example: 2 days of 32 slots plus 4 slots gives (64 + 4) / 4 = 17 hours.
double TaskHours(const TaskRecord& task) { return (task.DurationDays * g_StdDaySlots + task.DurationSlots) / 4.0; }

double ResourceSlotCost(double perHour, float load, double hours) { return perHour * load * hours; }

double TaskResourceCost(int16_t task)
{
    if (task < 1) return 0;
    Assignments record(task);
    int slots = record.ResourceSlots();
    if (slots == 0) return 0;
    TaskDuration duration = DurationOf(GetTask(g_SubprojectFiles, task));
    // The same current-task test that makes ComputeResourceLoad do nothing decides whether loads
    // are recomputed here.
    bool recompute = IsCurrentTaskValid();
    double cost = 0;
    for (int k = 1; k <= slots; ++k) {
        // The load as ComputeResourceLoad would store it, unwritten, so the cost
        // is the one a report pricing the stored load shows.
        float load = record.Load(k);
        double computed = 0;
        if (recompute && LoadByMode(record.Mode(k), SingleDecimal(record.Quantity(k)), duration, computed))
            load = static_cast<float>(computed);
        // Example: a rate of 20 an hour, a load of 0.5 and a 16-hour task add 160.
        cost += ResourceSlotCost(record.ResourceRate(k), load, duration.hours);
    }
    return cost;
}

double TaskExpenditureCost(int16_t task)
{
    if (task < 1) return 0;
    Assignments record(task);
    double cost = 0;
    for (int k = 1; k <= record.ExpenditureSlots(); ++k) {
        ResourceRecord entry = record.Expenditure(k);
        // Example: a cost each of 12.5 and a quantity of 3 add 37.5.
        cost += entry.Cost.Value() * SingleDecimal(entry.Quantity);
    }
    return cost;
}

double TaskHeadcountTotal(int16_t task)
{
    if (task < 1) return 0;
    Assignments record(task);
    double total = 0;
    // Sums stored loads only, never recomputed ones, so this total can differ from the loads
    // TaskResourceCost prices until ComputeResourceLoad runs.
    for (int k = 1; k <= record.ResourceSlots(); ++k) total += SingleDecimal(record.Load(k));
    return total;
}

double TaskEarnedValue(int16_t task)
{
    if (task < 1) return 0;
    double total = TaskResourceCost(task) + TaskExpenditureCost(task);
    // Example: costs totalling 1000 at 40 percent complete give 400.
    return total * Assignments(task).PercentComplete() / 100;
}

// Example: earned 25 of 200 gives 12.5, which rounds half to even to 12.
double EarnedPercent(double earned, double value) { return value == 0 ? 0 : RoundBankers(earned * 100 / value); }

}  // namespace tw
