// The in-use mark in line 1 of a project file, which warns a second program
// (or a second user of a shared folder) before it opens a file being edited.
// Owns g_FileInUseMarked; the option g_IndicateFileInUse is in app/Options.h.
// Entry point: MarkKnownFile.
#pragma once

#include "app/Options.h"   // g_IndicateFileInUse

#include "platform/TextFiles.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tw {

extern int16_t g_FileInUseMarked;     // -1 while the open project file is meant to carry the mark

// Records the mark (-1 set, 0 cleared) and rewrites line 1 of the project
// file at path with it, but only where that file is the one the program knows
// as its own (`known`: the stamp it holds of the file it opened or saved),
// compared with the folder held against the file as it is read, and only where
// line 1 is a project file's header. The mark is a courtesy: any other file
// there (another program's save, a text file, a PDF written over it) is left
// byte for byte as it stands, and nothing is said. With the option off the
// mark is cleared and a mark left in the file goes. Line 1 keeps the file's
// own unit marker and every later byte stays as it is. The new file is
// written under a name of its own beside the old one and renamed over it, so
// a failure leaves the old file whole; where the folder's file system takes
// no name that long (OwnNameTooLongText), a warning says so, naming that name
// and the limit, since the file then keeps or lacks the mark for good. Returns
// the file's stamp after the rewrite when it was `known`, so that the
// program's own rewrite counts as no change on disk; nothing when it was not,
// or was not looked at (missing, read-only, or its folder held by another
// program).
std::optional<FileStampRecord> MarkKnownFile(const std::string& path, int16_t mark, const FileStampRecord& known);

}  // namespace tw
