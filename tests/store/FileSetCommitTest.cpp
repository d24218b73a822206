#include "store/FileSetCommit.h"

#include "costs/ResourceList.h"
#include "store/BackupArchives.h"
#include "store/ProjectFileReader.h"
#include "store/ProjectFileWriter.h"

#include "store/ProjectFileFixture.h"

#include <sys/wait.h>
#include <unistd.h>

namespace tw {
namespace {

// A save is stopped at its n-th step that changes the disk: in a child process
// that ends there at once (a kill), or in this process where the step fails (a
// full or broken disk).
int g_StepsTaken = 0;
int g_StopAtStep = 0;
constexpr int kKilled = 42;

bool KillAtChosenStep()
{
    if (++g_StepsTaken == g_StopAtStep) ::_exit(kKilled);
    return true;
}

bool FailAtChosenStep() { return ++g_StepsTaken != g_StopAtStep; }

// Runs save in a child killed at step n; true when it was killed, false when
// the save ran to its end before step n.
bool KilledAtStep(int n, void (*save)())
{
    pid_t child = ::fork();
    if (child == 0) {
        g_StepsTaken = 0;
        g_StopAtStep = n;
        g_BeforeFileStep = KillAtChosenStep;
        save();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    return WEXITSTATUS(status) == kKilled;
}

class FileSetCommitTest : public test::ProjectFileTest {
protected:
    // The project as first saved ("Alpha", no resource) and as edited since
    // ("Bravo", resource "Crane"): each file tells which save it comes from.
    void MakeSave(bool edited)
    {
        TaskRecord task = GetTask(g_SubprojectFiles, 1);
        task.Name = FixedText(edited ? "Bravo" : "Alpha", kTaskNameWidth);
        PutTask(g_SubprojectFiles, 1, task);
        g_ResourceCount = edited ? 1 : 0;
        g_Resources[1].Name = FixedText("Crane", 30);
    }
    static bool Holds(const std::string& path, const char* text)
    {
        return ReadBytes(path).find(text) != std::string::npos;
    }
    // Leftovers of a save that the next open must have cleared.
    std::vector<std::string> HiddenFiles(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string()[0] == '.') names.push_back(entry.path().filename().string());
        return names;
    }
};

// Each kill leaves plan.prm and plan.rsc from one save once the file is opened
// again: the old pair or the new one, never half of each, and nothing hidden.
TEST_F(FileSetCommitTest, KillAtAnyStepOfASaveLeavesOnePairAfterTheNextOpen)
{
    test::BuildSampleProject(1, 3, 0);
    int killed = 0;
    for (int step = 1; step < 100; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        MakeSave(false);
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        MakeSave(true);
        if (!KilledAtStep(step, [] { WriteProjectFile(g_ProjectDir + "plan.prm"); })) break;
        ++killed;
        ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
        EXPECT_EQ(Holds(PlanPath(), "Bravo"), Holds(Path("plan.rsc"), "Crane"));
        EXPECT_NE(Holds(PlanPath(), "Bravo"), Holds(PlanPath(), "Alpha"));
        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
    }
    EXPECT_GT(killed, 4) << "the save has a step for each file, the commit file and each rename";
}

// A step that fails reports the failure; the pair is then the old one, or,
// when the failure came after the first rename, the new one once the file is
// opened again.
TEST_F(FileSetCommitTest, FailureAtAnyStepOfASaveIsReportedAndLeavesOnePair)
{
    test::BuildSampleProject(1, 3, 0);
    for (int step = 1; step < 100; ++step) {
        SCOPED_TRACE("failed at step " + std::to_string(step));
        MakeSave(false);
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        MakeSave(true);
        g_StepsTaken = 0;
        g_StopAtStep = step;
        g_BeforeFileStep = FailAtChosenStep;
        std::string error = WriteProjectFile(PlanPath());
        g_BeforeFileStep = nullptr;
        if (g_StepsTaken < step) {
            EXPECT_EQ("", error);
            break;
        }
        bool renamedBeforeTheFailure = Holds(PlanPath(), "Bravo") || Holds(Path("plan.rsc"), "Crane");
        EXPECT_TRUE(error.empty() || error.find("could not be saved") != std::string::npos) << error;
        if (!renamedBeforeTheFailure) {
            EXPECT_NE("", error) << "nothing was replaced, so nothing was saved";
        }
        ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
        EXPECT_EQ(Holds(PlanPath(), "Bravo"), Holds(Path("plan.rsc"), "Crane"));
        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
    }
}

// Archives 1-3 hold "old n" with "rsc n". A kill at any step of the rotation
// leaves, after the next start, either every archive as it was or every archive
// moved on with the new save as archive 1, each .prm beside its own .rsc.
TEST_F(FileSetCommitTest, KillAtAnyStepOfTheRotationLeavesEveryArchivePairFromOneSave)
{
    test::BuildSampleProject(1, 3, 0);
    MakeSave(true);
    auto archive = [this](int n, const char* extension) {
        return Path("backup/tk_archive_" + std::to_string(n) + extension);
    };
    // 0 for the new save, n for "old n" or "rsc n", -1 when missing.
    auto origin = [&](int n, const char* extension) {
        if (!std::filesystem::exists(archive(n, extension))) return -1;
        std::string text = ReadBytes(archive(n, extension));
        return text.size() < 8 ? std::stoi(text.substr(4)) : 0;
    };
    for (int step = 1; step < 200; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        std::filesystem::remove_all(Path("backup"));
        std::filesystem::create_directories(Path("backup"));
        for (int n = 1; n <= 3; ++n) {
            WriteBytes(archive(n, ".prm"), "old " + std::to_string(n));
            WriteBytes(archive(n, ".rsc"), "rsc " + std::to_string(n));
        }
        if (!KilledAtStep(step, [] { BackupProject(2); })) break;
        RecoverBackupFolder();
        const bool rotated = origin(1, ".prm") == 0;
        for (int n = 1; n <= 4; ++n) {
            int expected = rotated ? n - 1 : (n <= 3 ? n : -1);
            EXPECT_EQ(expected, origin(n, ".prm")) << "archive " << n;
            EXPECT_EQ(expected, origin(n, ".rsc")) << "companion " << n;
        }
        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("backup")));
    }
}

// A commit file whose staged file is shorter than it says was cut off before
// it was complete: the old files stay.
TEST_F(FileSetCommitTest, PendingCommitWithAnIncompleteFileIsDropped)
{
    WriteBytes(PlanPath(), "old project");
    WriteBytes(Path("plan.rsc"), "old list");
    WriteBytes(Path(".plan.prm.tmp"), "new proj");   // 8 of 11 bytes
    WriteBytes(Path(".plan.rsc.tmp"), "new list");
    WriteBytes(Path(".plan.prm.commit"), "11\t.plan.prm.tmp\tplan.prm\r\n8\t.plan.rsc.tmp\tplan.rsc\r\nend");
    FinishPendingCommit(CommitFileFor(PlanPath()));
    EXPECT_EQ("old project", ReadBytes(PlanPath()));
    EXPECT_EQ("old list", ReadBytes(Path("plan.rsc")));
    EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
}

// Only the program's own temporary files of that project go.
TEST_F(FileSetCommitTest, StaleTemporaryFilesOfTheOpenedProjectGo)
{
    for (const char* name : {".plan.prm.tmp", ".plan.rsc.tmp", ".plan.prm.Ab12Cd.tmp", ".planner.prm.tmp", ".plan.prm",
                             "plan.tmp", ".other.prm.tmp"})
        WriteBytes(Path(name), "x");
    RemoveStaleTemporaryFiles(Path(""), "plan.");
    std::vector<std::string> left = HiddenFiles(Path(""));
    std::sort(left.begin(), left.end());
    EXPECT_EQ((std::vector<std::string>{".other.prm.tmp", ".plan.prm", ".planner.prm.tmp"}), left);
    EXPECT_TRUE(std::filesystem::exists(Path("plan.tmp")));
}

}  // namespace
}  // namespace tw
