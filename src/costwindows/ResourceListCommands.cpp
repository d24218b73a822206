/*
 * Runs the import and export commands for resource-list files, and the write of the open project's
 * own list. Each command gets a path from the platform's open or save dialog and passes it through
 * ListFilePath, which rebuilds it as folder, name and list extension. It then hands the path to
 * the resource-list reading or writing functions. After a successful read the project is flagged
 * as changed and the on-screen lists are refilled. Export of the open project's own list file goes
 * through WriteOpenProjectList, so that file is written under the rules of its pair with the
 * project file.
 */
#include "costwindows/ResourceListCommands.h"

#include "app/FileNames.h"
#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "costs/ResourceList.h"
#include "costwindows/EstimatePanel.h"
#include "costwindows/ProjectResourcesDialog.h"
#include "platform/Services.h"
#include "project/ProjectFileWriter.h"
#include "store/Workspace.h"

namespace tw {

namespace {

constexpr const char* kListFilter = "Resource Files (*.rsc)|*.rsc";

// The chosen path as folder + name + ".rsc" (".RSC" as typed, KeptExtension);
// "" when nothing usable was chosen.
std::string ListFilePath(const std::string& chosen)
{
    // An empty choice is a cancelled dialog; returning "" makes every caller stop.
    if (chosen.empty()) return "";
    FileSpecRecord fileParts = ValidateFileName(chosen);
    // Any Status beginning with "Error" marks the name as unusable; compare limits itself to the
    // Status length, so a shorter Status simply does not match.
    if (fileParts.Status.compare(0, 5, "Error") == 0) return "";
    return fileParts.Folder + fileParts.Name + "." + KeptExtension(fileParts.Extension, "rsc");
}

std::string ChooseListToRead()
{
    return ListFilePath(CurrentServices().OpenFileDialog("", kListFilter, g_ProgramFolder));
}

bool AsksToReplaceLists()
{
    // With both lists empty there is nothing to replace, and adding to empty lists gives the same
    // result, so no question is asked.
    if (g_ResourceCount + g_ExpenditureCount == 0) return false;
    // Projects with more than one subproject or task are never offered a replacement; the file's
    // entries are added instead.
    if (g_SubprojectCount > 1 || g_TaskCount > 1) return false;
    std::string prompt = TranslateText("Replace Resources/Expenditures Lists?") + "\r\n\r\n" +
                         TranslateText("There are existing defined Resources and/or Expenditures") + "\r\n\r\n" +
                         TranslateText("Click 'Yes' to Replace the existing list.") + "\r\n\r\n" +
                         TranslateText("Click 'No' to add imported resources to the existing List.") + "\r\n";
    // Only Yes replaces; No or closing the box adds the imported entries to the existing lists.
    return ShowMessage(prompt, kYesNo, "Please Choose") == kAnswerYes;
}

}  // namespace

void ImportResourceFile()
{
    std::string path = ChooseListToRead();
    // -1 is the same value ImportResourceList passes for 'No', so this import adds the file's
    // entries to the lists already defined.
    if (path.empty() || !LoadResourceFile(path, -1)) return;
    g_ProjectDirty = -1;
    FillProjectResourceList();
    RefreshCommonExpenditureList();
}

void ImportResourceList()
{
    // Copies of both lists and both counts are taken before anything is asked, so they can be put
    // back when no readable file is chosen.
    const auto resources = g_Resources;
    const auto expenditures = g_CommonExpenditures;
    const int16_t resourceCount = g_ResourceCount, expenditureCount = g_ExpenditureCount;
    // The question comes before the file dialog, so the answer applies to whichever file is then
    // picked.
    bool replace = AsksToReplaceLists();
    std::string path = ChooseListToRead();
    // A file that stands but cannot be read, or whose folder may not be
    // searched, is refused by the reading, which says why.
    if (path.empty() || !IsFileThere(path)) {
        ShowMessage("Did Not Read Resource List", kOkOnly, "Note");
        g_Resources = resources;
        g_CommonExpenditures = expenditures;
        g_ResourceCount = resourceCount;
        g_ExpenditureCount = expenditureCount;
        return;
    }
    // 0 asks the reading to replace the lists, -1 to add to them.
    if (!LoadResourceFile(path, replace ? 0 : -1)) return;
    g_ProjectDirty = -1;
    // This command serves the Timeline cost panel, so its estimate grid is refilled rather than
    // the dialog's lists.
    RefillEstimateListGrid();
}

void ExportResourceList()
{
    const std::string returned = CurrentServices().SaveFileDialog("", kListFilter, g_ProgramFolder, "*.rsc");
    const std::string path = ListFilePath(returned);
    // A path refused for its length ends the export; the refusal's text begins with "Nothing was
    // exported: ".
    if (path.empty() || RefusesTooLongName(path, "Nothing was exported: ", "Export")) return;
    // A list beside a project file that would become its list, or take its
    // list from it, is refused before anything is asked.
    const FileSpecRecord parts = ValidateFileName(path);
    // The names beside the chosen path that share its base name are read, and a non-empty refusal
    // text means the write would tie this list to a project file there.
    if (const std::string refused = ListChangeRefusal(ReadNamesBeside(parts.Folder, parts.Name + "."), {path});
        !refused.empty()) {
        ShowMessage("The list was not exported: " + refused + ".", kOkOnly, "Export");
        return;
    }
    // The dialog asked about the name typed; "other" writes other.rsc, another project's list perhaps.
    if (!MayReplaceUnaskedFile(returned, path, "Export")) {
        TellFileNotReplaced(path, "nothing was exported", "Export");
        return;
    }
    // The open project's own list is written with tellNoFile true, so a project with no file of
    // its own is told; any other path is saved as a user-owned list file.
    if (IsOwnListFile(path)) WriteOpenProjectList(true, "Export");
    else SaveResourceFile(path, FileOwner::User);
}

bool WriteOpenProjectList(bool tellNoFile, const std::string& title)
{
    // When replacing an own list that was not read whole is declined, the project stays flagged as
    // changed so a later save can still write its lists.
    if (!MayReplaceUnreadOwnList(CompanionListFile(), title, "the lists now in use are not written")) {
        g_ProjectDirty = -1;
        return false;
    }
    const OwnListWriteRecord write = WriteOwnResourceList();
    // Only a completed write returns true; every other outcome below leaves the project flagged as
    // changed.
    if (write.outcome == OwnListWrite::Written) return true;
    g_ProjectDirty = -1;
    switch (write.outcome) {
    case OwnListWrite::ChangedOnDisk:
        ShowMessage("The resource list was not written to " + write.path +
                        ", as the project's files there were changed on disk since they were opened or saved; save "
                        "the project to keep this list.",
                    kOkOnly, "Warning");
        break;
    case OwnListWrite::ListMoved:
        ShowMessage(write.moved + ".\r\nThe resource list was not written to " + write.path +
                        "; save the project to write it to " + write.movedTo + ".",
                    kOkOnly, "Warning");
        break;
    case OwnListWrite::NoFileOfItsOwn:
        if (tellNoFile)
            ShowMessage("The resource list was not written, as the project has no file of its own yet; save the "
                        "project to keep this list.",
                        kOkOnly, "Note");
        break;
    // Any remaining outcome is a failed write, and its reason is turned into text by
    // CannotSaveListText.
    default: ShowMessage(CannotSaveListText(write.reason), kOkOnly, "Error"); break;
    }
    return false;
}

}  // namespace tw
