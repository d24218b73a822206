// The in-use mark in line 1 of a project file, which warns a second program
// (or a second user of a shared folder) before it opens a file being edited.
// Owns g_FileInUseMarked; the option g_IndicateFileInUse is in app/Options.h.
// Entry points: SetFileInUseMarker, MarkKnownFile.
#pragma once

#include "app/Options.h"   // g_IndicateFileInUse

#include "platform/TextFiles.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tw {

extern int16_t g_FileInUseMarked;     // -1 while the open project file is meant to carry the mark

// Records the mark (-1 set, 0 cleared) and rewrites line 1 of the project file
// at path with it; with the option off the mark is cleared and a mark left in
// the file goes. Line 1 keeps the file's own unit marker and every later byte
// stays as it is. The new file is written under a name of its own beside the
// old one and renamed over it, so a failure leaves the old file whole; a
// missing or read-only file is left alone. Nothing is shown.
void SetFileInUseMarker(const std::string& path, int16_t mark);
// SetFileInUseMarker on the file this program has open, as it last knew it
// (`known`): the file's stamp after the rewrite when, with the folder held, it
// still was that file, so that the program's own rewrite counts as no change
// on disk; nothing when another program changed it first (its change stays a
// change) and when the file was not looked at (missing, read-only, or its
// folder held by another program), which leaves it as it was known.
std::optional<FileStampRecord> MarkKnownFile(const std::string& path, int16_t mark, const FileStampRecord& known);

}  // namespace tw
