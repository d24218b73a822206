#include "costs/ResourcePropagation.h"

#include "app/Values.h"
#include "costs/ResourceList.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>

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
};

// Both lists' keys for one pass.
struct PassKeys {
    ListKeys resources{EntryKind::Resource};
    ListKeys expenditures{EntryKind::Expenditure};
    ListKeys& Of(EntryKind kind) { return kind == EntryKind::Resource ? resources : expenditures; }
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

// One kind of one task: copies refreshed from the list; unknown names appended
// while the list has room (a full list still refreshes the copies it knows).
bool RemapEntries(AssignmentFields& fields, EntryKind kind, ListKeys& keys)
{
    bool changed = false;
    int slots = fields.Count(kind);
    for (int k = 1; k <= slots; ++k) {
        ResourceRecord copy = fields.Entry(kind, k);
        std::string key = EntryKey(copy.Name);
        if (key.empty()) continue;
        int found = keys.FindExactly(key);
        if (found == 0) {
            if (CountOf(kind) < MaxOf(kind)) AppendToList(kind, copy);
            continue;
        }
        ResourceRecord updated = ListOf(kind)[found];
        if (kind == EntryKind::Expenditure) {
            // The same name, as the task holds it: blanks it begins with stay.
            updated.Name = copy.Name;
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
    bool resources = RemapEntries(fields, EntryKind::Resource, keys.Of(EntryKind::Resource));
    bool expenditures = RemapEntries(fields, EntryKind::Expenditure, keys.Of(EntryKind::Expenditure));
    return resources || expenditures;
}

bool PropagateToResources(AssignmentFields& fields, ListKeys& keys)
{
    bool changed = false;
    int slots = fields.Count(EntryKind::Resource);
    for (int k = 1; k <= slots; ++k) {
        ResourceRecord copy = fields.Entry(EntryKind::Resource, k);
        ResourceRecord updated = copy;
        int found = keys.FindExactly(EntryKey(copy.Name));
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

long RemapTaskResourcesAllSubprojects()
{
    PassKeys keys;
    return ForEachStoredTask([&keys](AssignmentFields& fields) { return RemapTask(fields, keys); });
}

long RemapAndPropagateAllSubprojects()
{
    PassKeys keys;
    return ForEachStoredTask([&keys](AssignmentFields& fields) {
        bool remapped = RemapTask(fields, keys);
        bool propagated = PropagateToResources(fields, keys.Of(EntryKind::Resource));
        return remapped || propagated;
    });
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
            if (LowerCase(EntryKey(fields.Name(kind, k))) != oldKey) continue;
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
            if (LowerCase(EntryKey(fields.Name(kind, k))) != key) continue;
            fields.RemoveEntry(kind, k);
            changed = true;
        }
        return changed;
    });
}

}  // namespace tw
