#include "projectlist/ProjectList.h"

namespace tw {

void CommitSummaryEdits() {}
void RenameProjectFromTimeLineView() {}
void ApplySummaryTaskToProject(int16_t&) {}
void RecalculateProjectSummaries() {}

}  // namespace tw
