#include "store/Paging.h"

#include "app/Values.h"
#include "store/RecordFile.h"

#include "TestSupport.h"

#include <cerrno>
#include <functional>

namespace tw {
namespace {

class PagingTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        ASSERT_TRUE(OpenProjectWorkFiles());
    }
    // Two edited tasks stored into the slot and paged back: both sides alike.
    static void PageTwoEditedTasks(int16_t& slot)
    {
        g_SubprojectCount = 2;
        g_TaskCount = 2;
        g_RowsInUse = 1;
        for (int16_t n = 1; n <= 2; ++n) PutTask(g_SubprojectFiles, n, TaskRecord{n, FixedText("Edited", kTaskNameWidth)});
        StoreSubproject(slot);
        LoadSubproject(slot);
    }
};

TEST_F(PagingTest, StoreThenLoadAnotherSlotCopiesEveryRecordExactly)
{
    g_TaskCount = 3;
    g_RowsInUse = 2;
    for (int n = 1; n <= 3; ++n) {
        TaskRecord t;
        t.Number = static_cast<int16_t>(n);
        t.Name = FixedText("Task " + std::to_string(n), kTaskNameWidth);
        PutTask(g_SubprojectFiles, n, t);
        PutNotes(g_SubprojectFiles, n, TaskNotesRecord{"note " + std::to_string(n)});
        TaskLinksRecord l;
        l.Slot[1] = static_cast<int16_t>(n == 1 ? 0 : 200 + 405);
        PutLinks(g_SubprojectFiles, n, l);
        TaskResourceRecord r;
        r.PercentComplete = static_cast<int16_t>(10 * n);
        PutTaskResources(g_SubprojectFiles, n, r);
    }
    for (int n = 1; n <= 2; ++n) {
        OutlineRowRecord row;
        row.Level = static_cast<int16_t>(n);
        row.Label = FixedText("Row " + std::to_string(n), kRowLabelWidth);
        PutRow(g_SubprojectFiles, n, row);
    }
    int16_t slot = 3;
    g_SubprojectCount = 3;
    StoreSubproject(slot);
    EXPECT_EQ(3, g_Subprojects[3].TaskCount);
    EXPECT_EQ(2, g_Subprojects[3].RowCount);
    EXPECT_EQ("Task 2", TrimRight(GetTask(g_StoreFiles, 402).Name));
    EXPECT_EQ(605, GetLinks(g_StoreFiles, 403).Slot[1]);   // links are copied, not renumbered
    EXPECT_EQ(2, GetRow(g_StoreFiles, 402).Level);

    // A smaller subproject loaded over it leaves the old tail, but the counts rule.
    g_Subprojects[1].TaskCount = 1;
    g_Subprojects[1].RowCount = 1;
    int16_t first = 1;
    LoadSubproject(first);
    EXPECT_EQ(1, g_TaskCount);
    EXPECT_EQ(1, g_RowsInUse);
    EXPECT_EQ("Task 3", TrimRight(GetTask(g_SubprojectFiles, 3).Name));

    std::string before = ReadBytes(Path("pwork2.dat"));
    LoadSubproject(slot);
    StoreSubproject(slot);
    EXPECT_EQ(before, ReadBytes(Path("pwork2.dat")));   // load then store changes nothing
    EXPECT_EQ(30, GetPercentComplete(g_SubprojectFiles, 3));
}

// Paging the same subproject again copies nothing while neither side changed,
// but a change on either side, however it was made, is always carried over.
TEST_F(PagingTest, ChangesOnEitherSideAreCarriedOverAfterAnEarlierPaging)
{
    int16_t slot = 2;
    PageTwoEditedTasks(slot);

    PutPercentComplete(g_StoreFiles, StoreRecord(2, 2), 60);   // straight into the store
    LoadSubproject(slot);
    EXPECT_EQ(60, GetPercentComplete(g_SubprojectFiles, 2));

    PutTask(g_SubprojectFiles, 1, TaskRecord{1, FixedText("Renamed", kTaskNameWidth)});
    StoreSubproject(slot);
    EXPECT_EQ("Renamed", TrimRight(GetTask(g_StoreFiles, StoreRecord(2, 1)).Name));

    g_Subprojects[2].TaskCount = 1;   // a count changed elsewhere
    PutTask(g_StoreFiles, StoreRecord(2, 1), TaskRecord{1, FixedText("In store", kTaskNameWidth)});
    int16_t first = 1;
    LoadSubproject(first);
    LoadSubproject(slot);
    EXPECT_EQ(1, g_TaskCount);
    EXPECT_EQ("In store", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
}

// After a paging, an edit of the task records stores only them: the store's
// other files stay unchanged (their generations too, which is what the caches
// of their contents are stamped with), and a later edit of another kind is
// stored all the same.
TEST_F(PagingTest, StoringAnEditRewritesOnlyTheKindOfRecordsEdited)
{
    int16_t slot = 2;
    PageTwoEditedTasks(slot);
    const RecordFile* others[] = {&g_StoreFiles.rows, &g_StoreFiles.notes, &g_StoreFiles.links, &g_StoreFiles.resources};
    std::vector<uint64_t> before;
    for (const RecordFile* file : others) before.push_back(file->Generation());

    PutTask(g_SubprojectFiles, 1, TaskRecord{1, FixedText("Renamed", kTaskNameWidth)});
    StoreSubproject(slot);
    EXPECT_EQ("Renamed", TrimRight(GetTask(g_StoreFiles, StoreRecord(2, 1)).Name));
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(before[k], others[k]->Generation()) << others[k]->Path();

    PutPercentComplete(g_SubprojectFiles, 2, 70);
    StoreSubproject(slot);
    EXPECT_EQ(70, GetPercentComplete(g_StoreFiles, StoreRecord(2, 2)));
}

// The project's records stamp: paging subprojects to and fro keeps it, so the
// caches built from the records survive a pass over every subproject; every
// write moves it, and so does a paging that drops or overwrites records.
TEST_F(PagingTest, RecordsStampMovesOnEditsNotOnPaging)
{
    int16_t first = 1, slot = 2;
    PageTwoEditedTasks(slot);
    struct Row {
        const char* name;
        std::function<void()> step;
        bool moves;
    };
    const Row rows[] = {
        {"store and load again", [&] { StoreSubproject(slot); LoadSubproject(slot); }, false},
        {"load another and back", [&] { LoadSubproject(first); LoadSubproject(slot); }, false},
        {"edit in the edited set", [] { PutPercentComplete(g_SubprojectFiles, 1, 30); }, true},
        {"store the edit", [&] { StoreSubproject(slot); }, false},
        {"write straight into the store", [] { PutPercentComplete(g_StoreFiles, StoreRecord(1, 1), 40); }, true},
        {"edit, then load over it unstored", [&] {
             PutPercentComplete(g_SubprojectFiles, 2, 50);
             ProjectRecordsStamp();
             LoadSubproject(slot);
         }, true},
        {"store the edited set into another slot", [&] { StoreSubproject(first); }, true},
        {"rewrite a block the same", [&] { RebuildStoreBlock(slot, [&] { PageTwoEditedTasks(slot); }); }, false},
        {"rebuild a block otherwise", [&] {
             RebuildStoreBlock(slot, [&] {
                 PutTask(g_StoreFiles, StoreRecord(2, 1), TaskRecord{1, FixedText("Other", kTaskNameWidth)});
                 LoadSubproject(slot);
             });
         }, true},
        {"rebuild a block with one byte set among its empty records", [&] {
             RebuildStoreBlock(slot, [&] {
                 PutPercentComplete(g_StoreFiles, StoreRecord(2, kStoreBlock / 2 + 3), 1);
                 LoadSubproject(slot);
             });
         }, true},
        {"rebuild a block with its last record written", [&] {
             RebuildStoreBlock(slot, [&] {
                 PutTask(g_StoreFiles, StoreRecord(2, kStoreBlock), TaskRecord{1, FixedText("Last", kTaskNameWidth)});
                 LoadSubproject(slot);
             });
         }, true},
    };
    for (const Row& row : rows) {
        const uint64_t before = ProjectRecordsStamp();
        row.step();
        EXPECT_EQ(row.moves, ProjectRecordsStamp() != before) << row.name;
    }
}

int NoSpaceLeft(int, off_t, off_t) { return ENOSPC; }

// A store that failed on a full disk is not taken for a paging: once there is
// room again, the next store copies the edited subproject.
TEST_F(PagingTest, StoreThatFailedOnAFullDiskIsDoneAgainOnceThereIsRoom)
{
    int16_t slot = 50;
    g_SubprojectCount = 50;
    g_TaskCount = 1;
    g_RowsInUse = 1;
    PutTask(g_SubprojectFiles, 1, TaskRecord{1, FixedText("Edited", kTaskNameWidth)});
    g_ReserveFileSpace = NoSpaceLeft;
    StoreSubproject(slot);
    ResetRecordFiles();
    ASSERT_NE("Edited", TrimRight(GetTask(g_StoreFiles, StoreRecord(slot, 1)).Name)) << "the disk was not full";
    StoreSubproject(slot);
    EXPECT_EQ("Edited", TrimRight(GetTask(g_StoreFiles, StoreRecord(slot, 1)).Name));
}

TEST_F(PagingTest, EmptySubprojectStillCopiesItsRows)
{
    g_TaskCount = 0;
    g_RowsInUse = 1;
    OutlineRowRecord row;
    row.Label = FixedText("Only a row", kRowLabelWidth);
    PutRow(g_SubprojectFiles, 1, row);
    int16_t slot = 2;
    StoreSubproject(slot);
    EXPECT_EQ(0, g_Subprojects[2].TaskCount);
    EXPECT_EQ("Only a row", TrimRight(GetRow(g_StoreFiles, 201).Label));
    EXPECT_EQ(100L * 200L, StoreRecord(100, 200));
}

}  // namespace
}  // namespace tw
