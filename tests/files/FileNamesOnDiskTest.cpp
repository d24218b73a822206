#include "TestDataFolder.h"
#include "TestSupport.h"
#include "store/ProjectFileSamples.h"
#include "reports/FiledReports.h"
#include "reports/TextReportControls.h"

#include "app/Values.h"
#include "app/WindowNames.h"
#include "costs/ResourceList.h"
#include "costwindows/CostControls.h"
#include "costwindows/ProjectResourcesDialog.h"
#include "files/FileCommands.h"
#include "files/ProjectFileAppend.h"
#include "files/RecentFiles.h"
#include "platform/FileSystemNames.h"
#include "platform/Windows1252.h"
#include "project/ProjectFileReader.h"
#include "projectlist/ProjectTemplates.h"
#include "start/Startup.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"

#include <map>
#include <set>
#include <sys/stat.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

class FileNamesOnDiskTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Main();
        ASSERT_EQ(-1, services->endedWithCode);
    }
    // Whether a file stands under exactly these bytes in the test's folder.
    bool StandsOnDisk(const std::string& bytes) const
    {
        struct stat st{};
        return ::lstat((Path("") + bytes).c_str(), &st) == 0;
    }
    // The file dialog's answer: the name the program holds for the bytes on disk.
    void AnswerWithFile(const std::string& disk, std::initializer_list<int> answers = {})
    {
        Answer(answers);
        services->fileAnswers = {Path("") + NameFromDisk(disk)};
    }
    std::string Prompts() const
    {
        std::string prompts;
        for (const ShownMessage& m : services->messages) prompts += m.prompt + "\n";
        return prompts;
    }
    // The program ends as Exit ends it, the in-use mark cleared, and starts
    // again on the same folder, given the command line.
    void Restart(const std::string& commandLine = "")
    {
        MarkOpenFile(0);
        ExitProgram();
        CloseAllWorkFiles();
        UnlockProgramFolder();
        InitializeGlobals();
        services->messages.clear();
        g_CommandLineText = commandLine;
        Main();
    }
    void OpenTwoSubprojects()
    {
        WriteBytes(Path("two.prm"), ReadBytes(test::TestDataFolder() + "/projectfile/two_subprojects.prm"));
        AnswerWithFile("two.prm");
        OpenProjectFile();
        ASSERT_EQ(2, g_SubprojectCount);
    }
};

// Every road a name takes, for names in several scripts: Save As writes the
// pair under the name typed, File > Open reads it back and names the project
// so, the recent list and a new start from the command line open it again,
// a report is saved into a folder of that name, the MPX export writes and
// File > Open imports a file of that name, and
// TEMPLATES > Import File adds the project. Nothing named "?" appears.
TEST_F(FileNamesOnDiskTest, EachCommandReachesTheFileNamedInAnyScript)
{
    struct Row {
        const char* name;
        std::string stem;        // as the file system holds it
        std::string extension;   // of the project file typed
        std::string list;        // its resource list's
    } const rows[] = {
        {"LatinLetter", "Plan ü", "prm", "rsc"},
        {"EuroSign", "Plan €", "prm", "rsc"},
        {"Cyrillic", "План", "prm", "rsc"},
        {"Chinese", "计划", "prm", "rsc"},
        {"Emoji", "Plan 😀", "prm", "rsc"},
        {"NoUtf8AsAnOlderVersionWroteIt", "Plan \xFC", "prm", "rsc"},
        {"ExtensionInCapitals", "plan2", "PRM", "RSC"},
        {"C1Control", "Bob\xC2\x92s plan", "prm", "rsc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        const std::string file = row.stem + "." + row.extension;
        OpenTwoSubprojects();
        AnswerWithFile(file);
        SaveProjectAs();
        EXPECT_EQ("", Prompts());
        EXPECT_TRUE(StandsOnDisk(file));
        EXPECT_TRUE(StandsOnDisk(row.stem + "." + row.list));
        EXPECT_EQ(NameFromDisk(row.stem), g_ProjectName);
        EXPECT_EQ(NameFromDisk(row.extension == "prm" ? row.stem : file), Form(kSummaryForm)["m2_history1"].caption)
            << "as a file of the program folder, with an extension other than the usual one";
        EXPECT_NE(std::string::npos, ReadBytes(Path("pelgor.hst")).find("File_N   =" + row.stem + "\r\n"))
            << "the recent list keeps the name as the file system holds it";

        Answer({kAnswerNo});
        NewProjectFromList();
        AnswerWithFile(file);
        OpenProjectFile();
        EXPECT_EQ("", Prompts());
        EXPECT_EQ(2, g_SubprojectCount);
        EXPECT_EQ(NameFromDisk(row.stem), g_ProjectName);

        fs::create_directory(Path("") + row.stem);
        AnswerWithFile(row.stem + "/costs.txt");
        test::SaveReportWindowAsText(kCostSummaryForm);
        EXPECT_TRUE(StandsOnDisk(row.stem + "/costs.txt")) << Prompts();

        AnswerWithFile(row.stem + ".mpx");
        ExportMpxDialog();
        EXPECT_TRUE(StandsOnDisk(row.stem + ".mpx"));
        EXPECT_NE(std::string::npos, Prompts().find(NameFromDisk(row.stem) + ".mpx")) << Prompts();
        AnswerWithFile(row.stem + ".mpx", {kAnswerYes, kAnswerYes, kAnswerYes});
        OpenProjectFile();
        EXPECT_EQ(std::string::npos, Prompts().find("Nothing To read")) << Prompts();
        EXPECT_EQ(0, g_FileOpenFailed);

        Answer({kAnswerNo});
        NewProjectFromList();
        AnswerWithFile(file);
        ImportIntoProjectList();
        EXPECT_EQ("", Prompts());
        EXPECT_EQ(3, g_SubprojectCount);

        Restart(NameFromDisk(Path("") + file));
        EXPECT_EQ("", Prompts());
        EXPECT_EQ(2, g_SubprojectCount);
        EXPECT_EQ(NameFromDisk(row.stem), g_ProjectName);
        g_CommandLineText.clear();

        for (const auto& entry : fs::directory_iterator(folder_))
            EXPECT_EQ(std::string::npos, entry.path().filename().string().find('?')) << entry.path();
    }
}

// Two projects saved under two names of the same length in another script
// are two files, each holding its own project; the second save asks nothing
// (no file stands at its name) and writes over nothing.
TEST_F(FileNamesOnDiskTest, TwoNamesInAnotherScriptAreTwoFiles)
{
    OpenTwoSubprojects();
    AnswerWithFile("План.prm");
    SaveProjectAs();
    const std::string first = ReadBytes(Path("План.prm"));
    NewProjectFromList();
    AnswerWithFile("Тест.prm");
    SaveProjectAs();
    EXPECT_EQ("", Prompts());
    EXPECT_EQ(first, ReadBytes(Path("План.prm")));
    EXPECT_NE(first, ReadBytes(Path("Тест.prm")));
    EXPECT_EQ(1, g_SubprojectCount);
    EXPECT_EQ(3, g_RecentFileCount);
    EXPECT_NE(Form(kSummaryForm)["m2_history1"].caption, Form(kSummaryForm)["m2_history2"].caption);
    AnswerWithFile("План.prm");
    OpenProjectFile();
    EXPECT_EQ(2, g_SubprojectCount);
}

// The file read is the file chosen, and a save writes into it: "Plan ü.prm"
// beside the Windows-1252 name an older version wrote (also where the open
// marks the file in use), plan2.PRM beside plan2.prm, a name holding U+0080,
// U+0092 or U+009F beside the one holding the Windows-1252 character of that
// number; after a new start, the recent list opens the same file again. The
// file beside it stays byte for byte.
TEST_F(FileNamesOnDiskTest, TheFileChosenIsTheFileOpenedAndSaved)
{
    const std::string two = ReadBytes(test::TestDataFolder() + "/projectfile/two_subprojects.prm");
    struct Row {
        const char* name;
        std::string chosen, beside, list;
        bool markedInUse = false;
    } const rows[] = {
        {"Utf8BesideOlderName", "Plan ü.prm", "Plan \xFC.prm", "Plan ü.rsc"},
        {"Utf8BesideOlderNameMarkedInUse", "Plan ü.prm", "Plan \xFC.prm", "Plan ü.rsc", true},
        {"CapitalsBesideSmallLetters", "plan2.PRM", "plan2.prm", "plan2.RSC"},
        {"FirstC1ControlBesideTheEuroSign", "Ctl\xC2\x80.prm", "Ctl€.prm", "Ctl\xC2\x80.rsc"},
        {"C1ControlBesideTheQuote", "Bob\xC2\x92s plan.prm", "Bob’s plan.prm", "Bob\xC2\x92s plan.rsc"},
        {"LastC1ControlBesideItsLetter", "a\xC2\x9F.prm", "aŸ.prm", "a\xC2\x9F.rsc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewProjectFromList();
        WriteBytes(Path(row.chosen), two);
        AnswerWithFile(std::string(row.name) + ".prm");
        SaveProjectAs();
        fs::rename(Path(std::string(row.name) + ".prm"), Path(row.beside));   // a project of one subproject there
        const std::string beside = ReadBytes(Path(row.beside));
        g_IndicateFileInUse = row.markedInUse ? -1 : 0;
        AnswerWithFile(row.chosen);
        OpenProjectFile();
        EXPECT_EQ("", Prompts());
        EXPECT_EQ(2, g_SubprojectCount);
        const std::string chosen = ReadBytes(Path(row.chosen));
        EXPECT_EQ(row.markedInUse, chosen.substr(0, chosen.find("\r\n")).ends_with("--FILE_IN_USE"));
        g_ProjectDirty = -1;
        SaveProjectFile();
        EXPECT_EQ("", Prompts());
        EXPECT_TRUE(StandsOnDisk(row.list));
        EXPECT_EQ(beside, ReadBytes(Path(row.beside))) << "the file beside it stays";

        Restart();
        OpenRecentProject(1);
        EXPECT_EQ("", Prompts());
        EXPECT_EQ(2, g_SubprojectCount);
        EXPECT_EQ(NameFromDisk(row.chosen.substr(0, row.chosen.rfind('.'))), g_ProjectName);
        EXPECT_EQ(beside, ReadBytes(Path(row.beside)));
    }
}

// A project's list that a copy from a disk ignoring case left in other
// capitals is the project's own: File > Open, Import Project and TEMPLATES >
// Import File read its resources, Ctrl+S writes into it and makes no list in
// the project extension's capitals, and the resource dialog's Save names the
// file it wrote, in any script. With two such lists, or one that another
// project file beside has by its own name, the list in the project
// extension's capitals is the project's, as it always was (each route says
// why where two lists could be its own); the others stay byte for byte.
TEST_F(FileNamesOnDiskTest, AListInOtherCapitalsIsTheProjectsOwn)
{
    const std::string two = ReadBytes(test::TestDataFolder() + "/projectfile/two_subprojects.prm");
    enum Route { FileOpen, ImportProject, TemplatesImportFile };
    const char* const routeNames[] = {"FileOpen", "ImportProject", "TemplatesImportFile"};
    struct Row {
        const char* name;
        std::string project;
        std::vector<std::string> lists;   // beside it, each holding one resource named as the file
        std::string own;                  // the list read and saved; where it is none of them, none is read
        std::string otherProject;         // another project file beside it, "" for none
        bool told = false;                // the route says which lists it passed over
    } const rows[] = {
        {"SmallLettersBesideCapitals", "plan2.PRM", {"plan2.rsc"}, "plan2.rsc", ""},
        {"MixedCapitals", "plan2.PRM", {"plan2.Rsc"}, "plan2.Rsc", ""},
        {"CapitalsBesideSmallLetters", "plan2.prm", {"plan2.RSC"}, "plan2.RSC", ""},
        {"NameInOtherCapitals", "plan2.prm", {"PLAN2.rsc"}, "PLAN2.rsc", ""},
        {"TwoInOtherCapitals", "plan2.PRM", {"plan2.rsc", "plan2.Rsc"}, "plan2.RSC", "", true},
        {"InTheProjectExtensionsCapitals", "plan2.PRM", {"plan2.RSC", "plan2.rsc"}, "plan2.RSC", ""},
        {"AnotherProjectsOwnList", "plan2.PRM", {"plan2.rsc"}, "plan2.RSC", "plan2.prm"},
        {"LatinLetterBesideCapitals", "Plan \xC3\xBC.PRM", {"Plan \xC3\xBC.rsc"}, "Plan \xC3\xBC.rsc", ""},
        {"CyrillicBesideCapitals", "\xD0\x9F\xD0\xBB\xD0\xB0\xD0\xBD" "2.PRM",
         {"\xD0\x9F\xD0\xBB\xD0\xB0\xD0\xBD" "2.rsc"}, "\xD0\x9F\xD0\xBB\xD0\xB0\xD0\xBD" "2.rsc", ""},
    };
    const auto holdsResource = [](const std::string& name) {
        for (int16_t i = 1; i <= g_ResourceCount; ++i)
            if (Trim(g_Resources[static_cast<size_t>(i)].Name) == name) return true;
        return false;
    };
    const auto listsStanding = [this] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (LowerCase(entry.path().filename().string()).ends_with(".rsc"))
                names.insert(entry.path().filename().string());
        return names;
    };
    for (const Row& row : rows) {
        for (Route route : {FileOpen, ImportProject, TemplatesImportFile}) {
            SCOPED_TRACE(std::string(row.name) + " by " + routeNames[route]);
            TearDown();
            SetUp();
            WriteBytes(Path(row.project), two);
            if (!row.otherProject.empty()) WriteBytes(Path(row.otherProject), two);
            const std::vector<ResourceRecord> resources = g_Resources;
            const int16_t resourceCount = g_ResourceCount;
            std::map<std::string, std::string> lists;
            for (const std::string& list : row.lists) {
                g_ResourceCount = 1;
                g_Resources[1].Name = FixedText(list, 30);
                WriteBytes(Path(list), lists[list] = ResourceFileText());
            }
            g_Resources = resources;
            g_ResourceCount = resourceCount;

            AnswerWithFile(row.project);
            if (route == FileOpen) OpenProjectFile();
            else if (route == ImportProject) ImportProjectFile();
            else ImportIntoProjectList();
            const std::string subject = route == FileOpen ? "The project" : "The project file " + Path(row.project);
            EXPECT_EQ(row.told, Prompts().starts_with(subject + " has no resource list at ")) << Prompts();
            if (row.told) services->messages.clear();
            EXPECT_EQ("", Prompts());
            for (const std::string& list : row.lists) EXPECT_EQ(list == row.own, holdsResource(list)) << list;
            std::set<std::string> standing(row.lists.begin(), row.lists.end());
            if (route == FileOpen) {
                g_Resources[static_cast<size_t>(++g_ResourceCount)] = test::SampleEntry(1, "Rigger", 40, 0);
                g_ProjectDirty = -1;
                SaveProjectFile();
                EXPECT_EQ("", Prompts());
                EXPECT_EQ(ResourceFileText(), ReadBytes(Path(row.own)));
                OpenProjectResourcesDialog(kTaskResourcesForm);
                Answer({});
                FireEvent(kProjResourcesForm, ControlName(kListButtons, kSaveListsButton), EventKind::Click);
                EXPECT_EQ("Resources Saved to File\r\n" + NameFromDisk(row.own) + "\n", Prompts());
                standing.insert(row.own);
            }
            EXPECT_EQ(standing, listsStanding());
            for (const auto& [list, bytes] : lists) {
                if (route == FileOpen && list == row.own) continue;   // saved into, above
                EXPECT_EQ(bytes, ReadBytes(Path(list))) << list;
            }
        }
    }
}

// One entry a file: the same project opened by a relative name with "..", by
// its whole name and through a link to its folder takes one slot, under the
// name used last.
TEST_F(FileNamesOnDiskTest, TheRecentListHoldsEachFileOnce)
{
    fs::create_directory(Path("plans"));
    fs::create_directory(Path("other"));
    fs::create_directory_symlink(Path("plans"), Path("linked"));
    WriteBytes(Path("plans/plan.prm"), ReadBytes(test::TestDataFolder() + "/projectfile/two_subprojects.prm"));
    for (const char* name : {"other/../plans/plan.prm", "plans/plan.prm", "linked/plan.prm"}) {
        AnswerWithFile(name);
        OpenProjectFile();
        ASSERT_EQ("", Prompts()) << name;
    }
    EXPECT_EQ(1, g_RecentFileCount);
    EXPECT_EQ(Path("linked/"), g_RecentFiles[1].Folder);
}

// A name holding a control character (a line break, a TAB, U+0080) shows the
// character as a mark, in the recent list's menu, the window's title and a
// message, so that it never looks like the name beside it holding a blank or
// nothing there; each opens its own file again, its name reaching the disk as
// it was.
TEST_F(FileNamesOnDiskTest, ANameHoldingAControlCharacterNeverLooksLikeAnother)
{
    struct Row {
        const char* name;
        std::string stem, beside;   // as the file system holds them
        std::string shown;          // the stem as it shows, UTF-8
    } const rows[] = {
        {"LineBreakBesideABlank", "a\nb", "a b", "a∇0Ab"},
        {"TabBesideABlank", "a\tb", "a b", "a∇09b"},
        {"C1ControlBesideNothing", "a\xC2\x80", "a", "a∇80"},
    };
    const auto shown = [](const std::string& text) {
        std::string utf8;
        for (char32_t c : ShownCodePoints(text)) AppendUtf8(utf8, c);
        return utf8;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        OpenTwoSubprojects();
        AnswerWithFile(row.beside + ".prm");
        SaveProjectAs();
        AnswerWithFile(row.stem + ".prm");
        SaveProjectAs();
        EXPECT_EQ("", Prompts());
        EXPECT_TRUE(StandsOnDisk(row.stem + ".prm"));
        FormState& list = Form(kSummaryForm);
        EXPECT_EQ(row.shown, shown(list["m2_history1"].caption));
        EXPECT_EQ(row.beside, shown(list["m2_history2"].caption));
        EXPECT_EQ(row.shown + "  /  ", shown(list.caption).substr(0, row.shown.size() + 5)) << "the window's title";

        Answer({kAnswerNo});
        NewProjectFromList();
        fs::remove(Path(row.stem + ".prm"));
        fs::remove(Path(row.stem + ".rsc"));
        OpenRecentProject(1);
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ("File Cannot Be Found\r\n" + Path("") + row.shown + ".prm", shown(services->messages[0].prompt))
            << "a message marks the name's own control characters alone";

        AnswerWithFile(row.stem + ".prm");
        SaveProjectAs();
        Restart();
        OpenRecentProject(2);
        EXPECT_EQ("", Prompts());
        EXPECT_EQ(NameFromDisk(row.beside), g_ProjectName);
        OpenRecentProject(2);
        EXPECT_EQ("", Prompts());
        EXPECT_EQ(NameFromDisk(row.stem), g_ProjectName);
        EXPECT_EQ(DiskName(g_ProjectDir + g_FileName + "." + g_FileExt), Path(row.stem + ".prm"));
    }
}

}  // namespace
}  // namespace tw
