// Reading a .prm project file into the project store, replacing the open project
// (open mode, firstSlot 0) or adding its subprojects after slot firstSlot (append
// mode). Opening is all or nothing: the whole file is read and checked first,
// and only a sound file changes the open project, read a second time (from a
// private copy of the same bytes) straight into the work files, so the project
// is never held whole in memory. Afterwards everything that depends on the
// project is rebuilt (work table, resource lists, schedule, task numbers, list
// order); the caller then shows it (files/ProjectOpening, where the commands read
// a file through ReadProjectFileForWindows). Entry point: ReadProjectFile.
#pragma once

#include "platform/TextFiles.h"
#include "store/FileSetCommit.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tw {

extern int16_t g_FileOpenFailed;   // -1 when the last ReadProjectFile refused or was declined, else 0
// The project file the last ReadProjectFile read and the resource list read
// with it, as they stood when they were opened for reading (the project file
// after the reader's own in-use mark): a save landing while they were read is
// no part of them, and counts as a change on disk.
extern PairStampRecord g_ReadFileStamp;
// The warning its open gave of that resource list where the file holds lines
// the program did not read (IsListReadWhole), "" where it read whole: a save
// of the project opened replaces that file only when the user says so.
extern std::string g_ReadListProblem;
// -1 while the file read is the program's own working copy, which a deletion
// wrote and reads back in the open project's place: the reader's words call
// it that, and say it could not be read back, never that a project file the
// user chose was not opened. 0 otherwise.
extern int16_t g_ReadingWorkingCopy;

// Reads path; the resource lists come from g_ProjectDir + g_FileName + ".rsc".
// Returns "" when the file was read, or when the user declined to open a file
// marked in use (g_FileOpenFailed -1, nothing changed). Otherwise returns why the
// file was refused, for the caller to show (title "Error"); g_FileOpenFailed is
// then -1 and the open project is exactly as it was. beforeChange runs once the
// file has been read and checked, just before it changes the open project. A
// file that gives the duration unit sets g_DurationInHours. The file and its
// list are read as one save's pair: with the folder held as a save holds it,
// or, where another program holds it past the wait, read again until neither
// changed while they were read (refused, saying so, when they keep changing).
std::string ReadProjectFile(const std::string& path, int16_t firstSlot, const std::function<void()>& beforeChange = {});

void ResetProjectFileReader();

}  // namespace tw
