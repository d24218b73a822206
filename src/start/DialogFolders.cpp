#include "start/DialogFolders.h"

#include "platform/FileSystemNames.h"
#include "store/Workspace.h"

namespace tw {

std::array<std::string, kFileDialogCount> g_DialogFolders;

namespace {

struct DialogFolderRule {
    FileDialog dialog;
    bool movesProjectFolder;
};
// dialog, moves the project's folder
constexpr DialogFolderRule kRules[] = {
    {FileDialog::ProjectFile, true},
    {FileDialog::SpreadsheetExport, false},
    {FileDialog::MsProjectCsvExport, false},
    {FileDialog::OutlineTextExport, false},
    {FileDialog::MpxExport, false},
    {FileDialog::PdfPrint, false},
    {FileDialog::PicturePages, false},
};
static_assert(std::size(kRules) == kFileDialogCount);

size_t IndexOf(FileDialog dialog) { return static_cast<size_t>(dialog); }

}  // namespace

bool MovesProjectFolder(FileDialog dialog)
{
    for (const DialogFolderRule& rule : kRules)
        if (rule.dialog == dialog) return rule.movesProjectFolder;
    return false;
}

std::string DialogStartFolder(FileDialog dialog)
{
    const std::string& own = g_DialogFolders[IndexOf(dialog)];
    const std::string& folder = MovesProjectFolder(dialog) || own.empty() || HoldsNulByte(own) ? g_ProjectDir : own;
    // A folder holding a NUL byte names none: the dialog starts where it starts without one.
    return HoldsNulByte(folder) ? "" : folder;
}

void RememberDialogFolder(FileDialog dialog, const std::string& folder)
{
    if (HoldsNulByte(folder)) return;   // names no folder: the one remembered stays
    if (MovesProjectFolder(dialog)) g_ProjectDir = folder;
    else g_DialogFolders[IndexOf(dialog)] = folder;
}

void ResetDialogFolders() { g_DialogFolders.fill(""); }

}  // namespace tw
