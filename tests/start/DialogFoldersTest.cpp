#include "start/DialogFolders.h"

#include "platform/FileSystemNames.h"
#include "store/Workspace.h"

#include "TestSupport.h"

namespace tw {
namespace {

class DialogFoldersTest : public test::ProgramFolderTest {};

// A folder holding a NUL byte names no folder: a dialog never starts in it,
// nor in the folder whose name is the one cut at the NUL, and a choice of it
// is not remembered over the folder the dialog had.
TEST_F(DialogFoldersTest, AFolderHoldingANulByteIsNotUsed)
{
    const std::string nulFolder = Path("") + NameFromDisk(std::string("plans\0x/", 8));
    struct Row {
        const char* name;
        FileDialog dialog;
        std::string own, project, remembered;   // the dialog's own last folder, the project's, a choice
        std::string start, ownAfter, projectAfter;
    } const rows[] = {
        {"OwnFolder", FileDialog::PdfPrint, nulFolder, Path("plans/"), "", Path("plans/"), nulFolder, Path("plans/")},
        {"ProjectsFolder", FileDialog::MpxExport, "", nulFolder, "", "", "", nulFolder},
        {"ProjectsFolderOfTheProjectsDialog", FileDialog::ProjectFile, "", nulFolder, "", "", "", nulFolder},
        {"ChosenForAnExport", FileDialog::PdfPrint, Path("out/"), Path("plans/"), nulFolder, Path("out/"),
         Path("out/"), Path("plans/")},
        {"ChosenForTheProject", FileDialog::ProjectFile, "", Path("plans/"), nulFolder, Path("plans/"), "",
         Path("plans/")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetDialogFolders();
        g_DialogFolders[static_cast<size_t>(row.dialog)] = row.own;
        g_ProjectDir = row.project;
        if (!row.remembered.empty()) RememberDialogFolder(row.dialog, row.remembered);
        EXPECT_EQ(row.start, DialogStartFolder(row.dialog));
        EXPECT_EQ(row.ownAfter, g_DialogFolders[static_cast<size_t>(row.dialog)]);
        EXPECT_EQ(row.projectAfter, g_ProjectDir);
    }
}

}  // namespace
}  // namespace tw
