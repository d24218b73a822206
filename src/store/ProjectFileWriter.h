// Writing the open project as a .prm project file with its .rsc companion.
// The file is line-oriented text (CR LF, Windows-1252 bytes) read back by
// position: the header with the subproject table, one block per written
// subproject (tasks, outline rows, notes, assignments) and one description block
// per selected project-list slot, written out a block at a time. Entry points:
// WriteProjectFile, ProjectFileFirstLine, FileKindFromExtension; owns g_FileInUseMarked.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

extern int16_t g_FileInUseMarked;       // -1 while the open project file is marked in use

// Marks (mark -1) or unmarks (0) the project file as in use by this program.
void SetFileInUseMarker(const std::string& fileName, int16_t mark);

// Writes the subprojects whose g_ExportFlags entry is set (normally all) to path,
// then the resource lists to g_ProjectDir + g_FileName + ".rsc". Each file is
// written beside the old one and renamed over it, so a failure leaves the old
// files intact. On every path g_CurrentSubproject and the edited subproject are
// as before and every g_ExportFlags entry is -1 again.
// Returns "" when both files were written, else the reason, for the caller to
// show (title "Error"): nothing is shown here, and a failed save must not be
// reported as saved.
std::string WriteProjectFile(const std::string& path);

// Line 1 of a project file as the current options compose it: unit marker,
// resource marker and, when marked, the in-use marker.
std::string ProjectFileFirstLine();

// A name from the file dialog without a trailing "..pr" or "..cs" (any case).
std::string FileKindFromExtension(const std::string& name);

}  // namespace tw
