// Any bytes as the commit file of a save of plan.prm that was killed on its
// way, beside the files that save staged: before its renames, between them, or
// after them. The next open's recovery step, with the folder held by the open
// or (stuck) by another program, either leaves one save whole to be read (the
// old pair kept, or the new one finished or kept for a later open), or has
// the open refused for the commit file with every file as it was, as for one
// that names any file but the pair's two. Never the project file of one save
// beside the list of the other, never a staged file gone but into its place
// or with a save dropped, never a file of a new name.
#include "FuzzSupport.h"

#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "costs/ResourceList.h"
#include "project/ProjectFileWriter.h"
#include "store/FileSetCommit.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

using namespace tw;
using fuzz::Require;

// A file by its identity and size: the recovery step only renames and removes,
// so a name holds one of the saves' files exactly when it holds that inode.
struct FileIdentity {
    uint64_t inode = 0;
    int64_t size = 0;
    bool operator==(const FileIdentity&) const = default;
};
using Files = std::map<std::string, FileIdentity>;

FileIdentity IdentityOf(const std::string& path)
{
    const FileStampRecord stamp = FileStampOf(path);
    return stamp.exists ? FileIdentity{stamp.inode, stamp.size} : FileIdentity{};
}

// The pair as the first save wrote it ("Alpha", no resource) and as the
// killed save staged it ("Bravo", resource "Crane"), written by the program
// once into a folder of their own, and linked into place for each input.
struct SavesRecord {
    std::string folder;
    FileIdentity oldProject, oldList, newProject, newList;
};

std::string ProjectFolder() { return g_ProgramFolder + "/project/"; }

// The open project: one subproject of one task, and the resource `resource` ("" for none).
void HoldProject(const char* task, const char* resource)
{
    g_SubprojectCount = 1;
    g_Subprojects[1].TaskCount = g_Subprojects[1].RowCount = 1;
    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
    TaskRecord record = GetTask(g_SubprojectFiles, 1);
    record.Name = FixedText(task, kTaskNameWidth);
    PutTask(g_SubprojectFiles, 1, record);
    g_ResourceCount = *resource ? 1 : 0;
    g_Resources[1].Name = FixedText(resource, 30);
    g_ProjectDir = ProjectFolder();
    g_FileName = g_ProjectName = "plan";
    g_FileExt = "prm";
}

// The open project saved as plan.prm, its pair kept as `name`.prm and `name`.rsc.
void SaveAs(const std::string& folder, const char* name)
{
    Require(WriteProjectFile(ProjectFolder() + "plan.prm").empty());
    for (const char* extension : {".prm", ".rsc"})
        std::filesystem::rename(ProjectFolder() + "plan" + extension, folder + name + extension);
}

SavesRecord MakeSaves()
{
    fuzz::PrepareProgramFolder("commitfile");
    std::atexit(CloseAllWorkFiles);
    Require(OpenSubprojectWorkFiles() && OpenProjectWorkFiles());
    std::filesystem::create_directories(ProjectFolder());
    // Another program's hold is met at once: the open's wait for it is no input's.
    g_FolderLockPatience = 0;
    SavesRecord saves{g_ProgramFolder + "/saves/", {}, {}, {}, {}};
    std::filesystem::create_directories(saves.folder);
    HoldProject("Alpha", "");
    SaveAs(saves.folder, "old");
    HoldProject("Bravo", "Crane");
    SaveAs(saves.folder, "new");
    saves.oldProject = IdentityOf(saves.folder + "old.prm");
    saves.oldList = IdentityOf(saves.folder + "old.rsc");
    saves.newProject = IdentityOf(saves.folder + "new.prm");
    saves.newList = IdentityOf(saves.folder + "new.rsc");
    Require(fuzz::FileText(saves.folder + "old.rsc") != fuzz::FileText(saves.folder + "new.rsc"));
    return saves;
}

// Where the save was killed: what stands beside the commit file, each name
// with the file of the saves it holds.
enum class KilledAt { BeforeItsRenames, BetweenItsRenames, AfterItsRenames };

std::map<std::string, const char*> LeftBy(KilledAt at)
{
    switch (at) {
    case KilledAt::BeforeItsRenames:
        return {{"plan.prm", "old.prm"}, {"plan.rsc", "old.rsc"}, {".plan.prm.tmp", "new.prm"},
                {".plan.rsc.tmp", "new.rsc"}};
    case KilledAt::BetweenItsRenames:
        return {{"plan.prm", "new.prm"}, {"plan.rsc", "old.rsc"}, {".plan.rsc.tmp", "new.rsc"}};
    case KilledAt::AfterItsRenames:
        break;
    }
    return {{"plan.prm", "new.prm"}, {"plan.rsc", "new.rsc"}};
}

// The folder as the save left it, with the commit file.
void LayOut(KilledAt at, const SavesRecord& saves, const std::string& commit)
{
    const std::string folder = ProjectFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [name, file] : LeftBy(at)) std::filesystem::create_hard_link(saves.folder + file, folder + name);
    fuzz::WriteInputFile(folder + ".plan.prm.commit", reinterpret_cast<const uint8_t*>(commit.data()), commit.size());
}

// What stands in the folder; the commit file's bytes in `commit` ("" where none stands).
Files FolderFiles(std::string& commit)
{
    Files files;
    commit.clear();
    for (const auto& entry : std::filesystem::directory_iterator(ProjectFolder())) {
        Require(entry.is_regular_file());
        const std::string name = entry.path().filename().string();
        files[name] = IdentityOf(entry.path().string());
        if (name == ".plan.prm.commit") commit = fuzz::FileText(entry.path().string());
    }
    return files;
}

FileIdentity At(const Files& files, const std::string& name)
{
    const auto found = files.find(name);
    return found == files.end() ? FileIdentity{} : found->second;
}

// Names that reach out of the pair's folder are left out: a rename or a
// removal there would touch files of this machine that are no input's. Any
// run of bytes holding a '/' between tabs and line ends must name the folder,
// and none holds one as a marked line writes it ("%2F").
bool KeepsToThePairsFolder(std::string_view input)
{
    const std::string folder = ProjectFolder();
    size_t start = 0;
    while (start < input.size()) {
        const size_t end = std::min(input.find_first_of("\t\r\n", start), input.size());
        const std::string_view name = input.substr(start, end - start);
        if (name.find('/') != std::string_view::npos &&
            (name.substr(0, folder.size()) != folder || name.find("..") != std::string_view::npos))
            return false;
        if (name.find("%2F") != std::string_view::npos) return false;
        start = end + 1;
    }
    return true;
}

// Another program's hold on the folder, as one whose save stands still
// between its steps keeps it: the open reads past it.
class OtherProgramsHold {
public:
    explicit OtherProgramsHold(bool holds)
        : fd_(holds ? ::open(ProjectFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1)
    {
        if (holds) Require(fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0);
    }
    ~OtherProgramsHold()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    OtherProgramsHold(const OtherProgramsHold&) = delete;
    OtherProgramsHold& operator=(const OtherProgramsHold&) = delete;

private:
    int fd_;
};

// The open's recovery step after the save killed at `at`, with the folder
// held by the open or by another program, checked: what the open then reads
// is plan.prm and the list the step names.
void RecoverAfterKill(KilledAt at, bool heldByAnother, const SavesRecord& saves, const std::string& commit)
{
    const std::string folder = ProjectFolder();
    LayOut(at, saves, commit);
    std::string commitLeft;
    const Files left = FolderFiles(commitLeft);
    InterruptedSaveRecord save;
    {
        OtherProgramsHold other(heldByAnother);
        const FolderLock lock(folder);
        Require(lock.Held() != heldByAnother);
        save = FinishInterruptedSave(folder + "plan.prm", folder + "plan.rsc", lock);
    }
    std::string commitFound;
    const Files found = FolderFiles(commitFound);
    const bool commitStays = found.contains(".plan.prm.commit");
    Require(!commitStays || commitFound == commit);
    // A list waits unrecorded only where no commit file stands, and one stands
    // in every layout here: whatever it holds, it is read as this save's.
    Require(save.unrecordedList.empty());
    if (!save.commitNotRead.empty() || !save.damagedCommitList.empty() || !save.commitNamesOther.empty()) {
        // The open is refused for the commit file: every file stays as it was.
        Require(save.damagedCommitList.empty() || save.damagedCommitList == folder + ".plan.rsc.tmp");
        Require(save.commitNamesOther != folder + "plan.prm" && save.commitNamesOther != folder + "plan.rsc");
        Require(found == left && commitStays);
        return;
    }
    for (const auto& [name, file] : found) Require(left.contains(name));
    const FileIdentity project = At(found, "plan.prm");
    const FileIdentity list = IdentityOf(save.companion);
    // A staged file goes only into its place, or with a save dropped by the
    // open that holds the folder, never by one beside another program's hold.
    for (const auto& [staged, target] : {std::pair{".plan.prm.tmp", "plan.prm"}, {".plan.rsc.tmp", "plan.rsc"}})
        if (left.contains(staged) && At(found, staged) != At(left, staged))
            Require(!found.contains(staged) && (At(found, target) == At(left, staged) || !heldByAnother));
    if (project == saves.oldProject) {
        // The old pair, kept: only where no rename of the new save was made.
        Require(list == saves.oldList && At(found, "plan.rsc") == saves.oldList);
        // Its staged files go with its commit file, or stay with it for a later open.
        if (commitStays || heldByAnother)
            Require(At(found, ".plan.prm.tmp") == saves.newProject && At(found, ".plan.rsc.tmp") == saves.newList);
        else
            Require(found.size() == 2);
        return;
    }
    // The new save: in place, or its list still staged with the commit file that names it.
    Require(project == saves.newProject && list == saves.newList);
    if (At(found, "plan.rsc") != saves.newList) Require(commitStays && save.companion == folder + ".plan.rsc.tmp");
    if (!commitStays && !heldByAnother) Require(found.size() == 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const SavesRecord saves = MakeSaves();
    const std::string commit(reinterpret_cast<const char*>(data), size);
    if (!KeepsToThePairsFolder(commit)) return -1;
    for (KilledAt at : {KilledAt::BeforeItsRenames, KilledAt::BetweenItsRenames, KilledAt::AfterItsRenames})
        for (bool heldByAnother : {false, true}) RecoverAfterKill(at, heldByAnother, saves, commit);
    return 0;
}
