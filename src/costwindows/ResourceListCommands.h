// The Import and Export commands of the resource-list file (.rsc): Import of the
// Project Resources dialog, Import and Export of the Timeline window's cost
// panel. The chosen file is always read or written with the extension ".rsc".
// Entry points: ImportResourceFile, ImportResourceList, ExportResourceList.
#pragma once

namespace tw {

// Adds the entries of a chosen list file to both lists and refills the dialog's lists.
void ImportResourceFile();
// Reads a chosen list file into the lists: replacing them only when the user
// says so for a project of at most one task; on cancel or failure "Did Not
// Read Resource List" and the lists are as before.
void ImportResourceList();
// Writes both lists to a chosen list file.
void ExportResourceList();

}  // namespace tw
