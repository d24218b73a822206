// Which list entry a name is, and the names the list's rule cleans into the
// name of another entry. Owns g_CleanedResourceNames, g_CleanedExpenditureNames
// and g_RenamedEntryLines. Entry points: EntryIdentity, UniqueListName,
// NoteCleanedName, TellRenamedEntries.
#pragma once

#include "store/Records.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tw {

// Per list, every name with a control character that a list file read or a
// remap of the tasks took in: its identity (below) to the name of the entry it
// became, so that each task copy of that name reaches that entry, even where
// its cleaned name is another entry's. The remap that follows a read clears
// them, and so does a read that replaces the lists.
extern std::unordered_map<std::string, std::string> g_CleanedResourceNames, g_CleanedExpenditureNames;
// One line per entry given a name of its own, for the one warning that tells them.
extern std::vector<std::string> g_RenamedEntryLines;

void ResetEntryNames();

// Which entry a name is: the name without the blanks and NULs at its ends (a
// slot never written holds NULs), nothing else changed. So "AB\x01" and "AB",
// "A\x01B" and "A B" are different entries; the list's rule cleans a name only
// after that is settled, and must not make them one.
std::string_view EntryIdentity(std::string_view name);

// The name an entry gets beside the names isHeld knows: its own without
// surrounding blanks, or, when that one is held, cut to leave room for "_" and
// the first number from firstNumber on that gives a name not held.
std::string UniqueListName(const std::string& name, int firstNumber,
                           const std::function<bool(const std::string&)>& isHeld);

// Whether one of the list's entries 1..count has this name, ignoring letter
// case and surrounding blanks, as the dialogs and the imports compare names.
bool IsNameListed(const std::vector<ResourceRecord>& list, int count, const std::string& name);
// A name as IsNameListed compares it: without surrounding blanks, in lower case.
std::string ListedNameKey(std::string_view name);

std::unordered_map<std::string, std::string>& CleanedNames(bool resources);
// The entry read as `identity` (it holds a control character) is now the
// entry `name`; `renamed` when the name is not its cleaned one, to be told.
void NoteCleanedName(bool resource, std::string_view identity, const std::string& name, bool renamed);

// One warning titled "Warning" naming every entry renamed since the last, then
// forgets them; nothing when there is none.
void TellRenamedEntries();

}  // namespace tw
