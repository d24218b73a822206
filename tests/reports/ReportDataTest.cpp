/*
 * Tests the report data helpers. CollectUsedResourceNames fills g_AssignedResourceNames, from
 * index 1 with the count in g_AssignedResourceCount, with the names that more than one slot uses.
 * IsNameInResourceNameList searches the last collection, and FindTaskById and TaskNumberIndex map
 * task numbers to records. Each test puts its projects into the store and calls LoadCurrent before
 * the call under test.
 */
#include "reports/builders/ReportData.h"

#include "ReportProjectFixture.h"
#include "store/OutlineLookups.h"

namespace tw {
namespace {

using test::ReportProjectTest;

class ReportDataTest : public ReportProjectTest {
protected:
    // Copies entries 1 to g_AssignedResourceCount, skipping index 0, so a result compares directly
    // with an expected vector.
    static std::vector<std::string> Collected()
    {
        return {g_AssignedResourceNames.begin() + 1, g_AssignedResourceNames.begin() + 1 + g_AssignedResourceCount};
    }
};

// Shared names in the order of their first use; names used by one slot stay out.
TEST_F(ReportDataTest, SharedNamesOfTheScope)
{
    MakeProjects({"Site", "Roof"});
    // Crane is used by Dig and by Pour (as "Crane "), and Pump by Pour (as " Pump") and by Cure.
    // Digger is used once in each subproject. Sand is used by Dig and by Tile, and Cement twice by
    // Dig, while Pour's "cement" is a different name.
    PutStoredTask(1, 1, {.name = "Dig", .resources = {"Crane", "Digger"}, .expenditures = {"Cement", "Sand", "Cement"}});
    PutStoredTask(1, 2, {.name = "Pour", .resources = {" Pump", "Crane "}, .expenditures = {"cement"}});
    PutStoredTask(1, 3, {.name = "Cure", .resources = {"Pump"}});
    PutStoredTask(2, 1, {.name = "Tile", .resources = {"Digger"}, .expenditures = {"Sand"}});
    g_CurrentSubproject = 1;
    LoadCurrent();
    struct Case {
        const char* name;
        int16_t mode;
        ReportNameScope scope;
        std::vector<std::string> names;
    };
    // Within subproject 1 Digger has one slot and stays out; across both subprojects it joins,
    // after Crane by first use. Dig's two Cement slots make Cement shared on their own.
    const Case cases[] = {
        {"ResourcesTrimmedAndOrdered", 0, ReportNameScope::CurrentSubproject, {"Crane", "Pump"}},
        {"ResourcesOfEveryProject", 0, ReportNameScope::AllSubprojects, {"Crane", "Digger", "Pump"}},
        {"TwoSlotsOfOneTaskAndCaseMatters", kCollectExpenditures, ReportNameScope::CurrentSubproject, {"Cement"}},
        {"ExpendituresOfEveryProject", kCollectExpenditures, ReportNameScope::AllSubprojects, {"Cement", "Sand"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CollectUsedResourceNames(c.mode, c.scope);
        EXPECT_EQ(c.names, Collected());
    }
    // The last collection was the expenditures of every project, so Sand is listed.
    EXPECT_TRUE(IsNameInResourceNameList("Sand"));
    EXPECT_FALSE(IsNameInResourceNameList("Sand ")) << "the name as given, not trimmed";
    EXPECT_FALSE(IsNameInResourceNameList("Digger")) << "the last collection wins";
}

TEST_F(ReportDataTest, NoSlotsGiveAnEmptyList)
{
    MakeProjects({"Site"});
    PutStoredTask(1, 1, {.name = "Dig"});
    LoadCurrent();
    CollectUsedResourceNames(0, ReportNameScope::AllSubprojects);
    EXPECT_EQ(0, g_AssignedResourceCount);
    // An empty collection finds nothing, not even the empty name.
    EXPECT_FALSE(IsNameInResourceNameList(""));
}

TEST_F(ReportDataTest, AtMostAHundredNames)
{
    MakeProjects({"Site"});
    std::vector<std::string> names;
    for (int i = 1; i <= 101; ++i) names.push_back("Item " + std::to_string(i));
    PutStoredTask(1, 1, {.name = "A", .expenditures = {names.begin(), names.begin() + 100}});
    PutStoredTask(1, 2, {.name = "B", .expenditures = {names.begin(), names.begin() + 100}});
    // Two slots of one task count as sharing, so Item 101 would qualify if there were room left.
    PutStoredTask(1, 3, {.name = "C", .expenditures = {names[100], names[100]}});
    LoadCurrent();
    CollectUsedResourceNames(kCollectExpenditures, ReportNameScope::AllSubprojects);
    ASSERT_EQ(100, g_AssignedResourceCount);
    // First use puts Item 1 to Item 100 in order, so the hundredth slot holds Item 100 and Item
    // 101 is left out.
    EXPECT_EQ("Item 100", g_AssignedResourceNames[100]);
    EXPECT_FALSE(IsNameInResourceNameList("Item 101"));
}

// The collection stores the edits of the subproject on screen first.
TEST_F(ReportDataTest, CollectionSeesUnstoredEdits)
{
    MakeProjects({"Site"});
    PutStoredTask(1, 1, {.name = "Dig", .resources = {"Crane"}});
    PutStoredTask(1, 2, {.name = "Pour"});
    LoadCurrent();
    // Gives task 2 a resource only in the working files of the loaded subproject, not in the
    // store.
    AssignmentFields slots(g_SubprojectFiles.resources, 2);
    slots.SetEntry(EntryKind::Resource, 1, GetTaskResources(g_SubprojectFiles, 1).Resources[1]);
    slots.SetCount(EntryKind::Resource, 1);
    // The store alone has Crane in one slot, which would leave the list empty; the edit supplies
    // the second slot.
    CollectUsedResourceNames(0, ReportNameScope::CurrentSubproject);
    EXPECT_EQ(std::vector<std::string>{"Crane"}, Collected());
}

TEST_F(ReportDataTest, TaskNumbersToRecords)
{
    MakeProjects({"Site"});
    for (int16_t t = 1; t <= 4; ++t) PutStoredTask(1, t, {.name = "Task"});
    // Records 1, 2 and 4 keep their numbers, and record 3 is renumbered to 2.
    TaskRecord third = GetTask(g_StoreFiles, StoreRecord(1, 3));
    third.Number = 2;   // two records carry number 2; none carries 3
    PutTask(g_StoreFiles, StoreRecord(1, 3), third);
    LoadCurrent();
    // The index covers the four records of subproject 1, starting at its first store record.
    TaskNumberIndex index(g_StoreFiles, StoreRecord(1, 1), 4);
    for (int16_t number : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(number);
        // A duplicated number maps to the first record that carries it, here 2. A missing number,
        // a number past the last task or 0 all give 0.
        const int16_t expected = number == 2 ? 2 : number == 3 ? 0 : number > 4 ? 0 : number;
        EXPECT_EQ(expected, FindTaskById(number));
        EXPECT_EQ(expected, index.At(number));
    }
}

}  // namespace
}  // namespace tw
