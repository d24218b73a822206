#include "schedule/ResourceLevelling.h"

#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "platform/Services.h"
#include "schedule/ForwardPass.h"
#include "schedule/LevelledStarts.h"
#include "schedule/ScheduleNetwork.h"
#include "schedule/TaskLinks.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tw {

namespace {

// Where the fields read here lie in a TaskResourceRecord (see its layout in Records.cpp).
constexpr int kLoadOffset = 6;          // EffectiveLoad[i] at 6 + 4 i
constexpr int kItemOffset = 1218;       // Resources[i] at 1218 + 42 i: units (single), then the name
constexpr int kItemNameOffset = 4;
// The sorts give up when their step counter reaches this: 447 entries already in
// order still sort (447 x 446 / 2 steps), 448 do not.
constexpr long kSortStepLimit = 100000;

// ---- the tasks that take part ----

// One assigned resource: its trimmed name, the task's effective load of it and
// the maximum units of the resource (the units of the task's copy of the list entry).
struct ResourceUse {
    std::string name;
    float load = 0;
    float maximum = 0;
};

struct SlotPoint {
    double date = 0;
    int16_t slot = 0;
};

bool IsLater(const SlotPoint& a, const SlotPoint& b)
{
    return a.date > b.date || (a.date == b.date && a.slot > b.slot);
}

// A task with a duration and resources: where it lies in the store, its regular
// start and end (for the two sorts only) and its resources in assignment order.
struct LevellingEntry {
    int subproject = 0;
    long record = 0;
    SlotPoint start, end;
    std::vector<ResourceUse> resources;
};

float ReadSingleField(long record, int offset)
{
    uint8_t bytes[4];
    g_StoreFiles.resources.ReadField(record, offset, 4, bytes);
    return ReadSingle(bytes);
}

std::vector<ResourceUse> ReadResourceUses(long record)
{
    uint8_t count[2];
    g_StoreFiles.resources.ReadField(record, 0, 2, count);
    const int assigned = std::min<int>(ReadInt16(count), TaskResourceRecord::kSlots - 1);
    std::vector<ResourceUse> uses;
    for (int i = 1; i <= assigned; ++i) {
        uint8_t name[kResourceNameWidth];
        const int item = kItemOffset + ResourceRecord::kLength * i;
        g_StoreFiles.resources.ReadField(record, item + kItemNameOffset, kResourceNameWidth, name);
        uses.push_back(ResourceUse{Trim(ReadText(name, kResourceNameWidth)),
                                   ReadSingleField(record, kLoadOffset + 4 * i), ReadSingleField(record, item)});
    }
    return uses;
}

// Subprojects ascending, tasks ascending; milestones and tasks without resources take no part.
std::vector<LevellingEntry> CollectEntries()
{
    std::vector<LevellingEntry> entries;
    for (int s = 1; s <= g_SubprojectCount; ++s)
        for (int t = 1; t <= SubprojectTaskCount(s); ++t) {
            const long record = StoreRecord(s, t);
            const ScheduleFields task = ReadScheduleFields(g_StoreFiles, record);
            if (task.IsMilestone()) continue;
            std::vector<ResourceUse> uses = ReadResourceUses(record);
            if (uses.empty()) continue;
            entries.push_back(LevellingEntry{s, record, SlotPoint{task.startDate, task.startSlot},
                                             SlotPoint{task.endDate, task.endSlot}, std::move(uses)});
        }
    return entries;
}

// ---- the two sorts ----

// Insertion from the front, one comparison per step; an entry goes behind the
// entries with the same key. Gives up (nothing) at the step limit.
template <class Key>
std::optional<std::vector<int>> SortBySteps(const std::vector<LevellingEntry>& entries, Key key)
{
    std::vector<int> sorted{0};
    long steps = 1;
    for (int p = 1; p < static_cast<int>(entries.size()); ++p) {
        for (size_t q = 0;; ++q) {
            if (++steps >= kSortStepLimit) return std::nullopt;
            if (IsLater(key(entries[static_cast<size_t>(sorted[q])]), key(entries[static_cast<size_t>(p)]))) {
                sorted.insert(sorted.begin() + static_cast<long>(q), p);
                break;
            }
            if (q + 1 == sorted.size()) {
                sorted.push_back(p);
                break;
            }
        }
    }
    return sorted;
}

// ---- the over-allocation test ----

enum class Allocation { Fine, Over, CannotLevel };

struct Span {
    SlotPoint start, end;
};

Span CurrentSpan(long record)
{
    const ScheduleFields task = ReadScheduleFields(g_StoreFiles, record);
    return Span{SlotPoint{task.startDate, task.startSlot}, SlotPoint{task.endDate, task.endSlot}};
}

// A shared slot counts as overlap.
bool Overlaps(const Span& a, const Span& b) { return !IsLater(b.start, a.end) && !IsLater(a.start, b.end); }

void ReportCannotLevel(const LevellingEntry& entry, const ResourceUse& use)
{
    const std::string title = g_ProjectSummaries[static_cast<size_t>(entry.subproject)].Title;
    ShowMessage("Cannot level resources.\r\nTask : " + GetTask(g_StoreFiles, entry.record).Name + "\r\nin project : " +
                    title + "\r\nrequires more of resource: " + use.name + "\r\nthan has been specified as available.",
                kOkOnly, "Problem");
}

// The load is not followed through time: every earlier-starting task that
// overlaps the tested one anywhere adds its load of the same resource.
Allocation TestAllocation(const std::vector<LevellingEntry>& entries, const std::vector<int>& byStart, size_t l)
{
    const LevellingEntry& tested = entries[static_cast<size_t>(byStart[l])];
    std::vector<Span> spans;
    for (size_t q = 0; q <= l; ++q) spans.push_back(CurrentSpan(entries[static_cast<size_t>(byStart[q])].record));
    for (const ResourceUse& use : tested.resources) {
        if (use.load > use.maximum) {
            ReportCannotLevel(tested, use);
            return Allocation::CannotLevel;
        }
        float total = use.load;
        for (size_t q = 0; q < l; ++q) {
            if (!Overlaps(spans[q], spans[l])) continue;
            for (const ResourceUse& other : entries[static_cast<size_t>(byStart[q])].resources)
                if (other.name == use.name) total += other.load;
        }
        if (total > use.maximum) return Allocation::Over;
    }
    return Allocation::Fine;
}

// ---- levelling links ----

void SetLevellingLink(long record, int16_t code)
{
    TaskLinksRecord links = GetLinks(g_StoreFiles, record);
    links.Slot[kLevellingSlot] = code;
    PutLinks(g_StoreFiles, record, links);
}

void ReportProblem()
{
    ShowMessage("Problem Encountered Leveling Resources.\r\nWill Present Regular Schedule.", kOkOnly, "Problem");
}

enum class Candidates { Resolved, CannotLevel, UsedUp };

// Tries the other tasks in order of their regular end as the tested task's
// levelling predecessor. A candidate whose pass fails (its link closes a loop) is
// taken back untested: that pass leaves dates no schedule has (the tasks on the
// loop unmoved, ALAP tasks at their early dates), so a test on them proves nothing.
Candidates TryCandidates(const std::vector<LevellingEntry>& entries, const std::vector<int>& byStart,
                         const std::vector<int>& byEnd, size_t l, bool& result)
{
    const LevellingEntry& tested = entries[static_cast<size_t>(byStart[l])];
    int16_t previous = GetLinks(g_StoreFiles, tested.record).Slot[kLevellingSlot];
    for (int k : byEnd) {
        if (k == byStart[l]) continue;
        const int16_t code = LinkCodeFor(tested.subproject, entries[static_cast<size_t>(k)].record);
        RememberStartBeforeLevelling(tested.record);
        SetLevellingLink(tested.record, code);
        result = CalculateSchedule();
        if (!result) {
            SetLevellingLink(tested.record, previous);
            continue;
        }
        const Allocation allocation = TestAllocation(entries, byStart, l);
        if (allocation == Allocation::CannotLevel) return Candidates::CannotLevel;
        if (allocation == Allocation::Fine) return Candidates::Resolved;
        previous = code;
    }
    return Candidates::UsedUp;
}

// ---- the progress box ----

void ShowProgressBox()
{
    CurrentServices().RunHook(kLevellingProgressShownHook);
    g_LevellingCancelled = 0;
    CurrentServices().Yield();
}

void HideProgressBox() { CurrentServices().RunHook(kLevellingProgressHiddenHook); }

// Back to the regular schedule: the links this run set are cleared, and the pass
// gives the tasks they moved their start before levelling back.
bool RegularScheduleAgain()
{
    ClearLevellingLinks();
    return CalculateSchedule();
}

// The levelling loop over the start list; the first entry is never tested.
bool LevelInStartOrder(const std::vector<LevellingEntry>& entries, const std::vector<int>& byStart,
                       const std::vector<int>& byEnd, bool result)
{
    for (size_t l = 1; l < byStart.size(); ++l) {
        CurrentServices().Yield();
        if (g_LevellingCancelled == -1) return RegularScheduleAgain();
        const Allocation allocation = TestAllocation(entries, byStart, l);
        if (allocation == Allocation::CannotLevel) return CalculateSchedule();
        if (allocation == Allocation::Fine) continue;
        switch (TryCandidates(entries, byStart, byEnd, l, result)) {
        case Candidates::Resolved: continue;
        case Candidates::CannotLevel: return result;
        case Candidates::UsedUp: ReportProblem(); return RegularScheduleAgain();
        }
    }
    return result;
}

bool LevelRegularSchedule(bool regularResult)
{
    const std::vector<LevellingEntry> entries = CollectEntries();
    if (entries.size() < 2) return regularResult;
    const auto byStart = SortBySteps(entries, [](const LevellingEntry& e) { return e.start; });
    const auto byEnd = byStart ? SortBySteps(entries, [](const LevellingEntry& e) { return e.end; }) : std::nullopt;
    if (!byEnd) {
        ReportProblem();
        return regularResult;
    }
    return LevelInStartOrder(entries, *byStart, *byEnd, regularResult);
}

}  // namespace

void ClearLevellingLinks()
{
    for (int s = 1; s <= g_SubprojectCount; ++s)
        for (int t = 1; t <= SubprojectTaskCount(s); ++t) {
            const long record = StoreRecord(s, t);
            if (GetLinks(g_StoreFiles, record).Slot[kLevellingSlot] != 0) SetLevellingLink(record, 0);
        }
}

bool ScheduleWithResourceLevelling()
{
    if (g_ResourceLevelling != -1) {
        const bool result = CalculateSchedule();
        HideProgressBox();
        return result;
    }
    const int16_t subproject = g_CurrentSubproject, taskCount = g_TaskCount;
    ClearLevellingLinks();
    bool result = CalculateSchedule();
    // A regular schedule that fails has a loop of the user's own: nothing to level.
    if (result) {
        ShowProgressBox();
        result = LevelRegularSchedule(result);
    }
    g_CurrentSubproject = subproject;
    g_TaskCount = taskCount;
    HideProgressBox();
    return result;
}

}  // namespace tw
