// Shared set-up of the schedule tests: both sets of work files open, the default
// calendar (Monday to Friday, 8 to 12 and 1 to 5: 32 slots a day), and tasks
// written straight into the project store, subproject by subproject.
#pragma once

#include "app/Options.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/CalendarTestSupport.h"
#include "schedule/LevelledStarts.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleNetwork.h"
#include "store/OpenProjectFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace tw::test {

// Dates are counted from kMonday, Monday 1 January 2024; the fake clock's today
// is Monday 8 December 2025.

// A point in working time: a day (as an offset from kMonday in the sketches) and a working slot.
struct Point {
    double date = 0;
    int16_t slot = 0;
    bool operator==(const Point&) const = default;
};
inline void PrintTo(const Point& p, std::ostream* out)
{
    *out << ShortDateText(p.date) << " (Monday + " << p.date - kMonday << ") slot " << p.slot;
}
inline Point At(int day, int slot) { return Point{kMonday + day, static_cast<int16_t>(slot)}; }

struct TaskSetup {
    std::string name;
    int16_t days = 1;
    int16_t slots = 0;
    std::vector<int16_t> links;   // link codes of slots 1, 2, ...
    Point start = At(0, 0);       // the stored start, kept by a task without predecessors
    bool alap = false;
    int16_t percent = 0;

    TaskSetup& Named(const std::string& text) { return name = text, *this; }
    TaskSetup& After(std::vector<int16_t> codes) { return links = std::move(codes), *this; }
    TaskSetup& StartingAt(Point point) { return start = point, *this; }
    TaskSetup& Alap() { return alap = true, *this; }
    TaskSetup& Done(int16_t value) { return percent = value, *this; }
};
// A task of (days, slots); a milestone has both 0.
inline TaskSetup Task(int days, int slots = 0)
{
    TaskSetup shape;
    shape.days = static_cast<int16_t>(days);
    shape.slots = static_cast<int16_t>(slots);
    return shape;
}

class ScheduleTest : public OpenProjectTest {
protected:
    void SetUp() override
    {
        OpenProjectTest::SetUp();
        g_WorkTableBaseDate = kMonday - 14;
        InitializeCalendarTables();
        g_ProjectStartDate = kMonday;
        g_CriticalPathMode = "normal";
        UseSubprojects(1);
    }

    // A new project of `count` empty subprojects.
    static void UseSubprojects(int count)
    {
        ForgetStartsBeforeLevelling();
        g_SubprojectCount = static_cast<int16_t>(count);
        for (int s = 1; s <= count; ++s) {
            g_Subprojects[s].Name = FixedText("Sub " + std::to_string(s), kSubprojectNameWidth);
            g_Subprojects[s].TaskCount = 0;
            g_ProjectSummaries[s].Title = FixedText("Project " + std::to_string(s), kSummaryTitleWidth);
        }
    }
    // Appends a task to subproject s of the store; returns its task number.
    static int16_t AddTask(int s, const TaskSetup& shape)
    {
        const int16_t t = ++g_Subprojects[s].TaskCount;
        TaskRecord task;
        task.Number = t;
        task.Name = FixedText(shape.name.empty() ? "Task " + std::to_string(t) : shape.name, kTaskNameWidth);
        task.StartDate = shape.start.date;
        task.StartSlot = shape.start.slot;
        task.EndDate = shape.start.date;
        task.EndSlot = shape.start.slot;
        task.DurationDays = shape.days;
        task.DurationSlots = shape.slots;
        task.Asap = shape.alap ? 0 : -1;
        PutTask(g_StoreFiles, StoreRecord(s, t), task);
        SetLinks(s, t, shape.links);
        PutPercentComplete(g_StoreFiles, StoreRecord(s, t), shape.percent);
        return t;
    }
    // Changes task t of subproject s in the store, as a typed edit stores it.
    template <class Edit>
    static void ChangeStoredTask(int s, int t, Edit edit)
    {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(s, t));
        edit(task);
        PutTask(g_StoreFiles, StoreRecord(s, t), task);
    }
    static void SetLinks(int s, int t, const std::vector<int16_t>& codes)
    {
        TaskLinksRecord links;
        for (size_t i = 0; i < codes.size(); ++i) links.Slot[i + 1] = codes[i];
        PutLinks(g_StoreFiles, StoreRecord(s, t), links);
    }
    // The interlock code of task t of subproject s.
    static int16_t Interlock(int s, int t) { return static_cast<int16_t>(kStoreBlock + StoreRecord(s, t)); }

    static bool Recalculate()
    {
        int16_t token = 0;
        return RecalculateSchedule(token);
    }
    static ScheduleFields Fields(int s, int t) { return ReadScheduleFields(g_StoreFiles, StoreRecord(s, t)); }
    static Point StartOf(int s, int t) { return Point{Fields(s, t).startDate, Fields(s, t).startSlot}; }
    static Point EndOf(int s, int t) { return Point{Fields(s, t).endDate, Fields(s, t).endSlot}; }
    static std::array<int16_t, 8> Slots(int s, int t) { return GetLinks(g_StoreFiles, StoreRecord(s, t)).Slot; }
};

}  // namespace tw::test
