#include "costs/ResourcePropagation.h"

#include "costs/EntryNames.h"

#include "costs/ResourceList.h"
#include "costs/ResourceListEdits.h"

#include "costs/CostsFixture.h"

#include <string>
#include <vector>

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

// A list that names an entry twice lends its first; a name one task adds to
// the list is the entry every later task's copy of that name takes, within the
// same pass. Two subprojects of one task, both holding "Rigger" and "Fuel":
//   task (1,1): Rigger 2 at 30, Fuel at 5 - remapped first
//   task (2,1): Rigger 4 at 70, Fuel at 8
TEST_F(ResourcePropagationTest, LookUpsTakeTheFirstEntryOfANameAndEntriesAddedEarlierInThePass)
{
    struct Case {
        const char* name;
        bool listed;           // both names in the lists beforehand, each twice
        int32_t riggerUnits;   // task (2,1)'s Rigger after the remap
        float riggerQuantity;
        int32_t fuelUnits;     // task (2,1)'s Fuel after the remap
    };
    const Case cases[] = {
        {"FirstOfTwoListEntriesWins", true, 60, 3, 6},
        {"EntryAddedByAnEarlierTaskWins", false, 30, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.listed) {
            SetList(Kind::Resource, {Entry("Rigger", 3, 60), Entry(" Rigger ", 9, 90)});
            SetList(Kind::Expenditure, {Entry("Fuel", 1, 6), Entry("Fuel", 1, 7)});
        } else {
            SetList(Kind::Resource, {});
            SetList(Kind::Expenditure, {});
        }
        BuildProject(2, 1, {Entry("Rigger", 2, 30)}, {Entry("Fuel", 1, 5)});
        AssignmentFields second(g_StoreFiles.resources, StoreRecord(2, 1));
        second.SetEntry(Kind::Resource, 1, Entry("Rigger", 4, 70));
        second.SetEntry(Kind::Expenditure, 1, Entry("Fuel", 1, 8));
        RemapTaskResourcesAllSubprojects();
        EXPECT_EQ(c.listed ? 2 : 1, g_ResourceCount);
        EXPECT_EQ(c.listed ? 2 : 1, g_ExpenditureCount);
        EXPECT_EQ(c.riggerUnits, Stored(2, 1, Kind::Resource, 1).Cost.Units);
        EXPECT_EQ(c.riggerQuantity, Stored(2, 1, Kind::Resource, 1).Quantity);
        EXPECT_EQ(c.fuelUnits, Stored(2, 1, Kind::Expenditure, 1).Cost.Units);
        EXPECT_EQ(1.0f, Stored(2, 1, Kind::Expenditure, 1).Quantity) << "a task keeps its expenditure quantity";
    }
}

// Task copies a project file of the build before the list's rule may hold: a
// name with a control character is another entry than the name it cleans to,
// in the list or on a task of its own. One subproject of two tasks:
//   task 1: "A^AB" at 3, 77.25   task 2: "A B" at 4, 33.00   (one kind, slot 1)
// Every copy keeps its own figures, under the name of the entry it went to.
TEST_F(ResourcePropagationTest, CopiesWhoseNamesCleanToAnotherEntrysKeepTheirOwnFigures)
{
    struct Case {
        const char* name;
        Kind kind;
        std::vector<ResourceRecord> list;
        std::string first, second;           // the copies of tasks 1 and 2
        std::vector<std::string> listed;      // the list afterwards: name, quantity, units.cents
        std::string firstAfter, secondAfter;  // the copies afterwards, alike
        std::vector<std::string> told;
    };
    const std::string dirty = "A\x01" "B";
    const Case cases[] = {
        {"CleanedCopyBeforeACleanOne", Kind::Resource, {}, dirty, "A B", {"A B_1 3 77.25", "A B 4 33.0"},
         "A B_1 3 77.25", "A B 4 33.0", {"Resource \"A^AB\" is now \"A B_1\"."}},
        {"CleanedCopyAfterACleanOne", Kind::Resource, {}, "A B", dirty, {"A B 3 77.25", "A B_1 4 33.0"},
         "A B 3 77.25", "A B_1 4 33.0", {"Resource \"A^AB\" is now \"A B_1\"."}},
        {"CleanedCopyBesideAListEntry", Kind::Resource, {Entry("A B", 5, 60)}, dirty, "A B",
         {"A B 5 60.0", "A B_1 3 77.25"}, "A B_1 3 77.25", "A B 5 60.0", {"Resource \"A^AB\" is now \"A B_1\"."}},
        {"ExpendituresAlike", Kind::Expenditure, {}, dirty, "A B", {"A B_1 1 77.25", "A B 1 33.0"}, "A B_1 3 77.25",
         "A B 4 33.0", {"Expenditure \"A^AB\" is now \"A B_1\"."}},
        {"CleanedNameNoOtherHolds", Kind::Expenditure, {}, "AB\x01", "A B", {"AB 1 77.25", "A B 1 33.0"}, "AB 3 77.25",
         "A B 4 33.0", {}},
        {"ControlCharacterAtTheEndIsNotTheNameWithout", Kind::Resource, {}, "A B\x1F", "A B",
         {"A B_1 3 77.25", "A B 4 33.0"}, "A B_1 3 77.25", "A B 4 33.0", {"Resource \"A B^_\" is now \"A B_1\"."}},
    };
    const auto shown = [](const ResourceRecord& entry) {
        return EntryKey(entry.Name) + " " + Trim(StrSingle(entry.Quantity)) + " " + std::to_string(entry.Cost.Units) + "." +
               std::to_string(entry.Cost.Cents);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetList(Kind::Resource, {});
        SetList(Kind::Expenditure, {});
        SetList(c.kind, c.list);
        BuildProject(1, 2, {}, {});
        // The edited subproject: the pass stores it first.
        AssignmentFields first(g_SubprojectFiles.resources, 1), second(g_SubprojectFiles.resources, 2);
        first.SetCount(c.kind, 1);
        first.SetEntry(c.kind, 1, Entry(c.first, 3, 77, 25));
        second.SetCount(c.kind, 1);
        second.SetEntry(c.kind, 1, Entry(c.second, 4, 33, 0));
        g_RenamedEntryLines.clear();
        RemapAndPropagateAllSubprojects();
        const auto& list = c.kind == Kind::Resource ? g_Resources : g_CommonExpenditures;
        std::vector<std::string> listed;
        for (int i = 1; i <= (c.kind == Kind::Resource ? g_ResourceCount : g_ExpenditureCount); ++i)
            listed.push_back(shown(list[i]));
        EXPECT_EQ(c.listed, listed);
        EXPECT_EQ(c.firstAfter, shown(Stored(1, 1, c.kind, 1)));
        EXPECT_EQ(c.secondAfter, shown(Stored(1, 2, c.kind, 1)));
        EXPECT_EQ(FixedText(EntryKey(Stored(1, 1, c.kind, 1).Name), kResourceNameWidth), Stored(1, 1, c.kind, 1).Name)
            << "the copy holds its entry's name as stored";
        EXPECT_EQ(c.told, g_RenamedEntryLines);

        // The next remap, as after the next open, finds every copy where it is.
        g_RenamedEntryLines.clear();
        EXPECT_EQ(0, RemapAndPropagateAllSubprojects());
        EXPECT_TRUE(g_RenamedEntryLines.empty());
    }
}

// A copy whose name cleans to a listed name, left as it is because the list
// was full when the project opened, is not that entry: renaming or removing
// the entry leaves it. Task 1 holds "A^AB" at 77.25, task 2 "A B" at 60.
TEST_F(ResourcePropagationTest, ListEditsLeaveACopyWhoseNameOnlyCleansToTheEntrysName)
{
    struct Case {
        const char* name;
        bool remove;
        int secondCount;   // task 2's resources afterwards
    };
    const Case cases[] = {{"Rename", false, 1}, {"Remove", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetList(Kind::Resource, {Entry("A B", 5, 60)});
        g_MaxResources = 1;
        BuildProject(1, 2, {Entry("A\x01" "B", 3, 77, 25)}, {});
        AssignmentFields(g_SubprojectFiles.resources, 2).SetEntry(Kind::Resource, 1, Entry("A B", 5, 60));
        RemapAndPropagateAllSubprojects();
        ASSERT_EQ(1, g_ResourceCount);
        if (c.remove) {
            RemoveAssignedEntries(Kind::Resource, "A B");
        } else {
            ASSERT_TRUE(ChangeListEntry(Kind::Resource, 1, {"C", "61", "5"}));
        }
        ASSERT_EQ(1, AssignmentFields(g_StoreFiles.resources, StoreRecord(1, 1)).Count(Kind::Resource));
        const ResourceRecord kept = Stored(1, 1, Kind::Resource, 1);
        EXPECT_EQ(FixedText("A\x01" "B", kResourceNameWidth), kept.Name);
        EXPECT_EQ(77, kept.Cost.Units);
        EXPECT_EQ(25, kept.Cost.Cents);
        AssignmentFields second(g_StoreFiles.resources, StoreRecord(1, 2));
        ASSERT_EQ(c.secondCount, second.Count(Kind::Resource));
        if (!c.remove) {
            EXPECT_EQ("C", EntryKey(second.Name(Kind::Resource, 1)));
        }
    }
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

// What the passes leave: every stored assignment record as bytes, and both lists.
struct PassOutcome {
    std::vector<std::vector<uint8_t>> records;
    std::vector<std::string> lists;
    bool operator==(const PassOutcome&) const = default;
};

// The open's single visit of every task leaves exactly what the remap and then
// the propagation leave. Two subprojects of two tasks; each task holds the
// resources and the expenditure its case gives, task (2,2) a name of its own.
TEST_F(ResourcePropagationTest, OneVisitOfEveryTaskLeavesWhatTheTwoPassesLeave)
{
    struct Case {
        const char* name;
        std::vector<ResourceRecord> resourceList;
        int maxResources;
    };
    const Case cases[] = {
        {"StaleCopiesAndUnknownNamesWithRoom", {Entry("Welder", 3, 40)}, 100},
        {"FullListRefreshesWhatItKnows", {Entry("Welder", 3, 40)}, 1},
        {"NameListedTwiceLendsItsFirst", {Entry("Welder", 3, 40), Entry(" Welder", 5, 60)}, 100},
        {"EmptyList", {}, 100},
    };
    auto run = [](const Case& c, bool oneVisit) {
        SetList(Kind::Resource, c.resourceList);
        SetList(Kind::Expenditure, {Entry("Paint", 1, 9)});
        g_MaxResources = c.maxResources;
        BuildProject(2, 2, {Entry("Welder", 1, 10), Entry("Painter", 4, 12)}, {Entry("Paint", 4, 7), Entry("Fuel", 2, 3)});
        AssignmentFields own(g_StoreFiles.resources, StoreRecord(2, 2));
        own.SetEntry(Kind::Resource, 2, Entry("Rigger", 6, 80));
        if (oneVisit) {
            RemapAndPropagateAllSubprojects();
        } else {
            RemapTaskResourcesAllSubprojects();
            PropagateResourceListChange();
        }
        PassOutcome outcome;
        for (int s = 1; s <= 2; ++s)
            for (int t = 1; t <= 2; ++t) {
                std::vector<uint8_t> bytes(TaskResourceRecord::kLength);
                g_StoreFiles.resources.Read(StoreRecord(s, t), bytes.data());
                outcome.records.push_back(bytes);
            }
        for (int k = 1; k <= g_ResourceCount; ++k)
            outcome.lists.push_back(g_Resources[k].Name + std::to_string(g_Resources[k].Quantity) + "/" +
                                    std::to_string(g_Resources[k].Cost.Units));
        for (int k = 1; k <= g_ExpenditureCount; ++k) outcome.lists.push_back("E " + g_CommonExpenditures[k].Name);
        return outcome;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PassOutcome twoPasses = run(c, false);
        const PassOutcome oneVisit = run(c, true);
        EXPECT_TRUE(oneVisit == twoPasses);
        EXPECT_NE(twoPasses.records[0], twoPasses.records[3]) << "the cases change records differently";
    }
}

// A stored name pads with blanks or NULs: both are trimmed at the ends, and a
// NUL within the name reads as a blank.
TEST(EntryKeyTest, TrimsBlanksAndNulsAndReadsANulWithinAsABlank)
{
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cases[] = {
        {"Welder" + std::string(24, ' '), "Welder"},
        {"  Welder\0\0 \0"s, "Welder"},
        {"\0 Site\0crane \0"s, "Site crane"},
        {std::string(30, '\0'), ""},
        {"", ""},
        {"Rigger and crane operator, sen", "Rigger and crane operator, sen"},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(key, EntryKey(name)) << name.size();
}

// Whatever the lists take in, from task copies (as a project file or an import
// gives them) or as typed, the list file writes and reads back whole, with no
// message: names with every byte 1..255 (a control character but the tab is a
// blank in the list) and availabilities at and beyond the list's range.
TEST_F(ResourcePropagationTest, EntriesTheListsTakeInAreWrittenAndReadBackWhole)
{
    struct Availability {
        float copy;    // as a task copy may carry it
        float listed;  // as the list holds it
    } const availabilities[] = {{0, 0},     {0.5f, 0.5f},     {999, 999},   {1000, 1000},
                                {-1, 1},    {1000.5f, 1000},  {2000, 1000}, {1.0f / 3, 0.3333333f}};
    const auto nameWith = [](int byte) {
        return std::string("A") + static_cast<char>(byte) + "B " + std::to_string(byte);
    };
    const auto listedName = [&nameWith](int byte) {
        std::string name = nameWith(byte);
        if ((byte < 32 && byte != '\t') || byte == 127) name[1] = ' ';
        return name;
    };
    for (int first = 1; first <= 255; first += 85) {
        SCOPED_TRACE(first);
        std::vector<ResourceRecord> copies;
        for (int byte = first; byte < first + 85; ++byte)
            copies.push_back(Entry(nameWith(byte), availabilities[byte % 8].copy, byte, static_cast<int16_t>(byte % 100)));
        SetList(Kind::Resource, {});
        SetList(Kind::Expenditure, {Entry("Permit", 1, 40)});
        BuildProject(1, 1, copies, {});
        RemapTaskResourcesAllSubprojects();
        ASSERT_EQ(85, g_ResourceCount);
        for (int byte = first; byte < first + 85; ++byte) {
            const ResourceRecord& listed = g_Resources[byte - first + 1];
            EXPECT_EQ(listedName(byte), EntryKey(listed.Name)) << byte;
            EXPECT_EQ(availabilities[byte % 8].listed, listed.Quantity) << byte;
        }
        const std::vector<ResourceRecord> before(g_Resources.begin() + 1, g_Resources.begin() + 86);
        SaveResourceFile(Path("lists.rsc"));
        services->messages.clear();
        LoadResourceFile(Path("lists.rsc"), 0);
        EXPECT_TRUE(services->messages.empty());
        ASSERT_EQ(85, g_ResourceCount);
        ASSERT_EQ(1, g_ExpenditureCount) << "the expenditure no task uses stays";
        for (int i = 1; i <= 85; ++i) {
            EXPECT_EQ(EntryKey(before[i - 1].Name), g_Resources[i].Name) << i;
            EXPECT_EQ(before[i - 1].Quantity, g_Resources[i].Quantity) << i;
            EXPECT_EQ(before[i - 1].Cost.Units, g_Resources[i].Cost.Units) << i;
            EXPECT_EQ(before[i - 1].Cost.Cents, g_Resources[i].Cost.Cents) << i;
        }
        // A remap after the read finds every copy in the list: nothing is added twice.
        RemapTaskResourcesAllSubprojects();
        EXPECT_EQ(85, g_ResourceCount);
    }

    // As typed: the same rule.
    SetList(Kind::Resource, {});
    ASSERT_TRUE(AddListEntry(Kind::Resource, {std::string("Tab\tand\x01" "bell\x7F"), "12.50", "0.333333333"}));
    ASSERT_TRUE(AddListEntry(Kind::Resource, {"Crane", "9", "5000"}));
    SaveResourceFile(Path("typed.rsc"));
    LoadResourceFile(Path("typed.rsc"), 0);
    ASSERT_EQ(2, g_ResourceCount);
    EXPECT_EQ("Tab\tand bell", g_Resources[1].Name);
    EXPECT_EQ(0.3333333f, g_Resources[1].Quantity);
    EXPECT_EQ(1000.0f, g_Resources[2].Quantity);
    EXPECT_TRUE(services->messages.empty());
}

}  // namespace
}  // namespace tw
