// Adding, changing and deleting entries of the resource list and the common
// expenditure list, shared by the Project Resources dialog and the cost panel's
// list grids, so that both refuse the same names with the same messages.
// A name is its typed text cut to 30 characters; two names are the same when
// they are equal without surrounding blanks and ignoring letter case.
// Entry points: AddListEntry, ChangeListEntry, DeleteListEntry.
#pragma once

#include "costs/AssignmentFields.h"

#include <string>

namespace tw {

// What an entry is typed as: its name, its cost text, and for a resource its
// availability ("Max") text.
struct TypedEntry {
    std::string name;
    std::string cost;
    std::string max;
};

// The typed name as stored: as typed (leading blanks kept), cut and padded to 30.
std::string StoredEntryName(const std::string& typed);
// The entry of list position 1..count that holds this name (as stored), 0 for none.
int FindListName(EntryKind kind, const std::string& typed, int exceptPosition);
// Whether the name may be given to entry `position` (0: a new entry); a blank
// name or one in use is refused with "... Must Have A Description" or
// "... Name In Use." (title "Error").
bool IsListNameAccepted(EntryKind kind, const std::string& typed, int position);

// Appends an entry after the limit, name and cost checks; false when refused
// (the message is shown). `nameInUse` is set when the name was the reason.
bool AddListEntry(EntryKind kind, const TypedEntry& typed, bool* nameInUse = nullptr);
// Changes entry `position` from the typed texts; a changed name or cost reaches
// every task copy of the old name (and marks the project changed when a copy
// was rewritten). False when the name is refused.
bool ChangeListEntry(EntryKind kind, int position, const TypedEntry& typed);
// Removes entry `position`; later entries move up. The tasks keep their copies.
void DeleteListEntry(EntryKind kind, int position);

// Sorts the list by name (trimmed, lower case, by character code; a stable
// insertion sort: equal names keep their order; an empty name moves nowhere).
// True when an entry moved.
bool SortListEntries(EntryKind kind);

// The list and its count of one kind.
std::vector<ResourceRecord>& EntryList(EntryKind kind);
int16_t& EntryCount(EntryKind kind);
int EntryLimit(EntryKind kind);

}  // namespace tw
