// The folder each file dialog starts in, and which dialogs may move the
// project's folder: only those that choose the project's own file (Open, Save
// As) make their folder the project's (g_ProjectDir), where Save then writes.
// Every other dialog (the exports, the PDF printer's file, the pages saved as
// pictures; any dialog that writes another kind of file gets an entry here)
// keeps a last folder of its own and leaves the project's folder and name alone. Owns g_DialogFolders. Entry points:
// DialogStartFolder, RememberDialogFolder.
#pragma once

#include <array>
#include <string>

namespace tw {

enum class FileDialog {
    ProjectFile,
    SpreadsheetExport,
    MsProjectCsvExport,
    OutlineTextExport,
    MpxExport,
    PdfPrint,
    PicturePages,
};
inline constexpr size_t kFileDialogCount = 7;

// The last folder chosen in each dialog that keeps its own ("" until one is).
extern std::array<std::string, kFileDialogCount> g_DialogFolders;

// Whether a folder chosen in the dialog becomes the project's folder.
bool MovesProjectFolder(FileDialog dialog);
// Its own last folder, or the project's while it has none (or moves the project's).
std::string DialogStartFolder(FileDialog dialog);
// A path was chosen in the dialog: its folder becomes the project's or the dialog's own.
void RememberDialogFolder(FileDialog dialog, const std::string& folder);
void ResetDialogFolders();

}  // namespace tw
