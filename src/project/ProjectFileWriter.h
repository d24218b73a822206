// Writing the open project as a .prm project file with its .rsc companion.
// The file is line-oriented text (CR LF, Windows-1252 bytes) read back by
// position: the header with the subproject table, one block per written
// subproject (tasks, outline rows, notes, assignments) and one description block
// per selected project-list slot, written out a block at a time. Entry points:
// WriteProjectFile, ProjectFileFirstLine, FileKindFromExtension.
#pragma once

#include <string>

namespace tw {

// Writes the subprojects whose g_ExportFlags entry is set (normally all) to path,
// and the resource lists to g_ProjectDir + g_FileName + ".rsc". Both are
// written beside the old ones and renamed over them as a pair, so a failure or
// a kill leaves the old pair or the new one, never half of each. On every path g_CurrentSubproject and the edited subproject are
// as before and every g_ExportFlags entry is -1 again.
// A read-only file at either name is refused and kept.
// Returns "" when both files were written (also when another program's open,
// finding this save stuck, finished their renames), else the reason, for the
// caller to show (title "Error"): nothing is shown here, and a failed save must
// not be reported as saved. The reason says what is on disk; *projectFileReplaced
// (when given) tells whether path now holds this write, also when the resource
// list could not follow.
std::string WriteProjectFile(const std::string& path, bool* projectFileReplaced = nullptr);

class FileSetCommit;
// The same two files, complete under their temporary names and taken into
// commit, for a caller that replaces them together with other files: "" when
// done, else the system's reason.
std::string StageProjectFile(const std::string& path, FileSetCommit& commit);

// Line 1 of a project file as the current options compose it: unit marker,
// resource marker and, when marked, the in-use marker.
std::string ProjectFileFirstLine();

// A name from the file dialog without a trailing "..pr" or "..cs" (any case).
std::string FileKindFromExtension(const std::string& name);

}  // namespace tw
