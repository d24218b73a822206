/*
 * Tests BackupTasks and RestoreTasks, which write the task records of the store to the safety copy
 * pback1.dat and put them back. The fixture fills the store with tasks named "s.n" for each
 * subproject. The tests check several things: how long the copy is, that a copy of unchanged
 * records is not written again (seen through g_RecordFileChanges), and that a shorter copy
 * replaces the whole earlier one. They also check that a copy that cannot be opened or finished
 * reports an error and leaves nothing for RestoreTasks to put back. WithFileSizeLimit stands in
 * for a full disk by lowering RLIMIT_FSIZE.
 */
#include "store/TaskSafetyCopy.h"

#include "OpenProjectFixture.h"
#include "app/ProgramFolder.h"
#include "store/RecordFile.h"

#include <csignal>
#include <sys/resource.h>

namespace tw {
namespace {

class TaskSafetyCopyTest : public test::OpenProjectTest {
protected:
    // Subproject s holds `count` tasks named "s.n" in the store.
    static void FillStore(int subprojects, int count)
    {
        // Subprojects are numbered from 1, so g_Subprojects[0] is left alone.
        g_SubprojectCount = static_cast<int16_t>(subprojects);
        for (int s = 1; s <= subprojects; ++s) {
            g_Subprojects[s].TaskCount = static_cast<int16_t>(count);
            for (int n = 1; n <= count; ++n) RenameStoreTask(s, n, std::to_string(s) + "." + std::to_string(n));
        }
    }
    static void RenameStoreTask(int s, int n, const std::string& name)
    {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(s, n));
        task.Name = FixedText(name, kTaskNameWidth);
        // The duration is set to n, so each record differs from the others in more than its name.
        task.DurationDays = static_cast<int16_t>(n);
        PutTask(g_StoreFiles, StoreRecord(s, n), task);
    }
    static std::string StoreName(int s, int n) { return TaskName(g_StoreFiles, StoreRecord(s, n)); }

    // Runs `step` while no file of this process may grow past `bytes`, as on a full disk.
    template <class Step>
    static void WithFileSizeLimit(rlim_t bytes, Step step)
    {
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // test process; the limit is put back before the handler.
        auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
        step();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
};

TEST_F(TaskSafetyCopyTest, RestoreBringsBackEveryTaskOfEverySubproject)
{
    FillStore(3, 4);
    ASSERT_TRUE(BackupTasks());
    // The copy runs up to the record of task 4 of subproject 3, so its length is that record
    // number times the record length.
    EXPECT_EQ(static_cast<uintmax_t>(StoreRecord(3, 4)) * TaskRecord::kLength, std::filesystem::file_size(Path("pback1.dat")));
    RenameStoreTask(1, 1, "changed");
    RenameStoreTask(3, 4, "changed");
    // Notes are not part of the copy, so RestoreTasks must leave this changed note as it stands.
    PutNotes(g_StoreFiles, StoreRecord(2, 2), TaskNotesRecord{"notes are not in the copy"});
    ASSERT_TRUE(RestoreTasks());
    for (int s = 1; s <= 3; ++s)
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(std::to_string(s) + "." + std::to_string(n), StoreName(s, n));
    EXPECT_EQ("notes are not in the copy", TrimRight(GetNotes(g_StoreFiles, StoreRecord(2, 2)).Text));
    EXPECT_TRUE(services->messages.empty());
}

// A recalculation that changed nothing is followed by a copy of the same records: it is not written again.
TEST_F(TaskSafetyCopyTest, CopyOfAnUnchangedStoreIsNotWrittenAgain)
{
    FillStore(2, 3);
    ASSERT_TRUE(BackupTasks());
    // An unchanged counter after the second BackupTasks shows that the second copy wrote nothing.
    const uint64_t changes = g_RecordFileChanges;
    ASSERT_TRUE(BackupTasks());
    EXPECT_EQ(changes, g_RecordFileChanges);

    // The rows run in order, and each change stays in place for the next row; every one must make
    // the next BackupTasks write.
    struct Row {
        const char* name;
        void (*change)();
    } rows[] = {
        {"ATaskRenamed", [] { RenameStoreTask(2, 3, "renamed"); }},
        {"ATaskCountChanged", [] { g_Subprojects[2].TaskCount = 2; }},
        {"TheCopyRemoved", [] { std::filesystem::remove(ProgramPath("pback1.dat")); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        const uint64_t before = g_RecordFileChanges;
        ASSERT_TRUE(BackupTasks());
        EXPECT_NE(before, g_RecordFileChanges);
    }
    // Only the last copy counts: task (1,1) comes back from it, while (2,3) keeps the name
    // "renamed".
    RenameStoreTask(1, 1, "changed");
    ASSERT_TRUE(RestoreTasks());
    EXPECT_EQ("1.1", StoreName(1, 1));
    EXPECT_EQ("renamed", StoreName(2, 3));
}

TEST_F(TaskSafetyCopyTest, ASmallerCopyReplacesTheWholeEarlierOne)
{
    FillStore(3, 4);
    ASSERT_TRUE(BackupTasks());
    // With one subproject of two tasks, the copy holds two records, and the file is cut to that
    // length.
    FillStore(1, 2);
    ASSERT_TRUE(BackupTasks());
    EXPECT_EQ(2u * TaskRecord::kLength, std::filesystem::file_size(Path("pback1.dat")));
}

TEST_F(TaskSafetyCopyTest, CopyThatCannotBeOpenedReportsFailureAndRestoresNothing)
{
    FillStore(2, 3);
    // A directory at the copy's path makes opening the copy for writing fail.
    std::filesystem::create_directory(Path("pback1.dat"));
    EXPECT_FALSE(BackupTasks());
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Cannot Write the Safety Copy of the Tasks (pback1.dat).\r\nThe Change Was Not Made.",
              services->messages[0].prompt);
    EXPECT_EQ("Error", services->messages[0].title);
    RenameStoreTask(2, 3, "kept");
    // After a failed copy, RestoreTasks also fails and leaves the store as it was.
    EXPECT_FALSE(RestoreTasks());
    EXPECT_EQ("kept", StoreName(2, 3));
}

// A copy taken for a one-task project stays behind; the next copy, for a bigger
// project, runs out of disk. Restoring must not put the old project's task back.
TEST_F(TaskSafetyCopyTest, CopyThatFailsMidwayLeavesNoStaleRecordsToRestore)
{
    FillStore(1, 1);
    RenameStoreTask(1, 1, "task of the earlier project");
    ASSERT_TRUE(BackupTasks());
    FillStore(2, 3);
    bool copied = true;
    // The test relies on 4096 bytes being too small for the copy of six tasks.
    WithFileSizeLimit(4096, [&copied] { copied = BackupTasks(); });
    EXPECT_FALSE(copied);
    // The copy that failed leaves an empty file behind, not the earlier one-task copy.
    EXPECT_EQ(0u, std::filesystem::file_size(Path("pback1.dat")));
    EXPECT_FALSE(RestoreTasks());
    EXPECT_EQ("1.1", StoreName(1, 1));
    // Two messages are expected in all after the failed copy and the failed restore.
    EXPECT_EQ(2u, services->messages.size());
}

}  // namespace
}  // namespace tw
