#include "FileFaults.h"
#include "LargeFiles.h"
#include "ListFileTexts.h"
#include "TestDataFolder.h"
#include "files/ProjectFileAppend.h"

#include "start/Startup.h"
#include "app/Values.h"
#include "files/FileCommands.h"
#include "windowmodels/Forms.h"
#include "project/FileInUseMarker.h"
#include "store/Paging.h"
#include "store/ProjectFileFormat.h"
#include "platform/TextFiles.h"
#include "projectlist/ProjectTemplates.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include "TestSupport.h"
#include "store/ProjectFileSamples.h"
#include "app/WindowNames.h"
#include "start/InfoWindowControls.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

namespace tw {
namespace {

const std::string kOlderText =
    "The Import Project is of an older\r\nand incompatible, Version.\r\nTo correct this; \r\n"
    "1.) Close the current project.\r\n2.) Open the older project.\r\n3.) Save the older project.";
const std::string kTooManyText = "This Project Cannot Be Imported.\r\nIt Has Too Many SubProjects.\r\nTo correct this; \r\n";
const std::string kNoneText = "This Project Cannot Be Imported.\r\nIt Has No SubProjects.\r\n";

struct HeaderCase {
    const char* name;
    double revision, count;
    int open;
    const std::string* refusal;   // nullptr: accepted
};

// Counts a damaged or hostile file may carry in its third line.
const HeaderCase kHeaderCases[] = {
    // name, revision, count, open subprojects, refusal
    {"RevisionTwoPointFourIsOlder", 2.4, 1, 1, &kOlderText},
    {"NoRevisionNumberIsOlder", 0, 1, 1, &kOlderText},
    {"NegativeRevisionIsOlder", -7.4, 1, 1, &kOlderText},
    {"RevisionTwoPointFiveIsRead", 2.5, 1, 1, nullptr},
    {"ExactlyOneHundredInAll", 7.4, 3, 97, nullptr},
    {"OneOverOneHundred", 7.4, 4, 97, &kTooManyText},
    {"FractionPastTheLimit", 7.4, 3.5, 97, &kTooManyText},
    {"HugeCount", 7.4, 1e9, 1, &kTooManyText},
    {"CountTooBigForSixteenBits", 7.4, 65537, 1, &kTooManyText},
    {"ZeroCount", 7.4, 0, 1, &kNoneText},
    {"NoCountNumber", 7.4, 0, 1, &kNoneText},
    {"NegativeCount", 7.4, -3, 1, &kNoneText},
    {"NegativeCountThatWouldFitTheSum", 7.4, -99, 100, &kNoneText},
    {"HugeNegativeCount", 7.4, -1e9, 1, &kNoneText},
    {"FractionBelowOne", 7.4, 0.5, 1, &kNoneText},
};

TEST(ImportHeaderTest, HostileRevisionsAndCountsAreRefused)
{
    for (const HeaderCase& c : kHeaderCases) {
        std::string expected = c.refusal ? *c.refusal : "";
        EXPECT_EQ(expected, CheckImportHeader({c.revision, c.count}, c.open)) << c.name;
    }
}

class ProjectFileAppendTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Main();
        ASSERT_EQ(-1, services->endedWithCode);
        test::BuildSampleProject(3, 3, 0);
        g_ProjectDir = Path("");
        g_FileName = g_ProjectName = "house";
        g_OpenFileStamp.reset();
        SaveProjectFile();
        ASSERT_TRUE(services->messages.empty()) << services->messages[0].prompt;
        saved_ = ReadBytes(Path("house.prm"));
        Form(kTimelineForm).visible = true;
    }
    static std::string Sample() { return ReadBytes(tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm"); }
    void Import(std::initializer_list<int> answers, const std::string& file)
    {
        services->answers = answers;
        services->fileAnswers = {file.empty() ? "" : Path(file)};
        services->messages.clear();
        ImportProjectFile();
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const ShownMessage& m : services->messages) {
            std::string prompt = m.prompt;
            for (size_t at; (at = prompt.find(Path(""))) != std::string::npos;) prompt.replace(at, Path("").size(), "<folder>/");
            shown.push_back(prompt + " | " + m.title);
        }
        return shown;
    }
    bool Marked(const std::string& name) const { return ReadBytes(Path(name)).find(kFileInUseMarker) != std::string::npos; }
    // The open project as it was, its windows usable, and saved to the same bytes.
    void ExpectOpenProjectAsItWas(const std::string& name)
    {
        EXPECT_EQ(3, g_SubprojectCount) << name;
        EXPECT_EQ("house", g_ProjectName) << name;
        EXPECT_EQ("house", g_FileName) << name;
        EXPECT_EQ(Path(""), g_ProjectDir) << name;
        EXPECT_TRUE(Form(kTimelineForm).enabled) << name;
        EXPECT_FALSE(Form(kAnnounceForm).visible) << name;
        SaveProjectFile();
        EXPECT_EQ(saved_, ReadBytes(Path("house.prm"))) << name;
    }
    std::string saved_;
};

TEST_F(ProjectFileAppendTest, SubprojectsOfTheFileFollowTheOpenOnes)
{
    WriteBytes(Path("other.PRM"), Sample());
    g_IndicateFileInUse = -1;
    MarkOpenFile(-1);
    Import({}, "other.PRM");
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
    EXPECT_EQ(5, g_SubprojectCount);
    EXPECT_EQ(5, g_CurrentSubproject);
    EXPECT_EQ(FixedText("Sub 2", kSubprojectNameWidth), g_Subprojects[5].Name);
    EXPECT_EQ(FixedText("Sub 3", kSubprojectNameWidth), g_Subprojects[3].Name);
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_EQ("house", g_ProjectName);
    EXPECT_EQ("house", g_FileName);
    EXPECT_EQ("house\\" + FixedText("Sub 2", kSubprojectNameWidth), Form(kTimelineForm).caption);
    EXPECT_TRUE(Form(kTimelineForm).enabled);
    EXPECT_FALSE(Marked("other.PRM")) << "the imported file was only read";
    EXPECT_TRUE(Marked("house.prm"));
    EXPECT_EQ(-1, g_FileInUseMarked);
    SaveProjectFile();
    EXPECT_EQ("#Windows = 5", std::string(SplitTextLines(ReadBytes(Path("house.prm")))[2]));
}

TEST_F(ProjectFileAppendTest, FileMarkedByAnotherUserKeepsItsMark)
{
    std::string marked = Sample();
    marked.insert(marked.find("\r\n"), kFileInUseMarker);
    WriteBytes(Path("other.prm"), marked);
    g_IndicateFileInUse = -1;
    Import({kAnswerYes}, "other.prm");
    EXPECT_EQ(5, g_SubprojectCount);
    EXPECT_TRUE(Marked("other.prm"));
}

// Another program's marked save takes the imported file's place once the file
// and its list were read, as the reader goes to mark what it read: the
// import takes the subprojects it read and leaves that save byte for byte,
// its mark too. The mark the import takes out is that of the file it read.
std::string g_ImportedFile, g_ImportedList, g_SaveReplacingIt;
bool g_ImportedListRead = false;
void ReplaceTheImportedFileAfterItsList(const std::string& path)
{
    if (path == g_ImportedList) g_ImportedListRead = true;
    if (path != g_ImportedFile || !g_ImportedListRead || g_SaveReplacingIt.empty()) return;
    std::ofstream(path + ".other", std::ios::binary) << std::exchange(g_SaveReplacingIt, "");
    std::filesystem::rename(path + ".other", path);
}

TEST_F(ProjectFileAppendTest, AFileReplacedBetweenItsReadAndItsClearIsLeftAlone)
{
    WriteBytes(Path("other.prm"), Sample());
    std::string marked = Sample();
    marked.insert(marked.find("\r\n"), kFileInUseMarker);
    marked.replace(marked.find("Sub 2"), 5, "Sub 9");
    g_ImportedFile = Path("other.prm");
    g_ImportedList = Path("other.rsc");
    g_SaveReplacingIt = marked;
    g_ImportedListRead = false;
    g_BeforeFileRead = ReplaceTheImportedFileAfterItsList;
    g_IndicateFileInUse = -1;
    Import({}, "other.prm");
    g_BeforeFileRead = nullptr;
    ASSERT_EQ("", g_SaveReplacingIt) << "the file was replaced";
    EXPECT_EQ(std::vector<std::string>{}, Shown());
    EXPECT_EQ(5, g_SubprojectCount);
    EXPECT_EQ(FixedText("Sub 2", kSubprojectNameWidth), g_Subprojects[5].Name);
    EXPECT_TRUE(marked == ReadBytes(Path("other.prm")));
}

// Every way the import can fail leaves the open project exactly as it was.
TEST_F(ProjectFileAppendTest, RefusedOrFailedImportLeavesTheOpenProject)
{
    std::string sample = Sample();
    const auto line = [&](int n) {   // offset of line n (1-based) of the sample
        size_t at = 0;
        for (int k = 1; k < n; ++k) at = sample.find("\r\n", at) + 2;
        return at;
    };
    const std::string header = sample.substr(0, line(4));
    const std::string damaged = sample.substr(0, sample.find("NTasks")) + "NTasks   = 9999\r\n";
    const struct {
        const char* name;
        std::string bytes;   // "" no file
        std::initializer_list<int> answers;
        std::vector<std::string> shown;
    } cases[] = {
        {"OlderRevision", sample.substr(0, line(2)) + "Revision =2.4\r\n" + sample.substr(line(3)), {},
         {kOlderText + " | Warning"}},
        {"NoSubprojects", header.substr(0, line(3)) + "#Windows = 0\r\n" + sample.substr(line(4)), {},
         {kNoneText + " | Warning"}},
        {"NegativeCount", header.substr(0, line(3)) + "#Windows =-3\r\n" + sample.substr(line(4)), {},
         {kNoneText + " | Warning"}},
        {"TooMany", header.substr(0, line(3)) + "#Windows = 98\r\n" + sample.substr(line(4)), {},
         {kTooManyText + " | Warning"}},
        {"TooShort", sample.substr(0, line(3)), {},
         {"The project file <folder>/other.prm is not a project file: it ends before its number of subprojects. | "
          "Error"}},
        {"Missing", "", {}, {"The project file <folder>/other.prm cannot be opened: No such file or directory. | Error"}},
        {"DamagedBody", damaged, {}, {}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(Path("other.prm"));
        if (!c.bytes.empty()) WriteBytes(Path("other.prm"), c.bytes);
        Import(c.answers, "other.prm");
        if (c.shown.empty()) {
            ASSERT_EQ(1u, services->messages.size()) << c.name;
            EXPECT_EQ("Error", services->messages[0].title) << c.name;
            EXPECT_NE(std::string::npos, services->messages[0].prompt.find("other.prm")) << c.name;
        } else {
            EXPECT_EQ(c.shown, Shown()) << c.name;
        }
        ExpectOpenProjectAsItWas(c.name);
    }
}

// A file no project file can be is refused from the first line longer than
// any a project file holds, read no further than that, whether it shows in
// the header the import looks at first or in the body the reader reads; the
// open project stays as it was.
TEST_F(ProjectFileAppendTest, FilesNoProjectFileCanBeAreRefusedAtTheirFirstLineTooLong)
{
    const std::string sample = Sample();
    const std::string header = sample.substr(0, sample.find("W1 "));
    const struct {
        const char* name;
        test::LargeFileRecord file;
        std::string shown;
    } cases[] = {
        {"GigabyteOfZeros", {"", test::kGigabyte, '\0'},
         "The project file <folder>/other.prm is not a project file: its line 1 is longer than 32768 characters. | Error"},
        {"EndlessCountLine", {sample.substr(0, sample.find("#Windows")) + "#Windows =", 4 * test::kMegabyte, 'x'},
         "The project file <folder>/other.prm is not a project file: its line 3 is longer than 32768 characters. | Error"},
        {"EndlessLineAfterAWholeHeader", {header + "W1 Name  =", 4 * test::kMegabyte, 'x'},
         "The project file <folder>/other.prm is damaged and was not opened:\r\na line is longer than 32768 characters "
         "(line 4).\r\nThe open project is unchanged. | Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteLargeFile(Path("other.prm"), c.file);
        Import({}, "other.prm");
        EXPECT_EQ(std::vector<std::string>{c.shown}, Shown());
        ExpectOpenProjectAsItWas(c.name);
    }
}

// A file, or its resource list, that stands but cannot be read is refused
// with the system's reason, never as a file that is not a project file or has
// no list; the open project stays as it was and the list on disk as it is.
TEST_F(ProjectFileAppendTest, AFileOrListThatCannotBeReadIsRefusedWithTheSystemsReason)
{
    const std::string list = "Number= 1\r\n" + FixedText("Welder", 30) + "1\r\n 5 \r\n 0 \r\nNumber= 0\r\n";
    const std::string listRefused = "The project file <folder>/other.prm was not opened.\r\nThe resource list file "
                                    "<folder>/other.rsc cannot be read: ";
    const struct {
        const char* name;
        const char* file;
        int read;   // 0: its opening
        int error;
        std::string shown;
    } cases[] = {
        {"FirstReadOfTheFileFails", "other.prm", 1, EIO,
         "The project file <folder>/other.prm cannot be read: Input/output error. | Error"},
        {"TheFileMayNotBeRead", "other.prm", 0, EACCES,
         "The project file <folder>/other.prm cannot be opened: Permission denied. | Error"},
        {"FirstReadOfItsListFails", "other.rsc", 1, EIO,
         listRefused + "Input/output error.\r\nThe open project is unchanged. | Error"},
        {"ItsListMayNotBeRead", "other.rsc", 0, EACCES,
         listRefused + "Permission denied.\r\nThe open project is unchanged. | Error"},
    };
    WriteBytes(Path("other.prm"), Sample());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path("other.rsc"), list);
        {
            test::FailingFileRead fault(c.file, c.read, c.error);
            Import({}, "other.prm");
        }
        EXPECT_EQ(std::vector<std::string>{c.shown}, Shown());
        ExpectOpenProjectAsItWas(c.name);
        EXPECT_EQ(list, ReadBytes(Path("other.rsc")));
    }
}

// The list of an imported project file tells the entries read from it and,
// where fewer were added, how many were and why: names the open lists hold
// already, lists full after their notices, 99 of its 100 resources fitting.
TEST_F(ProjectFileAppendTest, ItsListTellsTheEntriesReadAndHowManyWereAdded)
{
    const auto hold = [](const char* resource, int resources, const char* expenditure, int expenditures) {
        g_ResourceCount = g_ExpenditureCount = 0;
        for (int i = 1; i <= resources; ++i) g_Resources[++g_ResourceCount].Name = resource + std::to_string(i);
        for (int i = 1; i <= expenditures; ++i)
            g_CommonExpenditures[++g_ExpenditureCount].Name = expenditure + std::to_string(i);
    };
    const std::string told = "The resource list file <folder>/other.rsc ends before its common expenditure list is "
                             "complete.\r\n";
    const std::string resourceNotice = "Resource List is now at Maximum Allowed = 100\r\nSome Resources From Imported "
                                       "File Will be Omitted\r\nPlease review the resource list after the import is "
                                       "complete. | Notice";
    const std::string expenditureNotice = "Common Expenditures List is now at Maximum Allowed = 100\r\nSome "
                                          "Expenditures From Imported File Will be Omitted\r\nPlease review the "
                                          "Common Expenditures list after the import is complete. | Notice";
    struct Row {
        const char* name;
        std::function<void()> lists;   // the open project's lists
        std::string list;              // other.rsc
        std::vector<std::string> shown;
    } const rows[] = {
        {"NamesListedAlready", [&] { hold("Crew ", 5, "Cost ", 2); }, test::ExpendituresCutText(5, 2, 3),
         {told + "5 resources and 2 common expenditures were read from it.\r\nNone of them were added, as the lists "
                 "already hold their names. | Warning"}},
        {"ListsFull", [&] { hold("Hand ", 100, "Fee ", 100); }, test::ExpendituresCutText(5, 2, 3),
         {resourceNotice, expenditureNotice,
          told + "5 resources and 2 common expenditures were read from it.\r\nNone of them were added, as the lists "
                 "are full. | Warning"}},
        {"NinetyNineOfAHundredFit", [&] { hold("Hand ", 1, "Fee ", 0); }, test::ExpendituresCutText(100, 60, 100),
         {resourceNotice, told + "100 resources and 60 common expenditures were read from it.\r\n99 of the resources "
                                 "were added, as the resource list is full. | Warning"}},
    };
    WriteBytes(Path("other.prm"), Sample());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.lists();
        WriteBytes(Path("other.rsc"), row.list);
        g_ProjectDirty = 0;   // the import before is no change to save first
        Import({}, "other.prm");
        EXPECT_EQ(row.shown, Shown());
    }
}

// A project file added to the open one only adds to the open lists, through
// either command that adds one: a project whose list holds common
// expenditures and no resource keeps them whatever the added file's list
// holds (none, an empty one, expenditures alone, a damaged one), and its
// Save writes them. The added file is no file this project's save writes:
// its damage is told without the save's question.
TEST_F(ProjectFileAppendTest, AnAddedFileOnlyAddsToTheOpenLists)
{
    const std::string keep = test::ListSectionText(3, "Keep", "", 7, 25);
    const std::string fuel = FixedText("Fuel", 30) + "\r\n 40 \r\n 0 \r\n";
    struct Command {
        const char* name;
        void (*run)();
    } const commands[] = {{"ImportProject", ImportProjectFile}, {"ImportFileOfTheProjectList", ImportIntoProjectList}};
    struct Row {
        const char* name;
        std::optional<std::string> list;   // other.rsc; none where nothing stands there
        std::string savedExpenditures;     // house.rsc after the import and Save
        std::vector<std::string> shown;
    } const rows[] = {
        {"NoList", std::nullopt, keep, {}},
        {"EmptyList", "Number= 0\r\nNumber= 0\r\n", keep, {}},
        {"ExpendituresAlone", "Number= 0\r\nNumber= 1\r\n" + fuel, "Number= 4" + keep.substr(9) + fuel, {}},
        {"DamagedList", "Number= 0\r\nNumber= 1\r\nFuel\r\n forty \r\n 0 \r\n", keep,
         {"The resource list file <folder>/other.rsc is damaged at line 4.\r\nNo resources and no common "
          "expenditures were read from it. | Warning"}},
    };
    for (const Command& command : commands) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(command.name) + " of a file with " + row.name);
            test::BuildSampleProject(1, 1, 0);   // its one task uses no resource
            g_ResourceCount = g_ExpenditureCount = 0;
            ASSERT_EQ("", WriteProjectFile(Path("other.prm")));
            std::filesystem::remove(Path("other.rsc"));
            if (row.list) WriteBytes(Path("other.rsc"), *row.list);
            test::BuildSampleProject(2, 1, 0);
            g_ExpenditureCount = 3;
            for (int i = 1; i <= 3; ++i) g_CommonExpenditures[i] = test::SampleEntry(1, ("Keep " + std::to_string(i)).c_str(), 7, 25);
            ASSERT_EQ("", WriteProjectFile(Path("house.prm")));
            g_OpenFileStamp = PairStampOf(Path("house.prm"), Path("house.rsc"));
            g_ProjectDirty = 0;
            ASSERT_EQ("Number= 0\r\n" + keep, ReadBytes(Path("house.rsc")));
            services->answers.clear();
            services->fileAnswers = {Path("other.prm")};
            services->messages.clear();
            command.run();
            EXPECT_EQ(row.shown, Shown());
            EXPECT_EQ(3, g_SubprojectCount) << "the file's project was added";
            services->messages.clear();
            SaveProjectFile();
            EXPECT_TRUE(Shown().empty()) << Shown()[0];
            EXPECT_EQ("Number= 0\r\n" + row.savedExpenditures, ReadBytes(Path("house.rsc")));
            if (row.list) {
                EXPECT_EQ(*row.list, ReadBytes(Path("other.rsc"))) << "the added file's list is only read";
            }
        }
    }
}

// The added file's folder keeps its resource list cut off while it was
// written (staged as .other.rsc.tmp, no record beside it), which a failing
// disk step keeps from being removed. Either command that adds a file says
// that file was added, with or without a list, never that a project opened:
// the open project stays open, with the file's project after its own.
TEST_F(ProjectFileAppendTest, AWaitingListThatCannotBeRemovedIsToldBesideTheFileAdded)
{
    struct Command {
        const char* name;
        void (*run)();
    } const commands[] = {{"ImportProject", ImportProjectFile}, {"ImportFileOfTheProjectList", ImportIntoProjectList}};
    const std::string kept = ". The file <folder>/.other.rsc.tmp beside it, a resource list cut off before any save "
                             "of it finished, could not be removed (Input/output error) and is left where it is. | "
                             "Warning";
    struct Row {
        const char* name;
        bool listBeside;   // other.rsc stands
        std::string shown;
    } const rows[] = {
        {"WithItsList", true,
         "The project file <folder>/other.prm was added, with the entries of its resource list <folder>/other.rsc" +
             kept},
        {"WithoutAList", false, "The project file <folder>/other.prm was added without a resource list" + kept},
    };
    WriteBytes(Path("other.prm"), Sample());
    for (const Command& command : commands) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(command.name) + " " + row.name);
            test::BuildSampleProject(3, 3, 0);
            std::filesystem::remove(Path("other.rsc"));
            if (row.listBeside) WriteBytes(Path("other.rsc"), "Number= 0\r\nNumber= 0\r\n");
            WriteBytes(Path(".other.rsc.tmp"), "Number= 3\r\n");
            g_ProjectDirty = 0;
            services->answers.clear();
            services->fileAnswers = {Path("other.prm")};
            services->messages.clear();
            {
                test::OneFailingStep failing(1);   // the removal is the reader's first step that changes the disk
                command.run();
            }
            EXPECT_EQ(std::vector<std::string>{row.shown}, Shown());
            EXPECT_EQ(5, g_SubprojectCount);
            EXPECT_EQ("house", g_ProjectName);
            EXPECT_EQ("Number= 3\r\n", ReadBytes(Path(".other.rsc.tmp")));
        }
    }
}

// Import Project adds a project file only. A name of another kind chosen in
// its dialog is refused by that name, and the project file of the same name
// beside it is not added in its place; a name without extension adds the
// project file of that name, as before.
TEST_F(ProjectFileAppendTest, ANameOfAnotherKindIsRefusedByTheNameChosen)
{
    struct Row {
        const char* name;
        const char* chosen;
        int count;           // subprojects afterwards
        std::string shown;   // "" none
    } const rows[] = {
        {"MpxFile", "seed.mpx", 3,
         "The file <folder>/seed.mpx was not added: only project files (.prm) can be added to the open project. | "
         "Error"},
        {"TextFile", "seed.txt", 3,
         "The file <folder>/seed.txt was not added: only project files (.prm) can be added to the open project. | "
         "Error"},
        {"NoExtension", "seed", 5, ""},
    };
    WriteBytes(Path("seed.prm"), Sample());
    WriteBytes(Path("seed.mpx"), "MPX,Microsoft Project,4.0\r\n");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::BuildSampleProject(3, 3, 0);
        g_ProjectDirty = 0;
        Import({}, row.chosen);
        EXPECT_EQ(row.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.shown}, Shown());
        EXPECT_EQ(row.count, g_SubprojectCount);
        EXPECT_EQ("house", g_ProjectName);
        EXPECT_EQ("house", g_FileName);
    }
}

TEST_F(ProjectFileAppendTest, CancelledDialogChangesNothing)
{
    Import({}, "");
    EXPECT_TRUE(Shown().empty());
    ExpectOpenProjectAsItWas("Cancelled");
}

TEST_F(ProjectFileAppendTest, CancelToTheSaveQuestionEndsBeforeTheDialog)
{
    WriteBytes(Path("other.prm"), Sample());
    g_ProjectDirty = -1;
    Import({kAnswerCancel}, "other.prm");
    EXPECT_EQ(std::vector<std::string>{"Save Changes to house ? | Save?"}, Shown());
    EXPECT_EQ(1u, services->fileAnswers.size()) << "no file dialog";
    EXPECT_EQ(3, g_SubprojectCount);
}

}  // namespace
}  // namespace tw
