#include "projectlist/ProjectList.h"

namespace tw {

void CommitSummaryEdits() {}
void RenameProjectFromTimeLineView() {}
void ApplySummaryTaskToProject(int16_t&) {}
void RecalculateProjectSummaries() {}

void RefreshProjectList(int16_t&) {}

}  // namespace tw
