// Keeping every task's copies of list entries in step with the resource list
// and the common expenditure list, across all subprojects. Each pass stores the
// edited subproject first, works on the project store (rwork2.dat) and loads
// the edited subproject again, so the caller finds the current subproject and
// task as they were. A pass writes only the records whose copies it changes.
// Entry points: RemapTaskResourcesAllSubprojects, PropagateResourceListChange,
// RemapAndPropagateAllSubprojects, RenameAssignedEntries.
#pragma once

#include "costs/AssignmentFields.h"

#include <cstdint>
#include <string>
#include <unordered_set>

namespace tw {

// A list entry's name as a key, as the lists hold it: control characters read
// as blanks (so do the zeros of a slot never written), without surrounding blanks.
std::string EntryKey(const std::string& name);

// After a list file was read: every task copy found in its list (exact name)
// takes the list entry (a resource the whole entry, an expenditure its name
// and cost; its quantity is the task's own); a copy the list lacks is appended
// to the list while the list has room. A copy whose name the list's rule
// cleans goes to the entry that name became (g_CleanedResourceNames ...), or
// is appended under a name no other entry or copy holds, and takes that
// entry's name; the renames are kept for TellRenamedEntries. Returns the
// records rewritten.
long RemapTaskResourcesAllSubprojects();
// The names (ListedNameKey) that task copies of one kind hold as the list's
// rule leaves them, in every task of every subproject: a name the rule cleans
// is to become none of them, so that such a copy keeps its own name and
// figures. Subproject `edited` is read from the edited set, every other one
// from the store; 0 reads them all from the store.
std::unordered_set<std::string> CleanCopyNames(EntryKind kind, int16_t edited);
// Every assigned resource takes the availability and cost of the first list
// entry of its exact name; one the list lacks gets availability 1. Returns the
// records rewritten.
long PropagateResourceListChange();
// After a project file was read: both passes above, the remap first, in one
// visit of every task. A task's copies end as the two passes one after the
// other leave them: the remap appends a name the list lacks before that task's
// copies are propagated, and no entry changes during a pass. Returns the
// records rewritten.
long RemapAndPropagateAllSubprojects();
// A list entry changed from oldName: every task copy of that kind whose name
// equals oldName ignoring case takes the entry's name and cost (a resource also
// its availability; an expenditure keeps the task's quantity). A copy whose
// name only cleans to oldName is another entry's (EntryIdentity) and is left
// alone, here and below. Returns the records rewritten.
long RenameAssignedEntries(EntryKind kind, const std::string& oldName, const ResourceRecord& entry);
// A list entry deleted: every task copy of that name (ignoring case) goes, the
// later slots moving down (a resource with its load, quantity and mode).
// Returns the records rewritten.
long RemoveAssignedEntries(EntryKind kind, const std::string& name);

}  // namespace tw
