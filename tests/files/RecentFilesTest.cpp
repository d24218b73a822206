#include "files/RecentFiles.h"

#include "start/Startup.h"
#include "files/FileCommands.h"
#include "windowmodels/Forms.h"

#include "LargeFiles.h"
#include "TestSupport.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

class RecentFilesTest : public test::ProgramFolderTest {
protected:
    std::string HistoryFile() const { return Path("pelgor.hst"); }
    static std::string Entry(const std::string& folder, const std::string& name)
    {
        return "Path_N   =" + folder + "\r\nFile_N   =" + name + "\r\nExt      =prm\r\nStatus   =OK   \r\n";
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int slot = 1; slot <= g_RecentFileCount; ++slot) names.push_back(g_RecentFiles[slot].Name);
        return names;
    }
    FileSpecRecord HistoryEntry(const std::string& name) const { return {Path(""), name, "prm", "OK   "}; }
};

// The count of line 1 is believed only as far as the file bears it out.
TEST_F(RecentFilesTest, CountIsClampedToTheEntriesThere)
{
    const std::string two = Entry("/plans/", "alpha") + Entry("/plans/", "beta");
    const std::string six = two + two + two;
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> names;
    } const cases[] = {
        {"CountWithBlank", "Number  y= 2\r\n" + two, {"alpha", "beta"}},
        {"CountWithoutBlank", "Number  y=2\r\n" + two, {"alpha", "beta"}},
        {"CountAboveTheEntries", "Number  y= 9\r\n" + two, {"alpha", "beta"}},
        {"CountAboveFour", "Number  y= 6\r\n" + six, {"alpha", "beta", "alpha", "beta"}},
        {"HugeCount", "Number  y= 1E+30\r\n" + six, {"alpha", "beta", "alpha", "beta"}},
        {"NegativeCount", "Number  y=-3\r\n" + two, {}},
        {"NoNumber", "Number  y=many\r\n" + two, {}},
        {"EntryCutShort", "Number  y= 2\r\n" + Entry("/plans/", "alpha") + "Path_N   =/plans/\r\n", {"alpha"}},
        {"Empty", "", {}},
        {"LfLineEnds", "Number  y= 1\nPath_N   =/plans/\nFile_N   =alpha\nExt      =prm\nStatus   =OK   \n", {"alpha"}},
    };
    for (const Case& c : cases) {
        WriteBytes(HistoryFile(), c.text);
        LoadHistoryFile();
        EXPECT_EQ(c.names, Names()) << c.name;
    }
    std::filesystem::remove(HistoryFile());
    LoadHistoryFile();
    EXPECT_EQ(0, g_RecentFileCount) << "missing file";
}

// A file far larger than any list of recent files is passed over from its
// size, unread, as a missing one is, whatever it begins with: the list is
// empty. The largest list the program writes, four entries of the longest
// paths, reads whole.
TEST_F(RecentFilesTest, FilesFarLargerThanAnyListAreReadAsMissing)
{
    const std::string longFolder = "/" + std::string(4000, 'f') + "/";
    std::string largest = "Number  y= 4\r\n";
    for (const char* name : {"alpha", "beta", "gamma", "delta"}) largest += Entry(longFolder, name);
    const std::string listed = "Number  y= 2\r\n" + Entry("/plans/", "alpha") + Entry("/plans/", "beta");
    struct Case {
        const char* name;
        test::LargeFileRecord file;
        std::vector<std::string> names;
    } const cases[] = {
        {"GigabyteOfZeros", {"", test::kGigabyte, '\0'}, {}},
        {"AListThenAHole", {listed, test::kGigabyte, '\0'}, {}},
        {"AListThenAnEndlessLine", {listed, 4 * test::kMegabyte, 'x'}, {}},
        {"TheLargestTheProgramWrites", {largest}, {"alpha", "beta", "gamma", "delta"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteLargeFile(HistoryFile(), c.file);
        LoadHistoryFile();
        EXPECT_EQ(c.names, Names());
    }
}

TEST_F(RecentFilesTest, NewestFirstWithoutRepeatingTheTop)
{
    LoadHistoryFile();
    for (const char* name : {"a", "b", "c", "d"}) AddToHistory(HistoryEntry(name));
    EXPECT_EQ((std::vector<std::string>{"d", "c", "b", "a"}), Names());
    AddToHistory(HistoryEntry("d"));
    EXPECT_EQ((std::vector<std::string>{"d", "c", "b", "a"}), Names()) << "the top entry again changes nothing";
    AddToHistory(HistoryEntry("b"));
    EXPECT_EQ((std::vector<std::string>{"b", "d", "c", "b"}), Names()) << "from slot 3 to the top, the old entry stays";
    AddToHistory(HistoryEntry("e"));
    EXPECT_EQ((std::vector<std::string>{"e", "b", "d", "c"}), Names()) << "the oldest goes";
    LoadHistoryFile();
    EXPECT_EQ((std::vector<std::string>{"e", "b", "d", "c"}), Names()) << "the file holds the list";
}

TEST_F(RecentFilesTest, FileAndMenuShowTheEntries)
{
    LoadHistoryFile();
    AddToHistory({"/plans/", "alpha", "prm", "OK   "});
    AddToHistory(HistoryEntry("beta"));
    EXPECT_EQ("Number  y= 2\r\nPath_N   =" + Path("") + "\r\nFile_N   =beta\r\nExt      =prm\r\nStatus   =OK   \r\n" +
                  Entry("/plans/", "alpha"),
              ReadBytes(HistoryFile()));
    FormState& list = Form(kSummaryForm);
    EXPECT_EQ("beta", list["m2_history1"].caption) << "in the program folder: the name alone";
    EXPECT_EQ("/plans/alpha", list["m2_history2"].caption);
    EXPECT_TRUE(list["m2_history2"].visible);
    EXPECT_FALSE(list["m2_History3"].visible);
    EXPECT_FALSE(Form(kTimelineForm)["m3_History1"].visible) << "only the project list shows the list";
}

// The list read at start opens its entries: after New, Save As and Exit, the
// next start reopens the project from the File menu.
TEST_F(RecentFilesTest, NextStartReopensTheSavedProjectFromTheMenu)
{
    Main();
    services->fileAnswers = {Path("site.prm")};
    SaveProjectAs();
    ASSERT_TRUE(std::filesystem::exists(Path("site.prm")));
    CloseAllWorkFiles();
    UnlockProgramFolder();
    InitializeGlobals();
    Main();
    ASSERT_EQ("new_proj", g_ProjectName);
    EXPECT_EQ("site", Form(kSummaryForm)["m2_history1"].caption);
    OpenRecentProject(1);
    EXPECT_EQ("site", g_ProjectName);
    EXPECT_EQ(Path(""), g_ProjectDir);
}

// A listed file that is gone is named, and the open project stays as it was.
TEST_F(RecentFilesTest, EntryWhoseFileIsGoneChangesNothing)
{
    Main();
    AddToHistory(HistoryEntry("gone"));
    g_ProjectDirty = -1;
    services->messages.clear();
    OpenRecentProject(1);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("File Cannot Be Found", services->messages[0].prompt);
    EXPECT_EQ("Warning", services->messages[0].title);
    EXPECT_EQ("new_proj", g_ProjectName);
    EXPECT_EQ(-1, g_ProjectDirty);
}

}  // namespace
}  // namespace tw
