// The grouping the name-list reports share (Expenditures, Staffing): the uses
// of each name of the shared-name list gathered in one pass over the
// subprojects in ascending number, instead of one walk of the project per name.
// Entry point: GroupUsesBySharedName.
#pragma once

#include "reports/builders/ReportData.h"
#include "store/Workspace.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tw {

// uses[s] holds the uses of subproject s in task and slot order, each with a
// `name` (trimmed); the result holds, for list entry i (1-based) at [i - 1],
// the uses of that name, subprojects ascending.
template <class Use>
std::vector<std::vector<const Use*>> GroupUsesBySharedName(const std::vector<std::vector<Use>>& uses)
{
    std::unordered_map<std::string, size_t> groupOf;
    for (int16_t i = 1; i <= g_AssignedResourceCount; ++i)
        groupOf.emplace(g_AssignedResourceNames[static_cast<size_t>(i)], static_cast<size_t>(i - 1));
    std::vector<std::vector<const Use*>> groups(static_cast<size_t>(g_AssignedResourceCount));
    for (const std::vector<Use>& subproject : uses)
        for (const Use& use : subproject) {
            auto it = groupOf.find(use.name);
            if (it != groupOf.end()) groups[it->second].push_back(&use);
        }
    return groups;
}

}  // namespace tw
