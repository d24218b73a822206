/*
 * Adds, changes, deletes and sorts entries of the resource list or the common expenditure list,
 * with the list, its count and its limit chosen by kind through EntryList, EntryCount and
 * EntryLimit. Positions run 1..count, and slot 0 is never used. Names are compared by a key: the
 * name as it would be stored, then trimmed by EntryKey and lower cased. A change of name or cost
 * reaches the tasks' copies through RenameAssignedEntries.
 */
#include "costs/ResourceListEdits.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "costs/Money.h"
#include "costs/ResourceList.h"
#include "costs/ResourcePropagation.h"
#include "platform/Services.h"
#include "store/Workspace.h"

#include <algorithm>

namespace tw {

namespace {

// The refusal messages of one kind. TextsOf picks them, so both kinds share every check.
struct KindTexts {
    const char* full;          // first line of the limit notice
    const char* noName;
    const char* noCost;
    const char* nameInUse;
};
constexpr KindTexts kResourceTexts = {"Cannot Add More Resources.", "Resource Must Have A Description",
                                      "Resource Must Have A Cost", "Resource Name In Use."};
constexpr KindTexts kExpenditureTexts = {"Cannot Add More Common Expenditures.", "Expenditure Must Have A Description",
                                         "Expenditure Must Have A Cost", "Expenditure Name In Use."};

const KindTexts& TextsOf(EntryKind kind) { return kind == EntryKind::Resource ? kResourceTexts : kExpenditureTexts; }

// Grows the list to limit + 2 slots, so position count + 1 exists before an add writes it: a limit
// of 100 gives slots 0..101. It never shrinks the list.
void EnsureSlots(EntryKind kind)
{
    std::vector<ResourceRecord>& list = EntryList(kind);
    size_t slots = static_cast<size_t>(EntryLimit(kind)) + 2;
    if (list.size() < slots) list.resize(slots);
}

// "  Crane" and "crane" give the same key, so they count as one name.
std::string NameKey(const std::string& typed) { return LowerCase(EntryKey(StoredEntryName(typed))); }

ResourceRecord EntryFromTyped(EntryKind kind, const TypedEntry& typed)
{
    ResourceRecord entry;
    entry.Name = StoredEntryName(typed.name);
    std::string cost = typed.cost;
    entry.Cost = CleanNumericText(cost);
    // An expenditure's quantity is always 1. A resource's typed Max is parsed, then brought within
    // the list's range by ListAvailability.
    entry.Quantity = kind == EntryKind::Resource ? ListAvailability(ParseQuantity(typed.max)) : 1.0f;
    return entry;
}

}  // namespace

std::vector<ResourceRecord>& EntryList(EntryKind kind)
{
    return kind == EntryKind::Resource ? g_Resources : g_CommonExpenditures;
}
int16_t& EntryCount(EntryKind kind) { return kind == EntryKind::Resource ? g_ResourceCount : g_ExpenditureCount; }
int EntryLimit(EntryKind kind) { return kind == EntryKind::Resource ? g_MaxResources : g_MaxExpenditures; }

std::string StoredEntryName(const std::string& typed) { return FixedText(ListEntryName(typed), kResourceNameWidth); }

int FindListName(EntryKind kind, const std::string& typed, int exceptPosition)
{
    const std::string key = NameKey(typed);
    const std::vector<ResourceRecord>& list = EntryList(kind);
    // Bounded by the vector's size as well as the count, so an unsized list finds nothing.
    // exceptPosition lets an entry keep its own name.
    for (int i = 1; i <= EntryCount(kind) && i < static_cast<int>(list.size()); ++i)
        if (i != exceptPosition && LowerCase(EntryKey(list[i].Name)) == key) return i;
    return 0;
}

bool IsListNameAccepted(EntryKind kind, const std::string& typed, int position)
{
    const KindTexts& texts = TextsOf(kind);
    if (NameKey(typed).empty()) {
        ShowMessage(texts.noName, kOkOnly, "Error");
        return false;
    }
    if (FindListName(kind, typed, position) != 0) {
        ShowMessage(std::string(texts.nameInUse) + "\r\nSelect Another Name.", kOkOnly, "Error");
        return false;
    }
    return true;
}

bool AddListEntry(EntryKind kind, const TypedEntry& typed, bool* nameInUse)
{
    const KindTexts& texts = TextsOf(kind);
    if (nameInUse) *nameInUse = false;
    // The limit is checked first, so a full list refuses even a blank name with the limit notice.
    if (EntryCount(kind) >= EntryLimit(kind)) {
        ShowMessage(std::string(texts.full) + "\r\nThe list is already at the maximum allowed; " +
                        std::to_string(EntryLimit(kind)),
                    kOkOnly, "Notice");
        return false;
    }
    // A blank name always fails here; the call only shows the "Must Have A Description" message.
    if (NameKey(typed.name).empty()) return IsListNameAccepted(kind, typed.name, 0);
    if (Trim(typed.cost).empty()) {
        ShowMessage(texts.noCost, kOkOnly, "Error");
        return false;
    }
    if (!IsListNameAccepted(kind, typed.name, 0)) {
        if (nameInUse) *nameInUse = true;
        return false;
    }
    EnsureSlots(kind);
    int16_t& count = EntryCount(kind);
    // Pre-increment: with count 3, the entry goes to slot 4 and count becomes 4.
    EntryList(kind)[++count] = EntryFromTyped(kind, typed);
    return true;
}

bool ChangeListEntry(EntryKind kind, int position, const TypedEntry& typed)
{
    if (position < 1 || position > EntryCount(kind)) return false;
    if (!IsListNameAccepted(kind, typed.name, position)) return false;
    ResourceRecord& entry = EntryList(kind)[position];
    const ResourceRecord before = entry;
    entry = EntryFromTyped(kind, typed);
    // Typed texts carry no ImportId, so the entry keeps the one it had.
    entry.ImportId = before.ImportId;
    // The old name is padded to the stored width first, so a name stored shorter is not taken as
    // renamed.
    bool renamed = FixedText(before.Name, kResourceNameWidth) != entry.Name;
    bool repriced = before.Cost.Units != entry.Cost.Units || before.Cost.Cents != entry.Cost.Cents;
    // The project is marked changed only when some task copy was actually rewritten.
    if ((renamed || repriced) && RenameAssignedEntries(kind, before.Name, entry) > 0) g_ProjectDirty = -1;
    return true;
}

void DeleteListEntry(EntryKind kind, int position)
{
    std::vector<ResourceRecord>& list = EntryList(kind);
    int16_t& count = EntryCount(kind);
    if (position < 1 || position > count) return;
    // Each later entry moves up one slot. The slot at the old count is left as it was, outside
    // 1..count.
    for (int i = position; i < count; ++i) list[i] = list[i + 1];
    --count;
}

namespace {

bool ComesBefore(const ResourceRecord& a, const ResourceRecord& b)
{
    std::string x = LowerCase(EntryKey(a.Name)), y = LowerCase(EntryKey(b.Name));
    // An empty key is never before or after anything, so an entry with no name never moves.
    if (x.empty() || y.empty()) return false;
    size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[i]);
    // On an equal prefix the shorter name comes first: "crane" before "crane 2".
    return x.size() < y.size();
}

}  // namespace

bool SortListEntries(EntryKind kind)
{
    std::vector<ResourceRecord>& list = EntryList(kind);
    int count = EntryCount(kind);
    bool moved = false;
    // Each entry i moves to the first earlier slot j that it strictly precedes, and the entries
    // j..i-1 shift down one. Equal names never move past each other. Example: [b, a] gives i=2,
    // j=1, then [a, b], and the function returns true.
    for (int i = 2; i <= count; ++i) {
        for (int j = 1; j < i; ++j) {
            if (!ComesBefore(list[i], list[j])) continue;
            ResourceRecord x = list[i];
            for (int m = i; m > j; --m) list[m] = list[m - 1];
            list[j] = x;
            moved = true;
            break;
        }
    }
    return moved;
}

}  // namespace tw
