// Feeds arbitrary bytes to the project file reader, in open mode or (input
// starting with 'A') appended after two subprojects. A file the reader accepts
// must survive a save and open again: the writer's file is read back without
// complaint. Runs in a temporary program folder made on the first input (the
// project store is not open before it).
#include "FuzzSupport.h"

#include "start/FormDesigns.h"
#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "store/Paging.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The work files stay open from the first input on; the program folder lies on
// tmpfs where there is one (fuzz::PrepareProgramFolder), which removes it at the end.
bool PrepareWorkFiles()
{
    tw::fuzz::PrepareProgramFolder("projectfile");
    std::atexit(tw::CloseAllWorkFiles);
    if (!tw::OpenSubprojectWorkFiles() || !tw::OpenProjectWorkFiles()) std::abort();
    return true;
}

// The open project before each input: two subprojects, subproject 1 edited.
void ResetOpenProject()
{
    tw::fuzz::StartInput();
    tw::g_ProjectDir = tw::g_ProgramFolder + "/";
    tw::g_FileName = "input";
    tw::g_ProjectName = "input";
    tw::g_SubprojectCount = 2;
    for (int s = 1; s <= 2; ++s) tw::g_Subprojects[s].TaskCount = tw::g_Subprojects[s].RowCount = 1;
    tw::g_CurrentSubproject = 1;
    tw::LoadSubproject(tw::g_CurrentSubproject);
    std::filesystem::remove(tw::ProgramPath("input.rsc"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = PrepareWorkFiles();
    (void)prepared;
    ResetOpenProject();
    std::string input = tw::ProgramPath("input.prm");
    tw::fuzz::WriteInputFile(input, data, size);
    int16_t firstSlot = size > 0 && data[0] == 'A' ? 2 : 0;
    if (!tw::ReadProjectFile(input, firstSlot).empty()) return 0;
    std::string saved = tw::ProgramPath("saved.prm");
    if (!tw::WriteProjectFile(saved).empty()) std::abort();
    if (!tw::ReadProjectFile(saved, 0).empty()) std::abort();
    return 0;
}
