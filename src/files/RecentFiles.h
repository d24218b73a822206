// The four most recent project files, opened or saved under a new name: kept
// in pelgor.hst in the program folder, shown as entries of the project list's
// File menu. Owns g_RecentFiles, g_RecentFileCount, g_HistoryFileUnread. Entry
// points: LoadHistoryFile, AddToHistory, RefreshHistoryMenus, ClearHistoryFile.
#pragma once

#include "app/FileNames.h"

#include <array>
#include <cstdint>

namespace tw {

constexpr int kMaxRecentFiles = 4;
extern std::array<FileSpecRecord, kMaxRecentFiles + 1> g_RecentFiles;   // slots 1..4, 1 the most recent
extern int16_t g_RecentFileCount;                                       // valid slots, 0..4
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
// entry that names the same file (decided by the file, not by the name's text).
void AddToHistory(const FileSpecRecord& entry);
void ShowHistoryMenus();
void RefreshHistoryMenus();
void ClearHistoryFile();

}  // namespace tw
