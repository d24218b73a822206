// A project is two files, NAME.prm and its resource list NAME.rsc. The
// commands that write the project under a new name (Save As, the project
// list's Export Project, Export Subproject(s) and the first Save of an
// import) replace a list standing at that name only where the user agreed to.
#include "files/FileCommands.h"

#include "app/Values.h"
#include "app/WindowNames.h"
#include "costs/ResourceList.h"
#include "exchange/MpxExport.h"
#include "files/ExportControls.h"
#include "files/SubprojectExport.h"
#include "platform/TextFiles.h"
#include "projectlist/ProjectTemplates.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "start/Startup.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "windowmodels/Events.h"

#include "FileFaults.h"
#include "TestDataFolder.h"
#include "TestSupport.h"

#include <filesystem>
#include <functional>
#include <utility>

#include <sys/stat.h>

namespace tw {
namespace {

class SaveUnderNewNameTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        installs.Install(asking);
        installs.Set(services, &asking);
        Main();
        ASSERT_EQ(-1, services->endedWithCode);
        WriteBytes(Path("house.prm"), ReadBytes(test::TestDataFolder() + "/projectfile/two_subprojects.prm"));
    }
    // house.prm, two subprojects, opened as the project.
    void OpenHouse()
    {
        g_ProjectDirty = 0;
        g_CommandLineFile = Path("house.prm");
        OpenProjectFile();
        ASSERT_EQ("house", g_ProjectName);
    }
    // budget.mpx imported: a project named budget with no file of its own.
    void ImportBudget()
    {
        g_ProjectDirty = 0;
        if (!std::filesystem::exists(Path("budget.mpx"))) {
            FileSpecRecord mpx{Path(""), "budget", "mpx", kFileStatusOk};
            ASSERT_TRUE(ExportMpx(mpx));
        }
        Answer({}, {"budget.mpx"});
        OpenProjectFile();
        ASSERT_EQ("budget", g_ProjectName);
    }
    static std::string ReplaceQuestion(const std::string& file, const std::string& title)
    {
        return "<folder>/" + file + " already exists.\r\nDo you want to replace it? | " +
               std::to_string(kYesNo | kDefaultButton2) + " | " + title;
    }
    void RemoveFiles(const std::string& name)
    {
        std::filesystem::remove(Path(name + ".prm"));
        std::filesystem::remove(Path(name + ".rsc"));
    }

    test::ServicesWhileAsking asking;
};

void ExportChosenSubprojects()
{
    ExportSubprojectsDialog();   // the current subproject ticked, the other not
    FireEvent(kExportForm, kContinueButton, EventKind::Click);
}

// What each command is and says, over `name`.prm and `name`.rsc.
struct CommandRow {
    const char* name;
    bool imported;                    // the project is budget.mpx imported, else house.prm opened
    void (*command)();
    const char* typed;                // the name its dialog returns; "" where it shows none
    const char* written;              // the name of the pair it writes
    std::vector<std::string> first;   // asked before, each answered Yes
    const char* title;                // of its questions
    std::string projectAsked;         // its own question over a project file there; "" where the dialog asked
    std::vector<std::string> notWritten;   // what it says after No
    std::vector<std::string> done;         // what it says once it wrote the pair
};

const std::string kExportQuestion = "Export Project [Project 1 title] ? | 4 | OK To Export?";
const std::string kExportedNote = "The File Was Successfully Exported as <folder>/costs.prm | 0 | Note:";
const std::string kNotExportedNote = "The File Was Not Exported | 0 | Note:";

std::vector<CommandRow> CommandRows()
{
    const auto notReplaced = [](const std::string& outcome, const std::string& title) {
        return std::vector<std::string>{"<folder>/costs.rsc was not replaced; " + outcome + ". | 0 | " + title};
    };
    const std::string subprojects = "Export Subproject(s)";
    return {
        {"SaveAsTypedWithoutExtension", false, SaveProjectAs, "costs", "costs", {}, "Save As",
         "costs.prm", notReplaced("the project was not saved", "Save As"), {}},
        {"SaveAsTypedWithExtension", false, SaveProjectAs, "costs.prm", "costs", {}, "Save As", "",
         notReplaced("the project was not saved", "Save As"), {}},
        {"ExportProject", false, ExportSubproject, "costs", "costs", {kExportQuestion}, "Export Project",
         "costs.prm", {kNotExportedNote}, {kExportedNote}},
        {"ExportSubprojects", false, ExportChosenSubprojects, "costs", "costs", {}, "Export Subproject(s)",
         "costs.prm", notReplaced("the project was not exported", subprojects), {}},
        {"FirstSaveOfAnImport", true, SaveProjectFile, "", "budget", {}, "Save As", "budget.prm", {}, {}},
        {"SaveAsOfAnImportUnderItsOwnName", true, SaveProjectAs, "budget", "budget", {}, "Save As", "budget.prm",
         {"<folder>/budget.rsc was not replaced; the project was not saved. | 0 | Save As"}, {}},
    };
}

// The list standing alone is one the cost panel's Export List wrote, or the
// list of a project file moved away; no dialog asked about it, and it is in
// no backup. Where a project file stands there its replacement was asked
// (by the dialog where the name typed is the one written, else by the
// program) and its list goes with it; where nothing stands nothing is asked.
//
//   over            NAME.prm   NAME.rsc   asked about
//   ListAlone          -         user     NAME.rsc, No the default
//   ListLink           -         link     the list it leads to, written there on Yes
//   Pair             user        user     NAME.prm only
//   Nothing            -          -       nothing
TEST_F(SaveUnderNewNameTest, ACommandAsksBeforeReplacingAResourceListStandingAloneAtTheNewName)
{
    const std::string stood = "A file of the user's\r\n";
    enum class Over { ListAloneAnsweredNo, ListAloneAnsweredYes, ListLinkAnsweredYes, Pair, Nothing };
    const std::pair<Over, const char*> overs[] = {{Over::ListAloneAnsweredNo, "ListAloneAnsweredNo"},
                                                  {Over::ListAloneAnsweredYes, "ListAloneAnsweredYes"},
                                                  {Over::ListLinkAnsweredYes, "ListLinkAnsweredYes"},
                                                  {Over::Pair, "Pair"},
                                                  {Over::Nothing, "Nothing"}};
    for (const CommandRow& row : CommandRows()) {
        for (const auto& [over, overName] : overs) {
            SCOPED_TRACE(std::string(row.name) + " over " + overName);
            if (row.imported) ImportBudget();
            else OpenHouse();
            const std::string project = Path(std::string(row.written) + ".prm");
            const std::string list = Path(std::string(row.written) + ".rsc");
            RemoveFiles(row.written);
            const std::string linked = Path("elsewhere/" + std::string(row.written) + ".rsc");
            std::filesystem::remove_all(Path("elsewhere"));
            if (over == Over::Pair) WriteBytes(project, stood);
            if (over == Over::ListLinkAnsweredYes) {
                std::filesystem::create_directories(Path("elsewhere"));
                WriteBytes(linked, stood);
                std::filesystem::create_symlink(linked, list);
            } else if (over != Over::Nothing) {
                WriteBytes(list, stood);
            }
            if (*row.typed) Answer({}, {row.typed});
            else Answer({});
            services->answers.assign(row.first.size(), kAnswerYes);
            services->answers.push_back(over == Over::ListAloneAnsweredNo ? kAnswerNo : kAnswerYes);
            row.command();
            std::vector<std::string> expected = row.first;
            if (over == Over::ListAloneAnsweredNo || over == Over::ListAloneAnsweredYes)
                expected.push_back(ReplaceQuestion(std::string(row.written) + ".rsc", row.title));
            if (over == Over::ListLinkAnsweredYes)
                expected.push_back(ReplaceQuestion("elsewhere/" + std::string(row.written) + ".rsc", row.title));
            if (over == Over::Pair && !row.projectAsked.empty())
                expected.push_back(ReplaceQuestion(row.projectAsked, row.title));
            if (over == Over::ListAloneAnsweredNo) {
                expected.insert(expected.end(), row.notWritten.begin(), row.notWritten.end());
                EXPECT_EQ(expected, ShownWithButtons());
                EXPECT_EQ(stood, ReadBytes(list)) << "kept byte for byte";
                EXPECT_FALSE(std::filesystem::exists(project)) << "nothing written beside it";
                continue;
            }
            expected.insert(expected.end(), row.done.begin(), row.done.end());
            EXPECT_EQ(expected, ShownWithButtons());
            const std::string written = ReadBytes(project);
            EXPECT_FALSE(written.empty());
            EXPECT_NE(stood, written);
            EXPECT_EQ(ResourceFileText(), ReadBytes(list)) << "the project's list beside it";
            if (over == Over::ListLinkAnsweredYes) {
                EXPECT_TRUE(std::filesystem::is_symlink(list)) << "written where the link leads";
                EXPECT_EQ(ResourceFileText(), ReadBytes(linked));
            }
        }
    }
}

// The project's own list at the name is no file the user has not seen: Save
// As onto the project's own name, Save As or Save to its name after its
// project file was removed, and the default project saved under its name
// beside the list the program keeps for it in its folder, ask nothing and
// write the pair, as before. A list that another program put there since
// the project was opened is no longer its own: Save As asks about it as
// about any list standing alone, Save as about a change on disk.
TEST_F(SaveUnderNewNameTest, TheProjectsOwnListAtTheNameIsNotAskedAbout)
{
    const std::string others = "Another program's list\r\n";
    struct Row {
        const char* name;
        bool defaultProject;      // the default project, new_proj, beside new_proj.rsc in the program folder
        bool projectFileRemoved;  // house.prm removed after the pair was saved
        bool listReplaced;        // and house.rsc then written by another program
        void (*command)();
        const char* typed;        // "" where no dialog shows
        std::vector<std::string> shown;   // each question answered No
    };
    const Row rows[] = {
        {"SaveAsOntoItsOwnName", false, false, false, SaveProjectAs, "house.prm", {}},
        {"SaveAsAfterItsProjectFileWasRemoved", false, true, false, SaveProjectAs, "house", {}},
        {"SaveAfterItsProjectFileWasRemoved", false, true, false, SaveProjectFile, "", {}},
        {"DefaultProjectSavedUnderItsName", true, false, false, SaveProjectFile, "new_proj", {}},
        {"SaveAsOverAListAnotherProgramWroteSince", false, true, true, SaveProjectAs, "house",
         {ReplaceQuestion("house.rsc", "Save As"),
          "<folder>/house.rsc was not replaced; the project was not saved. | 0 | Save As"}},
        {"SaveOverAListAnotherProgramWroteSince", false, true, true, SaveProjectFile, "",
         {"<folder>/house.rsc was changed on disk since it was opened. Replace it with this project? | " +
          std::to_string(kYesNo | kDefaultButton2) + " | Warning"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();   // a fresh program in a fresh folder
        SetUp();
        const std::string name = row.defaultProject ? "new_proj" : "house";
        if (row.defaultProject) {
            ASSERT_EQ("new_proj", g_ProjectName);
            WriteBytes(ProgramPath("new_proj.rsc"), ResourceFileText());
        } else {
            OpenHouse();
            g_ProjectDirty = -1;
            Answer({});
            SaveProjectFile();   // house.rsc written beside it: the pair is the project's own
            ASSERT_EQ(std::vector<std::string>{}, ShownWithButtons());
        }
        if (row.projectFileRemoved) std::filesystem::remove(Path("house.prm"));
        if (row.listReplaced) WriteBytes(Path("house.rsc"), others);
        g_ProjectDirty = -1;
        if (*row.typed) Answer({kAnswerNo, kAnswerNo}, {row.typed});
        else Answer({kAnswerNo, kAnswerNo});
        row.command();
        EXPECT_EQ(row.shown, ShownWithButtons());
        if (row.listReplaced) {
            EXPECT_EQ(others, ReadBytes(Path("house.rsc")));
            EXPECT_FALSE(std::filesystem::exists(Path("house.prm")));
            EXPECT_EQ(-1, g_ProjectDirty);
            continue;
        }
        EXPECT_EQ(0, g_ProjectDirty);
        EXPECT_TRUE(std::filesystem::exists(Path(name + ".prm")));
        EXPECT_EQ(ResourceFileText(), ReadBytes(Path(name + ".rsc")));
    }
}

// The question about a list standing alone is asked with the folder free,
// and only that list was asked about: no project file stood at the name. A
// list or a project file another program writes there while the user reads
// it is a file the user has not seen. The save, finding with the folder held
// that it is not what was asked about, asks about it: No keeps both files as
// they then are and writes nothing, Yes writes the pair.
//
//   written meanwhile   asked again about   after No
//   NAME.rsc            NAME.rsc            the other program's list, no NAME.prm
//   NAME.prm            NAME.prm            its project file, the user's list
TEST_F(SaveUnderNewNameTest, AFileWrittenWhileTheUserReadTheQuestionIsAskedAbout)
{
    const std::string stood = "A file of the user's\r\n";
    const std::string others = "Another program's file, written meanwhile\r\n";
    for (const char* meanwhile : {".rsc", ".prm"}) {
        for (const CommandRow& row : CommandRows()) {
            for (const int second : {kAnswerNo, kAnswerYes}) {
                SCOPED_TRACE(std::string(row.name) + ", " + meanwhile + " written meanwhile, answered " +
                             (second == kAnswerNo ? "No" : "Yes"));
                if (row.imported) ImportBudget();
                else OpenHouse();
                const std::string project = Path(std::string(row.written) + ".prm");
                const std::string list = Path(std::string(row.written) + ".rsc");
                const std::string written = Path(row.written + std::string(meanwhile));
                RemoveFiles(row.written);
                WriteBytes(list, stood);
                if (*row.typed) Answer({}, {row.typed});
                else Answer({});
                services->answers.assign(row.first.size(), kAnswerYes);
                services->answers.push_back(kAnswerYes);
                services->answers.push_back(second);
                asking.askedAbout = "already exists";
                asking.whileAsking = [&] { WriteBytes(written, others); };
                row.command();
                std::vector<std::string> expected = row.first;
                expected.push_back(ReplaceQuestion(std::string(row.written) + ".rsc", row.title));
                expected.push_back(ReplaceQuestion(row.written + std::string(meanwhile), row.title));
                if (second == kAnswerNo) {
                    for (std::string notWritten : row.notWritten) {
                        if (const size_t at = notWritten.find(".rsc was not"); at != std::string::npos)
                            notWritten.replace(at, 4, meanwhile);
                        expected.push_back(notWritten);
                    }
                    EXPECT_EQ(expected, ShownWithButtons());
                    EXPECT_EQ(others, ReadBytes(written));
                    if (written == list) EXPECT_FALSE(std::filesystem::exists(project));
                    else EXPECT_EQ(stood, ReadBytes(list));
                    continue;
                }
                expected.insert(expected.end(), row.done.begin(), row.done.end());
                EXPECT_EQ(expected, ShownWithButtons());
                EXPECT_TRUE(std::filesystem::exists(project));
                EXPECT_NE(others, ReadBytes(project));
                EXPECT_EQ(ResourceFileText(), ReadBytes(list));
            }
        }
    }
}

// Export Subproject(s) writes through Save As, but a file it may not write
// is refused in its own words, never in Save's; the file keeps its bytes and
// the open project stays as it was.
TEST_F(SaveUnderNewNameTest, ExportSubprojectsRefusesAReadOnlyFileInItsOwnWords)
{
    const std::string stood = "A file of the user's\r\n";
    struct Row {
        const char* name;
        const char* file;   // the read-only one, standing alone
        std::vector<std::string> asked;
    } const rows[] = {
        {"ReadOnlyProjectFile", "costs.prm", {}},
        {"ReadOnlyList", "costs.rsc", {ReplaceQuestion("costs.rsc", "Export Subproject(s)")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenHouse();
        RemoveFiles("costs");
        WriteBytes(Path(row.file), stood);
        ::chmod(Path(row.file).c_str(), 0444);
        Answer({kAnswerYes}, {"costs.prm"});
        ExportChosenSubprojects();
        ::chmod(Path(row.file).c_str(), 0644);
        std::vector<std::string> expected = row.asked;
        expected.push_back("<folder>/" + std::string(row.file) +
                           " is read-only, so the project was not exported.\r\nUse Export Subproject(s) to export it "
                           "under another name. | 0 | Error");
        EXPECT_EQ(expected, ShownWithButtons());
        EXPECT_EQ(stood, ReadBytes(Path(row.file)));
        EXPECT_EQ("house", g_ProjectName);
        EXPECT_EQ(2, g_SubprojectCount);
    }
}

// A disk error at the rename of the staged list into place, once: the step a
// save of `name`.prm takes once its project file is renamed, its record
// standing and its list still waiting.
class FailingListRename {
public:
    FailingListRename(const std::string& folder, const std::string& name)
    {
        commit_ = folder + "." + name + ".prm.commit";
        stagedProject_ = folder + "." + name + ".prm.tmp";
        stagedList_ = folder + "." + name + ".rsc.tmp";
        failed_ = false;
        g_BeforeFileStep = &Step;
    }
    ~FailingListRename() { g_BeforeFileStep = nullptr; }
    FailingListRename(const FailingListRename&) = delete;
    FailingListRename& operator=(const FailingListRename&) = delete;

    static bool Failed() { return failed_; }

private:
    static bool Step()
    {
        if (failed_ || !std::filesystem::exists(commit_) || std::filesystem::exists(stagedProject_) ||
            !std::filesystem::exists(stagedList_))
            return true;
        failed_ = true;
        return false;
    }

    static inline std::string commit_, stagedProject_, stagedList_;
    static inline bool failed_ = false;
};

// Yes to replacing the list standing alone at the new name, and the disk
// fails at the rename of the list: the project file is written, and the
// record left beside it has the next open put this save's list in place. The
// message says that the list there is still the one that stood there alone
// (the one the user was asked about, no list saved before with a project file
// there), and what the next open does; Export Project says so in its own
// words, in one message: the file was exported, not saved, nor not exported.
// The next open puts the list in place (Export Subproject(s) reads its file
// back at once).
TEST_F(SaveUnderNewNameTest, AListThatCannotFollowOverAListStandingAloneIsToldAsItStands)
{
    const std::string stood = "A file of the user's\r\n";
    for (const CommandRow& row : CommandRows()) {
        SCOPED_TRACE(row.name);
        if (row.imported) ImportBudget();
        else OpenHouse();
        const std::string name = row.written;
        const std::string project = Path(name + ".prm"), list = Path(name + ".rsc");
        RemoveFiles(name);
        WriteBytes(list, stood);
        const std::string lists = ResourceFileText();
        if (*row.typed) Answer({}, {row.typed});
        else Answer({});
        services->answers.assign(row.first.size() + 1, kAnswerYes);
        {
            FailingListRename failing(Path(""), name);
            row.command();
            EXPECT_TRUE(FailingListRename::Failed());
        }
        std::vector<std::string> expected = row.first;
        expected.push_back(ReplaceQuestion(name + ".rsc", row.title));
        if (row.command == ExportSubproject)
            expected.push_back("The project was exported to <folder>/costs.prm, but its resource list "
                               "<folder>/costs.rsc could not be replaced: Input/output error.\r\nThat file still "
                               "holds the resource list that stood there before; opening the exported file puts this "
                               "export's list in its place. | 0 | Error");
        else
            expected.push_back("The project was saved to <folder>/" + name + ".prm, but its resource list <folder>/" +
                               name + ".rsc could not be replaced: Input/output error.\r\nThat file still holds the "
                               "resource list that stood there alone before this save; opening the project puts this "
                               "save's list in its place. | 0 | Error");
        EXPECT_EQ(expected, ShownWithButtons());
        EXPECT_TRUE(std::filesystem::exists(project));
        if (row.command != ExportChosenSubprojects) {
            EXPECT_EQ(stood, ReadBytes(list));
            // Opened as every open reads a file: under its own name, beside its own list.
            if (row.command == ExportSubproject) SetIdentity({Path(""), name, name, "prm", kFileStatusOk});
            Answer({kAnswerYes});
            ASSERT_EQ("", ReadProjectFile(project, 0));
        }
        EXPECT_EQ(lists, ReadBytes(list)) << "this save's list in place";
        EXPECT_FALSE(std::filesystem::exists(Path("." + name + ".prm.commit")));
        EXPECT_FALSE(std::filesystem::exists(Path("." + name + ".rsc.tmp")));
    }
}

// Save As and Export Subproject(s) write a pair: the project file at the name
// typed and its list beside it. Where the new project file would be the open
// project's list, or the new list its file, one would be written over with
// the other's text and the list lost: the name is refused with the reason
// before anything is asked or written, both files stay byte for byte and the
// program keeps the project as it was, its change unsaved. Onto the
// project's own file, through a link to it, Save As stays a save.
//
//   proj/house.prm, house.rsc          the open project, two subprojects and a list
//   t/y.prm -> ../proj/house.rsc       typed t/y.prm: the new file on its list
//   t/x.rsc -> ../proj/house.prm       typed t/x.prm: the new list on its file
//   t/z.prm -> ../proj/house.prm       typed t/z.prm: its own file with its own list
TEST_F(SaveUnderNewNameTest, ANewNameCrossingTheOpenProjectsFileAndListIsRefused)
{
    const std::string ownList = " is the open project's own resource list; choose another name.";
    const std::string ownFile = " is the open project's own file; choose another name.";
    const std::string settle = "Save Changes to house ? | " + std::to_string(kYesNoCancel) + " | Save?";
    struct Row {
        const char* name;
        void (*command)();
        const char* link;   // in t/, relative to it
        const char* to;
        const char* typed;
        std::vector<std::string> said;   // the save question of Export Subproject(s) answered No; {} where it saves
    } const rows[] = {
        {"SaveAsOntoALinkToTheList", SaveProjectAs, "y.prm", "../proj/house.rsc", "t/y.prm",
         {"The project was not saved: <folder>/t/y.prm" + ownList + " | 0 | Save As"}},
        {"SaveAsBesideAListThatIsALinkToTheFile", SaveProjectAs, "x.rsc", "../proj/house.prm", "t/x.prm",
         {"The project was not saved: <folder>/t/x.rsc" + ownFile + " | 0 | Save As"}},
        {"ExportSubprojectsOntoALinkToTheList", ExportChosenSubprojects, "y.prm", "../proj/house.rsc", "t/y.prm",
         {settle, "The project was not exported: <folder>/t/y.prm" + ownList + " | 0 | Export Subproject(s)"}},
        {"ExportSubprojectsBesideAListThatIsALinkToTheFile", ExportChosenSubprojects, "x.rsc", "../proj/house.prm",
         "t/x.prm",
         {settle, "The project was not exported: <folder>/t/x.rsc" + ownFile + " | 0 | Export Subproject(s)"}},
        {"SaveAsOntoALinkToItsOwnFile", SaveProjectAs, "z.prm", "../proj/house.prm", "t/z.prm", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();   // a fresh program in a fresh folder
        SetUp();
        std::filesystem::create_directories(Path("proj"));
        std::filesystem::create_directories(Path("t"));
        std::filesystem::rename(Path("house.prm"), Path("proj/house.prm"));
        g_ProjectDirty = 0;
        g_CommandLineFile = Path("proj/house.prm");
        OpenProjectFile();
        ASSERT_EQ(Path("proj/"), g_ProjectDir);
        g_ResourceCount = 1;
        g_Resources[1].Name = FixedText("Crane", 30);
        g_ProjectDirty = -1;
        Answer({});
        SaveProjectFile();
        ASSERT_EQ(std::vector<std::string>{}, ShownWithButtons());
        const std::string project = ReadBytes(Path("proj/house.prm")), list = ReadBytes(Path("proj/house.rsc"));
        ASSERT_NE(std::string::npos, list.find("Crane"));
        std::filesystem::create_symlink(row.to, Path(std::string("t/") + row.link));
        TaskRecord task = GetTask(g_SubprojectFiles, 1);
        task.Name = FixedText("Raise the roof", kTaskNameWidth);
        PutTask(g_SubprojectFiles, 1, task);
        StoreSubproject(g_CurrentSubproject);
        g_ProjectDirty = -1;
        const PairStampRecord known = *g_OpenFileStamp;
        Answer({kAnswerNo}, {row.typed});
        row.command();
        EXPECT_EQ(row.said, ShownWithButtons());
        EXPECT_EQ(Path("proj/"), g_ProjectDir) << "the project is still the one opened";
        EXPECT_EQ("house", g_FileName);
        EXPECT_EQ(2, g_SubprojectCount);
        EXPECT_EQ("Raise the roof", Trim(GetTask(g_SubprojectFiles, 1).Name));
        EXPECT_TRUE(std::filesystem::is_symlink(Path(std::string("t/") + row.link)));
        if (row.said.empty()) {
            EXPECT_EQ(0, g_ProjectDirty);
            EXPECT_NE(std::string::npos, ReadBytes(Path("proj/house.prm")).find("Raise the roof"));
            EXPECT_EQ(list, ReadBytes(Path("proj/house.rsc")));
            EXPECT_FALSE(std::filesystem::exists(Path("t/z.rsc")));
            continue;
        }
        EXPECT_EQ(-1, g_ProjectDirty);
        EXPECT_TRUE(known == *g_OpenFileStamp) << "the pair the program knows as its own";
        EXPECT_TRUE(project == ReadBytes(Path("proj/house.prm"))) << "the open project's file kept byte for byte";
        EXPECT_TRUE(list == ReadBytes(Path("proj/house.rsc"))) << "and its list";
        EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path("proj")));
        EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path("t")));
        EXPECT_FALSE(std::filesystem::exists(Path("t/y.rsc")));
        EXPECT_FALSE(std::filesystem::exists(Path("t/x.prm")));
    }
}

}  // namespace
}  // namespace tw
