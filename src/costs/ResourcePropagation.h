// Bringing every task's copies of list entries back in step with the resource
// and common expenditure lists, after a project file was read or a list changed.
#pragma once

namespace tw {

// Refreshes the task copies from the lists and adds task entries the lists lack.
void RemapTaskResourcesAllSubprojects();
// Sets each assigned resource's quantity and cost from the list entry of its name.
void PropagateExpenditureChange();

}  // namespace tw
