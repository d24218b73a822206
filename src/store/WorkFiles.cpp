#include "store/WorkFiles.h"

#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "store/Workspace.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tw {

WorkFileSet g_SubprojectFiles;
WorkFileSet g_StoreFiles;

const char* const kWorkFileNames[10] = {
    "lwork1.dat", "nwork1.dat", "pwork1.dat", "twork1.dat", "rwork1.dat",
    "lwork2.dat", "nwork2.dat", "pwork2.dat", "twork2.dat", "rwork2.dat",
};

namespace {

void CloseSet(WorkFileSet& set)
{
    set.tasks.Close();
    set.rows.Close();
    set.notes.Close();
    set.links.Close();
    set.resources.Close();
}

// The store's assignment records (9702 bytes for each of up to 20,000 tasks) are
// read and written through the file: mapped, every task's record would keep two
// pages in memory once its expenditures are used. What the passes over every
// task read (the timelines' loads, levelling, the resource-list changes, the
// schedule's percent complete, the remapping of entries to the lists after an
// open) is kept in memory for the first ten resources and five expenditures:
// 680 bytes a task, so that those passes make no system call for a task of up
// to ten resources and five expenditures. The edited subproject's records stay mapped.
constexpr int kResourcesKept = 10;
constexpr int kExpendituresKept = 5;
// offset | length
constexpr RecordSpan kAssignmentSpansKept[] = {
    {0, TaskResourceRecord::kLoadOffset + 4 * (kResourcesKept + 1)},   // counts, percent complete, loads
    {TaskResourceRecord::kResourcesOffset + ResourceRecord::kLength, ResourceRecord::kLength * kResourcesKept},
    {TaskResourceRecord::kExpendituresOffset + ResourceRecord::kLength, ResourceRecord::kLength * kExpendituresKept},
};

bool OpenAssignments(RecordFile& file, const std::string& path, bool throughFile)
{
    if (!throughFile) return file.Open(path, TaskResourceRecord::kLength);
    return file.OpenThroughFile(path, TaskResourceRecord::kLength, kAssignmentSpansKept);
}

bool OpenSet(WorkFileSet& set, char digit)
{
    CloseSet(set);
    auto name = [digit](const char* stem) { return ProgramPath(std::string(stem) + digit + ".dat"); };
    return set.tasks.Open(name("pwork"), TaskRecord::kLength) && set.rows.Open(name("lwork"), OutlineRowRecord::kLength) &&
           set.notes.Open(name("nwork"), TaskNotesRecord::kLength) && set.links.Open(name("twork"), TaskLinksRecord::kLength) &&
           OpenAssignments(set.resources, name("rwork"), &set == &g_StoreFiles);
}

}  // namespace

bool OpenSubprojectWorkFiles() { return OpenSet(g_SubprojectFiles, '1'); }

bool OpenProjectWorkFiles()
{
    if (!OpenSet(g_StoreFiles, '2')) return false;
    g_SubprojectCount = 1;
    for (int s = 1; s <= 5; ++s) {
        g_Subprojects[s].Name = FixedText("Project " + std::to_string(s), kSubprojectNameWidth);
        g_Subprojects[s].TaskCount = s == 1 ? 1 : 0;
        g_Subprojects[s].RowCount = s == 1 ? 1 : 0;
    }
    return true;
}

void CloseAllWorkFiles()
{
    CloseSet(g_SubprojectFiles);
    CloseSet(g_StoreFiles);
}

int StoredTaskCount(int subproject)
{
    if (subproject < 1 || subproject > g_SubprojectCount || subproject >= static_cast<int>(g_Subprojects.size()))
        return 0;
    return std::clamp<int>(g_Subprojects[static_cast<size_t>(subproject)].TaskCount, 0, kStoreBlock);
}

long HighestStoreTask()
{
    for (int s = g_SubprojectCount; s >= 1; --s)
        if (int count = StoredTaskCount(s); count > 0) return StoreRecord(s, count);
    return 0;
}

bool CopyStoreTaskRecords(const RecordFile& from, RecordFile& to)
{
    for (int s = 1; s <= g_SubprojectCount; ++s)
        if (!to.CopyRecords(from, StoreRecord(s, 1), StoreRecord(s, 1), StoredTaskCount(s))) return false;
    return true;
}

TaskResourceRecord GetTaskResources(const WorkFileSet& set, long n)
{
    // 9702 bytes: decoded from the mapping straight into the record.
    auto buf = std::make_unique<uint8_t[]>(TaskResourceRecord::kLength);
    set.resources.Read(n, buf.get());
    return TaskResourceRecord::Decode(buf.get());
}

bool PutTaskResources(WorkFileSet& set, long n, const TaskResourceRecord& r)
{
    auto buf = std::make_unique<uint8_t[]>(TaskResourceRecord::kLength);
    r.Encode(buf.get());
    return set.resources.Write(n, buf.get());
}

std::vector<ResourceAssignment> GetResourceAssignments(const WorkFileSet& set, long n)
{
    uint8_t field[ResourceRecord::kLength];
    set.resources.ReadField(n, 0, 2, field);
    int count = std::clamp<int>(ReadInt16(field), 0, TaskResourceRecord::kSlots - 1);
    std::vector<ResourceAssignment> assignments(static_cast<size_t>(count));
    for (int slot = 1; slot <= count; ++slot) {
        set.resources.ReadField(n, TaskResourceRecord::kLoadOffset + 4 * slot, 4, field);
        assignments[slot - 1].effectiveLoad = ReadSingle(field);
        set.resources.ReadField(n, TaskResourceRecord::kResourcesOffset + ResourceRecord::kLength * slot +
                                       ResourceRecord::kNameOffset, static_cast<int>(kResourceNameWidth), field);
        assignments[slot - 1].name = Trim(ReadText(field, kResourceNameWidth));
    }
    return assignments;
}

std::vector<std::string> AssignedResourceNames(const WorkFileSet& set, long n)
{
    std::vector<std::string> names;
    for (ResourceAssignment& assignment : GetResourceAssignments(set, n)) names.push_back(std::move(assignment.name));
    return names;
}

int16_t GetPercentComplete(const WorkFileSet& set, long n)
{
    uint8_t buf[2];
    set.resources.ReadField(n, TaskResourceRecord::kPercentCompleteOffset, 2, buf);
    return ReadInt16(buf);
}

bool PutPercentComplete(WorkFileSet& set, long n, int16_t percent)
{
    uint8_t buf[2];
    WriteInt16(buf, percent);
    return set.resources.WriteField(n, TaskResourceRecord::kPercentCompleteOffset, 2, buf);
}

}  // namespace tw
