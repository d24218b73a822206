#include "planning/OutlineNumbering.h"

#include "app/Values.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

// Only the plain numbering style for now: the task's display rank.
std::string TaskIdText(int16_t task)
{
    if (task < 1 || task > g_TaskCount) return "";
    return Trim(StrInt(GetTask(g_SubprojectFiles, task).Number));
}

}  // namespace tw
