// The change each copy of the program makes to a project file that several
// share: its first task and its one resource take the copy's name, so that a
// project file beside the resource list of another save shows.
#pragma once

#include "app/Values.h"
#include "costs/ResourceList.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <string>

namespace tw::test {

inline void NameTheProject(const std::string& name)
{
    TaskRecord task = GetTask(g_SubprojectFiles, 1);
    task.Name = FixedText(name, kTaskNameWidth);
    PutTask(g_SubprojectFiles, 1, task);
    StoreSubproject(g_CurrentSubproject);
    g_ResourceCount = 1;
    g_Resources[1] = ResourceRecord{};
    g_Resources[1].Quantity = 1;
    g_Resources[1].Name = name;
    g_ProjectDirty = -1;
}

}  // namespace tw::test
