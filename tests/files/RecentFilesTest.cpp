#include "files/RecentFiles.h"

#include "start/Startup.h"
#include "files/FileCommands.h"
#include "windowmodels/Forms.h"

#include "FileFaults.h"
#include "FolderCallCount.h"
#include "LargeFiles.h"
#include "TestDataFolder.h"
#include "TestSupport.h"
#include "app/WindowNames.h"
#include "platform/FileSystemNames.h"
#include "platform/Windows1252.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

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
    static std::string FourEntries()
    {
        std::string text = "Number  y= 4\r\n";
        for (const char* name : {"alpha", "beta", "gamma", "delta"}) text += Entry("/plans/", name);
        return text;
    }
    static std::string TwoSubprojects()
    {
        return ReadBytes(test::TestDataFolder() + "/projectfile/two_subprojects.prm");
    }
    // The project file chosen in the file dialog and opened, as File > Open does.
    void OpenChosen(const std::string& path)
    {
        services->fileAnswers = {NameFromDisk(path)};
        OpenProjectFile();
    }
    // Exit, and a new start in the same folder, which reads the list again.
    void Restart()
    {
        ExitProgram();
        CloseAllWorkFiles();
        UnlockProgramFolder();
        InitializeGlobals();
        services->messages.clear();
        Main();
    }
    std::string Prompts() const
    {
        std::string prompts;
        for (const ShownMessage& m : services->messages) prompts += m.prompt + "\n";
        return prompts;
    }
};

// The count of line 1 is believed only as far as the file bears it out.
TEST_F(RecentFilesTest, CountIsClampedToTheEntriesThere)
{
    const std::string two = Entry("/plans/", "alpha") + Entry("/plans/", "beta");
    const std::string six = two + two + two;
    const std::string alpha = Entry("/plans/", "alpha");
    const std::string unended = alpha.substr(0, alpha.size() - 2);   // no CR LF after its last line
    std::string acrossTheFirstPiece = "Number  y= 4\r\n";
    std::vector<std::string> longestNames;
    for (char letter : {'a', 'b', 'c', 'd'}) {
        longestNames.push_back(std::string(4096, letter));
        acrossTheFirstPiece += "Path_N   =/" + std::string(4094, letter) + "/\r\nFile_N   =" + longestNames.back() +
                               "\r\nExt      =" + std::string(4096, 'e') + "\r\nStatus   =" + std::string(4096, 's') +
                               "\r\n";
    }
    acrossTheFirstPiece.resize(65535);   // the last status value 3891 characters long, its CR at byte 65535
    acrossTheFirstPiece += "\r\n";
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
        {"LoneCrLineEnds", "Number  y= 1\rPath_N   =/plans/\rFile_N   =alpha\rExt      =prm\rStatus   =OK   \r", {"alpha"}},
        {"NoLineEndAfterTheLast", "Number  y= 1\r\n" + unended, {"alpha"}},
        {"FractionalCount", "Number  y= 1.9\r\n" + two, {"alpha"}},
        // Every value at the longest, a path the system takes, but the last status
        // line's: the CR of its line end is the last byte of the first 64 KB.
        {"CrLfAcrossTheFirst64Kilobytes", acrossTheFirstPiece, longestNames},
    };
    for (const Case& c : cases) {
        WriteBytes(HistoryFile(), c.text);
        LoadHistoryFile();
        EXPECT_EQ(c.names, Names()) << c.name;
    }
    std::filesystem::remove(HistoryFile());
    LoadHistoryFile();
    EXPECT_EQ(0, g_RecentFileCount) << "missing file";
    EXPECT_TRUE(services->messages.empty()) << "every one of them is read";
}

// The list is read by its lines, the count line and four lines an entry for
// the entries it states; what follows them is never read, whatever its size: a
// list with a long end reads as it stands, and the next open keeps its entries.
// The largest list the program writes, four entries of the longest paths,
// reads whole.
TEST_F(RecentFilesTest, ListIsReadByItsLinesWhateverFollowsThem)
{
    const std::string longFolder = "/" + std::string(4000, 'f') + "/";
    std::string largest = "Number  y= 4\r\n";
    for (const char* name : {"alpha", "beta", "gamma", "delta"}) largest += Entry(longFolder, name);
    const std::string four = FourEntries();
    const std::string listed = "Number  y= 2\r\n" + Entry("/plans/", "alpha") + Entry("/plans/", "beta");
    const std::vector<std::string> allFour = {"alpha", "beta", "gamma", "delta"};
    struct Case {
        const char* name;
        test::LargeFileRecord file;
        std::vector<std::string> names;
    } const cases[] = {
        {"FourEntriesThenBlankLines", {four, 2 * test::kMegabyte, '\n'}, allFour},
        {"FourEntriesThenZeros", {four, 2 * test::kMegabyte, '\0'}, allFour},
        {"AListThenAHole", {listed, test::kGigabyte, '\0'}, {"alpha", "beta"}},
        {"AListThenAnEndlessLine", {listed, 4 * test::kMegabyte, 'x'}, {"alpha", "beta"}},
        {"TheLargestTheProgramWrites", {largest}, allFour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteLargeFile(HistoryFile(), c.file);
        LoadHistoryFile();
        EXPECT_EQ(c.names, Names());
        AddToHistory(HistoryEntry("epsilon"));
        LoadHistoryFile();
        std::vector<std::string> kept = {"epsilon"};
        kept.insert(kept.end(), c.names.begin(), c.names.begin() + std::min<size_t>(c.names.size(), 3));
        EXPECT_EQ(kept, Names()) << "the file holds the entries read and the new one";
    }
    EXPECT_TRUE(services->messages.empty());
}

// A list that stands but cannot be read (a read error, a permission refused)
// is told once with the reason, gives no entries, and is not written over in
// the run: an open and Clear change the menu alone, and the file keeps the
// user's entries for the next start. A damaged list (a line among its lines
// longer than a path the system takes) is told once as well and gives no
// entries, but holds nothing a later start could read: its next change
// replaces it, as a missing list is written at the first open, silently.
TEST_F(RecentFilesTest, ListNotReadIsToldAndKeptOnlyWhereItsReadFailed)
{
    const std::string four = FourEntries();
    const std::string longPath = "Path_N   =" + std::string(test::kMegabyte, 'p') + "\r\n";
    const std::string unread = ".\r\nIt is not written over while the program runs.";
    const std::string damaged = ".\r\nNo recent files are listed, and the next change of the list replaces that file.";
    struct Case {
        const char* name;
        bool there;
        test::LargeFileRecord file;
        int read;    // of the file that fails, 0 its opening
        int error;   // 0: none fails
        std::string why;   // what is told after the file's name, "" when nothing is
        bool kept;         // not written over in the run
    } const cases[] = {
        {"ReadFails", true, {four}, 1, EIO, " cannot be read: " + std::string(std::strerror(EIO)) + unread, true},
        {"OpeningRefused", true, {four}, 0, EACCES, " cannot be read: " + std::string(std::strerror(EACCES)) + unread,
         true},
        {"AFolderOneCharacterLongerThanAPath", true, {"Number  y= 1\r\n" + Entry(std::string(4097, 'p'), "alpha")},
         0, 0, " is damaged: its line 2 is longer than 4106 characters" + damaged, false},
        {"AnEntryLineTooLong", true, {"Number  y= 4\r\n" + Entry("/plans/", "alpha") + longPath + four}, 0, 0,
         " is damaged: its line 6 is longer than 4106 characters" + damaged, false},
        {"ACountLineTooLong", true, {"Number  y= " + std::string(test::kMegabyte, '4') + "\r\n" + four}, 0, 0,
         " is damaged: its line 1 is longer than 4106 characters" + damaged, false},
        {"TwoMegabytesOfNuls", true, {"", 2 * test::kMegabyte, '\0'}, 0, 0,
         " is damaged: its line 1 is longer than 4106 characters" + damaged, false},
        {"AGigabyteOfNuls", true, {"", test::kGigabyte, '\0'}, 0, 0,
         " is damaged: its line 1 is longer than 4106 characters" + damaged, false},
        {"Missing", false, {}, 0, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->messages.clear();
        std::filesystem::remove(HistoryFile());
        if (c.there) test::WriteLargeFile(HistoryFile(), c.file);
        const FileStampRecord before = FileStampOf(HistoryFile());
        const bool small = c.file.size <= 4 * test::kMegabyte;
        const std::string bytes = c.there && small ? ReadBytes(HistoryFile()) : "";
        {
            test::FailingFileRead fault("pelgor.hst", c.read, c.error);
            LoadHistoryFile();
        }
        EXPECT_TRUE(Names().empty());
        const size_t told = c.why.empty() ? 0 : 1;
        ASSERT_EQ(told, services->messages.size());
        if (told != 0) {
            EXPECT_EQ("The list of recent files " + HistoryFile() + c.why, services->messages[0].prompt);
            EXPECT_EQ("Warning", services->messages[0].title);
        }

        AddToHistory(HistoryEntry("epsilon"));
        EXPECT_EQ((std::vector<std::string>{"epsilon"}), Names());
        EXPECT_EQ("epsilon", Form(kSummaryForm)["m2_history1"].caption) << "the menu holds the run's entries";
        const std::string written = "Number  y= 1\r\nPath_N   =" + Path("") +
                                    "\r\nFile_N   =epsilon\r\nExt      =prm\r\nStatus   =OK   \r\n";
        if (!c.kept) {
            ASSERT_EQ(written.size(), std::filesystem::file_size(HistoryFile())) << "replaced";
            EXPECT_EQ(written, ReadBytes(HistoryFile()));
            LoadHistoryFile();
            EXPECT_EQ((std::vector<std::string>{"epsilon"}), Names()) << "the list written reads whole";
        }
        ClearHistoryFile();
        EXPECT_FALSE(Form(kSummaryForm)["m2_history1"].visible);
        EXPECT_EQ(told, services->messages.size()) << "told once";
        if (!c.kept) {
            EXPECT_EQ("Number  y= 0\r\n", ReadBytes(HistoryFile()));
            continue;
        }
        EXPECT_EQ(before, FileStampOf(HistoryFile()));
        if (small) {
            EXPECT_EQ(bytes, ReadBytes(HistoryFile()));
        }
    }
}

// A line of the list holds at most its key and a path the system takes
// (PATH_MAX, 4096 characters): four entries whose every value is that long
// read whole and are written back the same. A value one character longer, or
// of the megabyte earlier versions took, is no value the program writes: the
// list is damaged there, told, and gives no entry, the long one not cut short
// either; the file stays until the list's next change replaces it.
TEST_F(RecentFilesTest, ValuesUpToAPathReadWholeAndALongerLineIsDamage)
{
    const auto entry = [](char letter, size_t folder, size_t name) {
        return "Path_N   =/" + std::string(folder - 2, letter) + "/\r\nFile_N   =" + std::string(name, letter) +
               "\r\nExt      =" + std::string(4096, 'e') + "\r\nStatus   =" + std::string(4096, 's') + "\r\n";
    };
    const auto list = [&entry](size_t folder3, size_t name1, size_t folders) {
        return "Number  y= 4\r\n" + entry('a', folders, name1) + entry('b', folders, 4096) +
               entry('c', folder3, 4096) + entry('d', folders, 4096);
    };
    struct Row {
        const char* name;
        std::string bytes;
        size_t damagedLine;   // 0: read
    } const rows[] = {
        {"FourEntriesAtTheLongest", list(4096, 4096, 4096), 0},
        {"AFolderOneOver", list(4097, 4096, 4096), 10},
        {"ANameOneOver", list(4096, 4097, 4096), 3},
        {"FourFoldersOfTheMegabyteEarlierVersionsTook", list(1048566, 4096, 1048566), 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        services->messages.clear();
        WriteBytes(HistoryFile(), row.bytes);
        LoadHistoryFile();
        if (row.damagedLine == 0) {
            EXPECT_TRUE(services->messages.empty());
            ASSERT_EQ(4, g_RecentFileCount);
            EXPECT_EQ("/" + std::string(4094, 'c') + "/", g_RecentFiles[3].Folder);
            EXPECT_EQ(std::string(4096, 'a'), g_RecentFiles[1].Name);
            EXPECT_EQ("/" + std::string(4094, 'd') + "/" + std::string(4096, 'd'),
                      Form(kSummaryForm)["m2_History4"].caption);
            SaveHistoryFile();
            EXPECT_TRUE(row.bytes == ReadBytes(HistoryFile())) << "written back the same";
            continue;
        }
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ("The list of recent files " + HistoryFile() + " is damaged: its line " +
                      std::to_string(row.damagedLine) +
                      " is longer than 4106 characters.\r\nNo recent files are listed, and the next change of the "
                      "list replaces that file.",
                  services->messages[0].prompt);
        EXPECT_EQ("Warning", services->messages[0].title);
        EXPECT_EQ(0, g_RecentFileCount);
        EXPECT_FALSE(Form(kSummaryForm)["m2_history1"].visible);
        EXPECT_TRUE(row.bytes == ReadBytes(HistoryFile())) << "the file stays until the list changes";
        AddToHistory(HistoryEntry("epsilon"));
        LoadHistoryFile();
        EXPECT_EQ(1u, services->messages.size()) << "the list written reads whole";
        EXPECT_EQ((std::vector<std::string>{"epsilon"}), Names());
    }
}

// A marked value takes up to three characters a byte: a folder of line breaks
// as long as a path reads whole and is written back the same. One of a byte
// more is damaged, and so is a marked line longer than the longest a path
// marked byte by byte makes; each is told by the bound it passes, which for a
// marked line is not that of a plain line.
TEST_F(RecentFilesTest, AMarkedValueOfAPathReadsWholeAndALongerOneIsDamage)
{
    const auto list = [](size_t breaks, size_t letters = 0) {
        std::string folder = "/";
        for (size_t i = 0; i < breaks; ++i) folder += "%0A";
        return "Number  y= 1\r\nPath_N  %=" + folder + std::string(letters, 'f') +
               "/\r\nFile_N   =alpha\r\nExt      =prm\r\nStatus   =OK\r\n";
    };
    const std::string damaged = "The list of recent files " + HistoryFile() + " is damaged: its line 2 ";
    const std::string replaced = ".\r\nNo recent files are listed, and the next change of the list replaces that file.\n";
    struct Row {
        const char* name;
        std::string bytes;
        std::string told;   // "" where the list is read
    } const rows[] = {
        {"AtTheLongest", list(4094), ""},
        {"OneByteOver", list(4095), damaged + "holds a name longer than 4096 bytes" + replaced},
        // "/", the marked bytes and "/": 10 + 12297 + 1 characters, the longest line read.
        {"TheLongestMarkedLineOfAValueTooLong", list(4095, 1), damaged + "holds a name longer than 4096 bytes" + replaced},
        {"ACharacterOverTheLongestMarkedLine", list(4095, 2), damaged + "is longer than 12298 characters" + replaced},
        {"FarOverTheLongestMarkedLine", list(8000), damaged + "is longer than 12298 characters" + replaced},
        {"APlainLineOver", "Number  y= 1\r\nPath_N   =/" + std::string(20000, 'f') + "/\r\n",
         damaged + "is longer than 4106 characters" + replaced},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        services->messages.clear();
        WriteBytes(HistoryFile(), row.bytes);
        LoadHistoryFile();
        EXPECT_EQ(row.told, Prompts());
        if (!row.told.empty()) {
            EXPECT_EQ(0, g_RecentFileCount);
            continue;
        }
        ASSERT_EQ(1, g_RecentFileCount);
        EXPECT_EQ(NameFromDisk("/" + std::string(4094, '\n') + "/"), g_RecentFiles[1].Folder);
        SaveHistoryFile();
        EXPECT_TRUE(row.bytes == ReadBytes(HistoryFile())) << "written back the same";
    }
}

// At start-up a list that cannot be read is told once, and nothing of the run
// (a Save As that lists its file, the exit) writes over it: the next start
// that reads it has the user's entries. A damaged list is told once too, and
// the Save As replaces it: the next start is told nothing and lists the file
// saved.
TEST_F(RecentFilesTest, ListNotReadAtStartIsToldOnceAndReplacedOnlyWhereDamaged)
{
    const std::string four = FourEntries();
    const std::string unread = ".\r\nIt is not written over while the program runs.";
    const std::string damaged = ".\r\nNo recent files are listed, and the next change of the list replaces that file.";
    struct Case {
        const char* name;
        test::LargeFileRecord file;
        int read;   // of the file that fails
        int error;  // 0: none fails
        std::string why;
        std::string nextFirst;   // the first entry the next start lists
    } const cases[] = {
        {"ReadFails", {four}, 1, EIO, " cannot be read: " + std::string(std::strerror(EIO)) + unread, "/plans/alpha"},
        {"TwoMegabytesOfNuls", {"", 2 * test::kMegabyte, '\0'}, 0, 0,
         " is damaged: its line 1 is longer than 4106 characters" + damaged, "site"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        test::WriteLargeFile(HistoryFile(), c.file);
        const std::string bytes = ReadBytes(HistoryFile());
        test::FailingReadThroughStart start("pelgor.hst", c.read, c.error);
        test::InstallGuard installed;
        installed.Install(start);
        g_CommandLineText = "";
        Main();
        ASSERT_EQ(-1, start.endedWithCode);
        ASSERT_EQ(1u, start.messages.size());
        EXPECT_EQ("The list of recent files " + HistoryFile() + c.why, start.messages[0].prompt);
        EXPECT_EQ("Warning", start.messages[0].title);
        start.Clear();
        start.fileAnswers = {Path("site.prm")};
        SaveProjectAs();
        ASSERT_TRUE(std::filesystem::exists(Path("site.prm")));
        EXPECT_EQ("site", Form(kSummaryForm)["m2_history1"].caption);
        ExitProgram();
        if (c.error != 0) {
            EXPECT_TRUE(bytes == ReadBytes(HistoryFile())) << "the file stays as it was";
        }
        EXPECT_EQ(1u, start.messages.size());

        CloseAllWorkFiles();
        UnlockProgramFolder();
        InitializeGlobals();
        Main();
        EXPECT_EQ(1u, start.messages.size()) << "the next start reads the list";
        EXPECT_EQ(c.nextFirst, Form(kSummaryForm)["m2_history1"].caption);
    }
}

TEST_F(RecentFilesTest, NewestFirstAndEachFileOnce)
{
    LoadHistoryFile();
    for (const char* name : {"a", "b", "c", "d"}) AddToHistory(HistoryEntry(name));
    EXPECT_EQ((std::vector<std::string>{"d", "c", "b", "a"}), Names());
    AddToHistory(HistoryEntry("d"));
    EXPECT_EQ((std::vector<std::string>{"d", "c", "b", "a"}), Names()) << "the top entry again changes nothing";
    AddToHistory(HistoryEntry("b"));
    EXPECT_EQ((std::vector<std::string>{"b", "d", "c", "a"}), Names()) << "from slot 3 to the top, the old entry goes";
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

// A project in a folder of any length the system allows is listed with its
// folder whole, and the next start reopens it from the File menu: the list
// reads back every character it wrote.
TEST_F(RecentFilesTest, NextStartReopensAProjectInAFolderOfAnyLength)
{
    // A folder of `length` characters, its trailing "/" included, in parts no
    // longer than a name may be.
    const auto folderOf = [this](size_t length) {
        std::string folder = Path("");
        for (char part = 'a'; folder.size() < length; ++part)
            folder += std::string(std::min<size_t>(200, length - folder.size() - 1), part) + "/";
        return folder;
    };
    struct Row {
        const char* name;
        size_t length;
    } const rows[] = {
        {"OneHundredAndTwentyThree", 123},
        {"OneHundredAndFifty", 150},
        {"FourThousand", 4000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        const std::string folder = folderOf(row.length);
        ASSERT_EQ(row.length, folder.size());
        std::filesystem::create_directories(folder);
        Main();
        services->fileAnswers = {folder + "site.prm"};
        SaveProjectAs();
        ASSERT_TRUE(std::filesystem::exists(folder + "site.prm"));
        CloseAllWorkFiles();
        UnlockProgramFolder();
        InitializeGlobals();
        Main();
        ASSERT_EQ("new_proj", g_ProjectName);
        EXPECT_EQ(folder + "site", Form(kSummaryForm)["m2_history1"].caption);
        services->messages.clear();
        OpenRecentProject(1);
        EXPECT_TRUE(services->messages.empty()) << services->messages.front().prompt;
        EXPECT_EQ("site", g_ProjectName);
        EXPECT_EQ(folder, g_ProjectDir);
    }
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
    EXPECT_EQ("File Cannot Be Found\r\n" + Path("gone.prm"), services->messages[0].prompt);
    EXPECT_EQ("Warning", services->messages[0].title);
    EXPECT_EQ("new_proj", g_ProjectName);
    EXPECT_EQ(-1, g_ProjectDirty);
}

// An entry opens the file it was made for after a new start, its name as it
// stands: a blank at either end, a line break, a "%", a line break in the
// folder, a name in another script. The entries after it stay listed, and the
// entry's save writes into its file, never into the one beside it whose name
// is the entry's trimmed or cut at the line break. Only a value the plain line
// would not carry back whole is written under its field's marked key.
TEST_F(RecentFilesTest, AnEntryOpensTheFileItWasMadeForAfterANewStart)
{
    const std::string two = TwoSubprojects();
    struct Row {
        const char* name;
        std::string folder;   // in the test's folder, as the file system holds it ("" the test's folder)
        std::string stem;     // of the entry's project file, as the file system holds it
        std::string beside;   // the stem of a project saved before it in the test's folder
        std::string line;     // its line in pelgor.hst, the test's folder as "<folder>/"
    } const rows[] = {
        {"LeadingBlank", "", " lead", "lead", "File_N  %=%20lead"},
        {"TrailingBlank", "", "trail ", "other", "File_N  %=trail%20"},
        {"LineBreak", "", "a\nb", "a", "File_N  %=a%0Ab"},
        {"PercentSignsAsTyped", "", "a%20b", "a b", "File_N   =a%20b"},
        {"PercentSignAndTrailingBlank", "", "100% ", "100%", "File_N  %=100%25%20"},
        {"LineBreakInTheFolder", "new\nplans/", "plan", "new", "Path_N  %=<folder>/new%0Aplans/"},
        {"AnotherScript", "", "План", "other", "File_N   =План"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        Main();
        if (!row.folder.empty()) std::filesystem::create_directory(Path(row.folder));
        const std::string beside = Path(row.beside + ".prm");
        services->fileAnswers = {beside};
        SaveProjectAs();
        ASSERT_TRUE(std::filesystem::exists(beside));
        const std::string besideBytes = ReadBytes(beside);
        const std::string file = Path(row.folder + row.stem + ".prm");
        WriteBytes(file, two);
        OpenChosen(file);
        ASSERT_EQ(2, g_SubprojectCount);
        std::string line = row.line;
        if (line.find("<folder>/") != std::string::npos) line.replace(line.find("<folder>/"), 9, Path(""));
        EXPECT_NE(std::string::npos, ReadBytes(HistoryFile()).find(line + "\r\n")) << ReadBytes(HistoryFile());

        Restart();
        EXPECT_EQ((std::vector<std::string>{NameFromDisk(row.stem), row.beside}), Names());
        OpenRecentProject(1);
        EXPECT_EQ("", Prompts());
        EXPECT_EQ(2, g_SubprojectCount);
        EXPECT_EQ(NameFromDisk(row.stem), g_ProjectName);
        EXPECT_EQ(NameFromDisk(Path(row.folder)), g_ProjectDir);
        g_ProjectDirty = -1;
        SaveProjectFile();
        EXPECT_EQ("", Prompts());
        EXPECT_TRUE(besideBytes == ReadBytes(beside)) << "the file beside it stays";
    }
}

// A list an older version wrote holds plain keys only, its values padded by
// that writer: they read trimmed as before, a "%" as it stands, and the entry
// opens its file.
TEST_F(RecentFilesTest, AListWrittenBeforeReadsAsItDid)
{
    Main();
    WriteBytes(Path("plan.prm"), TwoSubprojects());
    WriteBytes(HistoryFile(), "Number  y= 2\r\nPath_N   =  " + Path("") + "  \r\nFile_N   =  plan  \r\n" +
                                  "Ext      = prm \r\nStatus   =OK   \r\n" + Entry("/plans/", "a%20b"));
    LoadHistoryFile();
    EXPECT_EQ((std::vector<std::string>{"plan", "a%20b"}), Names());
    EXPECT_EQ(Path(""), g_RecentFiles[1].Folder);
    EXPECT_EQ("prm", g_RecentFiles[1].Extension);
    EXPECT_EQ("OK", g_RecentFiles[1].Status);
    OpenRecentProject(1);
    EXPECT_EQ("", Prompts());
    EXPECT_EQ(2, g_SubprojectCount);
    EXPECT_EQ("plan", g_ProjectName);
}

// Opening the file that is entry 1 again, from the list or by File > Open,
// changes neither the list nor pelgor.hst, also after a new start has read the
// entries' status trimmed: the file is not written at all.
TEST_F(RecentFilesTest, OpeningTheFirstEntryAgainWritesNothing)
{
    const std::string two = TwoSubprojects();
    struct Row {
        const char* name;
        void (*open)();
    } const rows[] = {
        {"RecentEntry", [] { OpenRecentProject(1); }},
        {"FileOpen", [] { OpenProjectFile(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        Main();
        WriteBytes(Path("plan.prm"), two);
        WriteBytes(Path("other.prm"), two);
        OpenChosen(Path("other.prm"));
        OpenChosen(Path("plan.prm"));
        Restart();
        const FileStampRecord before = FileStampOf(HistoryFile());
        const std::string bytes = ReadBytes(HistoryFile());
        services->fileAnswers = {Path("plan.prm")};
        row.open();
        EXPECT_EQ("", Prompts());
        EXPECT_EQ("plan", g_ProjectName);
        EXPECT_EQ((std::vector<std::string>{"plan", "other"}), Names());
        EXPECT_EQ(before, FileStampOf(HistoryFile())) << "not written";
        EXPECT_EQ(bytes, ReadBytes(HistoryFile()));
    }
}

// Adding an entry makes no system call on another entry's file, whether that
// entry was added in this run or read from the list at the start: a file in a
// folder slow to answer, or on a mount that hangs, never holds an open, a
// Save As or the start. The count is of the C library's calls themselves; it
// sees each kind of look-up made on such a file.
TEST_F(RecentFilesTest, AddingAnEntryMakesNoSystemCallOnAnotherEntrysFile)
{
    std::filesystem::create_directory(Path("elsewhere"));
    std::filesystem::create_directory(Path("plans"));
    const std::string elsewhere = Path("elsewhere/");
    const std::string one = elsewhere + "one.prm";
    for (const char* name : {"one", "two", "three"}) WriteBytes(elsewhere + name + ".prm", "");
    WriteBytes(Path("plans/plan.prm"), "");
    struct Call {
        const char* name;
        std::function<void()> call;
    } const calls[] = {
        {"stat", [&] { struct stat st{}; ::stat(one.c_str(), &st); }},
        {"lstat", [&] { struct stat st{}; ::lstat(one.c_str(), &st); }},
        {"fstatat", [&] { struct stat st{}; ::fstatat(AT_FDCWD, one.c_str(), &st, 0); }},
        {"statx", [&] { struct statx st{}; ::statx(AT_FDCWD, one.c_str(), 0, STATX_INO, &st); }},
        {"open", [&] { ::close(::open(one.c_str(), O_RDONLY)); }},
        {"openat", [&] { ::close(::openat(AT_FDCWD, one.c_str(), O_RDONLY)); }},
        {"access", [&] { ::access(one.c_str(), R_OK); }},
        {"faccessat", [&] { ::faccessat(AT_FDCWD, one.c_str(), R_OK, 0); }},
        {"realpath", [&] { std::free(::realpath(one.c_str(), nullptr)); }},
        {"readlink", [&] { char target[16]; (void)::readlink(one.c_str(), target, sizeof target); }},
        {"opendir", [&] { ::closedir(::opendir(elsewhere.c_str())); }},
        {"TheCppLibrary", [&] { (void)std::filesystem::exists(one); }},
    };
    for (const Call& c : calls) {
        test::FolderCallCount count(elsewhere);
        c.call();
        EXPECT_LE(1, count.Calls()) << c.name << " is counted";
    }

    struct Row {
        const char* name;
        bool newStart;   // the other entries read from pelgor.hst
    } const rows[] = {
        {"AddedInThisRun", false},
        {"ReadFromTheList", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClearHistoryFile();
        for (const char* name : {"one", "two", "three"})
            AddToHistory(ValidateFileName(elsewhere + name + ".prm"));
        if (row.newStart) LoadHistoryFile();
        {
            test::FolderCallCount count(elsewhere);
            AddToHistory(ValidateFileName(Path("plans/plan.prm")));
            EXPECT_EQ(0, count.Calls());
        }
        EXPECT_EQ((std::vector<std::string>{"plan", "three", "two", "one"}), Names());
        LoadHistoryFile();
        EXPECT_EQ((std::vector<std::string>{"plan", "three", "two", "one"}), Names()) << "written";
    }
}

// The same file under another name added in this run is one entry, also after
// a save has put a new file under the name first listed; a file saved later
// under a name of its own is an entry of its own.
TEST_F(RecentFilesTest, TheSameFileUnderAnotherNameIsOneEntryAlsoAfterASave)
{
    Main();
    std::filesystem::create_directory(Path("plans"));
    std::filesystem::create_directory_symlink(Path("plans"), Path("linked"));
    WriteBytes(Path("plans/plan.prm"), TwoSubprojects());
    OpenChosen(Path("plans/plan.prm"));
    const FileStampRecord opened = FileStampOf(Path("plans/plan.prm"));
    g_ProjectDirty = -1;
    SaveProjectFile();
    ASSERT_NE(opened.inode, FileStampOf(Path("plans/plan.prm")).inode) << "a save writes a new file";
    OpenChosen(Path("linked/plan.prm"));
    EXPECT_EQ("", Prompts());
    ASSERT_EQ(1, g_RecentFileCount);
    EXPECT_EQ(Path("linked/"), g_RecentFiles[1].Folder);
    services->fileAnswers = {Path("plans/copy.prm")};
    SaveProjectAs();
    EXPECT_EQ((std::vector<std::string>{"copy", "plan"}), Names());
}

// An entry whose name holds a NUL byte (one that pelgor.hst marks as %00, or
// one a plain line holds as it is) names no file: the menu shows the NUL as a
// mark, choosing the entry says so and opens nothing, and neither a save of
// the open project nor the exit touches the file whose name is the entry's cut
// at the NUL. The entry stays listed as it was.
TEST_F(RecentFilesTest, AnEntryHoldingANulByteOpensNothing)
{
    const std::string two = TwoSubprojects();
    const std::string nul(1, '\0');
    struct Row {
        const char* name;
        std::string lines;     // the entry's folder and name lines, "<folder>/" the test's folder
        std::string file;      // the project file it names, as the file system would hold it
        std::string caption;   // its menu entry as it shows, UTF-8
        std::string written;   // its name line as the list is written again
    } const rows[] = {
        {"MarkedName", "Path_N   =<folder>/\r\nFile_N  %=other.prm%00\r\n", "other.prm" + nul + ".prm",
         "other.prm∇00", "File_N  %=other.prm%00"},
        {"RawOnAPlainLine", "Path_N   =<folder>/\r\nFile_N   =other.prm" + nul + "\r\n", "other.prm" + nul + ".prm",
         "other.prm∇00", "File_N  %=other.prm%00"},
        {"MarkedFolder", "Path_N  %=<folder>/other.prm%00/\r\nFile_N   =plan\r\n", "other.prm" + nul + "/plan.prm",
         "<folder>/other.prm∇00/plan", "Path_N  %=<folder>/other.prm%00/"},
    };
    const auto withFolder = [this](std::string text) {
        for (size_t at; (at = text.find("<folder>/")) != std::string::npos;) text.replace(at, 9, Path(""));
        return text;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        WriteBytes(Path("plan.prm"), two);
        WriteBytes(Path("other.prm"), two);
        WriteBytes(HistoryFile(), "Number  y= 2\r\n" + Entry(Path(""), "plan") + withFolder(row.lines) +
                                      "Ext      =prm\r\nStatus   =OK\r\n");
        Main();
        OpenRecentProject(1);
        ASSERT_EQ("plan", g_ProjectName);
        const std::u32string caption = ShownCodePoints(Form(kSummaryForm)["m2_history2"].caption);
        std::string shown;
        for (char32_t c : caption) AppendUtf8(shown, c);
        EXPECT_EQ(withFolder(row.caption), shown);

        services->messages.clear();
        OpenRecentProject(2);
        EXPECT_EQ(Path("") + NameFromDisk(row.file) + " names no file: a file name cannot hold a NUL byte.\n",
                  Prompts());
        EXPECT_EQ("plan", g_ProjectName);
        EXPECT_EQ(2, g_SubprojectCount);
        g_ProjectDirty = -1;
        Answer({kAnswerYes});   // to any question the save might ask
        SaveProjectFile();
        EXPECT_EQ("", Prompts());
        Restart();
        EXPECT_TRUE(two == ReadBytes(Path("other.prm"))) << "the file of the name cut at the NUL stays byte for byte";
        EXPECT_FALSE(std::filesystem::exists(Path("other.rsc")));

        ASSERT_EQ(2, g_RecentFileCount);
        AddToHistory(HistoryEntry("third"));
        EXPECT_NE(std::string::npos, ReadBytes(HistoryFile()).find(withFolder(row.written) + "\r\n"))
            << "listed as it was";
    }
}

// On a disk that tells capitals apart, a.PRM and a.prm are two files and two
// entries: opening one of them, from its entry or by File > Open, puts it
// first and keeps the other as its own entry.
TEST_F(RecentFilesTest, NamesInOtherCapitalsAreEntriesOfTheirOwn)
{
    Main();
    const std::string two = TwoSubprojects();
    WriteBytes(Path("a.prm"), two);
    WriteBytes(Path("a.PRM"), two);
    const auto extensions = [] {
        std::vector<std::string> listed;
        for (int slot = 1; slot <= g_RecentFileCount; ++slot) listed.push_back(g_RecentFiles[slot].Extension);
        return listed;
    };
    OpenChosen(Path("a.prm"));
    OpenChosen(Path("a.PRM"));
    EXPECT_EQ((std::vector<std::string>{"PRM", "prm"}), extensions());
    OpenChosen(Path("a.prm"));
    EXPECT_EQ((std::vector<std::string>{"prm", "PRM"}), extensions()) << "by File > Open";
    OpenRecentProject(2);
    EXPECT_EQ((std::vector<std::string>{"PRM", "prm"}), extensions()) << "by the menu entry";
    Restart();
    OpenRecentProject(2);
    EXPECT_EQ((std::vector<std::string>{"prm", "PRM"}), extensions()) << "after a new start";
    EXPECT_EQ("", Prompts());
    EXPECT_EQ((std::vector<std::string>{"a", "a"}), Names());
}

// A recent entry shows its project file's extension where that is not the
// usual "prm" or where another entry would show alike without it, so that
// a.PRM and a.prm never show as one; the windows' titles show the open
// project's name as its entry does when alone. Every other entry and title
// shows as before, without an extension.
TEST_F(RecentFilesTest, EntriesThatWouldShowAlikeShowTheirExtensions)
{
    struct Row {
        const char* name;
        std::vector<std::string> opened;     // in this order, "sub/" a folder of the program folder
        std::vector<std::string> captions;   // the menu's entries, the most recent first
        std::string title;                   // of the last opened
    } const rows[] = {
        {"OtherCapitalsOpenedLast", {"a.prm", "a.PRM"}, {"a.PRM", "a.prm"}, "a.PRM"},
        {"UsualExtensionOpenedLast", {"a.PRM", "a.prm"}, {"a.prm", "a.PRM"}, "a"},
        {"OtherCapitalsAlone", {"b.Prm"}, {"b.Prm"}, "b.Prm"},
        {"OtherCapitalsBesideAnotherName", {"a.prm", "b.PRM"}, {"b.PRM", "a"}, "b.PRM"},
        {"TwoNames", {"a.prm", "b.prm"}, {"b", "a"}, "b"},
        {"OneNameInTwoFolders", {"sub/a.prm", "a.prm"}, {"a", "<folder>/sub/a"}, "a"},
    };
    const std::string two = TwoSubprojects();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        std::filesystem::create_directory(Path("sub"));
        Main();
        for (const std::string& name : row.opened) {
            WriteBytes(Path(name), two);
            OpenChosen(Path(name));
        }
        ASSERT_EQ("", Prompts());
        std::vector<std::string> captions;
        for (const char* entry : {"m2_history1", "m2_history2"})
            if (Form(kSummaryForm)[entry].visible) captions.push_back(Form(kSummaryForm)[entry].caption);
        std::vector<std::string> expected = row.captions;
        for (std::string& caption : expected)
            if (caption.starts_with("<folder>/")) caption = Path("") + caption.substr(9);
        EXPECT_EQ(expected, captions);
        EXPECT_EQ(row.title + "\\", Form(kMainForm).caption.substr(0, row.title.size() + 1)) << "then the subproject";
        EXPECT_EQ(row.title + "  /  ", Form(kSummaryForm).caption.substr(0, row.title.size() + 5));
    }
}

}  // namespace
}  // namespace tw
