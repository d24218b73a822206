#include "costs/ResourcePropagation.h"

#include "costs/ResourceListEdits.h"

#include "costs/CostsFixture.h"

namespace tw {
namespace {

using test::CostsProjectTest;
using Kind = EntryKind;

class ResourcePropagationTest : public CostsProjectTest {};

// Three subprojects of two tasks; every task holds "welder" (its own spelling)
// and "Helper", and the expenditure "Bolts" with its own quantity 7.
TEST_F(ResourcePropagationTest, ListEditsReachEveryTaskOfEverySubproject)
{
    struct Case {
        const char* name;
        Kind kind;
        int position;
        TypedEntry typed;
        const char* expectedName;   // every task copy of slot 1
        int32_t expectedUnits;
        long rewritten;             // records written: only those that held the entry
    };
    const Case cases[] = {
        {"RenameCarriesNameAndCost", Kind::Resource, 1, {"Welder Senior", "30.50", "2"}, "Welder Senior", 30, 6},
        {"CaseOnlyRenameStillRenamesCopies", Kind::Resource, 1, {"Welder", "20", "2"}, "Welder", 20, 6},
        {"UnchangedEntryWritesNothing", Kind::Resource, 1, {"welder", "20", "2"}, "WELDER", 20, 0},
        {"RepricedExpenditureKeepsTaskQuantity", Kind::Expenditure, 1, {"Bolts", "4.25", ""}, "Bolts", 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetList(Kind::Resource, {Entry("welder", 2, 20), Entry("Helper", 1, 8)});
        SetList(Kind::Expenditure, {Entry("Bolts", 1, 1)});
        ResourceRecord bolts = Entry("Bolts", 7, 1);
        BuildProject(3, 2, {Entry("  WELDER", 2, 20), Entry("Helper", 1, 8)}, {bolts});
        g_ProjectDirty = 0;
        uint64_t before = g_RecordFileChanges;
        ASSERT_TRUE(ChangeListEntry(c.kind, c.position, c.typed));
        for (int s = 1; s <= 3; ++s)
            for (int t = 1; t <= 2; ++t) {
                ResourceRecord copy = Stored(s, t, c.kind, 1);
                EXPECT_EQ(c.expectedName, EntryKey(copy.Name)) << s << "/" << t;
                EXPECT_EQ(c.expectedUnits, copy.Cost.Units);
                if (c.kind == Kind::Expenditure) {
                    EXPECT_EQ(7.0f, copy.Quantity);
                }
                EXPECT_EQ("Helper", EntryKey(Stored(s, t, Kind::Resource, 2).Name));
            }
        EXPECT_EQ(c.expectedName, EntryKey(Edited(1, c.kind, 1).Name)) << "the edited subproject is reloaded";
        EXPECT_EQ(c.rewritten > 0 ? -1 : 0, g_ProjectDirty);
        if (c.rewritten == 0) {
            EXPECT_EQ(before, g_RecordFileChanges);
        }
    }
}

TEST_F(ResourcePropagationTest, RemapRefreshesCopiesAndAppendsUnknownNamesWhileThereIsRoom)
{
    SetList(Kind::Resource, {Entry("Welder", 3, 40)});
    BuildProject(2, 1, {Entry("Welder", 1, 10), Entry("Painter", 1, 12)}, {Entry("Paint", 4, 9)});
    g_MaxResources = 1;   // full: the known copy is refreshed all the same, nothing appended
    RemapTaskResourcesAllSubprojects();
    EXPECT_EQ(40, Stored(2, 1, Kind::Resource, 1).Cost.Units);
    EXPECT_EQ(3.0f, Stored(2, 1, Kind::Resource, 1).Quantity);
    EXPECT_EQ(1, g_ResourceCount);
    EXPECT_EQ(1, g_ExpenditureCount) << "the expenditure list has room";
    EXPECT_EQ("Paint", EntryKey(g_CommonExpenditures[1].Name));

    g_MaxResources = 100;
    RemapTaskResourcesAllSubprojects();
    ASSERT_EQ(2, g_ResourceCount);
    EXPECT_EQ("Painter", EntryKey(g_Resources[2].Name));
    EXPECT_EQ(4.0f, Stored(1, 1, Kind::Expenditure, 1).Quantity) << "a task keeps its expenditure quantity";
}

TEST_F(ResourcePropagationTest, PropagationTakesListAvailabilityAndCostAndWritesOnlyChangedRecords)
{
    SetList(Kind::Resource, {Entry("Welder", 3, 40)});
    BuildProject(2, 2, {Entry("Welder", 3, 40), Entry("Gone", 5, 9)}, {});
    EXPECT_EQ(4, PropagateResourceListChange()) << "every record holds a deleted entry";
    EXPECT_EQ(1.0f, Stored(2, 2, Kind::Resource, 2).Quantity);
    EXPECT_EQ(9, Stored(2, 2, Kind::Resource, 2).Cost.Units) << "a deleted entry keeps its cost";
    EXPECT_EQ(0, PropagateResourceListChange());

    g_Resources[1].Cost.Units = 45;
    EXPECT_EQ(4, PropagateResourceListChange());
    EXPECT_EQ(45, Stored(1, 2, Kind::Resource, 1).Cost.Units);
    EXPECT_EQ(45, Edited(1, Kind::Resource, 1).Cost.Units);
    EXPECT_EQ(1, g_CurrentSubproject);
    EXPECT_EQ(1, g_CurrentTask);
}

}  // namespace
}  // namespace tw
