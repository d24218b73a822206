// A project of several subprojects in the project store whose tasks hold
// assignments by name, with subproject 1 loaded and task 1 current, and lists
// filled from plain names.
#pragma once

#include "costs/AssignmentFields.h"
#include "costs/ResourceList.h"
#include "costs/ResourcePropagation.h"
#include "store/Paging.h"

#include "store/OpenProjectFixture.h"

#include <string>
#include <vector>

namespace tw::test {

// A resource or expenditure list entry: its name, quantity and cost.
inline ResourceRecord ListEntry(const std::string& name, float quantity = 1, int32_t units = 10, int16_t cents = 0)
{
    ResourceRecord entry;
    entry.Name = FixedText(name, kResourceNameWidth);
    entry.Quantity = quantity;
    entry.Cost.Units = units;
    entry.Cost.Cents = cents;
    return entry;
}

class CostsProjectTest : public OpenProjectTest {
protected:
    static ResourceRecord Entry(const std::string& name, float quantity = 1, int32_t units = 10, int16_t cents = 0)
    {
        return ListEntry(name, quantity, units, cents);
    }
    static void SetList(EntryKind kind, const std::vector<ResourceRecord>& entries)
    {
        auto& list = kind == EntryKind::Resource ? g_Resources : g_CommonExpenditures;
        int16_t& count = kind == EntryKind::Resource ? g_ResourceCount : g_ExpenditureCount;
        count = 0;
        for (const ResourceRecord& e : entries) list[++count] = e;
    }
    // Subprojects 1..subprojects of `tasks` tasks each, every task holding
    // these resources and expenditures; subproject 1 is loaded, task 1 current.
    static void BuildProject(int subprojects, int tasks, const std::vector<ResourceRecord>& resources,
                             const std::vector<ResourceRecord>& expenditures)
    {
        g_SubprojectCount = static_cast<int16_t>(subprojects);
        for (int s = 1; s <= subprojects; ++s) {
            g_Subprojects[s].TaskCount = static_cast<int16_t>(tasks);
            for (int t = 1; t <= tasks; ++t) {
                TaskResourceRecord record;
                for (const ResourceRecord& r : resources) {
                    int k = ++record.ResourceCount;
                    record.Resources[k] = r;
                    record.Quantity[k] = 2;
                    record.UsageMode[k] = 1;
                }
                for (const ResourceRecord& e : expenditures) record.Expenditures[++record.ExpenditureCount] = e;
                PutTaskResources(g_StoreFiles, StoreRecord(s, t), record);
                TaskRecord task;
                task.Name = FixedText("Task " + std::to_string(t), kTaskNameWidth);
                task.DurationDays = 1;
                PutTask(g_StoreFiles, StoreRecord(s, t), task);
            }
        }
        g_CurrentSubproject = 1;
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = 1;
    }
    static ResourceRecord Stored(int s, int t, EntryKind kind, int k)
    {
        return AssignmentFields(g_StoreFiles.resources, StoreRecord(s, t)).Entry(kind, k);
    }
    static ResourceRecord Edited(int t, EntryKind kind, int k)
    {
        return AssignmentFields(g_SubprojectFiles.resources, t).Entry(kind, k);
    }
};

}  // namespace tw::test
