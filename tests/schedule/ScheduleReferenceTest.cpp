// The fast passes against a plain reference: the forward pass, the critical-path
// marking and the ALAP pass written here as loops over whole records, sweep after
// sweep, exactly in the steps the program defines (with its corrections: the
// driving predecessor compared by day and then slot, an ALAP task without
// successors ending at the project finish, one validity rule for link codes, a
// date that cannot be computed failing the pass). Random projects across
// subprojects, with interlocks, invalid codes, loops, ALAP tasks, progress and
// an uneven calendar, must come out the same either way.
#include "ScheduleTestSupport.h"
#include "calendar/WorkingTime.h"
#include "schedule/ForwardPass.h"
#include "schedule/Schedule.h"
#include "schedule/TaskLinks.h"

#include <algorithm>
#include <random>
#include <set>

namespace tw {
namespace {

// ---- the reference ----

namespace reference {

// Link slots 1 to 5 are ordinary predecessors and slot 6 is the levelling link, which counts only
// while g_ResourceLevelling is -1. Slot 7 never counts as a link; the passes below use it as a
// done mark, 0 meaning not yet done and -1 meaning done.
int Limit() { return g_ResourceLevelling == -1 ? 6 : 5; }
// Subproject numbers outside 1..g_SubprojectCount count as empty, so Predecessor and the sweeps
// can pass any number in.
int Count(int s) { return s >= 1 && s <= g_SubprojectCount ? g_Subprojects[s].TaskCount : 0; }
// Each subproject owns a block of 200 records, so task 3 of subproject 2 is record 203.
long RecordOf(int s, int t) { return (s - 1) * 200L + t; }

// 0 for an empty or invalid code.
long Predecessor(int owner, int16_t code)
{
    // Codes 1 to 200 are task numbers in the owner's own subproject, valid only up to its task
    // count. Zero and negative codes fall through to the next check and give 0.
    if (code >= 1 && code <= 200) return code <= Count(owner) ? RecordOf(owner, code) : 0;
    if (code < 201) return 0;
    // Codes above 200 are a record number plus 200. Code 405 gives p = 404 / 200 = 2 and record
    // 205, which is task 5 of subproject 2, valid only if that subproject has at least 5 tasks.
    const int p = (code - 1) / 200;
    if (p < 1 || p > g_SubprojectCount) return 0;
    return code - 200 <= RecordOf(p, Count(p)) ? code - 200 : 0;
}

bool Add(double date, int16_t slot, int16_t days, int16_t slots, double& outDate, int16_t& outSlot)
{
    int16_t error = 0, result = 0;
    // An error of -1 makes the cumulative work table rebuild from this date, and the call is
    // repeated once. Any error left after that fails the step, and the outputs are written only on
    // success.
    double d = AddWorkSlots(date, slot, days, slots, result, error);
    if (error == -1) {
        double base = date;
        BuildCumulativeWorkTable(base);
        d = AddWorkSlots(date, slot, days, slots, result, error);
    }
    if (error) return false;
    outDate = d;
    outSlot = result;
    return true;
}

bool Subtract(double date, int16_t slot, int16_t days, int16_t slots, double& outDate, int16_t& outSlot)
{
    int16_t error = 0, result = 0;
    // Mirrors Add for counting backwards; ScheduleAlapTask needs it to place a start before a
    // fixed end.
    double d = SubtractWorkSlots(date, slot, days, slots, result, error);
    if (error == -1) {
        double base = date;
        BuildCumulativeWorkTable(base);
        d = SubtractWorkSlots(date, slot, days, slots, result, error);
    }
    if (error) return false;
    outDate = d;
    outSlot = result;
    return true;
}

bool Progress(TaskRecord& task, int16_t percent)
{
    // Progress sits at the start for zero or negative percent and for milestones, at the end from
    // 100 percent on, and otherwise at the start plus the share of the duration that
    // PercentToWorkSlots gives.
    if (percent <= 0 || (task.DurationDays == 0 && task.DurationSlots == 0)) {
        task.ProgressDate = task.StartDate;
        task.ProgressSlot = task.StartSlot;
    } else if (percent >= 100) {
        task.ProgressDate = task.EndDate;
        task.ProgressSlot = task.EndSlot;
    } else {
        int16_t partSlots = 0;
        int16_t partDays = PercentToWorkSlots(task.DurationDays, task.DurationSlots, percent, partSlots);
        if (!Add(task.StartDate, task.StartSlot, partDays, partSlots, task.ProgressDate, task.ProgressSlot))
            return false;
    }
    double today = Today();
    // On a day without work time, the previous working day is used instead. A task is Late only
    // while it is unfinished and that day lies after its progress date.
    double reference = WorkSlotsInDay(today) > 0 ? today : PrevDayWithWork(today);
    task.Late = percent < 100 && reference > task.ProgressDate ? -1 : 0;
    return true;
}

bool ScheduleTaskForward(long r, bool noPredecessors)
{
    TaskRecord task = GetTask(g_StoreFiles, r);
    const int16_t percent = GetTaskResources(g_StoreFiles, r).PercentComplete;
    task.Late = 0;
    double date = task.StartDate;
    int16_t slot = task.StartSlot, step = 0;
    // Without predecessors the task keeps its own start. Otherwise it starts from the project
    // start, slot 0, and is pushed to the latest predecessor end.
    if (!noPredecessors) {
        date = g_ProjectStartDate;
        slot = 0;
        const int owner = static_cast<int>((r - 1) / 200) + 1;
        TaskLinksRecord links = GetLinks(g_StoreFiles, r);
        for (int m = 1; m <= Limit(); ++m) {
            if (links.Slot[m] == 0) continue;
            // CalculateSchedule removes invalid codes before it calls here with predecessors, so
            // every nonzero code at this point resolves to a record.
            TaskRecord p = GetTask(g_StoreFiles, Predecessor(owner, links.Slot[m]));
            int16_t pStep = p.DurationDays + p.DurationSlots > 0 ? 1 : 0;
            // Ends are compared by day, then by slot plus step, where the step is 1 for a
            // predecessor with duration and 0 for a milestone. A milestone first at Tuesday slot
            // 10 scores 10; a task then ending Tuesday slot 10 scores 11 and wins. On equal scores
            // the earlier slot keeps its place.
            if (p.EndDate > date || (p.EndDate == date && p.EndSlot + pStep > slot + step)) {
                date = p.EndDate;
                slot = p.EndSlot;
                step = pStep;
            }
        }
    }
    task.StartDate = date;
    task.StartSlot = slot;
    // Behind a predecessor with duration, the start moves on by Add of two slots from that
    // predecessor's end slot. Behind a milestone (step 0) the task starts in the milestone's own
    // slot.
    if (step == 1 && !Add(date, slot, 0, 2, task.StartDate, task.StartSlot)) return false;
    if (!Add(task.StartDate, task.StartSlot, task.DurationDays, task.DurationSlots, task.EndDate, task.EndSlot))
        return false;
    if (!Progress(task, percent)) return false;
    PutTask(g_StoreFiles, r, task);
    return true;
}

void MarkCriticalPath()
{
    // Only the current subproject is marked. Every task is first reset, to critical in
    // "allcritical" mode and to not critical otherwise.
    const int s = g_CurrentSubproject;
    long latest = 0;
    double latestDate = 0;
    int16_t latestSlot = 0;
    for (int t = 1; t <= Count(s); ++t) {
        TaskRecord task = GetTask(g_StoreFiles, RecordOf(s, t));
        task.Critical = g_CriticalPathMode == "allcritical" ? -1 : 0;
        PutTask(g_StoreFiles, RecordOf(s, t), task);
        // Finds the latest-ending task by day, then slot; on a tie the first in task order is
        // kept.
        if (task.EndDate > latestDate || (task.EndDate == latestDate && task.EndSlot > latestSlot)) {
            latest = t;
            latestDate = task.EndDate;
            latestSlot = task.EndSlot;
        }
    }
    // Only "normal" and "important" go on to trace chains; the other modes keep the reset values.
    if (g_CriticalPathMode != "normal" && g_CriticalPathMode != "important") return;
    if (latest == 0) return;
    // The list starts with the latest task and then every other task ending in the same day and
    // slot. Later, tied predecessors are appended to it as further chains to walk.
    std::vector<long> list{latest};
    for (int t = 1; t <= Count(s); ++t) {
        TaskRecord task = GetTask(g_StoreFiles, RecordOf(s, t));
        if (t != latest && task.EndDate == latestDate && task.EndSlot == latestSlot) list.push_back(t);
    }
    size_t i = 0;
    long current = list[0];
    for (;;) {
        TaskRecord task = GetTask(g_StoreFiles, RecordOf(s, current));
        task.Critical = -1;
        PutTask(g_StoreFiles, RecordOf(s, current), task);
        TaskLinksRecord links = GetLinks(g_StoreFiles, RecordOf(s, current));
        int16_t driving = 0;
        double dDate = 0;
        int16_t dSlot = 0;
        // The driving predecessor is the local one ending latest, by day then slot, with the first
        // kept on ties. Interlock codes above 200 and invalid codes are skipped, so chains never
        // leave the subproject.
        for (int m = 1; m <= Limit(); ++m) {
            int16_t code = links.Slot[m];
            if (code > 200 || code <= 0 || Predecessor(s, code) == 0) continue;
            TaskRecord p = GetTask(g_StoreFiles, RecordOf(s, code));
            if (p.EndDate > dDate || (p.EndDate == dDate && p.EndSlot > dSlot)) {
                driving = code;
                dDate = p.EndDate;
                dSlot = p.EndSlot;
            }
        }
        if (driving != 0) {
            // Other predecessors ending in exactly the driving day and slot are queued, so every
            // tied chain is walked once the current one ends.
            for (int m = 1; m <= Limit(); ++m) {
                int16_t code = links.Slot[m];
                if (code > 200 || code <= 0 || code == driving || Predecessor(s, code) == 0) continue;
                TaskRecord p = GetTask(g_StoreFiles, RecordOf(s, code));
                if (p.EndDate == dDate && p.EndSlot == dSlot) list.push_back(code);
            }
            // With a loop among ties the list could grow forever, so the test fails and stops
            // here.
            if (list.size() > 100000) {
                ADD_FAILURE() << "the reference's tied chains grow without end";
                return;
            }
            current = driving;
            continue;
        }
        // A chain ends at a task without a local predecessor. The next queued task is taken until
        // the list runs out.
        if (i + 1 >= list.size()) return;
        current = list[++i];
    }
}

// Set by ScheduleAlapTasks to the latest end of any task, and read by ScheduleAlapTask as the end
// of a task without successors.
double g_FinishDate = 0;
int16_t g_FinishSlot = 0;

bool ScheduleAlapTask(long r, bool noSuccessors)
{
    TaskRecord task = GetTask(g_StoreFiles, r);
    const int16_t percent = GetTaskResources(g_StoreFiles, r).PercentComplete;
    task.Late = 0;
    double date = g_FinishDate;
    int16_t slot = g_FinishSlot;
    // The end is the earliest start, by day then slot, of any task in any subproject that lists r
    // as a predecessor.
    if (!noSuccessors)
        for (int s = 1; s <= g_SubprojectCount; ++s)
            for (int t = 1; t <= Count(s); ++t) {
                TaskLinksRecord links = GetLinks(g_StoreFiles, RecordOf(s, t));
                for (int m = 1; m <= Limit(); ++m) {
                    if (links.Slot[m] == 0 || Predecessor(s, links.Slot[m]) != r) continue;
                    TaskRecord u = GetTask(g_StoreFiles, RecordOf(s, t));
                    if (u.StartDate < date || (u.StartDate == date && u.StartSlot < slot)) {
                        date = u.StartDate;
                        slot = u.StartSlot;
                    }
                }
            }
    const bool milestone = task.DurationDays == 0 && task.DurationSlots == 0;
    // A task with duration ends one slot before its earliest successor. At slot 0 it ends on the
    // last slot of the nearest earlier day with work: a successor at Wednesday slot 0 puts the end
    // on Tuesday's last slot. The search gives up after 1000 days. A milestone ends in the
    // successor's own slot.
    if (!milestone && !noSuccessors) {
        if (slot > 0) {
            --slot;
        } else {
            int back = 1;
            while (WorkSlotsInDay(date - back) <= 0)
                if (++back > 1000) return false;
            date -= back;
            slot = static_cast<int16_t>(WorkSlotsInDay(date) - 1);
        }
    }
    task.EndDate = date;
    task.EndSlot = slot;
    if (!Subtract(date, slot, task.DurationDays, task.DurationSlots, task.StartDate, task.StartSlot)) return false;
    if (!Progress(task, percent)) return false;
    PutTask(g_StoreFiles, r, task);
    return true;
}

bool ScheduleAlapTasks()
{
    // The finish starts at the project start and is raised to the latest end of all tasks,
    // compared by day then slot.
    g_FinishDate = g_ProjectStartDate;
    g_FinishSlot = 0;
    int total = 0;
    for (int s = 1; s <= g_SubprojectCount; ++s)
        for (int t = 1; t <= Count(s); ++t) {
            ++total;
            TaskRecord task = GetTask(g_StoreFiles, RecordOf(s, t));
            if (task.EndDate > g_FinishDate || (task.EndDate == g_FinishDate && task.EndSlot > g_FinishSlot)) {
                g_FinishDate = task.EndDate;
                g_FinishSlot = task.EndSlot;
            }
        }
    // successors[r] counts the link codes in all tasks, ASAP or not, that point at record r.
    std::vector<int> successors(21001, 0);
    int placed = 0, previous = 0;
    for (int s = 1; s <= g_SubprojectCount; ++s)
        for (int t = 1; t <= Count(s); ++t) {
            TaskRecord task = GetTask(g_StoreFiles, RecordOf(s, t));
            TaskLinksRecord links = GetLinks(g_StoreFiles, RecordOf(s, t));
            // ASAP tasks are marked done at once, and so is an ALAP task without a valid
            // predecessor, which keeps its forward dates. Only ALAP tasks with a predecessor are
            // moved.
            const bool alap = task.Asap == 0;
            links.Slot[7] = alap ? 0 : -1;
            placed += alap ? 0 : 1;
            bool hasPredecessor = false;
            for (int m = 1; m <= Limit(); ++m)
                if (long p = Predecessor(s, links.Slot[m])) {
                    hasPredecessor = true;
                    ++successors[static_cast<size_t>(p)];
                }
            if (alap && !hasPredecessor) {
                links.Slot[7] = -1;
                ++placed;
            }
            PutLinks(g_StoreFiles, RecordOf(s, t), links);
            // The project start is widened to the earliest start of the forward dates.
            if (task.StartDate < g_ProjectStartDate) g_ProjectStartDate = task.StartDate;
        }
    bool ok = true;
    for (;;) {
        for (int s = 1; s <= g_SubprojectCount; ++s)
            for (int t = 1; t <= Count(s); ++t) {
                const long r = RecordOf(s, t);
                if (GetLinks(g_StoreFiles, r).Slot[7] != 0) continue;
                if (successors[static_cast<size_t>(r)] == 0) {
                    // Written as call && ok so that every task is still scheduled after an earlier
                    // date failure; only the result remembers the failure.
                    ok = ScheduleAlapTask(r, true) && ok;
                } else {
                    bool waiting = false;
                    // A task waits while any task pointing at it is unplaced. Only the first
                    // matching slot of each such task is read; ASAP successors are already marked,
                    // so they never hold it back.
                    for (int us = 1; us <= g_SubprojectCount && !waiting; ++us)
                        for (int ut = 1; ut <= Count(us) && !waiting; ++ut) {
                            TaskLinksRecord u = GetLinks(g_StoreFiles, RecordOf(us, ut));
                            for (int m = 1; m <= Limit(); ++m)
                                if (u.Slot[m] != 0 && Predecessor(us, u.Slot[m]) == r) {
                                    waiting = u.Slot[7] == 0;
                                    break;
                                }
                        }
                    if (waiting) continue;
                    ok = ScheduleAlapTask(r, false) && ok;
                }
                ++placed;
                TaskLinksRecord links = GetLinks(g_StoreFiles, r);
                links.Slot[7] = -1;
                PutLinks(g_StoreFiles, r, links);
            }
        // All tasks placed ends the pass. A sweep that places nothing new means the ALAP tasks
        // wait on each other in a loop, and the pass fails.
        if (placed == total) return ok;
        if (placed <= previous) return false;
        previous = placed;
    }
}

void RemoveSlot(TaskLinksRecord& links, int m)
{
    // Slot 6 stands alone and is just cleared. Slots 1 to 5 are a packed list, so removing slot 2
    // of {a,b,c,d,e} gives {a,c,d,e,0}.
    if (m == 6) {
        links.Slot[6] = 0;
        return;
    }
    for (int k = m; k <= 4; ++k) links.Slot[k] = links.Slot[k + 1];
    links.Slot[5] = 0;
}

bool RemoveNegativeCodes(TaskLinksRecord& links)
{
    bool removed = false;
    // After a removal m stays put, because the next code has shifted into it. From slot 5 on
    // nothing shifts in, so m moves on.
    for (int m = 1; m <= Limit();) {
        if (links.Slot[m] >= 0) {
            ++m;
            continue;
        }
        RemoveSlot(links, m);
        removed = true;
        if (m >= 5) ++m;
    }
    return removed;
}

bool CalculateSchedule(std::vector<std::string>& loggedNames)
{
    std::vector<std::pair<int, int>> order;
    for (int s = 1; s <= g_SubprojectCount; ++s)
        for (int t = 1; t <= Count(s); ++t) {
            order.emplace_back(s, t);
            TaskLinksRecord links = GetLinks(g_StoreFiles, RecordOf(s, t));
            links.Slot[7] = 0;
            PutLinks(g_StoreFiles, RecordOf(s, t), links);
            TaskRecord task = GetTask(g_StoreFiles, RecordOf(s, t));
            if (task.StartDate < g_ProjectStartDate) g_ProjectStartDate = task.StartDate;
            if (task.EndDate > g_LatestTaskEnd) g_LatestTaskEnd = task.EndDate;
        }
    const int total = static_cast<int>(order.size());
    int done = 0, previous = 0;
    bool ok = true;
    for (;;) {
        for (auto [s, t] : order) {
            const long r = RecordOf(s, t);
            TaskLinksRecord links = GetLinks(g_StoreFiles, r);
            if (links.Slot[7] == -1) continue;
            int count = 0;
            // Only positive codes count here. A task whose codes are all zero or negative has no
            // predecessors.
            for (int m = 1; m <= Limit(); ++m) count += links.Slot[m] > 0;
            if (count == 0) {
                // Negative codes are invalid too: removed, though the task keeps its own start.
                if (RemoveNegativeCodes(links)) {
                    loggedNames.push_back(Trim(GetTask(g_StoreFiles, r).Name));
                    PutLinks(g_StoreFiles, r, links);
                }
                ok = ScheduleTaskForward(r, true) && ok;
            } else {
                bool allDone = true, logged = false;
                // Codes are checked in slot order. The first valid predecessor not yet done breaks
                // off the check, so later codes of the task are neither checked nor removed in
                // this sweep.
                for (int m = 1; m <= Limit();) {
                    const int16_t code = links.Slot[m];
                    if (code == 0) {
                        ++m;
                        continue;
                    }
                    if (long p = Predecessor(s, code)) {
                        if (GetLinks(g_StoreFiles, p).Slot[7] == 0) {
                            allDone = false;
                            break;
                        }
                        ++m;
                        continue;
                    }
                    // An invalid code is removed and the task's name logged once. m stays, since
                    // the next code shifts into slot m, except from slot 5 on.
                    if (!logged) loggedNames.push_back(Trim(GetTask(g_StoreFiles, r).Name));
                    logged = true;
                    RemoveSlot(links, m);
                    PutLinks(g_StoreFiles, r, links);
                    if (m >= 5) ++m;
                }
                if (!allDone) continue;
                ok = ScheduleTaskForward(r, false) && ok;
            }
            ++done;
            links = GetLinks(g_StoreFiles, r);
            links.Slot[7] = -1;
            PutLinks(g_StoreFiles, r, links);
        }
        // Critical marking and the ALAP pass run only when every task got its forward dates.
        if (done == total) {
            MarkCriticalPath();
            return ScheduleAlapTasks() && ok;
        }
        // A sweep that schedules nothing new means the remaining tasks wait on each other in a
        // loop, and the pass fails without those later steps.
        if (done <= previous) return false;
        previous = done;
    }
}

}  // namespace reference

// ---- random projects ----

struct Outcome {
    bool result = false;
    std::vector<TaskRecord> tasks;
    // The eight link slots of each task, as Slots returns them, including the levelling slot and
    // the done mark.
    std::vector<std::array<int16_t, 8>> links;
    // A set, so the order and repeats of logged names do not matter when the two passes are
    // compared.
    std::set<std::string> loggedNames;
    double projectStart = 0;
};

class ScheduleReferenceTest : public test::ScheduleTest {
protected:
    // A fixed seed makes every run build the same projects.
    std::mt19937 random{20240101};
    // Both bounds are included.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }

    // A link code for a task ranked `rank`: mostly a task ranked lower (so no
    // loop), now and then an invalid code, and with `loops` now and then any task.
    int16_t RandomCode(int owner, int rank, const std::vector<std::vector<int>>& ranks, bool loops)
    {
        // Six percent of codes are invalid: one past the owner's task count, a negative code, an
        // interlock into subproject 51, and an interlock one subproject past the last. Every one
        // of these gives Predecessor 0.
        if (Chance(6)) {
            const int16_t invalid[] = {static_cast<int16_t>(Count(owner) + 1), -2, static_cast<int16_t>(200 + 201 * 50),
                                       static_cast<int16_t>(200 + StoreRecord(g_SubprojectCount + 1, 1))};
            return invalid[Pick(0, 3)];
        }
        for (int attempt = 0; attempt < 10; ++attempt) {
            // Seventy percent of links stay in the owner's subproject. A target ranked at or above
            // the task is passed over unless loops are allowed and a 30 percent chance comes up.
            // After ten misses the slot stays empty.
            const int s = Chance(70) ? owner : Pick(1, g_SubprojectCount);
            if (Count(s) == 0) continue;
            const int t = Pick(1, Count(s));
            if (ranks[s][t] >= rank && !(loops && Chance(30))) continue;
            return s == owner ? static_cast<int16_t>(t) : Interlock(s, t);
        }
        return 0;
    }
    // No range check here, unlike the reference's Count; it is called only with existing
    // subprojects.
    static int Count(int s) { return g_Subprojects[s].TaskCount; }

    void ShapeCalendar()
    {
        // Half of the projects keep the plain calendar. The others get six holidays within the
        // first nine weeks, plus one extra working day of each kind below.
        if (Chance(50)) return;
        for (int i = 0; i < 6; ++i) AddHoliday(test::kMonday + Pick(0, 60));
        test::AddCustomWorkDay(test::kMonday + 7 * Pick(0, 8) + 5, test::Shifts(36, 51));     // a working Saturday
        test::AddCustomWorkDay(test::kMonday + 7 * Pick(0, 8) + 2, test::Shifts(20, 79));     // a long Wednesday
        BuildCumulativeWorkTable(g_WorkTableBaseDate);
    }

    // Returns whether links may form loops in this project.
    bool BuildProject()
    {
        UseSubprojects(Pick(1, 4));
        std::vector<std::vector<int>> ranks(static_cast<size_t>(g_SubprojectCount) + 1, std::vector<int>(201, 0));
        for (int s = 1; s <= g_SubprojectCount; ++s) {
            // One subproject in ten is left empty, which exercises Count returning 0 and
            // interlocks that cannot resolve.
            const int count = Chance(10) ? 0 : Pick(1, 25);
            for (int t = 1; t <= count; ++t) {
                // Quarter days and few starts make ties common, odd slots keep them from being the rule.
                test::TaskSetup shape = test::Task(Pick(0, 2), Chance(20) ? Pick(0, 31) : 8 * Pick(0, 3));
                shape.StartingAt(test::At(Pick(-3, 10), Chance(20) ? Pick(0, 31) : 8 * Pick(0, 3)));
                shape.Done(static_cast<int16_t>(Chance(60) ? 0 : Pick(0, 100)));
                // The first task of subproject 1 is always ASAP.
                if (Chance(15) && !(s == 1 && t == 1)) shape.Alap();
                AddTask(s, shape);
                // Random ranks give a hidden order; linking only to lower ranks keeps a project
                // free of loops.
                ranks[s][t] = Pick(0, 10000);
            }
        }
        const bool loops = Chance(20);
        for (int s = 1; s <= g_SubprojectCount; ++s)
            for (int t = 1; t <= Count(s); ++t) {
                std::vector<int16_t> codes;
                for (int m = Pick(0, 5); m > 0; --m) codes.push_back(RandomCode(s, ranks[s][t], ranks, loops));
                // With levelling on, the codes are padded to six, and the levelling slot sometimes
                // gets a code of its own, which may be invalid or close a loop.
                if (g_ResourceLevelling == -1) {
                    codes.resize(6, 0);
                    codes[5] = Chance(30) ? RandomCode(s, ranks[s][t], ranks, loops) : 0;
                }
                SetLinks(s, t, codes);
            }
        // MarkCriticalPath handles only the current subproject, so it is picked at random, and so
        // is the mode, including the two modes that stop before tracing.
        g_CurrentSubproject = static_cast<int16_t>(Pick(1, g_SubprojectCount));
        const char* modes[] = {"normal", "important", "allcritical", "noncritical"};
        g_CriticalPathMode = modes[Pick(0, 3)];
        return loops;
    }

    static void ResetPassState()
    {
        // Both passes start from the same globals, since each pass widens the project start and
        // latest end as it runs.
        g_ProjectStartDate = test::kMonday;
        g_LatestTaskEnd = 0;
        g_WorkTableBaseDate = test::kMonday - 14;
        BuildCumulativeWorkTable(g_WorkTableBaseDate);
        ResetScheduleState();
        g_ScheduleOrder[1][2] = 0;
    }

    static Outcome Take(bool result, const std::vector<std::string>& loggedNames)
    {
        Outcome outcome;
        outcome.result = result;
        for (int s = 1; s <= g_SubprojectCount; ++s)
            for (int t = 1; t <= Count(s); ++t) {
                // Snapshots every existing task in subproject, then task, order, so index i means
                // the same task in both outcomes.
                outcome.tasks.push_back(GetTask(g_StoreFiles, StoreRecord(s, t)));
                outcome.links.push_back(Slots(s, t));
            }
        outcome.loggedNames = std::set<std::string>(loggedNames.begin(), loggedNames.end());
        outcome.projectStart = g_ProjectStartDate;
        return outcome;
    }

    static std::vector<std::string> LoggedNames()
    {
        std::vector<std::string> names;
        const std::string log = ReadBytes(g_ProgramFolder + "/TASKERR.TXT");
        auto lines = std::vector<std::string>();
        // The log is split at CRLF pairs.
        for (size_t at = 0, next; at < log.size(); at = next + 2) {
            next = log.find("\r\n", at);
            lines.push_back(log.substr(at, next - at));
        }
        for (size_t i = 12; i < lines.size(); ++i) names.push_back(lines[i].substr(0, lines[i].find(" \\ ")));
        return names;
    }

    void ExpectSameOutcome(const Outcome& slow, const Outcome& fast, bool loops, int project)
    {
        SCOPED_TRACE("project " + std::to_string(project));
        // Besides the dates, the pass result and the widened project start must match.
        EXPECT_EQ(slow.result, fast.result);
        EXPECT_EQ(slow.projectStart, fast.projectStart);
        ASSERT_EQ(slow.tasks.size(), fast.tasks.size());
        for (size_t i = 0; i < slow.tasks.size(); ++i) {
            const TaskRecord &a = slow.tasks[i], &b = fast.tasks[i];
            SCOPED_TRACE("task " + TrimRight(a.Name));
            EXPECT_EQ(a.StartDate, b.StartDate);
            EXPECT_EQ(a.StartSlot, b.StartSlot);
            EXPECT_EQ(a.EndDate, b.EndDate);
            EXPECT_EQ(a.EndSlot, b.EndSlot);
            EXPECT_EQ(a.ProgressDate, b.ProgressDate);
            EXPECT_EQ(a.ProgressSlot, b.ProgressSlot);
            EXPECT_EQ(a.Late, b.Late);
            EXPECT_EQ(a.Critical, b.Critical);
            // Behind a loop the reference never reaches the later codes of a task,
            // so only there may it leave an invalid code that the fast pass removed.
            if (!loops) {
                EXPECT_EQ(slow.links[i], fast.links[i]);
            } else {
                EXPECT_EQ(slow.links[i][kMarkSlot], fast.links[i][kMarkSlot]);
            }
        }
        // Logged names are compared only without loops, for the same reason as the link slots
        // above.
        if (!loops) {
            EXPECT_EQ(slow.loggedNames, fast.loggedNames);
        }
    }

    void CompareOnRandomProjects(int16_t levelling, int projects)
    {
        g_ResourceLevelling = levelling;
        for (int project = 0; project < projects; ++project) {
            // Each project starts from fresh calendar tables, so holidays from an earlier project
            // do not carry over.
            InitializeCalendarTables();
            ShapeCalendar();
            // Today falls at midday of one of the first 41 days, so some tasks come out Late and
            // others do not.
            services->now = test::kMonday + Pick(0, 40) + 0.5;   // today inside the project: Late varies
            const bool loops = BuildProject();
            // Snapshot of the raw records before either pass. It is restored after the reference
            // pass so the fast pass sees identical input.
            const std::vector<std::string> before = StoreBytes();
            ResetPassState();
            // The fast pass writes TASKERR.TXT for removed codes; it is deleted before each pass,
            // so a log found afterwards belongs to that pass alone.
            std::filesystem::remove(Path("TASKERR.TXT"));
            std::vector<std::string> referenceNames;
            const bool referenceResult = reference::CalculateSchedule(referenceNames);
            const Outcome slow = Take(referenceResult, referenceNames);
            RestoreStoreBytes(before);
            ResetPassState();
            std::filesystem::remove(Path("TASKERR.TXT"));
            const bool fastResult = CalculateSchedule();
            const bool logged = std::filesystem::exists(Path("TASKERR.TXT"));
            const Outcome fast = Take(fastResult, logged ? LoggedNames() : std::vector<std::string>{});
            ExpectSameOutcome(slow, fast, loops, project);
        }
    }

    // The task and link records of every existing task, to run both passes from the same start.
    static std::string RecordBytes(const RecordFile& file, long record)
    {
        // One whole raw record, sized by the file's record length.
        std::string bytes(static_cast<size_t>(file.RecordLength()), '\0');
        file.Read(record, reinterpret_cast<uint8_t*>(bytes.data()));
        return bytes;
    }
    static std::vector<std::string> StoreBytes()
    {
        std::vector<std::string> bytes;
        for (int s = 1; s <= g_SubprojectCount; ++s)
            for (int t = 1; t <= Count(s); ++t) {
                // The task record and then the link record of each task; RestoreStoreBytes reads
                // back in exactly this order.
                bytes.push_back(RecordBytes(g_StoreFiles.tasks, StoreRecord(s, t)));
                bytes.push_back(RecordBytes(g_StoreFiles.links, StoreRecord(s, t)));
            }
        return bytes;
    }
    static void RestoreStoreBytes(const std::vector<std::string>& bytes)
    {
        size_t i = 0;
        for (int s = 1; s <= g_SubprojectCount; ++s)
            for (int t = 1; t <= Count(s); ++t) {
                g_StoreFiles.tasks.Write(StoreRecord(s, t), reinterpret_cast<const uint8_t*>(bytes[i++].data()));
                g_StoreFiles.links.Write(StoreRecord(s, t), reinterpret_cast<const uint8_t*>(bytes[i++].data()));
            }
    }
};

TEST_F(ScheduleReferenceTest, FastPassesGiveTheReferenceDates)
{
    // Levelling off: only link slots 1 to 5 count.
    CompareOnRandomProjects(0, 60);
}

TEST_F(ScheduleReferenceTest, FastPassesGiveTheReferenceDatesWithTheLevellingSlot)
{
    // Levelling on: the reference's Limit reads slot 6 too, and BuildProject fills it.
    CompareOnRandomProjects(-1, 30);
}

}  // namespace
}  // namespace tw
