/*
 * Checks how link codes resolve to store records, how the loop check marks tasks, and how link
 * records are backed up and restored, all on top of the shared schedule fixture. Each test builds
 * its project afresh through Project, then writes links straight into the store with SetLinks. The
 * cases treat codes 1 to 200 as task numbers within the owner's subproject, and codes above 200 as
 * interlocks naming store record code minus 200. They expect a code that names no existing task to
 * resolve to nothing and to count as an empty slot.
 */
#include "schedule/TaskLinks.h"

#include "ScheduleTestSupport.h"

#include <filesystem>

namespace tw {
namespace {

class TaskLinksTest : public test::ScheduleTest {
protected:
    // Subprojects of the given task counts, tasks without links.
    static void Project(std::vector<int> taskCounts)
    {
        // UseSubprojects resets the counts and names before the tasks are appended, so calling
        // Project again inside a loop starts from an empty store.
        UseSubprojects(static_cast<int>(taskCounts.size()));
        for (size_t s = 0; s < taskCounts.size(); ++s)
            for (int t = 0; t < taskCounts[s]; ++t) AddTask(static_cast<int>(s) + 1, test::Task(1));
    }
};

// Subprojects 1 (10 tasks), 2 (200 tasks), 3 (none) and a stale slot 4 beyond the count.
TEST_F(TaskLinksTest, CodeNamesARecordOnlyWhenItsTaskExists)
{
    Project({10, 200, 0});
    // Slot 4 lies beyond the count of 3 set by Project, so an interlock into it must resolve to 0
    // even though its own count says 5.
    g_Subprojects[4].TaskCount = 5;   // left over from a deleted subproject
    struct Case {
        const char* name;
        int owner;
        int16_t code;
        // For example, code 201 owned by subproject 2 lies above 200, so it names record 1, which
        // is task 1 of subproject 1.
        long record;   // 0: empty or invalid
    };
    const Case cases[] = {
        {"Empty", 1, 0, 0},
        {"Negative", 1, -3, 0},
        {"LocalTask", 1, 10, StoreRecord(1, 10)},
        {"LocalBeyondTheTaskCount", 1, 12, 0},
        {"LocalTask200", 2, 200, StoreRecord(2, 200)},
        {"InterlockFirstTaskOfSubproject1", 2, 201, StoreRecord(1, 1)},
        {"InterlockIntoSubproject2", 1, static_cast<int16_t>(200 + StoreRecord(2, 200)), StoreRecord(2, 200)},
        {"InterlockBeyondTheTaskCount", 2, static_cast<int16_t>(200 + StoreRecord(1, 11)), 0},
        {"InterlockIntoAnEmptySubproject", 1, static_cast<int16_t>(200 + StoreRecord(3, 1)), 0},
        {"InterlockBeyondTheSubprojectCount", 1, static_cast<int16_t>(200 + StoreRecord(4, 1)), 0},
        {"InterlockBeyondTheStore", 1, 30000, 0},
    };
    // The passes resolve codes through the network's index: the same task or none.
    const ScheduleNetwork network = ReadScheduleNetwork(NetworkFields::LinksOnly);
    for (const Case& c : cases) {
        EXPECT_EQ(c.record, LinkedRecord(c.owner, c.code)) << c.name;
        // The network's index has to agree with LinkedRecord: -1 wherever the record is 0,
        // otherwise the index of that same record.
        EXPECT_EQ(c.record == 0 ? -1 : network.IndexOf(c.record), network.LinkedIndex(c.owner, c.code)) << c.name;
    }
}

TEST_F(TaskLinksTest, CodeForARecordIsLocalOnlyWithinTheOwnersSubproject)
{
    // A record in the owner's own subproject gets its local task number, even the top value 200; a
    // record of any other subproject gets 200 plus the record.
    EXPECT_EQ(7, LinkCodeFor(2, StoreRecord(2, 7)));
    EXPECT_EQ(200, LinkCodeFor(2, StoreRecord(2, 200)));
    EXPECT_EQ(200 + StoreRecord(1, 7), LinkCodeFor(2, StoreRecord(1, 7)));
    EXPECT_EQ(200 + StoreRecord(3, 1), LinkCodeFor(2, StoreRecord(3, 1)));
    EXPECT_EQ(2, LinkCodeSubproject(2, 7));
    EXPECT_EQ(3, LinkCodeSubproject(2, static_cast<int16_t>(200 + StoreRecord(3, 1))));
    EXPECT_EQ(1, LinkCodeSubproject(2, 201));
}

// Subproject 1: tasks 1..3, subproject 2: tasks 1..2 (records 201, 202).
TEST_F(TaskLinksTest, LoopTestFindsLoopsAcrossSubprojects)
{
    struct Case {
        const char* name;
        std::vector<std::vector<int16_t>> links;   // slots 1.. of tasks 1.1, 1.2, 1.3, 2.1, 2.2
        bool acyclic;
        std::vector<int16_t> marks;                // slot 7 afterwards, same order
    };
    // to21 names record 201 (task 2.1) and to12 names record 2 (task 1.2), both from outside their
    // own subproject.
    const int16_t to21 = 200 + 201, to12 = 200 + 2;
    const Case cases[] = {
        {"NoLinks", {{}, {}, {}, {}, {}}, true, {-1, -1, -1, -1, -1}},
        {"ChainAcrossSubprojects", {{}, {1}, {2}, {3 + 200}, {1, to21}}, true, {-1, -1, -1, -1, -1}},
        {"TaskNamesItself", {{}, {2}, {}, {}, {}}, false, {-1, 0, -1, -1, -1}},
        {"InterlocksNamingEachOther", {{}, {to21}, {}, {to12}, {}}, false, {-1, 0, -1, 0, -1}},
        {"TaskBehindALoopWaits", {{3}, {1}, {2}, {1 + 200}, {}}, false, {0, 0, 0, 0, -1}},
        {"InvalidCodesCountAsEmpty", {{9}, {1, -4}, {}, {200 + 203}, {}}, true, {-1, -1, -1, -1, -1}},
        {"LevellingSlotIsNotLookedAt", {{0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 1}, {}, {}, {}}, true,
         {-1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        Project({3, 2});
        const int owners[5][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}};
        for (int i = 0; i < 5; ++i) {
            SetLinks(owners[i][0], owners[i][1], c.links[static_cast<size_t>(i)]);
            TaskLinksRecord links = GetLinks(g_StoreFiles, StoreRecord(owners[i][0], owners[i][1]));
            // Presetting the mark to 5 proves that the check writes the mark of every task, -1 or
            // 0, instead of leaving it as it was.
            links.Slot[kMarkSlot] = 5;   // whatever an earlier user left
            PutLinks(g_StoreFiles, StoreRecord(owners[i][0], owners[i][1]), links);
        }
        EXPECT_EQ(c.acyclic, CheckLinksAcyclic()) << c.name;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(c.marks[static_cast<size_t>(i)], Slots(owners[i][0], owners[i][1])[kMarkSlot])
                << c.name << " " << i;
    }
}

// Task 200 is the highest local code, so a loop through it must be read as local and not as an
// interlock.
TEST_F(TaskLinksTest, LoopThroughLocalTask200IsFound)
{
    Project({200});
    SetLinks(1, 1, {200});
    EXPECT_TRUE(CheckLinksAcyclic());
    SetLinks(1, 200, {1});
    EXPECT_FALSE(CheckLinksAcyclic());
}

TEST_F(TaskLinksTest, RestoreBringsBackEveryLinkRecordOfEverySubproject)
{
    Project({3, 2});
    SetLinks(1, 2, {1});
    SetLinks(2, 2, {1, 203, 0, 0, 0, 3});
    auto before = std::vector{Slots(1, 1), Slots(1, 2), Slots(1, 3), Slots(2, 1), Slots(2, 2)};
    ASSERT_TRUE(BackupLinks());
    SetLinks(1, 2, {3});
    SetLinks(2, 2, {});
    SetLinks(2, 1, {202});
    ASSERT_TRUE(RestoreLinks());
    EXPECT_EQ(before, (std::vector{Slots(1, 1), Slots(1, 2), Slots(1, 3), Slots(2, 1), Slots(2, 2)}));
}

TEST_F(TaskLinksTest, RestoreWithoutACopyChangesNothing)
{
    Project({2});
    SetLinks(1, 2, {1});
    // Without a prior BackupLinks, RestoreLinks fails and leaves the links as they are.
    EXPECT_FALSE(RestoreLinks());
    EXPECT_EQ(1, Slots(1, 2)[1]);
    // A copy of a smaller project cannot stand for this one either.
    ASSERT_TRUE(BackupLinks());
    // Adding a third task makes the copy, taken of two tasks, unusable, so the restore must fail
    // and keep the cleared slot.
    AddTask(1, test::Task(1).After({2}));
    SetLinks(1, 2, {});
    EXPECT_FALSE(RestoreLinks());
    EXPECT_EQ(0, Slots(1, 2)[1]);
}

}  // namespace
}  // namespace tw
