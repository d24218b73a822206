#include "costs/ResourcePropagation.h"

namespace tw {

void RemapTaskResourcesAllSubprojects() {}
void PropagateExpenditureChange() {}

}  // namespace tw
