/*
 * Each command reads a project file through ReadProjectFileForWindows, which hands the reader a
 * callback that settles the notes window and shows the duration unit only when the error text is
 * empty and g_FileOpenFailed is 0. AddProjectFileForWindows first fixes the resource list, then
 * reads, then reports any passed-over lists. ReadWorkingCopyForWindows sets g_ReadingWorkingCopy
 * around one replacing read.
 */
#include "files/ProjectOpening.h"

#include "app/Translation.h"
#include "start/OptionChecks.h"
#include "files/SubprojectMenus.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "planning/PendingNotes.h"
#include "platform/Services.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "store/Workspace.h"

namespace tw {

std::string ReadProjectFileForWindows(const std::string& path, int16_t firstSlot)
{
    std::string error = ReadProjectFile(path, firstSlot, [firstSlot] {
        // With firstSlot 0 the typed note is not flushed, only forgotten.
        if (firstSlot > 0) FlushNotesWindow();
        ForgetNotesTask();
    });
    if (error.empty() && g_FileOpenFailed == 0) ShowDurationUnit();
    return error;
}

std::string AddProjectFileForWindows(const std::string& path, int16_t firstSlot)
{
    // Decided once for the whole reading, which names the list by it.
    const ListChoiceRecord list = ChooseResourceList(g_ProjectDir, g_FileName, g_FileExt);
    DecideOwnList(list.list);
    std::string error = ReadProjectFileForWindows(path, firstSlot);
    // Passed-over lists are told only after a successful read, so a refused file shows just its
    // error.
    if (error.empty() && g_FileOpenFailed == 0) TellPassedOverLists("The project file " + path, list);
    return error;
}

void TellPassedOverLists(const std::string& project, const ListChoiceRecord& choice)
{
    if (choice.passedOver.empty()) return;
    // One passed-over list gives the claimant files as the reason; two or more are each said to be
    // possible lists.
    const bool one = choice.passedOver.size() == 1;
    const std::string why = one ? "the project file " + JoinedNames(choice.claimants) +
                                      " beside it could claim that list too"
                                : "each of them could be its list";
    ShowMessage(project + " has no resource list at " + choice.list + ". " + (one ? "The list " : "The lists ") +
                    JoinedNames(choice.passedOver) + (one ? " differs" : " differ") +
                    " from that name only in capitals, but " + (one ? "was" : "were") + " not read: " + why +
                    ".\r\nRename its list to " + choice.list + " to use it.",
                kOkOnly, "Warning");
}

std::string ReadWorkingCopyForWindows(const std::string& path)
{
    g_ReadingWorkingCopy = -1;
    std::string error = ReadProjectFileForWindows(path, 0);
    // Reset right after the read, so only this read's refusal speaks of the working copy.
    g_ReadingWorkingCopy = 0;
    return error;
}

void ShowReadProject()
{
    UpdateViewControls(0);
    ShowTaskDetails(g_CurrentTask);
    RefreshWindowMenus();
}

}  // namespace tw
