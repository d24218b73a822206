#include "costs/ResourcePropagation.h"

#include "app/Values.h"
#include "costs/EntryNames.h"
#include "costs/ResourceList.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace tw {

namespace {

// Calls visit(fields) for every valid task of every subproject in the store,
// between storing the edited subproject and loading it again; visit returns
// whether it changed the record.
long ForEachStoredTask(const std::function<bool(AssignmentFields&)>& visit)
{
    int16_t subproject = g_CurrentSubproject;
    int16_t task = g_CurrentTask;
    int16_t taskCount = g_TaskCount;
    StoreSubproject(g_CurrentSubproject);
    long rewritten = 0;
    for (int s = 1; s <= g_SubprojectCount; ++s) {
        int tasks = StoredTaskCount(s);
        for (int t = 1; t <= tasks; ++t) {
            AssignmentFields fields(g_StoreFiles.resources, StoreRecord(s, t));
            if (visit(fields)) ++rewritten;
        }
    }
    g_CurrentSubproject = subproject;
    LoadSubproject(g_CurrentSubproject);
    g_TaskCount = taskCount;
    g_CurrentTask = task;
    return rewritten;
}

std::vector<ResourceRecord>& ListOf(EntryKind kind)
{
    return kind == EntryKind::Resource ? g_Resources : g_CommonExpenditures;
}
int16_t& CountOf(EntryKind kind) { return kind == EntryKind::Resource ? g_ResourceCount : g_ExpenditureCount; }
int MaxOf(EntryKind kind) { return kind == EntryKind::Resource ? g_MaxResources : g_MaxExpenditures; }

// The keys of one list's entries, each computed once for a whole pass: a pass
// looks up every slot of every task, and keying the list afresh for each look-up
// made it cost (tasks x slots x list entries) key computations. Entries the pass
// appends are taken in at the next look-up; a pass never changes an entry it has.
class ListKeys {
public:
    explicit ListKeys(EntryKind kind) : kind_(kind) {}

    // The first list entry 1..count whose key is exactly this one; 0 for none.
    int FindExactly(const std::string& key)
    {
        TakeNewEntries();
        auto found = first_.find(key);
        return found == first_.end() ? 0 : found->second;
    }

    // Whether an entry 1..count has this key in lower case, as the lists
    // compare names. Keyed so only once a pass names a cleaned copy.
    bool HoldsIgnoringCase(const std::string& lowerKey)
    {
        TakeNewEntries();
        for (; lowered_ < known_; ++lowered_) lowerKeys_.insert(LowerCase(EntryKey(ListOf(kind_)[lowered_ + 1].Name)));
        return lowerKeys_.count(lowerKey) != 0;
    }

private:
    void TakeNewEntries()
    {
        const std::vector<ResourceRecord>& list = ListOf(kind_);
        const int count = std::min<int>(CountOf(kind_), static_cast<int>(list.size()) - 1);
        for (; known_ < count; ++known_) first_.emplace(EntryKey(list[known_ + 1].Name), known_ + 1);   // keeps the first
    }

    EntryKind kind_;
    int known_ = 0;   // entries 1..known_ are keyed
    std::unordered_map<std::string, int> first_;
    int lowered_ = 0;   // entries 1..lowered_ are in lowerKeys_
    std::unordered_set<std::string> lowerKeys_;
};

// Adds the names of one task's copies of a kind that the list's rule leaves as
// they are. A project repeats a few names over its tasks: `seen` holds every
// name met as stored, so that each is keyed once.
void AddCleanCopyNames(const AssignmentFields& fields, EntryKind kind, std::unordered_set<std::string>& names,
                       std::unordered_set<std::string>& seen)
{
    const int slots = fields.Count(kind);
    for (int k = 1; k <= slots; ++k) {
        std::string name = fields.Name(kind, k);
        if (seen.count(name) != 0) continue;
        const std::string_view identity = EntryIdentity(name);
        if (!identity.empty() && !HoldsControlCharacter(identity)) names.insert(ListedNameKey(identity));
        seen.insert(std::move(name));
    }
}

// One list's keys for one pass, and the names of its kind that task copies
// hold uncleaned once a pass needs them (CleanCopyNames): a cleaned name must
// meet none of them, as the task that holds one may come later in the pass and
// append it under that name. Read only once a pass meets a name to clean, so
// that an open of clean names pays nothing.
struct KindKeys {
    explicit KindKeys(EntryKind kind) : kind(kind), listed(kind) {}
    EntryKind kind;
    ListKeys listed;
    std::optional<std::unordered_set<std::string>> uncleanedCopies;
};

// Both lists' keys for one pass.
struct PassKeys {
    KindKeys resources{EntryKind::Resource};
    KindKeys expenditures{EntryKind::Expenditure};
    KindKeys& Of(EntryKind kind) { return kind == EntryKind::Resource ? resources : expenditures; }
};

// Whether two names are the same once cut or blank-padded to the stored width.
bool SameStoredName(std::string_view a, std::string_view b)
{
    a = a.substr(0, kResourceNameWidth);
    b = b.substr(0, kResourceNameWidth);
    const size_t common = std::min(a.size(), b.size());
    auto blanks = [](std::string_view rest) { return rest.find_first_not_of(' ') == std::string_view::npos; };
    return a.substr(0, common) == b.substr(0, common) && blanks(a.substr(common)) && blanks(b.substr(common));
}

bool SameEntry(const ResourceRecord& a, const ResourceRecord& b)
{
    return a.Quantity == b.Quantity && SameStoredName(a.Name, b.Name) && a.Cost.Units == b.Cost.Units &&
           a.Cost.Cents == b.Cost.Cents && a.ImportId == b.ImportId;
}

// Writes the entry only when it differs from what the slot holds.
bool PutIfChanged(AssignmentFields& fields, EntryKind kind, int k, const ResourceRecord& before,
                  const ResourceRecord& after)
{
    if (SameEntry(before, after)) return false;
    fields.SetEntry(kind, k, after);
    return true;
}

void AppendToList(EntryKind kind, const ResourceRecord& entry)
{
    std::vector<ResourceRecord>& list = ListOf(kind);
    int16_t& count = CountOf(kind);
    if (list.size() < static_cast<size_t>(MaxOf(kind)) + 2) list.resize(static_cast<size_t>(MaxOf(kind)) + 2);
    list[++count] = entry;
    list[count].Name = FixedText(EntryKey(entry.Name), kResourceNameWidth);
    list[count].Quantity = kind == EntryKind::Expenditure ? 1.0f : ListAvailability(entry.Quantity);
}

// The list entry 1..count of a copy's name: by the name itself, or for a name
// the rule cleans, the entry that name became; 0 for none. A cleaned name is
// never looked up as cleaned: that may be another entry's name.
int ListedEntryOf(EntryKind kind, std::string_view identity, ListKeys& keys)
{
    if (!HoldsControlCharacter(identity)) return keys.FindExactly(std::string(identity));
    const auto& cleaned = CleanedNames(kind == EntryKind::Resource);
    const auto found = cleaned.find(std::string(identity));
    return found == cleaned.end() ? 0 : keys.FindExactly(found->second);
}

// A copy whose name the rule cleans, not yet in the list: appended under its
// cleaned name, or under a name of its own where that meets a listed name or
// the name of an uncleaned copy. Its position, 0 when the list is full or the
// name cleans to nothing.
int AppendCleanedCopy(KindKeys& keys, std::string_view identity, const ResourceRecord& copy)
{
    const EntryKind kind = keys.kind;
    const std::string name = Trim(ListEntryName(identity));
    if (name.empty() || CountOf(kind) >= MaxOf(kind)) return 0;
    // The pass has stored the edited subproject.
    if (!keys.uncleanedCopies) keys.uncleanedCopies = CleanCopyNames(kind, 0);
    auto isHeld = [&keys](const std::string& candidate) {
        const std::string key = LowerCase(candidate);
        return keys.uncleanedCopies->count(key) != 0 || keys.listed.HoldsIgnoringCase(key);
    };
    ResourceRecord entry = copy;
    entry.Name = UniqueListName(name, 1, isHeld);
    AppendToList(kind, entry);
    NoteCleanedName(kind == EntryKind::Resource, identity, entry.Name, entry.Name != name);
    return CountOf(kind);
}

// One kind of one task: copies refreshed from the list; unknown names appended
// while the list has room (a full list still refreshes the copies it knows). A
// copy whose name the rule cleans takes the name of its entry.
bool RemapEntries(AssignmentFields& fields, KindKeys& keys)
{
    const EntryKind kind = keys.kind;
    bool changed = false;
    int slots = fields.Count(kind);
    for (int k = 1; k <= slots; ++k) {
        ResourceRecord copy = fields.Entry(kind, k);
        const std::string_view identity = EntryIdentity(copy.Name);
        if (identity.empty()) continue;
        const bool cleaned = HoldsControlCharacter(identity);
        int found = ListedEntryOf(kind, identity, keys.listed);
        if (found == 0 && cleaned) found = AppendCleanedCopy(keys, identity, copy);
        if (found == 0) {
            if (!cleaned && CountOf(kind) < MaxOf(kind)) AppendToList(kind, copy);
            continue;
        }
        ResourceRecord updated = ListOf(kind)[found];
        if (kind == EntryKind::Expenditure) {
            // The same name, as the task holds it: blanks it begins with stay.
            if (!cleaned) updated.Name = copy.Name;
            updated.Quantity = copy.Quantity;
            updated.ImportId = copy.ImportId;
        }
        changed |= PutIfChanged(fields, kind, k, copy, updated);
    }
    return changed;
}

// Both kinds of one task; true when either changed.
bool RemapTask(AssignmentFields& fields, PassKeys& keys)
{
    bool resources = RemapEntries(fields, keys.Of(EntryKind::Resource));
    bool expenditures = RemapEntries(fields, keys.Of(EntryKind::Expenditure));
    return resources || expenditures;
}

bool PropagateToResources(AssignmentFields& fields, ListKeys& keys)
{
    bool changed = false;
    int slots = fields.Count(EntryKind::Resource);
    for (int k = 1; k <= slots; ++k) {
        ResourceRecord copy = fields.Entry(EntryKind::Resource, k);
        ResourceRecord updated = copy;
        int found = ListedEntryOf(EntryKind::Resource, EntryIdentity(copy.Name), keys);
        if (found == 0) {
            updated.Quantity = 1;
        } else {
            updated.Quantity = g_Resources[found].Quantity;
            updated.Cost = g_Resources[found].Cost;
        }
        changed |= PutIfChanged(fields, EntryKind::Resource, k, copy, updated);
    }
    return changed;
}

}  // namespace

// A control character counts as a blank, as the lists hold it (a NUL of a slot
// never written among them): trimmed at either end, a blank within. The key is
// cut out before it is copied, so a short name costs no allocation (the open
// remaps every task's entries).
std::string EntryKey(const std::string& name)
{
    auto blank = [](char c) { return c == ' ' || (static_cast<unsigned char>(c) < 32 && c != '\t') || c == '\x7F'; };
    size_t start = 0, end = name.size();
    while (end > start && blank(name[end - 1])) --end;
    while (start < end && blank(name[start])) ++start;
    return ListEntryName(std::string_view(name).substr(start, end - start));
}

std::unordered_set<std::string> CleanCopyNames(EntryKind kind, int16_t edited)
{
    std::unordered_set<std::string> names, seen;
    for (int s = 1; s <= g_SubprojectCount; ++s) {
        const bool inEditedSet = s == edited;
        RecordFile& records = inEditedSet ? g_SubprojectFiles.resources : g_StoreFiles.resources;
        const int tasks = inEditedSet ? std::clamp<int>(g_TaskCount, 0, kStoreBlock) : StoredTaskCount(s);
        for (int t = 1; t <= tasks; ++t)
            AddCleanCopyNames(AssignmentFields(records, inEditedSet ? t : StoreRecord(s, t)), kind, names, seen);
    }
    return names;
}

long RemapTaskResourcesAllSubprojects()
{
    PassKeys keys;
    const long rewritten = ForEachStoredTask([&keys](AssignmentFields& fields) { return RemapTask(fields, keys); });
    // Every copy of a cleaned name now holds its entry's name.
    g_CleanedResourceNames.clear();
    g_CleanedExpenditureNames.clear();
    return rewritten;
}

long RemapAndPropagateAllSubprojects()
{
    PassKeys keys;
    const long rewritten = ForEachStoredTask([&keys](AssignmentFields& fields) {
        bool remapped = RemapTask(fields, keys);
        bool propagated = PropagateToResources(fields, keys.Of(EntryKind::Resource).listed);
        return remapped || propagated;
    });
    g_CleanedResourceNames.clear();
    g_CleanedExpenditureNames.clear();
    return rewritten;
}

long PropagateResourceListChange()
{
    ListKeys keys(EntryKind::Resource);
    return ForEachStoredTask([&keys](AssignmentFields& fields) { return PropagateToResources(fields, keys); });
}

long RenameAssignedEntries(EntryKind kind, const std::string& oldName, const ResourceRecord& entry)
{
    const std::string oldKey = LowerCase(EntryKey(oldName));
    if (oldKey.empty()) return 0;
    return ForEachStoredTask([&](AssignmentFields& fields) {
        bool changed = false;
        int slots = fields.Count(kind);
        for (int k = 1; k <= slots; ++k) {
            if (LowerCase(EntryIdentity(fields.Name(kind, k))) != oldKey) continue;
            ResourceRecord copy = fields.Entry(kind, k);
            ResourceRecord updated = copy;
            updated.Name = entry.Name;
            updated.Cost = entry.Cost;
            if (kind == EntryKind::Resource) updated.Quantity = entry.Quantity;
            changed |= PutIfChanged(fields, kind, k, copy, updated);
        }
        return changed;
    });
}

long RemoveAssignedEntries(EntryKind kind, const std::string& name)
{
    const std::string key = LowerCase(EntryKey(name));
    if (key.empty()) return 0;
    return ForEachStoredTask([&](AssignmentFields& fields) {
        bool changed = false;
        for (int k = fields.Count(kind); k >= 1; --k) {
            if (LowerCase(EntryIdentity(fields.Name(kind, k))) != key) continue;
            fields.RemoveEntry(kind, k);
            changed = true;
        }
        return changed;
    });
}

}  // namespace tw
