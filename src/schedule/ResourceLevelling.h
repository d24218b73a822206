// The levelling scheduler behind every recalculation. With resource levelling off
// it runs one forward pass. With it on, it computes the regular schedule, then
// walks the tasks that have a duration and resources in order of their start:
// a task that, with the earlier-starting tasks whose spans overlap it, needs more
// of a resource than its maximum gets a levelling predecessor in link slot 6 —
// the other tasks in order of their regular end, one after another, until it no
// longer collides. The progress box shows meanwhile and offers Cancel, which sets
// g_LevellingCancelled: the window half shows and hides it on the two hooks below.
// Entry points: ScheduleWithResourceLevelling, ClearLevellingLinks.
//
// Outcomes: every collision resolved keeps the links this run set and the
// levelled schedule; a task needing more of a resource on its own than there is
// ("Cannot level resources.") keeps the links set so far; fewer than two tasks
// taking part, a sort that gives up, no candidate that frees a task, and Cancel
// all end with every levelling link cleared and the regular schedule.
#pragma once

namespace tw {

// Services hooks run as the levelling steps begin and after the pass.
constexpr const char* kLevellingProgressShownHook = "ResourceLevelling.ShowProgress";
constexpr const char* kLevellingProgressHiddenHook = "ResourceLevelling.HideProgress";

// The result of the last schedule pass run: true when every task was placed.
bool ScheduleWithResourceLevelling();
// Empties slot 6 of every task of every subproject in the store.
void ClearLevellingLinks();

}  // namespace tw
