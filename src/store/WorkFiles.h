// The two sets of work files that hold the open project while the program runs.
// The SubprojectWorkFiles (pwork1.dat .. rwork1.dat, file numbers 1,2,3,4,6) hold
// the edited subproject, record = task or row number. The ProjectStoreFiles
// (pwork2.dat .. rwork2.dat, numbers 11..14,16) hold every subproject, record =
// (subproject - 1) * 200 + task or row. Entry points: OpenSubprojectWorkFiles,
// OpenProjectWorkFiles, CloseAllWorkFiles.
#pragma once

#include "store/RecordFile.h"
#include "store/Records.h"

#include <string>
#include <vector>

namespace tw {

struct WorkFileSet {
    RecordFile tasks;       // TaskRecord
    RecordFile rows;        // OutlineRowRecord
    RecordFile notes;       // TaskNotesRecord
    RecordFile links;       // TaskLinksRecord
    RecordFile resources;   // TaskResourceRecord
};

extern WorkFileSet g_SubprojectFiles;   // the edited subproject (files 1, 2, 3, 4, 6)
extern WorkFileSet g_StoreFiles;        // the project store (files 11, 12, 13, 14, 16)

constexpr int kStoreBlock = 200;   // records reserved per subproject in the store

// Project-store record number of task or row n of subproject s (both 1-based).
inline long StoreRecord(int subproject, int n) { return static_cast<long>(subproject - 1) * kStoreBlock + n; }

// Both open their set in the program folder; false when a file cannot be opened.
bool OpenSubprojectWorkFiles();
bool OpenProjectWorkFiles();
void CloseAllWorkFiles();

// Valid tasks of subproject s in the store: its count, kept within 0..200
// (0 for a slot outside 1..g_SubprojectCount).
int StoredTaskCount(int subproject);
// Highest store record of a valid task, 0 when the project has none.
long HighestStoreTask();
// Copies the record of every valid task of the store from one file to another
// under the same record number (safety copies of task and link records).
bool CopyStoreTaskRecords(const RecordFile& from, RecordFile& to);

// Names of the ten work files in the order the exit deletes them.
extern const char* const kWorkFileNames[10];

// Whole-record access to one set.
inline TaskRecord GetTask(const WorkFileSet& set, long n) { return set.tasks.Get<TaskRecord>(n); }
inline bool PutTask(WorkFileSet& set, long n, const TaskRecord& r) { return set.tasks.Put(n, r); }
inline OutlineRowRecord GetRow(const WorkFileSet& set, long n) { return set.rows.Get<OutlineRowRecord>(n); }
inline bool PutRow(WorkFileSet& set, long n, const OutlineRowRecord& r) { return set.rows.Put(n, r); }
inline TaskNotesRecord GetNotes(const WorkFileSet& set, long n) { return set.notes.Get<TaskNotesRecord>(n); }
inline bool PutNotes(WorkFileSet& set, long n, const TaskNotesRecord& r) { return set.notes.Put(n, r); }
inline TaskLinksRecord GetLinks(const WorkFileSet& set, long n) { return set.links.Get<TaskLinksRecord>(n); }
inline bool PutLinks(WorkFileSet& set, long n, const TaskLinksRecord& r) { return set.links.Put(n, r); }
TaskResourceRecord GetTaskResources(const WorkFileSet& set, long n);
bool PutTaskResources(WorkFileSet& set, long n, const TaskResourceRecord& r);
// One assigned resource of a task: its name without surrounding blanks and the
// units its task occupies of it while the task runs.
struct ResourceAssignment {
    std::string name;
    float effectiveLoad = 0;
};
// Assignments 1..the resource count of a task (at most 100), read without the
// rest of its 9702-byte record.
std::vector<ResourceAssignment> GetResourceAssignments(const WorkFileSet& set, long n);
std::vector<std::string> AssignedResourceNames(const WorkFileSet& set, long n);
// The percent complete of a task without reading its 9702-byte record.
int16_t GetPercentComplete(const WorkFileSet& set, long n);
bool PutPercentComplete(WorkFileSet& set, long n, int16_t percent);

}  // namespace tw
