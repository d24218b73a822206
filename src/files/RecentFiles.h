// The four most recent project files, opened or saved under a new name: kept
// in pelgor.hst in the program folder, shown as entries of the project list's
// File menu. Owns g_RecentFiles, g_RecentFileCount, g_RecentFileResolvedNames,
// g_HistoryFileUnread. Entry points: LoadHistoryFile, AddToHistory,
// RefreshHistoryMenus, ClearHistoryFile.
#pragma once

#include "app/FileNames.h"

#include <array>
#include <cstdint>
#include <string>

namespace tw {

constexpr int kMaxRecentFiles = 4;
extern std::array<FileSpecRecord, kMaxRecentFiles + 1> g_RecentFiles;   // slots 1..4, 1 the most recent
extern int16_t g_RecentFileCount;                                       // valid slots, 0..4
// Per slot as g_RecentFiles: the name on disk of the entry's file with every
// link, "." and ".." resolved, as learned when the entry was added in this run;
// "" for an entry read from pelgor.hst. A name, not a device and inode: a save
// writes a new file under the same name, and the old file's inode goes to the
// next new file.
extern std::array<std::string, kMaxRecentFiles + 1> g_RecentFileResolvedNames;
// -1 when LoadHistoryFile found pelgor.hst there but could not read it (a read
// error, a permission refused): the run keeps its list in memory only, and the
// file stays as it is for the next start. A damaged file (a value longer than
// a path the system takes, PATH_MAX bytes) leaves it 0: the next change of the
// list replaces that file.
extern int16_t g_HistoryFileUnread;

void ResetRecentFiles();
// Reads pelgor.hst (a missing or short file gives the entries it holds) and
// shows the menu entries; one that stands but cannot be read, or is damaged,
// gives none, and the user is told why and whether the next change of the
// list replaces the file.
void LoadHistoryFile();
// Writes the list over pelgor.hst, unless g_HistoryFileUnread holds.
void SaveHistoryFile();
// Puts the file at the top of the list under the name given, in place of any
// entry that names the same file: the same whole name, or one added in this
// run that resolved to the same file (a link, "..", a relative name). Only the
// new entry's own file is looked at; the same file under the same name changes
// neither the list nor pelgor.hst.
void AddToHistory(const FileSpecRecord& entry);
void ShowHistoryMenus();
void RefreshHistoryMenus();
void ClearHistoryFile();

}  // namespace tw
