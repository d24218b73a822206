#include "costs/ResourceList.h"

#include "start/Startup.h"
#include "app/Values.h"

#include "FileFaults.h"
#include "LargeFiles.h"
#include "ListFileTexts.h"
#include "TestSupport.h"

#include <functional>
#include <limits>
#include <random>

namespace tw {
namespace {

class ResourceListTest : public test::ProgramFolderTest {
protected:
    static ResourceRecord Entry(const char* name, float quantity, int32_t units, int16_t cents)
    {
        ResourceRecord entry;
        entry.Name = name;
        entry.Quantity = quantity;
        entry.Cost.Units = units;
        entry.Cost.Cents = cents;
        return entry;
    }
    static void SetResources(std::initializer_list<ResourceRecord> entries)
    {
        g_ResourceCount = 0;
        for (const ResourceRecord& e : entries) g_Resources[++g_ResourceCount] = e;
    }
    static void SetExpenditures(std::initializer_list<ResourceRecord> entries)
    {
        g_ExpenditureCount = 0;
        for (const ResourceRecord& e : entries) g_CommonExpenditures[++g_ExpenditureCount] = e;
    }
    // Writes the file as case.rsc, the lists holding Crane and Fuel and no message shown.
    void WriteBesideCraneAndFuel(const test::LargeFileRecord& file)
    {
        SetResources({Entry("Crane", 1, 1, 0)});
        SetExpenditures({Entry("Fuel", 1, 1, 0)});
        test::WriteLargeFile(Path("case.rsc"), file);
        services->messages.clear();
    }
    // Loads the file as case.rsc over the lists Crane and Fuel.
    void LoadOverCraneAndFuel(const std::string& file, int16_t append)
    {
        WriteBesideCraneAndFuel({file});
        LoadResourceFile(Path("case.rsc"), append);
    }
    // The one message shown is the warning for case.rsc with this text after its name.
    void ExpectOneWarning(const std::string& afterName) const
    {
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ("The resource list file " + Path("case.rsc") + afterName, services->messages[0].prompt);
        EXPECT_EQ("Warning", services->messages[0].title);
        EXPECT_EQ(0, services->messages[0].buttons);
    }
    // A file read over Crane and Fuel, the names the lists then hold and the
    // one warning it gives.
    struct NamesCase {
        const char* name;
        std::string file;
        int16_t append;
        std::vector<std::string> resources, expenditures;   // names, in order
        std::string warning;                                // after the file's name
    };
    void ExpectNamesAndWarning(const NamesCase& c)
    {
        SCOPED_TRACE(c.name);
        auto names = [](const std::vector<ResourceRecord>& list, int count) {
            std::vector<std::string> held;
            for (int i = 1; i <= count; ++i) held.push_back(list[i].Name);
            return held;
        };
        LoadOverCraneAndFuel(c.file, c.append);
        EXPECT_EQ(c.resources, names(g_Resources, g_ResourceCount));
        EXPECT_EQ(c.expenditures, names(g_CommonExpenditures, g_ExpenditureCount));
        ExpectOneWarning(c.warning);
    }
    static std::string Crlf(std::initializer_list<std::string> lines)
    {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        return text;
    }
};

TEST_F(ResourceListTest, ListsAreWrittenInTheirLayoutAndReadBack)
{
    SetResources({Entry("Carpenter", 1, 25, 50), Entry("Crane", 2.5f, 1200, 0), Entry("Helper", 0.5f, -3, 5),
                  Entry("Pool", 1000, 7, 0), Entry("Dust", 0.00005f, 0, 0)});
    SetExpenditures({Entry("Concrete", 3, 80, 5)});
    SaveResourceFile(Path("lists.rsc"));
    EXPECT_EQ(Crlf({"Number= 5", "Carpenter                     1", " 25 ", " 50 ", "Crane                         2.5",
                    " 1200 ", " 0 ", "Helper                        .5", "-3 ", " 5 ", "Pool                          1000",
                    " 7 ", " 0 ", "Dust                          5E-05", " 0 ", " 0 ", "Number= 1",
                    "Concrete                      ", " 80 ", " 5 "}),
              ReadBytes(Path("lists.rsc")));

    SetResources({});
    SetExpenditures({});
    LoadResourceFile(Path("lists.rsc"), 0);
    ASSERT_EQ(5, g_ResourceCount);
    EXPECT_EQ("Crane", g_Resources[2].Name);
    EXPECT_EQ(2.5f, g_Resources[2].Quantity);
    EXPECT_EQ(1200, g_Resources[2].Cost.Units);
    EXPECT_EQ(0.5f, g_Resources[3].Quantity);
    EXPECT_EQ(-3, g_Resources[3].Cost.Units);
    EXPECT_EQ(1000.0f, g_Resources[4].Quantity) << "a longer availability is read whole";
    EXPECT_EQ(0.00005f, g_Resources[5].Quantity) << "an availability written with an exponent";
    ASSERT_EQ(1, g_ExpenditureCount);
    EXPECT_EQ("Concrete", g_CommonExpenditures[1].Name);
    EXPECT_EQ(1.0f, g_CommonExpenditures[1].Quantity);
    EXPECT_EQ(5, g_CommonExpenditures[1].Cost.Cents);
    EXPECT_TRUE(services->messages.empty());
}

TEST_F(ResourceListTest, AppendingSkipsNamesAlreadyListedWithTheSameCase)
{
    WriteBytes(Path("more.rsc"), Crlf({"Number= 3", FixedText("Crane", 30) + "1", " 9 ", " 0 ", "crane", " 1 ", " 0 ",
                                       FixedText("  Drill", 30) + "4", " 2 ", " 0 ", "Number= 0"}));
    SetResources({Entry("Crane", 2, 100, 0)});
    LoadResourceFile(Path("more.rsc"), -1);
    ASSERT_EQ(3, g_ResourceCount);
    EXPECT_EQ(100, g_Resources[1].Cost.Units) << "the listed Crane is kept";
    EXPECT_EQ("crane", g_Resources[2].Name);
    EXPECT_EQ(1.0f, g_Resources[2].Quantity) << "a name line of 30 characters or less has availability 1";
    EXPECT_EQ("Drill", g_Resources[3].Name);
    EXPECT_EQ(4.0f, g_Resources[3].Quantity);
}

// Files of the build before the list's rule kept names as they came: a name
// with a control character beside the name it cleans to are two entries, and
// stay two, the clean one keeping its name wherever it stands. Names that
// differ only in blanks at their ends are one entry, as they always were.
TEST_F(ResourceListTest, NamesThatCleanToAnotherEntrysNameKeepTheirOwnEntry)
{
    using namespace std::string_literals;
    struct Held {
        std::string name;
        float quantity;
        int32_t units;
        int16_t cents;
        bool operator==(const Held&) const = default;
    };
    const auto resource = [](const std::string& name, const char* availability, const char* units, const char* cents) {
        return FixedText(name, 30) + availability + "\r\n" + units + "\r\n" + cents + "\r\n";
    };
    const auto expenditure = [](const std::string& name, const char* units) {
        return FixedText(name, 30) + "\r\n" + units + "\r\n 0 \r\n";
    };
    struct Case {
        const char* name;
        std::string file;
        int16_t append;   // over Crane and Fuel
        std::vector<Held> resources, expenditures;
        std::vector<std::string> told;   // the lines of the one warning
    } const cases[] = {
        {"ControlCharacterBesideABlank",
         "Number= 2\r\n" + resource("Plumber\x01X", "6", " 36 ", " 11 ") + resource("Plumber X", "7", " 47 ", " 22 ") +
             "Number= 0\r\n",
         0, {{"Plumber X_1", 6, 36, 11}, {"Plumber X", 7, 47, 22}}, {},
         {"Resource \"Plumber^AX\" is now \"Plumber X_1\"."}},
        {"ThreeExpendituresOfOneCleanedName",
         "Number= 0\r\nNumber= 3\r\n" + expenditure("Fee\x01X", " 100 ") + expenditure("Fee X", " 50 ") +
             expenditure("Fee\x1FX", " 25 "),
         0, {}, {{"Fee X_1", 1, 100, 0}, {"Fee X", 1, 50, 0}, {"Fee X_2", 1, 25, 0}},
         {"Expenditure \"Fee^AX\" is now \"Fee X_1\".", "Expenditure \"Fee^_X\" is now \"Fee X_2\"."}},
        {"ControlCharacterAtTheEndAndNulWithin",
         "Number= 4\r\n" + resource("AB\x01", "1", " 1 ", " 0 ") + resource("AB", "2", " 2 ", " 0 ") +
             resource("A\0B"s, "3", " 3 ", " 0 ") + resource("a b", "4", " 4 ", " 0 ") + "Number= 0\r\n",
         0, {{"AB_1", 1, 1, 0}, {"AB", 2, 2, 0}, {"A B_1", 3, 3, 0}, {"a b", 4, 4, 0}}, {},
         {"Resource \"AB^A\" is now \"AB_1\".", "Resource \"A^@B\" is now \"A B_1\"."}},
        {"CleanedNameOfTheListAppendedTo",
         "Number= 1\r\n" + resource("Crane\x02", "5", " 9 ", " 0 ") + "Number= 1\r\n" + expenditure("Fu\x7F" "el", " 3 "),
         -1, {{"Crane", 1, 1, 0}, {"Crane_1", 5, 9, 0}}, {{"Fuel", 1, 1, 0}, {"Fu el", 1, 3, 0}},
         {"Resource \"Crane^B\" is now \"Crane_1\"."}},
        {"BlanksAtTheEndsStayOneEntry",
         "Number= 2\r\n" + resource("  Saw", "1", " 5 ", " 0 ") + resource("Saw\0\0"s, "2", " 6 ", " 0 ") + "Number= 0\r\n",
         0, {{"Saw", 1, 5, 0}}, {}, {}},
    };
    const auto held = [](const std::vector<ResourceRecord>& list, int count) {
        std::vector<Held> entries;
        for (int i = 1; i <= count; ++i)
            entries.push_back({list[i].Name, list[i].Quantity, list[i].Cost.Units, list[i].Cost.Cents});
        return entries;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadOverCraneAndFuel(c.file, c.append);
        EXPECT_EQ(c.resources, held(g_Resources, g_ResourceCount));
        EXPECT_EQ(c.expenditures, held(g_CommonExpenditures, g_ExpenditureCount));
        if (c.told.empty()) {
            EXPECT_TRUE(services->messages.empty());
            continue;
        }
        std::string prompt = "These names held control characters (shown as ^A, ^B ...). Made blanks, each would have "
                             "been the name of another entry, so each keeps its own figures under a new name:";
        for (const std::string& line : c.told) prompt += "\r\n" + line;
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ(prompt, services->messages[0].prompt);
        EXPECT_EQ("Warning", services->messages[0].title);
        EXPECT_EQ(0, services->messages[0].buttons);

        // Saved, the lists read back as they are, and say nothing.
        SaveResourceFile(Path("saved.rsc"));
        const std::vector<Held> resources = held(g_Resources, g_ResourceCount);
        const std::vector<Held> expenditures = held(g_CommonExpenditures, g_ExpenditureCount);
        services->messages.clear();
        LoadResourceFile(Path("saved.rsc"), 0);
        EXPECT_EQ(resources, held(g_Resources, g_ResourceCount));
        EXPECT_EQ(expenditures, held(g_CommonExpenditures, g_ExpenditureCount));
        EXPECT_TRUE(services->messages.empty());
    }
}

// A warning names at most 20 renames and counts the rest; told once, it is
// not told again by the next read, of the list file the lists were saved to.
TEST_F(ResourceListTest, MoreThanTwentyRenamesAreNamedUpToTwentyAndCounted)
{
    // 22 control characters that end no line: "Saw^A" .. "Saw^Y" clean to "Saw".
    std::vector<char> controls;
    for (char c = 1; c <= 25; ++c)
        if (c != '\t' && c != '\n' && c != '\r') controls.push_back(c);
    ASSERT_EQ(22u, controls.size());
    std::string file = "Number= 23\r\n" + Crlf({FixedText("Saw", 30) + "1", " 1 ", " 0 "});
    std::string prompt = "These names held control characters (shown as ^A, ^B ...). Made blanks, each would have "
                         "been the name of another entry, so each keeps its own figures under a new name:";
    for (size_t i = 0; i < controls.size(); ++i) {
        file += Crlf({FixedText(std::string("Saw") + controls[i], 30) + "2", " 2 ", " 0 "});
        if (i < 20)
            prompt += "\r\nResource \"Saw^" + std::string(1, static_cast<char>(controls[i] + 64)) + "\" is now \"Saw_" +
                      std::to_string(i + 1) + "\".";
    }
    prompt += "\r\nand 2 more.";
    file += "Number= 0\r\n";
    WriteBytes(Path("saws.rsc"), file);
    LoadResourceFile(Path("saws.rsc"), 0);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ(prompt, services->messages[0].prompt);
    ASSERT_EQ(23, g_ResourceCount);
    EXPECT_EQ("Saw_22", g_Resources[23].Name);

    SaveResourceFile(Path("saved.rsc"));
    services->messages.clear();
    LoadResourceFile(Path("saved.rsc"), 0);
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ(23, g_ResourceCount);
}

TEST_F(ResourceListTest, AFullListTakesWhatFitsAndSaysSoOnce)
{
    std::string file = "Number= 10\r\n";
    for (int i = 1; i <= 10; ++i) file += Crlf({FixedText("New " + std::to_string(i), 30) + "1", " 1 ", " 0 "});
    file += Crlf({"Number= 1", "Fuel", " 3 ", " 0 "});
    WriteBytes(Path("ten.rsc"), file);
    g_ResourceCount = 95;
    for (int i = 1; i <= 95; ++i) g_Resources[i] = Entry(("Old " + std::to_string(i)).c_str(), 1, 1, 0);
    LoadResourceFile(Path("ten.rsc"), -1);
    EXPECT_EQ(100, g_ResourceCount);
    EXPECT_EQ("New 5", g_Resources[100].Name);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Resource List is now at Maximum Allowed = 100\r\nSome Resources From Imported File Will be Omitted\r\n"
              "Please review the resource list after the import is complete.",
              services->messages[0].prompt);
    EXPECT_EQ("Notice", services->messages[0].title);
    EXPECT_EQ(0, services->messages[0].buttons);
    ASSERT_EQ(1, g_ExpenditureCount) << "the expenditures are still read";
    EXPECT_EQ("Fuel", g_CommonExpenditures[1].Name);
}

// A section keeps the first entry of each name, also past the entries a full
// list could take: later entries of a name listed already neither take a
// place nor end the section's reading.
TEST_F(ResourceListTest, NamesRepeatedInALongSectionAreListedOnceEach)
{
    std::string twice = "Number= 120\r\n";
    for (int round = 1; round <= 2; ++round)
        for (int i = 1; i <= 60; ++i) twice += Crlf({FixedText("Crew " + std::to_string(i), 30) + std::to_string(round), " 1 ", " 0 "});
    std::string repeated = "Number= 160\r\n";
    for (int i = 1; i <= 110; ++i) repeated += Crlf({FixedText("Rigger", 30) + std::to_string(i), " 1 ", " 0 "});
    for (int i = 1; i <= 50; ++i) repeated += Crlf({FixedText("Hand " + std::to_string(i), 30) + "1", " 1 ", " 0 "});
    struct Case {
        const char* name;
        std::string file;
        int16_t resources;
        const char* last;   // the last resource listed
        float firstAvailability;
    } const cases[] = {
        {"SixtyNamesEachWrittenTwice", twice + "Number= 0\r\n", 60, "Crew 60", 1},
        {"OneNameWrittenOneHundredAndTenTimes", repeated + "Number= 0\r\n", 51, "Hand 50", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadOverCraneAndFuel(c.file, 0);
        ASSERT_EQ(c.resources, g_ResourceCount);
        EXPECT_EQ(c.last, g_Resources[g_ResourceCount].Name);
        EXPECT_EQ(c.firstAvailability, g_Resources[1].Quantity) << "the first entry of a name is the one listed";
        EXPECT_TRUE(services->messages.empty());
    }
}

// A list file that stands but cannot be read is never taken for a missing
// one, whose reading empties the lists that the next save then writes over
// it: it changes nothing and says why. A read that fails after whole lists
// keeps them, and is told as the read error it is.
TEST_F(ResourceListTest, ListsThatCannotBeReadChangeNothingAndSayWhy)
{
    const std::string manyCrews = test::ListSectionText(10000, "Crew", "2", 40, 0) + "Number= 0\r\n";
    const std::string saw = Crlf({"Number= 1", FixedText("Saw", 30) + "1", " 5 ", " 0 ", "Number= 1", "Gas", " 3 ", " 0 "});
    const std::string cannotBeRead = " cannot be read: Input/output error.\r\nThe lists are unchanged.";
    struct Case {
        const char* name;
        test::LargeFileRecord file;
        int read;    // the read that fails, 0 the opening
        int error;
        int16_t append;
        bool changed;   // the lists took the file
        std::string message;   // after the file's name
    } const cases[] = {
        {"FirstReadFails", {saw}, 1, EIO, 0, false, cannotBeRead},
        {"FirstReadFailsAppend", {saw}, 1, EIO, -1, false, cannotBeRead},
        {"ALaterReadOfALongListFails", {manyCrews}, 3, EIO, 0, false, cannotBeRead},
        {"PermissionRefused", {saw}, 0, EACCES, 0, false, " cannot be read: Permission denied.\r\nThe lists are unchanged."},
        {"AReadAfterTheListsFails", {saw, 300 * 1024, '\n'}, 2, EIO, 0, true,
         " cannot be read after its last common expenditure: Input/output error.\r\n1 resource and 1 common "
         "expenditure were read from it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBesideCraneAndFuel(c.file);
        test::FailingFileRead fault("case.rsc", c.read, c.error);
        EXPECT_EQ(c.changed, LoadResourceFile(Path("case.rsc"), c.append));
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ("The resource list file " + Path("case.rsc") + c.message, services->messages[0].prompt);
        EXPECT_EQ(c.changed ? "Warning" : "Error", services->messages[0].title);
        ASSERT_EQ(1, g_ResourceCount);
        EXPECT_EQ(c.changed ? "Saw" : "Crane", g_Resources[1].Name);
        ASSERT_EQ(1, g_ExpenditureCount);
        EXPECT_EQ(c.changed ? "Gas" : "Fuel", g_CommonExpenditures[1].Name);
    }
}

TEST_F(ResourceListTest, MissingOrShortFilesEmptyTheListsOnlyWhenReplacing)
{
    struct Case {
        const char* name;
        const char* file;   // nullptr: no file
        int16_t append;
        int16_t resources, expenditures;
    } const cases[] = {
        {"MissingReplace", nullptr, 0, 0, 0},
        {"MissingAppend", nullptr, -1, 1, 1},
        {"NoExpenditureSectionReplace", "Number= 1\r\nSaw\r\n 5 \r\n 0 \r\n", 0, 1, 0},
        {"NoExpenditureSectionAppend", "Number= 1\r\nSaw\r\n 5 \r\n 0 \r\n", -1, 2, 1},
        {"EndsInsideAResource", "Number= 2\r\nSaw\r\n 5 \r\n 0 \r\nDrill\r\n 7 \r\n", 0, 1, 0},
        {"HugeCountWithoutEntries", "Number= 999999999999\r\n", -1, 1, 1},
    };
    for (const auto& c : cases) {
        SetResources({Entry("Crane", 1, 1, 0)});
        SetExpenditures({Entry("Fuel", 1, 1, 0)});
        std::filesystem::remove(Path("case.rsc"));
        if (c.file) WriteBytes(Path("case.rsc"), c.file);
        LoadResourceFile(Path("case.rsc"), c.append);
        EXPECT_EQ(c.resources, g_ResourceCount) << c.name;
        EXPECT_EQ(c.expenditures, g_ExpenditureCount) << c.name;
    }
}

// A list's size is no damage: every entry of a list followed by a long end, or
// of a list of many entries, is read as a list of a few KB is, the end not read
// (and told at its line where it holds more than blanks within its first
// 16 MB), the entries past a full list not kept (and told). Blank lines and
// NULs after the lists end the file however many: where the look at the end
// meets nothing else up to its bound it stops there, within a moment, and
// tells nothing, whatever lies further. A file with a line far longer than any
// list's (a disk image of zeros is one such line) is refused there, read no
// further, as a missing one is (replacing empties the lists, appending keeps
// them), and says so; a file of endless empty lines is two empty lists and its
// end. The largest file the program writes, full lists at their longest
// figures, reads whole.
TEST_F(ResourceListTest, ListsOfAnySizeReadWholeAndFilesNoListCanBeAreRefusedAtTheirLine)
{
    SetResources({});
    SetExpenditures({});
    auto wholeName = [](std::string name) {
        name.resize(30, 'x');
        return name;
    };
    for (int i = 1; i <= g_MaxResources; ++i)
        g_Resources[++g_ResourceCount] = Entry(wholeName("Resource " + std::to_string(i)).c_str(), 999.9999f, 2147483647, 99);
    for (int i = 1; i <= g_MaxExpenditures; ++i)
        g_CommonExpenditures[++g_ExpenditureCount] = Entry(wholeName("Expenditure " + std::to_string(i)).c_str(), 1, 2147483647, 99);
    const std::string largest = ResourceFileText();
    const std::string tenThousand =
        test::ListSectionText(10000, "Crew", "2", 40, 0) + test::ListSectionText(4, "Cost", "", 9, 50);
    std::string otherLines;
    while (otherLines.size() < 300 * 1024) otherLines += "a line after the lists\r\n";
    const std::string lineOneTooLong = " is too large to be one.\r\nIts line 1 is longer than 262144 characters.\r\n"
                                       "No resources and no common expenditures were read from it.";
    const std::string nothingButBlanks = " ends inside its resource list.\r\nNo resources and no common expenditures "
                                         "were read from it.";
    const std::string notLookedAt = " holds blanks from line 603 on for more than 64 MB: anything after them was not "
                                    "read.\r\n100 resources and 100 common expenditures were read from it.";
    const std::string sixty = test::ExpendituresCutText(100, 60, 100);
    const std::string sixtyNotLookedAt = " holds blanks from line 483 on for more than 64 MB: anything after them was "
                                         "not read.\r\n100 resources and 60 common expenditures were read from it.";
    const std::string notRead = " goes on after its last common expenditure: the lines from line ";
    const std::string countHint = " on were not read (its count of common expenditures may be too small).\r\n";
    const std::string fullNotice = "Resource List is now at Maximum Allowed = 100\r\nSome Resources From Imported File "
                                   "Will be Omitted\r\nPlease review the resource list after the import is complete.";
    struct Case {
        const char* name;
        test::LargeFileRecord file;
        int16_t append;
        int16_t resources, expenditures;
        std::string warning;   // after the file's name; "": none
        bool listFull = false;   // the resource list's notice comes first
    } const cases[] = {
        // Nothing but blanks: a file cut before its first line, however long its blanks.
        {"TwoGigabytesOfZeros", {"", 2 * test::kGigabyte, '\0'}, 0, 0, 0, nothingButBlanks},
        {"GigabyteOfZerosAppended", {"", test::kGigabyte, '\0'}, -1, 1, 1, nothingButBlanks},
        {"EndlessLineOfX", {"", 4 * test::kMegabyte, 'x'}, 0, 0, 0, lineOneTooLong},
        {"EmptyLinesWithoutEnd", {"", 32 * test::kMegabyte, '\n'}, 0, 0, 0, nothingButBlanks},
        {"AListThenAHole", {"Number= 1\r\nSaw\r\n 5 \r\n 0 \r\nNumber= 0\r\n", test::kGigabyte, '\0'}, 0, 1, 0, ""},
        {"LargestListTheProgramWrites", {largest}, 0, 100, 100, ""},
        {"LargestListThenBlankLines", {largest, static_cast<int64_t>(largest.size()) + 300 * 1024, '\n'}, 0, 100, 100, ""},
        {"LargestListThenOtherLines", {largest + otherLines}, 0, 100, 100,
         notRead + "603" + countHint + "100 resources and 100 common expenditures were read from it."},
        // The look at the end goes through 64 MB of blanks: blanks up to there
        // end the file, text within is told at its line, and a file whose
        // blanks go further is told as not looked at to its end. A hole costs
        // no look.
        {"LargestListThenMoreBlankLinesThanTheLookGoes",
         {largest, static_cast<int64_t>(largest.size()) + 70 * test::kMegabyte, '\n'}, 0, 100, 100, notLookedAt},
        {"LargestListThenAHoleFartherThanTheLookGoes",
         {largest, static_cast<int64_t>(largest.size()) + 2 * test::kGigabyte, '\0'}, 0, 100, 100, ""},
        {"LargestListThenBlankLinesNearlyAsFarAsTheLookGoesThenAWord",
         {largest, static_cast<int64_t>(largest.size()) + 64 * test::kMegabyte - 1024 + 3, '\n', "end"}, 0, 100, 100,
         notRead + "67108443" + countHint + "100 resources and 100 common expenditures were read from it."},
        {"LargestListThenMoreBlanksThanTheLookGoesThenAWord",
         {largest, static_cast<int64_t>(largest.size()) + 70 * test::kMegabyte + 3, ' ', "end"}, 0, 100, 100, notLookedAt},
        // Where the 61st expenditure should begin: the 60 before are kept.
        {"SixtyExpendituresThenMoreBlanksThanTheLookGoes",
         {sixty, static_cast<int64_t>(sixty.size()) + 70 * test::kMegabyte, ' '}, 0, 100, 60, sixtyNotLookedAt},
        {"SixtyExpendituresThenMoreBlankLinesThanTheLookGoes",
         {sixty, static_cast<int64_t>(sixty.size()) + 70 * test::kMegabyte, '\n'}, 0, 100, 60, sixtyNotLookedAt},
        // Blanks and NULs end a file however long their line.
        {"LargestListThenALongLineOfNuls", {largest, static_cast<int64_t>(largest.size()) + 300000, '\0'}, 0, 100, 100, ""},
        {"LargestListThenALongLineOfBlanks", {largest, static_cast<int64_t>(largest.size()) + 300000, ' '}, 0, 100, 100, ""},
        {"LargestListThenALongLineOfBlanksThenAWord", {largest + std::string(300000, ' ') + "\r\n\r\nend"}, 0, 100, 100,
         notRead + "605" + countHint + "100 resources and 100 common expenditures were read from it."},
        {"TenThousandResources", {tenThousand}, 0, 100, 4, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBesideCraneAndFuel(c.file);
        LoadResourceFile(Path("case.rsc"), c.append);
        EXPECT_EQ(c.resources, g_ResourceCount);
        EXPECT_EQ(c.expenditures, g_ExpenditureCount);
        if (c.listFull) {
            ASSERT_FALSE(services->messages.empty());
            EXPECT_EQ(fullNotice, services->messages[0].prompt);
            EXPECT_EQ("Notice", services->messages[0].title);
            services->messages.erase(services->messages.begin());
        }
        if (c.warning.empty()) EXPECT_TRUE(services->messages.empty());
        else ExpectOneWarning(c.warning);
    }
    EXPECT_EQ("Crew 100", TrimRight(g_Resources[100].Name)) << "the first 100 of the ten thousand";
    EXPECT_EQ(2.0f, g_Resources[100].Quantity);
    EXPECT_EQ("Cost 4", TrimRight(g_CommonExpenditures[4].Name));
    EXPECT_EQ(50, g_CommonExpenditures[4].Cost.Cents);
    WriteBytes(Path("largest.rsc"), largest);
    LoadResourceFile(Path("largest.rsc"), 0);
    EXPECT_TRUE(largest == ResourceFileText()) << "the largest list reads back as it was written";
}

// A file read whole is one the lists in use may replace: its lists read to
// their end or to a cut with nothing but blanks after it. Lines the reading
// passed over, or an end it did not look through, hold what only the file has.
TEST_F(ResourceListTest, AFileIsReadWholeOnlyWhereNothingOfItWasLeftUnread)
{
    const std::string whole = "Number= 1\r\nSaw\r\n 5 \r\n 0 \r\nNumber= 0\r\n";
    const auto size = static_cast<int64_t>(whole.size());
    struct Case {
        const char* name;
        test::LargeFileRecord file;   // no head and no size: no file at all
        bool readWhole;
    } const cases[] = {
        {"NoFile", {}, true},
        {"WholeLists", {whole}, true},
        {"CutWithBlankLinesAfter", {"Number= 2\r\nSaw\r\n 5 \r\n 0 \r\n\r\n\r\n"}, true},
        {"HoleAfterTheLists", {whole, size + test::kGigabyte, '\0'}, true},
        {"DamagedAtALine", {"Number= 1\r\nSaw\r\nabc\r\n 0 \r\nNumber= 0\r\n"}, false},
        {"TextAfterTheLists", {whole + "Drill\r\n"}, false},
        {"ALineOfTextPastTheBound", {whole, size + 300 * 1024, 'x'}, false},
        {"BlankLinesFartherThanTheLookGoes", {whole, size + 70 * test::kMegabyte, '\n'}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Path("case.rsc"));
        if (!c.file.head.empty() || c.file.size != 0) test::WriteLargeFile(Path("case.rsc"), c.file);
        EXPECT_EQ(c.readWhole, IsListReadWhole(ReadListFile(Path("case.rsc"))));
    }
}

// A list file cut short is said so once; replacing keeps nothing of the lists
// before, appending keeps them as they were.
TEST_F(ResourceListTest, FilesCutShortAreReportedAndReplaceTheListsWhole)
{
    struct Case {
        const char* name;
        const char* file;
        int16_t append;
        int16_t resources, expenditures;
        const char* warning;   // after the file's name; nullptr: none
    } const cases[] = {
        {"EmptyReplace", "", 0, 0, 0, " is empty.\r\nNo resources and no common expenditures were read from it."},
        {"EmptyAppend", "", -1, 1, 1, " is empty.\r\nNo resources and no common expenditures were read from it."},
        {"EndsInsideAResourceAppend", "Number= 2\r\nSaw\r\n 5 \r\n 0 \r\nDrill\r\n", -1, 2, 1,
         " ends inside its resource list.\r\n1 resource was read from it, and none of its common expenditures."},
        {"EndsBeforeTheExpenditures", "Number= 2\r\nSaw\r\n 5 \r\n 0 \r\nDrill\r\n 7 \r\n 0 \r\n", 0, 2, 0,
         " ends before its common expenditure list is complete.\r\n2 resources and no common expenditures were read "
         "from it."},
        {"OneBlankLine", "\r\n", 0, 0, 0,
         " ends inside its resource list.\r\nNo resources and no common expenditures were read from it."},
        {"WholeFile", "Number= 1\r\nSaw\r\n 5 \r\n 0 \r\nNumber= 0\r\n", 0, 1, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadOverCraneAndFuel(c.file, c.append);
        EXPECT_EQ(c.resources, g_ResourceCount);
        EXPECT_EQ(c.expenditures, g_ExpenditureCount);
        if (c.warning) ExpectOneWarning(c.warning);
        else EXPECT_TRUE(services->messages.empty());
    }
}

// Blank lines, NULs and blanks end a list file, as a crash leaves them behind
// its last line. Inside a list whose count is not met they are where the file
// was cut: the list was cut short there and is told so, with the entries read
// before them, as a file that simply ends there is (and as one ending in a
// line of spaces always was); no entry is made of them, and a save writes the
// entries read. Behind the lists, and behind the lists the program writes at
// their extremes (no entries, entries of blank names and no figures), they
// end the file with nothing told.
TEST_F(ResourceListTest, BlanksThatEndAFileInsideAListAreWhereItWasCut)
{
    const auto body = [](const std::string& section) { return section.substr(section.find("\r\n") + 2); };
    // Counts of 100 resources and 50 expenditures, of which the file holds 60 and 20.
    const std::string resourcesCut = "Number= 100\r\n" + body(test::ListSectionText(60, "Crew", "2", 40, 0));
    const std::string expendituresCut = test::ListSectionText(3, "Crew", "2", 40, 0) + "Number= 50\r\n" +
                                        body(test::ListSectionText(20, "Cost", "", 9, 50));
    std::vector<std::string> sixty, three, twenty;
    for (int i = 1; i <= 60; ++i) sixty.push_back("Crew " + std::to_string(i));
    for (int i = 1; i <= 3; ++i) three.push_back("Crew " + std::to_string(i));
    for (int i = 1; i <= 20; ++i) twenty.push_back("Cost " + std::to_string(i));
    const std::string inResources = " ends inside its resource list.\r\n60 resources were read from it, and none of its "
                                    "common expenditures.";
    const std::string inExpenditures = " ends before its common expenditure list is complete.\r\n3 resources and 20 "
                                       "common expenditures were read from it.";
    std::string crLfLines, lfLines, mixed;
    while (crLfLines.size() < 1024) crLfLines += "\r\n";
    lfLines.assign(1024, '\n');
    while (mixed.size() < 1024) mixed += std::string(" \t\r\n\0\0\n\r  \r\n", 12);
    const std::string nuls(4096, '\0');
    const std::string spaces = std::string(40, ' ') + "\r\n";
    // Lists as the program writes them: none at all, and blank names with no figures last.
    SetResources({});
    SetExpenditures({});
    const std::string writtenEmpty = ResourceFileText();
    SetResources({Entry("Saw", 2, 5, 0), Entry("", 0, 0, 0)});
    SetExpenditures({Entry("Gas", 1, 5, 25), Entry("\x01\x02", 1, 0, 0)});
    const std::string writtenBlankNames = ResourceFileText();
    struct Row {
        const char* name;
        std::string file;
        std::vector<std::string> resources, expenditures;   // names, in order
        std::string warning;                                // after the file's name; "": none
    } const rows[] = {
        {"InResourcesThenNothing", resourcesCut, sixty, {}, inResources},
        {"InResourcesThenALineOfSpaces", resourcesCut + spaces, sixty, {}, inResources},
        {"InResourcesThenCrLfBlankLines", resourcesCut + crLfLines, sixty, {}, inResources},
        {"InResourcesThenLfBlankLines", resourcesCut + lfLines, sixty, {}, inResources},
        {"InResourcesThenAFewBlankLines", resourcesCut + "\r\n\r\n\r\n\r\n\r\n\r\n", sixty, {}, inResources},
        {"InResourcesThenNuls", resourcesCut + nuls, sixty, {}, inResources},
        {"InResourcesThenBlanksNulsAndLineEnds", resourcesCut + mixed, sixty, {}, inResources},
        {"InExpendituresThenNothing", expendituresCut, three, twenty, inExpenditures},
        {"InExpendituresThenALineOfSpaces", expendituresCut + spaces, three, twenty, inExpenditures},
        {"InExpendituresThenCrLfBlankLines", expendituresCut + crLfLines, three, twenty, inExpenditures},
        {"InExpendituresThenLfBlankLines", expendituresCut + lfLines, three, twenty, inExpenditures},
        {"InExpendituresThenNuls", expendituresCut + nuls, three, twenty, inExpenditures},
        {"InExpendituresThenBlanksNulsAndLineEnds", expendituresCut + mixed, three, twenty, inExpenditures},
        {"WrittenEmptyThenCrLfBlankLines", writtenEmpty + crLfLines, {}, {}, ""},
        {"WrittenEmptyThenNuls", writtenEmpty + nuls, {}, {}, ""},
        {"WrittenWithBlankNamesLast", writtenBlankNames, {"Saw", ""}, {"Gas", ""}, ""},
        {"WrittenWithBlankNamesLastThenCrLfBlankLines", writtenBlankNames + crLfLines, {"Saw", ""}, {"Gas", ""}, ""},
        {"WrittenWithBlankNamesLastThenBlanksNulsAndLineEnds", writtenBlankNames + mixed, {"Saw", ""}, {"Gas", ""}, ""},
    };
    auto names = [](const std::vector<ResourceRecord>& list, int count) {
        std::vector<std::string> held;
        for (int i = 1; i <= count; ++i) held.push_back(TrimRight(list[i].Name));
        return held;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoadOverCraneAndFuel(row.file, 0);
        EXPECT_EQ(row.resources, names(g_Resources, g_ResourceCount));
        EXPECT_EQ(row.expenditures, names(g_CommonExpenditures, g_ExpenditureCount));
        if (row.warning.empty()) EXPECT_TRUE(services->messages.empty());
        else ExpectOneWarning(row.warning);
        const std::string saved = ResourceFileText();
        EXPECT_EQ("Number= " + std::to_string(row.resources.size()) + "\r\n", saved.substr(0, saved.find("\r\n") + 2))
            << "a save writes the entries read";
        EXPECT_NE(std::string::npos, saved.find("\r\nNumber= " + std::to_string(row.expenditures.size()) + "\r\n"))
            << "a save writes the expenditures read";
        if (row.warning.empty()) {
            EXPECT_TRUE(row.file.substr(0, saved.size()) == saved) << "the lists written read back whole";
        }
    }
}

// A list file cut inside its common expenditures (a power loss, a copy that
// stopped), its resources whole, keeps the expenditures read whole before the
// cut, as a cut in the resources keeps the resources read: the entry the cut
// falls in is not made, blank lines and NULs where the next entry should
// start are where it was cut, the one warning names both counts, and a save
// writes what was read, which reads back whole. Appending adds them after the
// list's own.
TEST_F(ResourceListTest, ExpendituresReadBeforeACutAreKept)
{
    const std::string cut = test::ExpendituresCutText(100, 60, 100);
    std::string crLfLines;
    while (crLfLines.size() < 1024) crLfLines += "\r\n";
    const std::string lfLines(1024, '\n'), nuls(4096, '\0');
    const std::string intoTheNextEntry = FixedText("Cost 61", 30) + "\r\n 9 \r\n";
    struct Row {
        const char* name;
        std::string file;
        int16_t append;   // over no resources and the expenditure Fuel
    } const rows[] = {
        {"PlainEnd", cut, 0},
        {"CrLfBlankLines", cut + crLfLines, 0},
        {"LfBlankLines", cut + lfLines, 0},
        {"Nuls", cut + nuls, 0},
        {"InsideTheNextEntry", cut + intoTheNextEntry, 0},
        {"AppendedPlainEnd", cut, -1},
        {"AppendedCrLfBlankLines", cut + crLfLines, -1},
        {"AppendedInsideTheNextEntry", cut + intoTheNextEntry, -1},
    };
    std::vector<std::string> crew, costs;
    for (int i = 1; i <= 100; ++i) crew.push_back("Crew " + std::to_string(i));
    for (int i = 1; i <= 60; ++i) costs.push_back("Cost " + std::to_string(i));
    const auto names = [](const std::vector<ResourceRecord>& list, int count) {
        std::vector<std::string> held;
        for (int i = 1; i <= count; ++i) held.push_back(TrimRight(list[i].Name));
        return held;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetResources({});
        SetExpenditures({Entry("Fuel", 1, 1, 0)});
        WriteBytes(Path("case.rsc"), row.file);
        services->messages.clear();
        LoadResourceFile(Path("case.rsc"), row.append);
        std::vector<std::string> expenditures = costs;
        if (row.append) expenditures.insert(expenditures.begin(), "Fuel");
        EXPECT_EQ(crew, names(g_Resources, g_ResourceCount));
        EXPECT_EQ(expenditures, names(g_CommonExpenditures, g_ExpenditureCount));
        const ResourceRecord& last = g_CommonExpenditures[g_ExpenditureCount];
        EXPECT_EQ(1.0f, last.Quantity);
        EXPECT_EQ(9, last.Cost.Units);
        EXPECT_EQ(50, last.Cost.Cents);
        ExpectOneWarning(" ends before its common expenditure list is complete.\r\n100 resources and 60 common "
                         "expenditures were read from it.");

        SaveResourceFile(Path("saved.rsc"));
        if (!row.append) {
            EXPECT_TRUE(ReadBytes(Path("saved.rsc")) == test::ExpendituresCutText(100, 60, 60));
        }
        services->messages.clear();
        LoadResourceFile(Path("saved.rsc"), 0);
        EXPECT_EQ(crew, names(g_Resources, g_ResourceCount));
        EXPECT_EQ(expenditures, names(g_CommonExpenditures, g_ExpenditureCount));
        EXPECT_TRUE(services->messages.empty()) << "the list saved reads back whole";
    }
}

// Expenditures kept before a cut are named by the rule as a whole list's are:
// one whose control character cleans it into another's name gets a name of
// its own, told, and the save writes both.
TEST_F(ResourceListTest, ExpendituresKeptBeforeACutKeepTheirOwnNames)
{
    LoadOverCraneAndFuel(Crlf({"Number= 0", "Number= 3", FixedText("Fee\x01X", 30), " 100 ", " 0 ",
                               FixedText("Fee X", 30), " 50 ", " 0 ", "Oil"}),
                         0);
    ASSERT_EQ(2, g_ExpenditureCount);
    EXPECT_EQ("Fee X_1", g_CommonExpenditures[1].Name);
    EXPECT_EQ(100, g_CommonExpenditures[1].Cost.Units);
    EXPECT_EQ("Fee X", g_CommonExpenditures[2].Name);
    ASSERT_EQ(2u, services->messages.size());
    EXPECT_EQ("The resource list file " + Path("case.rsc") +
                  " ends before its common expenditure list is complete.\r\nNo resources and 2 common expenditures "
                  "were read from it.",
              services->messages[0].prompt);
    EXPECT_EQ("These names held control characters (shown as ^A, ^B ...). Made blanks, each would have been the name "
              "of another entry, so each keeps its own figures under a new name:\r\nExpenditure \"Fee^AX\" is now "
              "\"Fee X_1\".",
              services->messages[1].prompt);
    EXPECT_EQ("Warning", services->messages[1].title);

    SaveResourceFile(Path("saved.rsc"));
    services->messages.clear();
    LoadResourceFile(Path("saved.rsc"), 0);
    ASSERT_EQ(2, g_ExpenditureCount);
    EXPECT_EQ("Fee X_1", g_CommonExpenditures[1].Name);
    EXPECT_EQ("Fee X", g_CommonExpenditures[2].Name);
    EXPECT_TRUE(services->messages.empty());
}

// An entry counts only when it was read whole: its three lines stand before
// the cut (the end of the file, or the blanks and NULs that end it, however
// many and however long their line, a hole of a sparse file too), the last
// with its line end. The entry the cut falls in, wherever in it, is not made
// and not counted, in either list: the list keeps the 60 read before it, the
// warning counts them, and a save writes them, which reads back whole. Lines
// of only blanks where an entry begins, with text after them, are damage at
// the first of them. A gigabyte's hole is stepped over, not read.
TEST_F(ResourceListTest, AnEntryCountsOnlyWhenItsLinesStandWholeBeforeTheCut)
{
    const auto body = [](const std::string& section) { return section.substr(section.find("\r\n") + 2); };
    std::string blankLines;
    for (int i = 0; i < 512; ++i) blankLines += "\r\n";
    const std::string nuls(4096, '\0'), longNuls(300 * 1024, '\0'), nulsWithinTheBound(200 * 1024, '\0');
    // What stands of the 61st entry, from its name line `n`; a hole of a
    // gigabyte after it where `hole`.
    struct Cut {
        const char* name;
        std::function<std::string(const std::string& n)> after;
        bool hole = false;
    };
    const Cut cuts[] = {
        {"NameCut", [](const std::string& n) { return n.substr(0, 6); }},
        {"NameWithoutItsNumbers", [](const std::string& n) { return n + "\r\n"; }},
        {"UnitsCut", [](const std::string& n) { return n + "\r\n 9"; }},
        {"UnitsWithoutTheCents", [](const std::string& n) { return n + "\r\n 9 \r\n"; }},
        {"CentsCut", [](const std::string& n) { return n + "\r\n 9 \r\n 5"; }},
        {"CentsWithoutTheirLineEnd", [](const std::string& n) { return n + "\r\n 9 \r\n 50 "; }},
        {"NulsFromTheUnits", [&](const std::string& n) { return n + "\r\n" + nuls; }},
        {"NulsFromTheCents", [&](const std::string& n) { return n + "\r\n 9 \r\n" + nuls; }},
        {"CentsCutThenNuls", [&](const std::string& n) { return n + "\r\n 9 \r\n 5" + nuls; }},
        {"BlankLinesFromTheUnits", [&](const std::string& n) { return n + "\r\n" + blankLines; }},
        {"BlankLinesFromTheCents", [&](const std::string& n) { return n + "\r\n 9 \r\n" + blankLines; }},
        {"ALineOfSpacesForTheCents", [](const std::string& n) { return n + "\r\n 9 \r\n    \r\n"; }},
        {"NulsPastTheLineBoundFromTheName", [&](const std::string&) { return longNuls; }},
        {"NulsWithinTheLineBoundFromTheName", [&](const std::string&) { return nulsWithinTheBound; }},
        {"NulsPastTheLineBoundFromTheCents", [&](const std::string& n) { return n + "\r\n 9 \r\n" + longNuls; }},
        {"CentsCutThenNulsPastTheLineBound", [&](const std::string& n) { return n + "\r\n 9 \r\n 5" + longNuls; }},
        {"HoleOfAGigabyteFromTheName", [](const std::string&) { return std::string(); }, true},
        {"HoleOfAGigabyteFromTheCents", [](const std::string& n) { return n + "\r\n 9 \r\n"; }, true},
        {"CentsCutThenAHoleOfAGigabyte", [](const std::string& n) { return n + "\r\n 9 \r\n 5"; }, true},
    };
    struct List {
        const char* name;
        std::string whole;      // the file up to the 61st entry: 60 of the list's 100 entries
        std::string entry61;    // the 61st entry's name line
        std::string warning;    // after the file's name
        bool resources;
    } const lists[] = {
        {"Resources", "Number= 100\r\n" + body(test::ListSectionText(60, "Crew", "2", 40, 0)), FixedText("Crew 61", 30) + "2",
         " ends inside its resource list.\r\n60 resources were read from it, and none of its common expenditures.", true},
        {"Expenditures", test::ExpendituresCutText(100, 60, 100), FixedText("Cost 61", 30),
         " ends before its common expenditure list is complete.\r\n100 resources and 60 common expenditures were read "
         "from it.",
         false},
    };
    for (const List& list : lists) {
        for (const Cut& cut : cuts) {
            SCOPED_TRACE(std::string(list.name) + cut.name);
            const std::string head = list.whole + cut.after(list.entry61);
            test::FailingFileRead reads("case.rsc", -1, EIO);
            WriteBesideCraneAndFuel({head, cut.hole ? static_cast<int64_t>(head.size()) + test::kGigabyte : 0});
            LoadResourceFile(Path("case.rsc"), 0);
            if (cut.hole) {
                EXPECT_GT(20, test::FailingFileRead::Reads()) << "the hole is stepped over, not read";
            }
            EXPECT_EQ(list.resources ? 60 : 100, g_ResourceCount);
            EXPECT_EQ(list.resources ? 0 : 60, g_ExpenditureCount);
            const ResourceRecord& last = list.resources ? g_Resources[60] : g_CommonExpenditures[60];
            EXPECT_EQ(list.resources ? "Crew 60" : "Cost 60", TrimRight(last.Name));
            EXPECT_EQ(list.resources ? 40 : 9, last.Cost.Units);
            EXPECT_EQ(list.resources ? 0 : 50, last.Cost.Cents);
            ExpectOneWarning(list.warning);
            SaveResourceFile(Path("saved.rsc"));
            const std::string saved = ReadBytes(Path("saved.rsc"));
            if (!list.resources) {
                EXPECT_TRUE(saved == test::ExpendituresCutText(100, 60, 60)) << "the save writes the 60 read";
            }
            services->messages.clear();
            LoadResourceFile(Path("saved.rsc"), 0);
            EXPECT_TRUE(services->messages.empty()) << "the list saved reads back whole";
        }
        // Blank lines where the 61st entry begins, then text: damage at the
        // first of them, no entry made of them, the 60 before kept.
        SCOPED_TRACE(std::string(list.name) + "BlankLinesThenText");
        LoadOverCraneAndFuel(list.whole + blankLines + list.entry61 + "\r\n 9 \r\n 50 \r\n", 0);
        EXPECT_EQ(list.resources ? 60 : 100, g_ResourceCount);
        EXPECT_EQ(list.resources ? 0 : 60, g_ExpenditureCount);
        ExpectOneWarning(list.resources ? " is damaged at line 182.\r\n60 resources were read from it, and none of its "
                                          "common expenditures."
                                        : " is damaged at line 483.\r\n100 resources and 60 common expenditures were "
                                          "read from it.");
    }
}

// Where the lists end: a count line that ends the file holds its number or is
// where the file was cut ("Numb"), a blank count line with nothing but blanks
// after it is the cut, and the last counted expenditure may end the file
// without its line end (a whole list; quiet) but not cut by NULs or blanks.
TEST_F(ResourceListTest, TheEndsOfTheListsAreWholeOnlyWhenTheirLastLineIs)
{
    const std::string crew = test::ListSectionText(100, "Crew", "2", 40, 0);
    const std::string sixty = test::ExpendituresCutText(100, 60, 60);
    const std::string sixtyOf61 = test::ExpendituresCutText(100, 60, 61) + FixedText("Cost 61", 30) + "\r\n 9 \r\n";
    const std::string noExpenditures = " ends before its common expenditure list is complete.\r\n100 resources and no "
                                       "common expenditures were read from it.";
    const std::string sixtyRead = " ends before its common expenditure list is complete.\r\n100 resources and 60 "
                                  "common expenditures were read from it.";
    struct Row {
        const char* name;
        std::string file;
        int16_t expenditures;
        std::string warning;   // after the file's name; "": none
    } const rows[] = {
        {"ExpenditureCountCut", crew + "Numb", 0, noExpenditures},
        {"ExpenditureCountWithoutItsNumber", crew + "Number= ", 0, noExpenditures},
        {"BlankExpenditureCountThenNuls", crew + "\r\n" + std::string(4096, '\0'), 0, noExpenditures},
        {"BlankExpenditureCountThenBlankLines", crew + "  \r\n\r\n\r\n", 0, noExpenditures},
        {"LastCentsCutThenNuls", sixtyOf61 + " 5" + std::string(100, '\0'), 60, sixtyRead},
        {"CutOneByteIntoTheLastLine", sixtyOf61 + " ", 60, sixtyRead},
        {"LastCentsBlankWithItsLineEnd", sixtyOf61 + "  \r\n", 60, sixtyRead},
        // Whole lists: quiet.
        {"EmptyExpenditureListWithoutItsLineEnd", crew + "Number= 0", 0, ""},
        {"LastCentsWithoutTheirLineEnd", sixty.substr(0, sixty.size() - 2), 60, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoadOverCraneAndFuel(row.file, 0);
        EXPECT_EQ(100, g_ResourceCount);
        EXPECT_EQ(row.expenditures, g_ExpenditureCount);
        if (row.warning.empty()) EXPECT_TRUE(services->messages.empty());
        else ExpectOneWarning(row.warning);
        if (row.expenditures > 0) {
            EXPECT_EQ("Cost 60", TrimRight(g_CommonExpenditures[60].Name));
            EXPECT_EQ(50, g_CommonExpenditures[60].Cost.Cents);
        }
    }
}

// The last counted resource cut inside its cents line, the file ending
// before the expenditure count: what stands of its cents (" 5", or " 50 "
// without its line end) may be less than was written, so that resource is
// left out, and the warning says where the file ends and what was read.
TEST_F(ResourceListTest, TheLastResourceCutInItsCentsBeforeTheExpenditureCountIsLeftOut)
{
    const std::string three = test::ListSectionText(3, "Crew", "2", 40, 50);
    const std::string endsInside = " ends inside its resource list.\r\n2 resources were read from it, and none of its "
                                   "common expenditures.";
    struct Row {
        const char* name;
        std::string file;
    } const rows[] = {
        {"CentsCut", three.substr(0, three.size() - 4)},
        {"CentsWithoutTheirLineEnd", three.substr(0, three.size() - 2)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoadOverCraneAndFuel(row.file, 0);
        ASSERT_EQ(2, g_ResourceCount);
        EXPECT_EQ("Crew 2", TrimRight(g_Resources[2].Name));
        EXPECT_EQ(0, g_ExpenditureCount);
        ExpectOneWarning(endsInside);
    }
}

// 4 KB of bytes that are no list file, the same on every run.
std::string RandomBytes()
{
    std::mt19937 generator(77);
    std::string bytes(4096, '\0');
    for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// The forms a list file may take besides the program's own: blanks and tabs
// around a number, a sign or a point in a count, any first seven characters
// of a count line, an empty number line, text behind a number, a blank
// availability (0), control characters in names (blanks), blank lines, NULs
// or an end-of-file byte after the last entry. Each reads whole, with no message.
TEST_F(ResourceListTest, FormsOfOtherWritersReadWhole)
{
    const std::string saw = Crlf({FixedText("Saw", 30) + "1", " 5 ", " 0 "});
    struct Entries {
        std::string name;
        float quantity;
        int32_t units;
        int16_t cents;
        bool operator==(const Entries&) const = default;
    };
    struct Case {
        const char* name;
        std::string file;
        std::vector<Entries> resources, expenditures;
    } const cases[] = {
        {"CountWithASign", Crlf({"Number= +1"}) + saw + Crlf({"Number= 0"}), {{"Saw", 1, 5, 0}}, {}},
        {"CountWithAPoint", Crlf({"Number= 1.0"}) + saw + Crlf({"Number=0"}), {{"Saw", 1, 5, 0}}, {}},
        {"CountWithBlanksAndTabs", Crlf({"Number=\t 1 \t"}) + saw + Crlf({"Number="}), {{"Saw", 1, 5, 0}}, {}},
        {"CountUnderAnotherKey", Crlf({"Anzahl= 1"}) + saw + Crlf({"Zahl  =0"}), {{"Saw", 1, 5, 0}}, {}},
        {"NegativeZeroCount", Crlf({"Number= -0", "Number= 1", "Gas", " 5 ", " 25 "}), {}, {{"Gas", 1, 5, 25}}},
        {"EmptyUnitsLine", Crlf({"Number= 1", "Saw", "", " 40 ", "Number= 0"}), {{"Saw", 1, 0, 40}}, {}},
        {"BlankCentsLine", Crlf({"Number= 1", "Saw", " 5 ", "   ", "Number= 0"}), {{"Saw", 1, 5, 0}}, {}},
        {"TabBeforeUnits", Crlf({"Number= 1", "Saw", "\t52", " 0 ", "Number= 0"}), {{"Saw", 1, 52, 0}}, {}},
        {"AvailabilityWithTextBehind", Crlf({"Number= 1", FixedText("Drill", 30) + "2 h", " 7 ", " 0 ", "Number= 0"}),
         {{"Drill", 2, 7, 0}}, {}},
        {"NumbersRoundedToWholeOnes", Crlf({"Number= 2", "Saw", " 12.5 ", " 5.5 ", "Drill", " 13.5 ", " 4.4 ", "Number= 0"}),
         {{"Saw", 1, 12, 6}, {"Drill", 1, 14, 4}}, {}},
        {"BlankLinesAfterTheLastEntry", Crlf({"Number= 0", "Number= 1", "Gas", " 5 ", " 25 ", "", "  "}), {},
         {{"Gas", 1, 5, 25}}},
        {"PaddedExpenditureNamedAsACount", Crlf({"Number= 0", "Number= 1", FixedText("Number= 3", 30), " 5 ", " 0 "}),
         {}, {{"Number= 3", 1, 5, 0}}},
        {"CountWithTextBehind", Crlf({"Number= 1 resources"}) + saw + Crlf({"Number= 0 expenditures"}),
         {{"Saw", 1, 5, 0}}, {}},
        {"NumbersWithTextBehind", Crlf({"Number= 1", "Saw", " 52 x", " 7x ", "Number= 0"}), {{"Saw", 1, 52, 7}}, {}},
        {"BlankAvailabilityField", Crlf({"Number= 1", FixedText("Saw", 33), " 5 ", " 0 ", "Number= 0"}),
         {{"Saw", 0, 5, 0}}, {}},
        {"ControlCharactersInNamesAreBlanks",
         Crlf({"Number= 1", FixedText(std::string("Dri\0ll\x01\x7F", 8), 30) + "2", " 5 ", " 0 ", "Number= 1",
               std::string("\x1A\x1FGas\x02", 6), " 3 ", " 0 "}),
         {{"Dri ll", 2, 5, 0}}, {{"Gas", 1, 3, 0}}},
        {"EndOfFileByteAfterTheLastEntry", Crlf({"Number= 0", "Number= 1", "Gas", " 5 ", " 25 "}) + "\x1A",
         {}, {{"Gas", 1, 5, 25}}},
        {"WordsAfterAnEndOfFileByte", Crlf({"Number= 0", "Number= 1", "Gas", " 5 ", " 25 ", "\x1A  Oil", "Number= 3"}),
         {}, {{"Gas", 1, 5, 25}}},
        {"NulsAfterTheLastEntry", Crlf({"Number= 0", "Number= 1", "Gas", " 5 ", " 25 ", std::string("\0\0 \0", 4)}),
         {}, {{"Gas", 1, 5, 25}}},
        {"KilobytesOfBlanksAfterAnAvailability",
         Crlf({"Number= 1", FixedText("Saw", 30) + "2" + std::string(4096, ' '), " 5 ", " 0 ", "Number= 0"}),
         {{"Saw", 2, 5, 0}}, {}},
    };
    auto entries = [](const std::vector<ResourceRecord>& list, int count) {
        std::vector<Entries> held;
        for (int i = 1; i <= count; ++i)
            held.push_back({list[i].Name, list[i].Quantity, list[i].Cost.Units, list[i].Cost.Cents});
        return held;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadOverCraneAndFuel(c.file, 0);
        EXPECT_TRUE(entries(g_Resources, g_ResourceCount) == c.resources);
        EXPECT_TRUE(entries(g_CommonExpenditures, g_ExpenditureCount) == c.expenditures);
        EXPECT_TRUE(services->messages.empty());
    }
}

// A line that would make an entry the file does not hold ends the reading
// where it stands, as the end of the file does: lines and counts that
// disagree within a section, a count, units or cents beyond their fields, a
// number line that starts with no number. The lists hold
// the entries read whole before it, and nothing is made from the lines of
// another entry; behind damaged resources no expenditures are read. Replacing
// keeps nothing of the lists before, appending keeps them and adds what was read.
TEST_F(ResourceListTest, DamagedFilesAreReadUpToTheFirstLineThatDoesNotRead)
{
    const std::string s0 = Crlf({FixedText("S0", 30) + "2", " 30 ", " 0 "});
    const std::string gas = Crlf({"Number= 1", FixedText("Gas", 30), " 5 ", " 25 "});
    const std::string saw = Crlf({FixedText("Saw", 30) + "1", " 5 ", " 0 "});
    const std::string drill = Crlf({FixedText("Drill", 30) + "1", " 7 ", " 0 "});
    const auto at = [](int line, int resources) {
        const std::string read = resources == 0 ? "No resources and no common expenditures were read from it."
                                 : resources == 1
                                     ? "1 resource was read from it, and none of its common expenditures."
                                     : std::to_string(resources) +
                                           " resources were read from it, and none of its common expenditures.";
        return " is damaged at line " + std::to_string(line) + ".\r\n" + read;
    };
    // Damage in the expenditures, behind whole resources.
    const auto inExpenditures = [](int line, const std::string& held) {
        return " is damaged at line " + std::to_string(line) + ".\r\n" + held + " were read from it.";
    };
    const NamesCase cases[] = {
        // Lines and counts that disagree.
        {"NegativeZeroCountBeforeAnEntry", "Number= -0\r\n" + s0 + gas, 0, {}, {}, at(2, 0)},
        {"NegativeZeroCountBeforeAnEntryAppend", "Number= -0\r\n" + s0 + gas, -1, {"Crane"}, {"Fuel"}, at(2, 0)},
        {"CountWithoutNumberBeforeAnEntry", "Number=\r\n" + s0 + gas, 0, {}, {}, at(2, 0)},
        {"CountTooSmall", "Number= 1\r\n" + saw + drill + gas, 0, {"Saw"}, {},
         inExpenditures(5, "1 resource and no common expenditures")},
        {"CountTooLargeRunsIntoTheExpenditures",
         "Number= 3\r\n" + saw + drill + Crlf({"Number= 1", FixedText("2024", 30), " 5 ", " 0 "}), 0,
         {"Saw", "Drill"}, {}, at(8, 2)},
        {"CountTooLargeRunsIntoTheExpendituresAppend",
         "Number= 3\r\n" + saw + drill + Crlf({"Number= 1", FixedText("2024", 30), " 5 ", " 0 "}), -1,
         {"Crane", "Saw", "Drill"}, {"Fuel"}, at(8, 2)},
        {"CentsAreTheNextCountLine", "Number= 2\r\n" + saw + Crlf({"Drill", " 7 "}) + gas, 0, {"Saw"}, {}, at(7, 1)},
        // Counts and figures beyond their fields.
        {"NegativeCount", "Number= -1\r\n" + Crlf({"Number= 0"}), 0, {}, {}, at(1, 0)},
        {"HugeNegativeCount", "Number= -9999999999999999999\r\n" + s0 + gas, 0, {}, {}, at(1, 0)},
        {"ExpenditureCountNegative", "Number= 1\r\n" + saw + "Number= -1\r\n" + Crlf({"Gas", " 5 ", " 25 "}), 0,
         {"Saw"}, {}, inExpenditures(5, "1 resource and no common expenditures")},
        {"UnitsBeyondTheirField", "Number= 2\r\n" + saw + Crlf({"Drill", " 9999999999999999999 ", " 0 "}) + gas, 0,
         {"Saw"}, {}, at(6, 1)},
        {"UnitsBelowTheirField", "Number= 2\r\n" + saw + Crlf({"Drill", "-2147483649 ", " 0 "}) + gas, 0, {"Saw"}, {},
         at(6, 1)},
        {"UnitsBeyondAnyNumber", "Number= 1\r\n" + Crlf({"Drill", " 1e400 ", " 0 "}) + gas, 0, {}, {}, at(3, 0)},
        {"CentsBeyondTheirField", "Number= 1\r\n" + Crlf({"Drill", " 5 ", " 99999 "}) + gas, 0, {}, {}, at(4, 0)},
        {"CentsCarryBeyondTheUnits", "Number= 1\r\n" + Crlf({"Drill", " 2147483647 ", " 100 "}) + gas, 0, {}, {},
         at(4, 0)},
        // Text that is no number where a number stands.
        {"CountInWords", "Number= two\r\n" + s0 + gas, 0, {}, {}, at(1, 0)},
        {"UnitsInWords", "Number= 2\r\n" + saw + Crlf({"Drill", " seven ", " 0 "}) + gas, 0, {"Saw"}, {}, at(6, 1)},
        {"ExpenditureUnitsNotANumber", "Number= 1\r\n" + saw + Crlf({"Number= 2", "Gas", " 5 ", " 25 ", "Oil", "-", " 0 "}),
         0, {"Saw"}, {"Gas"}, inExpenditures(10, "1 resource and 1 common expenditure")},
        {"ExpenditureUnitsNotANumberAppend",
         "Number= 1\r\n" + saw + Crlf({"Number= 3", "Gas", " 5 ", " 25 ", "Oil", " 3 ", " 0 ", "Sand", "-", " 0 "}), -1,
         {"Crane", "Saw"}, {"Fuel", "Gas", "Oil"}, inExpenditures(13, "1 resource and 2 common expenditures")},
        // Nothing after the damage is read, a line far too long for a list included.
        {"DamageThenALineTooLong", "Number= 3\r\n" + saw + Crlf({"Drill", " seven ", " 0 ", std::string(300 * 1024, 'x')}) + gas,
         0, {"Saw"}, {}, at(6, 1)},
        // Bytes that are no list file.
        {"RandomBytes", RandomBytes(), 0, {}, {}, at(1, 0)},
        {"RandomBytesAppend", RandomBytes(), -1, {"Crane"}, {"Fuel"}, at(1, 0)},
    };
    for (const NamesCase& c : cases) ExpectNamesAndWarning(c);
}

// Nothing after the last counted expenditure is read, and every entry read is
// kept: lines there (an expenditure count one too small leaves one) are told
// once, from the first of them.
TEST_F(ResourceListTest, LinesAfterTheLastExpenditureAreToldAndEveryEntryKept)
{
    const std::string saw = Crlf({FixedText("Saw", 30) + "1", " 5 ", " 0 "});
    const std::string four = Crlf({"Gas", " 5 ", " 25 ", "Oil", " 3 ", " 0 ", "Water", " 1 ", " 0 ", "Sand", " 2 ", " 0 "});
    std::string crLfAndLone, manyCrLf;
    for (int i = 0; i < 20; ++i) crLfAndLone += "\r\r\n\n";   // three line ends each
    for (int i = 0; i < 100000; ++i) manyCrLf += "\r\n";
    const auto notRead = [](int line, const std::string& held) {
        return " goes on after its last common expenditure: the lines from line " + std::to_string(line) +
               " on were not read (its count of common expenditures may be too small).\r\n" + held +
               " were read from it.";
    };
    const NamesCase cases[] = {
        {"ACountLine", "Number= 1\r\n" + saw + "Number= 4\r\n" + four + "Number= 0\r\n", 0, {"Saw"},
         {"Gas", "Oil", "Water", "Sand"}, notRead(18, "1 resource and 4 common expenditures")},
        {"AWordAfterBlankLines", "Number= 1\r\n" + saw + "Number= 4\r\n" + four + "\r\n \r\nend", 0, {"Saw"},
         {"Gas", "Oil", "Water", "Sand"}, notRead(20, "1 resource and 4 common expenditures")},
        {"ExpenditureCountOneTooSmall", "Number= 1\r\n" + saw + "Number= 3\r\n" + four, 0, {"Saw"},
         {"Gas", "Oil", "Water"}, notRead(15, "1 resource and 3 common expenditures")},
        {"ExpenditureCountOneTooSmallAppend", "Number= 1\r\n" + saw + "Number= 3\r\n" + four, -1, {"Crane", "Saw"},
         {"Fuel", "Gas", "Oil", "Water"}, notRead(15, "1 resource and 3 common expenditures")},
        {"NoExpenditures", "Number= 1\r\n" + saw + "Number= 0\r\nGas\r\n", 0, {"Saw"}, {},
         notRead(6, "1 resource and no common expenditures")},
        {"ControlCharactersBeforeAnEndOfFileByte", "Number= 0\r\nNumber= 0\r\n\x01\x1A", 0, {}, {},
         notRead(3, "No resources and no common expenditures")},
        // Line ends counted as lines are, CR LF once wherever it falls in the pieces read.
        {"LoneAndPairedLineEndsThenAWord", "Number= 1\r\n" + saw + "Number= 4\r\n" + four + crLfAndLone + "end", 0,
         {"Saw"}, {"Gas", "Oil", "Water", "Sand"}, notRead(78, "1 resource and 4 common expenditures")},
        {"ManyCrLfLinesThenAWord", "Number= 1\r\n" + saw + "Number= 4\r\n" + four + manyCrLf + "end", 0, {"Saw"},
         {"Gas", "Oil", "Water", "Sand"}, notRead(100018, "1 resource and 4 common expenditures")},
        {"ABlankThenManyCrLfLinesThenAWord", "Number= 1\r\n" + saw + "Number= 4\r\n" + four + " " + manyCrLf + "end",
         0, {"Saw"}, {"Gas", "Oil", "Water", "Sand"}, notRead(100018, "1 resource and 4 common expenditures")},
    };
    for (const NamesCase& c : cases) ExpectNamesAndWarning(c);
}

// An availability outside what a list entry may have keeps its entry, brought
// within 0..1000 as the dialogs bring a typed one, and the one warning names
// the first such entry and the figure the file gives.
TEST_F(ResourceListTest, AvailabilitiesOutsideTheListAreBroughtWithinItAndTold)
{
    const auto file = [](const std::string& third) {
        return Crlf({"Number= 3", FixedText("Saw", 30) + "1", " 5 ", " 0 ", FixedText("Drill", 30) + "2", " 7 ", " 0 ",
                     FixedText("Rigger", 30) + third, " 9 ", " 0 ", "Number= 4", "Gas", " 5 ", " 25 ", "Oil", " 3 ",
                     " 0 ", "Water", " 1 ", " 0 ", "Sand", " 2 ", " 0 "});
    };
    const std::string told = ":\r\nThe availability \"";
    struct Case {
        const char* name;
        std::string file;
        float rigger;
        std::string warning;   // after the file's name
    } const cases[] = {
        {"AboveTheLargest", file("1001"), 1000, told + "1001\" of the resource \"Rigger\" was read as 1000."},
        {"FarAboveWithTextBehind", file("2000 h"), 1000, told + "2000\" of the resource \"Rigger\" was read as 1000."},
        {"BeyondAnyNumber", file("1e400"), 1000, told + "1e400\" of the resource \"Rigger\" was read as 1000."},
        {"Negative", file("-1"), 1, told + "-1\" of the resource \"Rigger\" was read as 1."},
        {"NotANumber", file("one"), 0, told + "one\" of the resource \"Rigger\" was read as 0."},
        {"Fractions", file("1000.5"), 1000, told + "1000.5\" of the resource \"Rigger\" was read as 1000."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadOverCraneAndFuel(c.file, 0);
        ASSERT_EQ(3, g_ResourceCount);
        EXPECT_EQ("Rigger", g_Resources[3].Name);
        EXPECT_EQ(c.rigger, g_Resources[3].Quantity);
        EXPECT_EQ(9, g_Resources[3].Cost.Units);
        EXPECT_EQ(4, g_ExpenditureCount);
        ExpectOneWarning(c.warning);
    }

    // Several, in a file damaged further on: one warning says both.
    LoadOverCraneAndFuel(Crlf({"Number= 3", FixedText("Saw", 30) + "-5", " 5 ", " 0 ", FixedText("Drill", 30) + "5000",
                               " 7 ", " 0 ", FixedText("Rigger", 30) + "x", " 9 ", " 0 ", "Number= 1", "Gas", " five ",
                               " 0 "}),
                         0);
    EXPECT_EQ(3, g_ResourceCount);
    EXPECT_EQ(0, g_ExpenditureCount);
    ExpectOneWarning(" is damaged at line 13.\r\n3 resources and no common expenditures were read from it.\r\n"
                     "The availability \"-5\" of the resource \"Saw\" was read as 1.\r\n"
                     "The availabilities of 2 other resources were brought within 0 to 1000 as well.");
}

// A number out of a double's range is infinite when it lies beyond the largest
// and 0 when it lies below the smallest, by where its first digit stands: a
// tiny figure written out in digits is no huge one, and a huge one is not made
// tiny by a negative exponent.
TEST(NumberValueTest, OutOfRangeIsInfiniteOrZeroByItsSize)
{
    const std::string zeros(400, '0');
    const double infinite = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        std::string text;
        double value;
    } rows[] = {
        // name, text, value
        {"Ordinary", "2.5e-1", .25},
        {"BeyondTheLargest", "1e400", infinite},
        {"NegativeBeyondTheLargest", "-1e400", -infinite},
        {"BeyondTheLargestInDigits", "1" + zeros, infinite},
        {"BeyondTheLargestDespiteANegativeExponent", "1" + zeros + "e-5", infinite},
        {"BelowTheSmallest", "1e-400", 0},
        {"BelowTheSmallestInDigits", "0." + zeros + "1", 0},
        {"BelowTheSmallestDespiteAPositiveExponent", "0." + zeros + "1e5", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(NumberLength(row.text), row.text.size());
        EXPECT_EQ(NumberValue(row.text), row.value);
    }
}

// The warning counts the entries read from the file; where a full list took
// fewer (100 of the 140 resources read before the damage), it says so.
TEST_F(ResourceListTest, TheWarningCountsTheEntriesReadAndThoseAFullListTook)
{
    std::string file = "Number= 150\r\n";
    for (int i = 1; i <= 140; ++i) file += Crlf({FixedText("Worker " + std::to_string(i), 30) + "1", " 1 ", " 0 "});
    file += Crlf({"Worker 141", " x ", " 0 "});
    LoadOverCraneAndFuel(file, 0);
    EXPECT_EQ(100, g_ResourceCount);
    ASSERT_EQ(2u, services->messages.size());
    EXPECT_EQ("Notice", services->messages[0].title);
    EXPECT_EQ("The resource list file " + Path("case.rsc") + " is damaged at line 423.\r\n140 resources were read "
              "from it, and none of its common expenditures.\r\n100 of the resources were added, as the resource "
              "list is full.",
              services->messages[1].prompt);
}

// A list file added to the lists tells the entries read from it, and where
// fewer were added (their names listed already, a list full after its
// notice), how many were and why: never "no resources" of entries read.
TEST_F(ResourceListTest, AnAddedFileTellsTheEntriesReadAndHowManyWereAdded)
{
    const auto named = [](const char* name, int count) {
        std::vector<ResourceRecord> entries;
        for (int i = 1; i <= count; ++i) entries.push_back(Entry((name + std::string(" ") + std::to_string(i)).c_str(), 1, 1, 0));
        return entries;
    };
    const std::string fiveAndTwo = test::ExpendituresCutText(5, 2, 3);
    const std::string cut = " ends before its common expenditure list is complete.\r\n";
    const std::string resourceNotice = "Resource List is now at Maximum Allowed = 100\r\nSome Resources From Imported "
                                       "File Will be Omitted\r\nPlease review the resource list after the import is "
                                       "complete.";
    const std::string expenditureNotice = "Common Expenditures List is now at Maximum Allowed = 100\r\nSome "
                                          "Expenditures From Imported File Will be Omitted\r\nPlease review the "
                                          "Common Expenditures list after the import is complete.";
    struct Row {
        const char* name;
        std::vector<ResourceRecord> resources, expenditures;   // the lists before
        std::string file;
        int16_t append;
        int16_t resourceCount, expenditureCount;   // after
        std::vector<std::string> notices;
        std::string warning;   // after the file's name
    } const rows[] = {
        {"NamesListedAlready", named("Crew", 5), named("Cost", 2), fiveAndTwo, -1, 5, 2, {},
         cut + "5 resources and 2 common expenditures were read from it.\r\nNone of them were added, as the lists "
               "already hold their names."},
        {"ListsFull", named("Hand", 100), named("Fee", 100), fiveAndTwo, -1, 100, 100, {resourceNotice, expenditureNotice},
         cut + "5 resources and 2 common expenditures were read from it.\r\nNone of them were added, as the lists are "
               "full."},
        {"NinetyNineOfAHundredFit", named("Hand", 1), {}, test::ExpendituresCutText(100, 60, 100), -1, 100, 60,
         {resourceNotice},
         cut + "100 resources and 60 common expenditures were read from it.\r\n99 of the resources were added, as the "
               "resource list is full."},
        {"SomeNamesListedAlready", named("Crew", 2), {}, fiveAndTwo, -1, 5, 2, {},
         cut + "5 resources and 2 common expenditures were read from it.\r\n3 of the resources were added, as the "
               "resource list already holds the others' names."},
        {"ResourcesOnlyNamesListedAlready", named("Crew", 2), named("Cost", 1),
         "Number= 3\r\n" + Crlf({FixedText("Crew 1", 30) + "2", " 40 ", " 0 ", FixedText("Crew 2", 30) + "2", " 40 ", " 0 "}), -1, 2, 1, {},
         " ends inside its resource list.\r\n2 resources were read from it, and none of its common expenditures.\r\n"
         "None of the resources were added, as the resource list already holds their names."},
        {"OneExpenditureListedAlreadyOneFull", named("Hand", 100), named("Cost", 1),
         test::ExpendituresCutText(1, 1, 2), -1, 100, 1, {resourceNotice},
         cut + "1 resource and 1 common expenditure were read from it.\r\nThe resource was not added, as the resource "
               "list is full.\r\nThe common expenditure was not added, as the common expenditure list already holds "
               "its name."},
        {"ANameRepeatedInTheFile", {}, {}, "Number= 3\r\n" + Crlf({"Saw", " 5 ", " 0 ", "Saw", " 6 ", " 0 "}), 0, 1, 0,
         {},
         " ends inside its resource list.\r\n2 resources were read from it, and none of its common expenditures.\r\n"
         "1 of the resources was added, as the resource list already holds the other's name."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_ResourceCount = g_ExpenditureCount = 0;
        for (const ResourceRecord& entry : row.resources) g_Resources[++g_ResourceCount] = entry;
        for (const ResourceRecord& entry : row.expenditures) g_CommonExpenditures[++g_ExpenditureCount] = entry;
        WriteBytes(Path("case.rsc"), row.file);
        services->messages.clear();
        LoadResourceFile(Path("case.rsc"), row.append);
        EXPECT_EQ(row.resourceCount, g_ResourceCount);
        EXPECT_EQ(row.expenditureCount, g_ExpenditureCount);
        ASSERT_EQ(row.notices.size() + 1, services->messages.size());
        for (size_t i = 0; i < row.notices.size(); ++i) EXPECT_EQ(row.notices[i], services->messages[i].prompt);
        EXPECT_EQ("The resource list file " + Path("case.rsc") + row.warning, services->messages.back().prompt);
        EXPECT_EQ("Warning", services->messages.back().title);
    }
}

// Below the program's own caption, the message names the file and gives the system's reason.
TEST_F(ResourceListTest, AFailedSaveSaysSoAndKeepsTheLists)
{
    SetResources({Entry("Crane", 1, 1, 0)});
    SaveResourceFile(Path("no/folder/lists.rsc"));
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Cannot Save to File\r\nFile May Be Open of Invalid Filename.\r\nThe resource list could not be written "
              "to " + Path("no/folder/lists.rsc") + ": No such file or directory.\r\nThe file there is unchanged.",
              services->messages[0].prompt);
    EXPECT_EQ("Error", services->messages[0].title);
    EXPECT_EQ(1, g_ResourceCount);
}

// The lists open at exit are the ones the next start begins with.
TEST_F(ResourceListTest, ExitWritesNewProjRscThatTheNextStartLoads)
{
    services->now = DateSerial(2026, 12, 12) + 10.0 / 24;
    g_CommandLineText = "";
    Main();
    ASSERT_EQ(-1, services->endedWithCode) << "start-up stopped";
    SetResources({Entry("Crane", 2.5f, 1200, 0)});
    SetExpenditures({Entry("Fuel", 1, 3, 50)});
    ExitProgram();
    ASSERT_TRUE(std::filesystem::exists(Path("new_proj.rsc")));

    services->endedWithCode = -1;
    g_ResourceCount = g_ExpenditureCount = 0;
    Main();
    ASSERT_EQ(-1, services->endedWithCode) << "the second start stopped";
    ASSERT_EQ(1, g_ResourceCount);
    EXPECT_EQ("Crane", g_Resources[1].Name);
    EXPECT_EQ(2.5f, g_Resources[1].Quantity);
    ASSERT_EQ(1, g_ExpenditureCount);
    EXPECT_EQ(50, g_CommonExpenditures[1].Cost.Cents);
}

}  // namespace
}  // namespace tw
