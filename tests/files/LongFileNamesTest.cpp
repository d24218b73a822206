#include "FolderCallCount.h"
#include "TestDataFolder.h"
#include "TestSupport.h"

#include "app/Options.h"
#include "app/WindowNames.h"
#include "costwindows/ResourceListCommands.h"
#include "files/ExportCommands.h"
#include "files/ExportControls.h"
#include "files/FileCommands.h"
#include "files/SubprojectExport.h"
#include "platform/FileSystemNames.h"
#include "projectlist/ProjectListCommands.h"
#include "projectlist/ProjectTemplates.h"
#include "projectlist/SummaryControls.h"
#include "reports/FiledReports.h"
#include "reports/TextReportWindows.h"
#include "start/Startup.h"
#include "windowmodels/Events.h"

#include <climits>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// The longest path the system takes, its closing NUL not counted.
constexpr size_t kLongestPath = PATH_MAX - 1;

class LongFileNamesTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Main();
        ASSERT_EQ(-1, services->endedWithCode);
    }
    // A folder under the test's folder, named relative to it, whose path
    // leaves exactly `room` bytes for a name: each level is made from the one
    // above it, as no path of the deepest levels need be given whole.
    std::string FolderLeavingRoom(size_t room) const
    {
        const size_t length = kLongestPath - room;   // with its closing "/"
        std::string relative;
        int at = ::open(Path("").c_str(), O_RDONLY | O_DIRECTORY);
        while (Path("").size() + relative.size() < length) {
            const size_t left = length - Path("").size() - relative.size();
            // Never a last level of no name: one of 100 where 200 would leave less than 2 bytes.
            const std::string level(left <= 201 ? left - 1 : left <= 250 ? 100 : 200, 'd');
            EXPECT_EQ(0, ::mkdirat(at, level.c_str(), 0755));
            const int next = ::openat(at, level.c_str(), O_RDONLY | O_DIRECTORY);
            ::close(at);
            at = next;
            relative += level + "/";
        }
        ::close(at);
        EXPECT_EQ(length, Path("").size() + relative.size());
        return relative;
    }
    // The file dialog's answer: the name the program holds for the bytes on disk.
    void AnswerWithFile(const std::string& disk)
    {
        Answer({});
        services->fileAnswers = {Path("") + NameFromDisk(disk)};
    }
    std::string Prompts() const
    {
        std::string prompts;
        for (const ShownMessage& m : services->messages) prompts += m.prompt + " | " + m.title + "\n";
        return prompts;
    }
    bool StandsOnDisk(const std::string& bytes) const
    {
        struct stat st{};
        return ::lstat((Path("") + bytes).c_str(), &st) == 0;
    }
    void OpenTwoSubprojects()
    {
        WriteBytes(Path("two.prm"), ReadBytes(test::TestDataFolder() + "/projectfile/two_subprojects.prm"));
        AnswerWithFile("two.prm");
        OpenProjectFile();
        ASSERT_EQ(2, g_SubprojectCount);
    }
};

// A name the file system takes is saved, marked in use and exported like any
// other, however long: the save's temporaries and its record beside it
// (".<name>.commit.tmp" needs 13 bytes more than the name), the in-use mark's
// unique temporary (12 more) and an export's temporary (5 more) fit the
// system's limits of 255 bytes a name and 4095 a path. Save As, then a project
// list Delete and Save, then an MPX and a CSV export, each with no message but
// the export's own.
TEST_F(LongFileNamesTest, ALegalLongNameIsSavedAndExportedLikeAnyOther)
{
    struct Row {
        const char* name;
        std::string stem;     // the project's name on disk, without ".prm"
        int shortOfLongest;   // bytes its path is short of the longest, in a folder made so; -1: in the test's folder
    } const rows[] = {
        {"Name242Bytes", std::string(238, 'n'), -1},
        {"Name243Bytes", std::string(239, 'n'), -1},
        {"Name250Bytes", std::string(246, 'n'), -1},
        {"Name251Bytes", std::string(247, 'n'), -1},
        {"Name255Bytes", std::string(251, 'n'), -1},
        // A shortened name keeps as much of the name as fits: the room ends inside a "€".
        {"MultiByteCharacterAtTheCut", "a" + Repeated("€", 83) + "b", -1},
        {"PathTwelveBytesShortOfTheLongest", std::string(30, 'n'), 12},
        {"PathAtTheLongest", std::string(26, 'n'), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        g_IndicateFileInUse = -1;
        const std::string file = row.stem + ".prm";
        const std::string folder = row.shortOfLongest < 0 ? "" : FolderLeavingRoom(file.size() + row.shortOfLongest);
        OpenTwoSubprojects();

        AnswerWithFile(folder + file);
        SaveProjectAs();
        EXPECT_EQ("", Prompts());
        EXPECT_TRUE(StandsOnDisk(folder + file));
        EXPECT_TRUE(StandsOnDisk(folder + row.stem + ".rsc"));
        EXPECT_NE(std::string::npos, ReadBytes(Path(folder + file)).find("--FILE_IN_USE")) << "marked in use";

        Answer({kAnswerYes});
        ListButtonClick(kDeleteButton);
        ASSERT_EQ(1, g_SubprojectCount) << Prompts();
        Answer({});
        SaveProjectFile();
        EXPECT_EQ("", Prompts());

        const std::pair<const char*, void (*)()> exports[] = {{".mpx", ExportMpxDialog},
                                                              {".csv", ExportMSProjectCsvDialog}};
        for (const auto& [extension, exportDialog] : exports) {
            AnswerWithFile(folder + row.stem + extension);
            exportDialog();
            EXPECT_NE(std::string::npos, Prompts().find("Schedule Exported To File")) << Prompts();
            EXPECT_TRUE(StandsOnDisk(folder + row.stem + extension));
        }

        Answer({kAnswerNo});
        NewProjectFromList();
        AnswerWithFile(folder + file);
        OpenProjectFile();
        EXPECT_EQ("", Prompts());
        EXPECT_EQ(1, g_SubprojectCount) << "the deletion was saved";
        for (const auto& entry : fs::directory_iterator(Path(folder))) {
            const std::string name = entry.path().filename().string();
            // The folder's own lock aside, nothing hidden stays.
            EXPECT_TRUE(name == ".tallowickplus.lock" || name[0] != '.') << "left behind: " << name;
        }
    }
}

// Where the folder's path leaves no room for the names a save or an export
// writes first, even shortened, the project there opens, but nothing is
// written: the message names the name that is too long and the way out.
TEST_F(LongFileNamesTest, AFolderLeavingNoRoomForTheProgramsOwnNamesIsRefusedNamingThem)
{
    const std::string folder = FolderLeavingRoom(5);
    WriteBytes(Path(folder + "a.prm"), ReadBytes(test::TestDataFolder() + "/projectfile/two_subprojects.prm"));
    const std::string project = ReadBytes(Path(folder + "a.prm"));
    AnswerWithFile(folder + "a.prm");
    OpenProjectFile();
    EXPECT_EQ("", Prompts());
    EXPECT_EQ(2, g_SubprojectCount);
    g_ProjectDirty = -1;
    Answer({});
    SaveProjectFile();
    const std::string tooLong = " bytes the system takes for a path; choose a folder with a shorter path.";
    EXPECT_EQ("The project could not be saved to " + Path(folder + "a.prm") + ": " + Path(folder + ".a.prm.commit") +
                  " is longer than the 4095" + tooLong + "\r\nThe file there is unchanged. | Error\n",
              Prompts());
    AnswerWithFile(folder + "a.mpx");
    ExportMpxDialog();
    EXPECT_EQ("Problem Exporting To File\r\nThe schedule could not be written to " + Path(folder + "a.mpx") + ": " +
                  Path(folder + ".a.mpx.tmp") + " is longer than the 4095" + tooLong +
                  "\r\nThe file there is unchanged. | Export\n",
              Prompts());
    EXPECT_EQ(project, ReadBytes(Path(folder + "a.prm")));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Path(folder))) names.push_back(entry.path().filename().string());
    EXPECT_EQ(std::vector<std::string>{"a.prm"}, names);
}

// A name the system takes only without the extension a command adds to it
// (".prm", ".rsc", ".csv" …) can stand nowhere: each command that adds one
// refuses it first, in its own words and with the limit's, and asks nothing
// about a file there (no Yes, answered to every question, gets it further).
// Save As and Export Subproject(s) refuse it for the project file before its
// list; nothing is written, and the open project keeps its name.
TEST_F(LongFileNamesTest, ANameTooLongOnlyWithTheAddedExtensionIsRefusedBeforeAnyQuestion)
{
    const std::string nameLimit = " is longer than the 255 bytes the system takes for a name there; choose a shorter name.";
    const std::string pathLimit =
        " is longer than the 4095 bytes the system takes for a path; choose a folder with a shorter path.";
    struct Names {
        const char* name;
        std::string typed;   // without an extension
        int room;            // bytes left for a name in a folder made so; -1: in the test's folder
        const std::string& limit;
    } const names[] = {
        {"NameOf253Bytes", std::string(253, 'n'), -1, nameLimit},
        {"PathOf4095BytesWithoutTheExtension", std::string(20, 'n'), 20, pathLimit},
    };
    const auto exportChosenSubprojects = [] {
        ExportSubprojectsDialog();
        FireEvent(kExportForm, kContinueButton, EventKind::Click);
    };
    struct Command {
        const char* name;
        std::function<void()> run;
        std::string asked;         // the question before the file dialog, answered Yes; "" none
        const char* extension;     // added to the name typed
        const char* refused;       // the command's words before the limit's
        const char* title;
    } const commands[] = {
        {"SaveAs", SaveProjectAs, "", ".prm", "The project was not saved: ", "Save As"},
        {"ExportSubprojects", exportChosenSubprojects, "", ".prm", "The project was not exported: ",
         "Export Subproject(s)"},
        {"ExportProject", ExportSubproject, "Export Project [Project 1 title] ? | OK To Export?", ".prm",
         "The File Was Not Exported\r\n", "Note:"},
        {"Mpx", ExportMpxDialog, "", ".mpx", "Nothing was exported: ", "Export"},
        {"MsProjectCsv", ExportMSProjectCsvDialog, "", ".csv", "Nothing was exported: ", "Export"},
        {"Spreadsheet", ExportSpreadsheetDialog, "", ".csv", "Nothing was exported: ", "Export"},
        {"OutlineText", ExportOutlineIntegrationDialog, "", ".qmx", "Nothing was exported: ", "Export"},
        {"EstimatePanelListExport", ExportResourceList, "", ".rsc", "Nothing was exported: ", "Export"},
        {"ReportSaveAsText", [] { test::SaveReportWindowAsText(kCostSummaryForm); }, "", ".txt",
         "The report was not saved: ", "Save As"},
        {"ReportGeneratorSave", test::FileOneLineReport, "", ".txt", "The report was not saved: ", "Save As"},
    };
    // What stands under the test's folder named after the name typed (a temporary of it too).
    const auto filesNamedAs = [this](const std::string& typed) {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Path("")))
            if (entry.path().filename().string().find(typed) != std::string::npos) files.push_back(entry.path());
        return files;
    };
    for (const Names& name : names) {
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(name.name) + " " + command.name);
            TearDown();
            SetUp();
            OpenTwoSubprojects();
            const std::string folder = name.room < 0 ? "" : FolderLeavingRoom(static_cast<size_t>(name.room));
            AnswerWithFile(folder + name.typed);
            services->answers.assign(8, kAnswerYes);
            command.run();
            std::string expected = command.asked.empty() ? "" : command.asked + "\n";
            expected += command.refused + Path(folder + name.typed + command.extension) + name.limit + " | " +
                        command.title + "\n";
            EXPECT_EQ(expected, Prompts());
            EXPECT_EQ(std::vector<std::string>{}, filesNamedAs(name.typed)) << "nothing written";
            EXPECT_EQ("two", g_ProjectName);
        }
    }
}

// A folder whose file system takes shorter names than the 143 bytes every
// other takes (100 here) takes a name of the user's of 97 bytes, but not the
// program's own files beside it (".<name>.tmp" is 5 bytes longer): Save As, an
// export and a report's Save there fail naming the program's own file that is
// too long and the folder's limit, never as if the user's name were too long.
// Nothing is written.
TEST_F(LongFileNamesTest, AFolderOfShortNamesIsToldNamingTheProgramsOwnFileAndItsLimit)
{
    const std::string stem(93, 'n');
    struct Row {
        const char* name;
        std::function<void()> run;
        const char* extension;   // added to the name typed
        const char* unwritten;   // the command's words before the file's name
        const char* title;
    } const rows[] = {
        {"SaveAs", SaveProjectAs, ".prm", "The project could not be saved to ", "Error"},
        {"MpxExport", ExportMpxDialog, ".mpx", "Problem Exporting To File\r\nThe schedule could not be written to ",
         "Export"},
        {"ReportGeneratorSave", test::FileOneLineReport, ".txt", "The report could not be written to ", "Warning"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        OpenTwoSubprojects();
        fs::create_directories(Path("short"));
        test::ShortNamesFolder folder(Path("short/"), 100);
        AnswerWithFile("short/" + stem);
        row.run();
        EXPECT_EQ(row.unwritten + Path("short/" + stem + row.extension) + ": the program's own file " +
                      Path("short/." + stem + row.extension + ".tmp") +
                      " is longer than the 100 bytes the system takes for a name there; choose a shorter name."
                      "\r\nThe file there is unchanged. | " + row.title + "\n",
                  Prompts());
        EXPECT_TRUE(fs::is_empty(Path("short"))) << "nothing written";
        EXPECT_EQ("two", g_ProjectName);
    }
}

// A project file of such a name there opens, but its in-use mark cannot be
// set there (".<name>.XXXXXX.tmp" is 12 bytes longer), which is said, and its
// Save fails naming the first of the program's own files too long there: its
// temporary (5 bytes longer), else the temporary of the save's record (13).
// The file stays as it was.
TEST_F(LongFileNamesTest, AProjectInAFolderOfShortNamesIsToldItsMarkAndSaveCannotBeWritten)
{
    const std::string limit = " is longer than the 100 bytes the system takes for a name there; choose a shorter name.";
    struct Row {
        const char* name;
        std::string stem;
        std::string ownAtTheSave;   // before the stem
        const char* ending;         // after it
    } const rows[] = {
        {"Name97Bytes", std::string(93, 'n'), ".", ".prm.tmp"},
        {"Name90Bytes", std::string(86, 'n'), "..", ".prm.commit.tmp"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        const std::string file = Path("short/" + row.stem + ".prm");
        fs::create_directories(Path("short"));
        WriteBytes(file, ReadBytes(test::TestDataFolder() + "/projectfile/two_subprojects.prm"));
        const std::string bytes = ReadBytes(file);
        g_IndicateFileInUse = -1;
        test::ShortNamesFolder folder(Path("short/"), 100);
        AnswerWithFile("short/" + row.stem + ".prm");
        OpenProjectFile();
        EXPECT_EQ(2, g_SubprojectCount);
        EXPECT_EQ("The in-use mark could not be written to " + file + ": the program's own file " +
                      Path("short/." + row.stem + ".prm.XXXXXX.tmp") + limit +
                      "\r\nAnother program that opens the file is not warned that it is in use. | Warning\n",
                  Prompts());
        g_ProjectDirty = -1;
        Answer({});
        SaveProjectFile();
        EXPECT_EQ("The project could not be saved to " + file + ": the program's own file " +
                      Path("short/" + row.ownAtTheSave + row.stem + row.ending) + limit +
                      "\r\nThe file there is unchanged. | Error\n",
                  Prompts());
        EXPECT_EQ(bytes, ReadBytes(file));
        EXPECT_EQ(1, std::distance(fs::directory_iterator(Path("short")), fs::directory_iterator()))
            << "nothing left beside it";
    }
}

}  // namespace
}  // namespace tw
