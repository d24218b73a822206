#include "planning/OutlineNumbering.h"

#include "app/Options.h"
#include "app/Values.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

std::string WbsCodeText(const OutlineRowRecord& row)
{
    constexpr int kDeepestLevel = 5;
    if (g_TaskNumberingStyle == 1 || row.Level == 0) return "";
    int shown = row.Level >= kDeepestLevel ? kDeepestLevel : (g_TaskNumberingStyle == 3 ? row.Level + 1 : 1);
    const int16_t parts[kDeepestLevel] = {row.D1, row.D2, row.D3, row.D4, row.D5};
    std::string text;
    for (int i = 0; i < shown && i < kDeepestLevel; ++i) text += (i ? "." : "") + Trim(StrInt(parts[i]));
    return text;
}

// Only the plain numbering style for now: the task's display rank.
std::string TaskIdText(int16_t task)
{
    if (task < 1 || task > g_TaskCount) return "";
    return Trim(StrInt(GetTask(g_SubprojectFiles, task).Number));
}

}  // namespace tw
