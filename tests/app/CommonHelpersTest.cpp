/*
 * Tests the shared helpers. The text tests cover trimming, filtering characters and wrapping into
 * g_WrapLines. Other tests cover century-year normalizing, printer font mapping and MaxInteger.
 * The fixture tests cover the task percent written to the subproject work files and the project
 * order index built from the list positions. WrapText and the order index work through globals, so
 * each test sets those globals before the call and reads them after it.
 */
#include "app/CommonHelpers.h"

#include "app/Values.h"

#include "TestSupport.h"

namespace tw {
namespace {

// Only spaces are cut; tabs stay, even at the ends.
TEST(TextHelpers, TrimsTouchOnlyBlanks)
{
    EXPECT_EQ("  a b", TrimTrailingSpaces("  a b  "));
    EXPECT_EQ("a b  ", TrimLeadingSpaces("  a b  "));
    EXPECT_EQ("", TrimTrailingSpaces("   "));
    EXPECT_EQ("", TrimLeadingSpaces("   "));
    EXPECT_EQ("\ta\t", TrimTrailingSpaces("\ta\t "));
}

// Accented letters, the euro and pound signs and the typographic quotes stay;
// control characters and the codes Windows-1252 leaves unassigned go.
TEST(TextHelpers, KeepPrintableDropsOnlyControlAndUnassignedCharacters)
{
    const std::string text = "a\tb\xE9" "c\r\nd~\x7F\x80\x81\x8D\x8F\x90\x9D\xA3\x93\xFF";
    EXPECT_EQ("ab\xE9" "cd~\x80\xA3\x93\xFF", KeepPrintable(text));
    // The two filters differ only in keeping the CR LF pair.
    EXPECT_EQ("ab\xE9" "c\r\nd~\x80\xA3\x93\xFF", KeepPrintableAndBreaks(text));
}

TEST(WrapText, BreaksAfterBlanksIntoAtMostFourLines)
{
    struct Row { const char* name; bool fullName; std::string text; int width; std::vector<std::string> lines; };
    const Row rows[] = {
        {"wraps after blanks", true, "AB CDEFGH IJ", 4, {"AB ", "CDEF", "GH ", "IJ"}},
        {"unchecked cuts line 1", false, "AB CDEFGH IJ", 4, {"AB C", "", "", ""}},
        {"unchecked short text whole", false, "AB", 4, {"AB", "", "", ""}},
        {"empty text", true, "", 4, {"", "", "", ""}},
        {"text ends in line 2", true, "ABCD EF", 5, {"ABCD ", "EF", "", ""}},
        {"line 4 never cut at a blank, rest dropped", true, "AAA BBB CCC DD EEEE", 4, {"AAA ", "BBB ", "CCC ", "DD E"}},
        {"only the first 80 of 100 used", true, std::string(100, 'x'), 20,
         {std::string(20, 'x'), std::string(20, 'x'), std::string(20, 'x'), std::string(20, 'x')}},
    };
    for (const Row& row : rows) {
        g_ShowFullTaskName = row.fullName ? -1 : 0;
        WrapText(row.text, static_cast<int16_t>(row.width));
        // Expects g_WrapLines to hold eleven entries: entry 0 is not checked, 1 to 4 hold the
        // lines, and 5 to 10 must be empty.
        ASSERT_EQ(11u, g_WrapLines.size()) << row.name;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(row.lines[i], g_WrapLines[i + 1]) << row.name << " line " << i + 1;
        for (int i = 5; i <= 10; ++i) EXPECT_EQ("", g_WrapLines[i]) << row.name;
    }
    // Puts the global back to -1, the value the full-name rows use.
    g_ShowFullTaskName = -1;
}

TEST(NormalizeCenturyYear, MovesYearsOutside1980To2050ByACentury)
{
    struct Row { const char* name; double date; double expected; };
    const Row rows[] = {
        {"1905 forward", DateSerial(1905, 3, 1), DateSerial(2005, 3, 1)},
        {"2099 back", DateSerial(2099, 12, 31), DateSerial(1999, 12, 31)},
        {"1980 stays", DateSerial(1980, 1, 1), DateSerial(1980, 1, 1)},
        {"2050 stays", DateSerial(2050, 12, 31), DateSerial(2050, 12, 31)},
        {"time of day dropped", DateSerial(1979, 6, 15) + 10.5 / 24, DateSerial(2079, 6, 15)},
    };
    // Years before 1980 move a century forward, and years after 2050 move a century back. The time
    // of day is dropped, so 1979-06-15 at 10:30 becomes 2079-06-15.
    for (const Row& row : rows) EXPECT_EQ(row.expected, NormalizeCenturyYear(row.date)) << row.name;
}

TEST(MapPrinterFontName, FirstPreferredFontAsThePrinterSpellsIt)
{
    // Expects the name as the printer's list spells it; with an empty list, the given name comes
    // back.
    EXPECT_EQ("HELVETICA", MapPrinterFontName({"Courier", "HELVETICA", "Arial"}, "Courier"));
    EXPECT_EQ("Courier", MapPrinterFontName({"Courier", "Arial Black"}, "Courier"));
    EXPECT_EQ("Courier", MapPrinterFontName({}, "Courier"));
}

TEST(MaxInteger, TakesTheLarger)
{
    EXPECT_EQ(3, MaxInteger(3, -4));
    EXPECT_EQ(-2, MaxInteger(-5, -2));
}

class CommonHelpersTest : public test::ProgramFolderTest {};

// Needs open work files, since the percent is read back from g_SubprojectFiles for task 2.
TEST_F(CommonHelpersTest, PercentCompleteIsClampedAndNeedsACurrentTask)
{
    ASSERT_TRUE(OpenSubprojectWorkFiles());
    g_TaskCount = 2;
    g_CurrentTask = 2;
    // Values are clamped to 0..100, so 150 is stored as 100 and -5 as 0.
    SetTaskPercentComplete(150);
    EXPECT_EQ(100, GetPercentComplete(g_SubprojectFiles, 2));
    SetTaskPercentComplete(-5);
    EXPECT_EQ(0, GetPercentComplete(g_SubprojectFiles, 2));
    SetTaskPercentComplete(40);
    EXPECT_EQ(40, GetPercentComplete(g_SubprojectFiles, 2));

    long records = g_SubprojectFiles.resources.RecordCount();
    // A current task outside 1..g_TaskCount, whether 7 or -1, must write nothing; the resources
    // record count before and after proves it.
    g_CurrentTask = 7;   // left over from a larger subproject
    SetTaskPercentComplete(50);
    g_CurrentTask = -1;
    SetTaskPercentComplete(50);
    EXPECT_EQ(records, g_SubprojectFiles.resources.RecordCount()) << "no stray record";
}

TEST_F(CommonHelpersTest, ProjectOrderIndexIsTheInverseOfThePositions)
{
    // Starts from the reset order, so entries that are not set map to themselves, as 100 does.
    ResetProjectOrder();
    g_ListPosition[1] = 3;
    g_ListPosition[2] = 1;
    g_ListPosition[3] = 2;
    // The index inverts the positions: item 1 at position 3 gives g_ListOrder[3] = 1.
    RebuildProjectOrderIndex();
    EXPECT_EQ(2, g_ListOrder[1]);
    EXPECT_EQ(3, g_ListOrder[2]);
    EXPECT_EQ(1, g_ListOrder[3]);
    EXPECT_EQ(100, g_ListOrder[100]);
}

}  // namespace
}  // namespace tw
