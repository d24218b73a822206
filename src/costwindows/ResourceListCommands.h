// The Import and Export commands of the resource-list file (.rsc): Import of the
// Project Resources dialog, Import and Export of the Timeline window's cost
// panel. The chosen file is always read or written with the extension ".rsc".
// The open project's own list file is written through WriteOpenProjectList.
// Entry points: ImportResourceFile, ImportResourceList, ExportResourceList,
// WriteOpenProjectList.
#pragma once

#include <string>

namespace tw {

// Adds the entries of a chosen list file to both lists and refills the dialog's lists.
void ImportResourceFile();
// Reads a chosen list file into the lists: replacing them only when the user
// says so for a project of at most one task; on cancel or failure "Did Not
// Read Resource List" and the lists are as before.
void ImportResourceList();
// Writes both lists to a chosen list file; the open project's own list file
// only as WriteOpenProjectList writes it. A list file at the name written but
// not typed (".rsc" added) is replaced only after MayReplaceUnaskedFile.
void ExportResourceList();
// Writes both lists to the open project's own list file, as its pair with the
// project file allows (WriteOwnResourceList). A list not written stays a
// change of the project, and is told: a failed write as every list write
// tells it, a pair changed on disk in one line, a list the folder no longer
// gives the project with why and where its save will write, and a project
// without a file of its own only when `tellNoFile` (a command that would
// otherwise say that it saved). A list its open did not read whole is replaced only after
// MayReplaceUnreadOwnList, asked under `title`. True when written.
bool WriteOpenProjectList(bool tellNoFile, const std::string& title);

}  // namespace tw
