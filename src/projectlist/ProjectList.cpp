#include "projectlist/ProjectList.h"

namespace tw {

void CommitSummaryEdits() {}

}  // namespace tw
