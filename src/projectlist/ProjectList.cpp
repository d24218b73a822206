#include "projectlist/ProjectList.h"

namespace tw {

void CommitSummaryEdits() {}

void RefreshProjectList(int16_t&) {}

}  // namespace tw
