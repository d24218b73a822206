#include "files/SubprojectExport.h"

#include "start/Startup.h"
#include "app/Values.h"
#include "costs/ResourceList.h"
#include "files/ExportControls.h"
#include "files/FileCommands.h"
#include "files/Interlocks.h"
#include "files/WindowHandOver.h"
#include "projectlist/SummaryControls.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "project/FileInUseMarker.h"
#include "store/Paging.h"
#include "store/ProjectFileFormat.h"
#include "platform/TextFiles.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include "projectlist/ProjectList.h"
#include "projectlist/ProjectTemplates.h"
#include "project/ProjectFileWriter.h"

#include "FileFaults.h"
#include "TestSupport.h"
#include "store/ProjectFileSamples.h"
#include "app/WindowNames.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace tw {
namespace {

// Interlock code of task t of subproject s: 200 times s plus t.
constexpr int16_t Interlock(int s, int t) { return static_cast<int16_t>(200 * s + t); }

class SubprojectExportTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Main();
        ASSERT_EQ(-1, services->endedWithCode);
    }
    // The project "house" of `subprojects` subprojects of three tasks, saved
    // once in the test folder, with these links in the store.
    struct LinkSet {
        int subproject, task;
        std::vector<int16_t> codes;
    };
    void BuildHouse(int subprojects, const std::vector<LinkSet>& links = {}, const std::string& name = "house")
    {
        test::BuildSampleProject(subprojects, 3, 0);
        for (const LinkSet& set : links) {
            TaskLinksRecord record;
            for (size_t p = 0; p < set.codes.size(); ++p) record.Slot[p + 1] = set.codes[p];
            PutLinks(g_StoreFiles, StoreRecord(set.subproject, set.task), record);
        }
        LoadSubproject(g_CurrentSubproject);
        g_ProjectDir = Path("");
        g_FileName = g_ProjectName = name;
        g_OpenFileStamp.reset();   // named by hand, a fresh file
        std::filesystem::remove(Path(name + ".prm"));
        std::filesystem::remove(Path(name + ".rsc"));
        services->messages.clear();
        SaveProjectFile();
        ASSERT_TRUE(services->messages.empty()) << services->messages[0].prompt;
        g_ProjectDirty = 0;
    }
    void MakeCurrent(int16_t subproject)
    {
        StoreSubproject(g_CurrentSubproject);
        g_CurrentSubproject = subproject;
        LoadSubproject(g_CurrentSubproject);
    }
    // The five subprojects of BuildHouse(5) all there, `current` open, the
    // changed mark and the project's name as they were.
    static void ExpectNothingDeleted(int16_t current, int16_t dirty)
    {
        ASSERT_EQ(5, g_SubprojectCount) << "nothing deleted";
        for (int s = 1; s <= 5; ++s)
            EXPECT_EQ(FixedText("Sub " + std::to_string(s), kSubprojectNameWidth), g_Subprojects[s].Name);
        EXPECT_EQ(current, g_CurrentSubproject);
        EXPECT_EQ(dirty, g_ProjectDirty);
        EXPECT_EQ("house", g_ProjectName);
        EXPECT_EQ("house", g_FileName);
    }
    void Tick(std::initializer_list<int> subprojects)
    {
        FormState& form = Form(kExportForm);
        for (int i = 1; i <= kSubprojectBoxes; ++i)
            form[ControlName(kSubprojectBox, i - 1)].checked =
                std::find(subprojects.begin(), subprojects.end(), i) != subprojects.end();
    }
    void Continue(std::initializer_list<int> answers = {}, std::initializer_list<std::string> files = {})
    {
        services->answers = answers;
        services->fileAnswers.clear();
        for (const std::string& file : files) services->fileAnswers.push_back(file.empty() ? "" : Path(file));
        services->messages.clear();
        FireEvent(kExportForm, kContinueButton, EventKind::Click);
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const ShownMessage& m : services->messages) shown.push_back(m.prompt + " | " + m.title);
        return shown;
    }
    static std::vector<int16_t> StoredLinks(int s, int t)
    {
        TaskLinksRecord links = GetLinks(g_StoreFiles, StoreRecord(s, t));
        return {links.Slot[1], links.Slot[2], links.Slot[3]};
    }
    // Slots 1 to 3 of task t in block b of the project file, as written.
    std::vector<int16_t> WrittenLinks(const std::string& name, int block, int t) const
    {
        std::vector<std::string_view> lines;
        const std::string bytes = ReadBytes(Path(name));
        lines = SplitTextLines(bytes);
        const std::string header = "===== Subproject # " + std::to_string(block) + " =====";
        auto at = std::find(lines.begin(), lines.end(), header);
        std::vector<int16_t> slots;
        int seen = 0;
        for (; at != lines.end() && slots.size() < 3; ++at)
            if (at->substr(0, 4) == "pred" && ++seen > (t - 1) * 5) slots.push_back(static_cast<int16_t>(Val(at->substr(10))));
        return slots;
    }
    static bool AllSubprojectsWrittenNext()
    {
        for (int s = 1; s <= g_MaxProjects; ++s)
            if (g_ExportFlags[s] != -1) return false;
        return g_SaveAllSubprojects == -1;
    }
    bool Marked(const std::string& name) const { return ReadBytes(Path(name)).find(kFileInUseMarker) != std::string::npos; }
    // The file steps of a whole write of `written` subprojects with the
    // resource list, to a pair where none stands: as many as the blocks written.
    int StepsOfAWrite(int written)
    {
        const ProjectIdentity before = CurrentIdentity();
        g_FileName = "steps";
        for (int s = 1; s <= g_MaxProjects; ++s) g_ExportFlags[s] = s <= written ? -1 : 0;
        int steps = 0;
        {
            test::FailingFileSteps counting(0, 0);
            EXPECT_EQ("", WriteProjectFile(Path("steps.prm")));
            steps = test::FailingFileSteps::Steps();
        }
        SetIdentity(before);
        std::filesystem::remove(Path("steps.prm"));
        std::filesystem::remove(Path("steps.rsc"));
        return steps;
    }
};

TEST_F(SubprojectExportTest, ExportWindowTicksTheCurrentSubprojectAndShowsOnlyThoseThatExist)
{
    BuildHouse(3);
    g_Subprojects[2].Name = FixedText("  Roof", kSubprojectNameWidth);
    MakeCurrent(2);
    Form(kMainForm).visible = true;
    FireEvent(kTimelineForm, "m3_ExportProject", EventKind::Click);
    const FormState& form = Form(kExportForm);
    EXPECT_TRUE(form.visible);
    EXPECT_FALSE(Form(kMainForm).enabled);
    EXPECT_EQ("Select One or More Subproject(s) to Export", form.controls.at(kChoiceLabel).caption);
    const struct {
        bool visible, checked;
        const char* caption;
    } boxes[] = {{true, false, "Sub 1"}, {true, true, "Roof"}, {true, false, "Sub 3"}, {false, false, ""}, {false, false, ""}};
    for (int i = 0; i < 5; ++i) {
        const ControlState& box = form.controls.at(ControlName(kSubprojectBox, i));
        EXPECT_EQ(boxes[i].visible, box.visible) << "box " << i;
        EXPECT_EQ(boxes[i].checked, box.checked) << "box " << i;
        EXPECT_EQ(boxes[i].caption, box.caption) << "box " << i;
    }
    FireEvent(kExportForm, kCancelButton, EventKind::Click);
    EXPECT_FALSE(Form(kExportForm).visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
}

TEST_F(SubprojectExportTest, DeletionWindowTicksNothing)
{
    BuildHouse(2);
    FireEvent(kMainForm, "m1_DeleteSubproject", EventKind::Click);
    EXPECT_TRUE(Form(kExportForm).visible);
    EXPECT_EQ("Select One or More Subproject(s) to Delete", Form(kExportForm)[kChoiceLabel].caption);
    EXPECT_FALSE(Form(kExportForm)["Check1(0)"].checked);
    EXPECT_EQ(0, g_SaveAllSubprojects);
    FireEvent(kExportForm, kCancelButton, EventKind::Click);
    EXPECT_TRUE(AllSubprojectsWrittenNext());
}

TEST_F(SubprojectExportTest, OneSubprojectIsRefusedBeforeTheWindowOpens)
{
    BuildHouse(1);
    ExportSubprojectsDialog();
    DeleteSubprojectsDialog();
    EXPECT_EQ((std::vector<std::string>{"Nothing to Export. \r\nNumber of SubProjects = 1 | Warning",
                                        "Can't Delete Single SubProject. | Warning"}),
              Shown());
    EXPECT_FALSE(Form(kExportForm).visible);
}

// Every refusal closes the window, writes nothing, and leaves a later Save As
// writing every subproject under a name the user gives.
TEST_F(SubprojectExportTest, RefusalsChangeNothingAndResetTheSaveMode)
{
    const struct {
        const char* name;
        bool exporting;
        int16_t current;
        std::initializer_list<int> ticked;
        const char* message;
    } cases[] = {
        {"NothingTicked", true, 1, {}, "No SubProjects Selected"},
        {"ExportOfAll", true, 1, {1, 2, 3}, "Can't Export All Subprojects at Once.\r\nUse:  File, Save As"},
        {"DeletionOfAll", false, 1, {1, 2, 3}, "Can't Delete All Subprojects."},
        {"ExportWithoutTheCurrent", true, 2, {1, 3}, "Current Subproject Must Be Part of Export."},
        {"DeletionOfTheCurrent", false, 1, {1}, "Current Subproject Cannot be Deleted."},
    };
    BuildHouse(3);
    const std::string saved = ReadBytes(Path("house.prm"));
    for (const auto& c : cases) {
        MakeCurrent(c.current);
        if (c.exporting) ExportSubprojectsDialog();
        else DeleteSubprojectsDialog();
        Tick(c.ticked);
        Continue();
        EXPECT_EQ(std::vector<std::string>{std::string(c.message) + " | Warning"}, Shown()) << c.name;
        EXPECT_FALSE(Form(kExportForm).visible) << c.name;
        EXPECT_TRUE(AllSubprojectsWrittenNext()) << c.name;
        EXPECT_EQ(3, g_SubprojectCount) << c.name;
        EXPECT_FALSE(std::filesystem::exists(Path("xtdel.prm"))) << c.name;
    }
    SaveProjectFile();
    EXPECT_EQ(saved, ReadBytes(Path("house.prm")));
}

// Deleting subproject 2 of three: interlocks into 3 move down one block, those
// into 2 go, those into 1 stay; the file written and the project read back agree.
//
//   before          after
//   1.1 <- 3.3, 2.2  1.1 <- 2.3 (403), -
//   3.1 <- 2.3, 1.2  2.1 <- -, 1.2 (202)
//   3.3 <- 3.1 local 2.3 <- 2.1 local
TEST_F(SubprojectExportTest, DeletionRenumbersInterlocksAsTheFileWrittenHoldsThem)
{
    BuildHouse(3, {{1, 1, {Interlock(3, 3), Interlock(2, 2)}}, {3, 1, {Interlock(2, 3), Interlock(1, 2)}}, {3, 3, {1}}});
    DeleteSubprojectsDialog();
    Tick({2});
    Continue();
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
    EXPECT_EQ((std::vector<int16_t>{403, 0, 0}), WrittenLinks("xtdel.prm", 1, 1));
    EXPECT_EQ((std::vector<int16_t>{0, 202, 0}), WrittenLinks("xtdel.prm", 2, 1));
    EXPECT_EQ((std::vector<int16_t>{1, 0, 0}), WrittenLinks("xtdel.prm", 2, 3));
    EXPECT_EQ(2, g_SubprojectCount);
    EXPECT_EQ(FixedText("Sub 3", kSubprojectNameWidth), g_Subprojects[2].Name);
    EXPECT_EQ(WrittenLinks("xtdel.prm", 1, 1), StoredLinks(1, 1));
    EXPECT_EQ(WrittenLinks("xtdel.prm", 2, 1), StoredLinks(2, 1));
    EXPECT_EQ(WrittenLinks("xtdel.prm", 2, 3), StoredLinks(2, 3));
    EXPECT_TRUE(AllSubprojectsWrittenNext());
}

// A source chosen before names a subproject by its number, which a deletion
// or an export gives to another subproject or to none.
TEST_F(SubprojectExportTest, DeletionAndExportForgetTheInterlockSource)
{
    for (bool exporting : {false, true}) {
        BuildHouse(3);
        g_InterlockSourceSubproject = 3;   // task 2 of subproject 3, chosen as the source
        g_InterlockSourceTask = 2;
        if (exporting) ExportSubprojectsDialog();
        else DeleteSubprojectsDialog();
        Tick({exporting ? 1 : 2});
        Continue({}, {"part.prm"});
        EXPECT_EQ(0, g_InterlockSourceTask) << (exporting ? "export" : "deletion");
        EXPECT_EQ(0, g_InterlockSourceSubproject) << (exporting ? "export" : "deletion");
    }
}

// The project's own file still holds all three subprojects: Exit must ask.
TEST_F(SubprojectExportTest, DeletionLeavesTheProjectChangedUnderItsOwnName)
{
    BuildHouse(3);
    const std::string own = ReadBytes(Path("house.prm"));
    DeleteSubprojectsDialog();
    Tick({3});
    Continue();
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_EQ("house", g_ProjectName);
    EXPECT_EQ("house", g_FileName);
    EXPECT_EQ(own, ReadBytes(Path("house.prm")));
    SaveProjectFile();
    EXPECT_EQ("#Windows = 2", std::string(SplitTextLines(ReadBytes(Path("house.prm")))[2]));
}

// The resource list read back is the one just written beside xtdel.prm, not
// the one of the project's last save.
TEST_F(SubprojectExportTest, DeletionKeepsTheResourceListOfTheOpenProject)
{
    BuildHouse(3);
    g_Resources[1] = test::SampleEntry(1, "Plumber added", 40, 0);
    g_ResourceCount = 1;
    g_ProjectDirty = -1;
    DeleteSubprojectsDialog();
    Tick({2});
    Continue();
    std::vector<std::string> names;
    for (int r = 1; r <= g_ResourceCount; ++r) names.push_back(TrimRight(g_Resources[r].Name));
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), "Plumber added"));
}

// The deletion's working pair xtdel.prm and xtdel.rsc never replaces the
// user's own file nor writes where a link at its names leads: the user opened
// xtdel.prm, the deletion's leftover, to get a deleted subproject back; the
// project's list is xtdel.rsc, reached by a link; or a link there leads to a
// file elsewhere; or a list of the user's in other capitals stands alone
// there, which would be taken for the pair's. The pair then goes under a name
// where neither file stands; the project, read back from it, is the user's,
// which Save writes.
TEST_F(SubprojectExportTest, DeletionWritesItsPairOverNoFileOfTheUsersNorThroughALink)
{
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        const char* project;   // the project opened
        const char* link;      // a name of the pair that links to elsewhere/, or nullptr
        bool ownListAtXtdel;   // house.rsc a link to xtdel.rsc, which holds the project's list
        const char* userList;  // a file of the user's beside the project, or nullptr
        std::vector<std::string> kept;   // unchanged by the deletion
    } rows[] = {
        {"ProjectOpenedFromXtdel", "xtdel", nullptr, false, nullptr, {"xtdel.prm", "xtdel.rsc"}},
        {"ListNameLinksToAListElsewhere", "house", "xtdel.rsc", false, nullptr, {"elsewhere/xtdel.rsc", "house.prm"}},
        {"FileNameLinksToAFileElsewhere", "house", "xtdel.prm", false, nullptr, {"elsewhere/xtdel.prm", "house.prm"}},
        {"ProjectsListIsXtdelRsc", "house", nullptr, true, nullptr, {"xtdel.rsc", "house.prm"}},
        {"ListInOtherCapitalsAtXtdel", "house", nullptr, false, "xtdel.RSC", {"xtdel.RSC", "house.prm"}},
    };
    // The count of subprojects a project file holds, as its third line says it.
    const auto windowsLine = [this](const std::string& name) {
        const std::string bytes = ReadBytes(Path(name));
        const std::vector<std::string_view> lines = SplitTextLines(bytes);
        return lines.size() > 2 ? std::string(lines[2]) : "";
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const char* name :
             {"xtdel.prm", "xtdel.rsc", "xtdel.RSC", "xtdel1.prm", "xtdel1.rsc", "xtdel2.prm", "xtdel2.rsc"})
            fs::remove(Path(name));
        fs::remove_all(Path("elsewhere"));
        BuildHouse(3, {}, row.project);
        if (row.link) {
            fs::create_directories(Path("elsewhere"));
            WriteBytes(Path(std::string("elsewhere/") + row.link), "A file of the user's\r\n");
            fs::create_symlink(Path(std::string("elsewhere/") + row.link), Path(row.link));
        }
        if (row.ownListAtXtdel) {
            fs::rename(Path("house.rsc"), Path("xtdel.rsc"));
            fs::create_symlink("xtdel.rsc", Path("house.rsc"));
        }
        if (row.userList) WriteBytes(Path(row.userList), "A file of the user's\r\n");
        g_CommandLineFile = Path(std::string(row.project) + ".prm");
        OpenProjectFile();
        std::vector<std::string> before;
        for (const std::string& name : row.kept) before.push_back(ReadBytes(Path(name)));
        g_Resources[1] = test::SampleEntry(1, "Plumber added", 40, 0);   // a list the files do not hold
        g_ResourceCount = 1;
        g_ProjectDirty = -1;
        DeleteSubprojectsDialog();
        Tick({2});
        Continue();
        EXPECT_TRUE(Shown().empty()) << Shown()[0];
        for (size_t i = 0; i < row.kept.size(); ++i)
            EXPECT_TRUE(before[i] == ReadBytes(Path(row.kept[i]))) << row.kept[i] << " kept byte for byte";
        if (row.link) {
            EXPECT_TRUE(fs::is_symlink(Path(row.link)));
        }
        if (row.ownListAtXtdel) {
            EXPECT_TRUE(fs::is_symlink(Path("house.rsc")));
        }
        EXPECT_EQ("#Windows = 2", windowsLine("xtdel1.prm")) << "the pair written under a name where none stood";
        EXPECT_EQ(2, g_SubprojectCount);
        EXPECT_EQ(FixedText("Sub 3", kSubprojectNameWidth), g_Subprojects[2].Name);
        EXPECT_EQ(row.project, g_ProjectName);
        EXPECT_EQ(row.project, g_FileName);
        EXPECT_EQ(-1, g_ProjectDirty);
        SaveProjectFile();
        EXPECT_TRUE(Shown().empty()) << Shown()[0];
        EXPECT_EQ(0, g_ProjectDirty);
        EXPECT_EQ("#Windows = 2", windowsLine(std::string(row.project) + ".prm"));
        DeleteSubprojectsDialog();
        Tick({2});
        Continue();
        EXPECT_TRUE(Shown().empty()) << Shown()[0];
        EXPECT_EQ(1, g_SubprojectCount);
        EXPECT_EQ("#Windows = 1", windowsLine("xtdel1.prm")) << "the next deletion writes over the pair the last one left";
        EXPECT_FALSE(fs::exists(fs::symlink_status(Path("xtdel2.prm"))));
    }
}

TEST_F(SubprojectExportTest, DeletionNeitherAsksAboutNorMarksItsTemporaryFile)
{
    BuildHouse(3);
    g_IndicateFileInUse = -1;
    MarkOpenFile(-1);
    ASSERT_TRUE(Marked("house.prm"));
    DeleteSubprojectsDialog();
    Tick({2});
    Continue();
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
    EXPECT_EQ(2, g_SubprojectCount);
    EXPECT_FALSE(Marked("xtdel.prm"));
    EXPECT_TRUE(Marked("house.prm"));
    EXPECT_EQ(-1, g_FileInUseMarked);
}

// Export of 2 and 3 with 2 current: the file holds them as 1 and 2, and it is
// the open project afterwards, unchanged.
TEST_F(SubprojectExportTest, ExportWritesTheTickedSubprojectsAndOpensThem)
{
    BuildHouse(3, {{2, 1, {Interlock(3, 3), Interlock(1, 1)}}, {3, 2, {Interlock(2, 1), 1}}});
    MakeCurrent(2);
    ExportSubprojectsDialog();
    Tick({2, 3});
    Continue({}, {"part.prm"});
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
    EXPECT_EQ((std::vector<int16_t>{403, 0, 0}), WrittenLinks("part.prm", 1, 1));
    EXPECT_EQ((std::vector<int16_t>{201, 1, 0}), WrittenLinks("part.prm", 2, 2));
    EXPECT_EQ("part", g_ProjectName);
    EXPECT_EQ(0, g_ProjectDirty);
    EXPECT_EQ(2, g_SubprojectCount);
    EXPECT_EQ(1, g_CurrentSubproject);
    EXPECT_EQ(FixedText("Sub 2", kSubprojectNameWidth), g_Subprojects[1].Name);
    EXPECT_EQ(WrittenLinks("part.prm", 1, 1), StoredLinks(1, 1));
    EXPECT_EQ(WrittenLinks("part.prm", 2, 2), StoredLinks(2, 2));
    EXPECT_TRUE(AllSubprojectsWrittenNext());
}

// With "Indicate File In Use" on, the program's own new file is read back
// without the question its mark would raise, and carries the mark afterwards.
TEST_F(SubprojectExportTest, ExportWithFilesMarkedInUseReadsItsOwnFileBack)
{
    BuildHouse(3);
    g_IndicateFileInUse = -1;
    MarkOpenFile(-1);
    ExportSubprojectsDialog();
    Tick({1, 2});
    Continue({}, {"part.prm"});
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
    EXPECT_EQ(2, g_SubprojectCount);
    EXPECT_EQ(0, g_ProjectDirty);
    EXPECT_TRUE(Marked("part.prm"));
    EXPECT_FALSE(Marked("house.prm"));
}

TEST_F(SubprojectExportTest, ExportAsksTheSaveQuestionWhenTheProjectChanged)
{
    const struct {
        const char* name;
        int answer;
        bool houseSaved, exported;
    } cases[] = {
        {"CancelStopsBeforeTheFileDialog", kAnswerCancel, false, false},
        {"NoExportsWithoutSaving", kAnswerNo, false, true},
        {"YesSavesThenExports", kAnswerYes, true, true},
    };
    for (const auto& c : cases) {
        BuildHouse(3);
        std::filesystem::remove(Path("part.prm"));
        std::filesystem::remove(Path("part.rsc"));
        const std::string saved = ReadBytes(Path("house.prm"));
        TaskRecord task = GetTask(g_SubprojectFiles, 1);
        task.Name = FixedText("Changed", kTaskNameWidth);
        PutTask(g_SubprojectFiles, 1, task);
        g_ProjectDirty = -1;
        ExportSubprojectsDialog();
        Tick({1});
        Continue({c.answer}, {"part.prm"});
        ASSERT_FALSE(Shown().empty()) << c.name;
        EXPECT_EQ("Save Changes to house ? | Save?", Shown()[0]) << c.name;
        EXPECT_EQ(c.houseSaved, saved != ReadBytes(Path("house.prm"))) << c.name;
        EXPECT_EQ(c.exported, std::filesystem::exists(Path("part.prm"))) << c.name;
        EXPECT_EQ(c.exported ? "part" : "house", g_ProjectName) << c.name;
        EXPECT_TRUE(AllSubprojectsWrittenNext()) << c.name;
        g_ProjectDirty = 0;
    }
}

TEST_F(SubprojectExportTest, CancelledFileDialogLeavesTheProjectAsItWas)
{
    BuildHouse(3);
    const std::string saved = ReadBytes(Path("house.prm"));
    ExportSubprojectsDialog();
    Tick({1});
    Continue({}, {""});
    EXPECT_EQ("house", g_ProjectName);
    EXPECT_EQ(0, g_ProjectDirty);
    EXPECT_EQ(3, g_SubprojectCount);
    EXPECT_TRUE(AllSubprojectsWrittenNext());
    SaveProjectFile();
    EXPECT_EQ(saved, ReadBytes(Path("house.prm")));
}

// An untitled project (a merge's) exports a subproject, but the file written
// cannot be read back (the work files cannot grow): the project is put back
// untitled under its own name, so that its next Save asks for a file and
// writes over neither the file it came from nor the export.
TEST_F(SubprojectExportTest, AnUntitledProjectWhoseExportCannotBeReadBackStaysUntitled)
{
    BuildHouse(3);
    MakeProjectUntitled("merged01");
    const std::string house = ReadBytes(Path("house.prm"));
    std::filesystem::create_directory(Path(".project-read.tmp"));   // where the read-back stages the file
    ExportSubprojectsDialog();
    Tick({g_CurrentSubproject});
    Continue({}, {"part.prm"});
    std::filesystem::remove(Path(".project-read.tmp"));
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_NE(std::string::npos, services->messages[0].prompt.find("was not opened")) << services->messages[0].prompt;
    EXPECT_EQ(-1, g_UntitledProject);
    EXPECT_EQ("merged01", g_ProjectName);
    EXPECT_EQ("merged01", g_FileName);
    EXPECT_EQ(3, g_SubprojectCount);
    const std::string part = ReadBytes(Path("part.prm"));
    services->dialogFolders.clear();
    services->fileAnswers = {""};
    SaveProjectFile();
    EXPECT_EQ(1u, services->dialogFolders.size()) << "the Save asked for a file";
    EXPECT_EQ(house, ReadBytes(Path("house.prm")));
    EXPECT_EQ(part, ReadBytes(Path("part.prm")));
}

// An export over the project's own file, by its name or through a link to its
// folder, that cannot be read back leaves that file holding the exported
// subproject alone while the project shows all three: the project is changed,
// and its Save writes them all there without asking about a change on disk.
TEST_F(SubprojectExportTest, AnExportOverItsOwnFileThatCannotBeReadBackLeavesTheProjectChanged)
{
    for (const char* chosen : {"house.prm", "here/house.prm"}) {
        SCOPED_TRACE(chosen);
        BuildHouse(3);
        std::filesystem::remove(Path("here"));
        std::filesystem::create_directory_symlink(Path(""), Path("here"));
        std::filesystem::create_directory(Path(".project-read.tmp"));   // where the read-back stages the file
        ExportSubprojectsDialog();
        Tick({g_CurrentSubproject});
        Continue({}, {chosen});
        std::filesystem::remove(Path(".project-read.tmp"));
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_NE(std::string::npos, services->messages[0].prompt.find("was not opened")) << services->messages[0].prompt;
        EXPECT_EQ("#Windows = 1", std::string(SplitTextLines(ReadBytes(Path("house.prm")))[2]));
        EXPECT_EQ(3, g_SubprojectCount);
        EXPECT_EQ(-1, g_ProjectDirty) << "the project's file no longer holds what it shows";
        services->messages.clear();
        SaveProjectFile();
        EXPECT_TRUE(Shown().empty()) << Shown()[0];
        EXPECT_EQ("#Windows = 3", std::string(SplitTextLines(ReadBytes(Path("house.prm")))[2]));
    }
}

// The project list, when it shows, lists the subprojects read back.
TEST_F(SubprojectExportTest, ProjectListFollowsTheExport)
{
    BuildHouse(3);
    ShowProjectSummary();
    ASSERT_TRUE(Form(kSummaryForm).visible);
    ExportSubprojectsDialog();
    Tick({1});
    Continue({}, {"part.prm"});
    const GridState& grid = Form(kSummaryForm)[kProjectGrid].grid;
    EXPECT_EQ("Project 1 title", grid.Text(1, 1));
    EXPECT_EQ("", grid.Text(2, 1));
}

// The main window's Delete Subproject(s), the project list's deletion and
// its Export Project write through the project file writer, and the disk
// fills up at one of its renames. What the command shows says, in its own
// words, what it did and did not do: a deletion deletes nothing and saves
// nothing (the pair it writes is the program's working copy, no file of the
// user's), an export says whether its file was written, what stands at the
// list's name and what opening the file does. Every subproject stays, the
// project keeps its changed mark, and the user's files keep their bytes.
//
//   fault at the rename of   the pair written
//   ListRename               its project file in place, its list waiting staged
//   ProjectFileRename        nothing in place
TEST_F(SubprojectExportTest, AFailedWriteIsToldInTheWordsOfItsCommand)
{
    enum class Fault { ListRename, ProjectFileRename };
    const std::string exportQuestion = "Export Project [Project 2 title] ? | 4 | OK To Export?";
    const std::string deletionQuestion = "Delete Project [Sub 2] ? | 4 | OK To Delete?";
    const auto notDeleted = [](const char* file) {
        return "The chosen subproject(s) were not deleted: the program's working copy <folder>/" + std::string(file) +
               " could not be written: Input/output error.\r\nAll subprojects remain, and the project file was not "
               "saved. | 0 | Error";
    };
    const auto notDeletedFromTheList = [](const char* file) {
        return "The project was not deleted.\r\nThe program's working copy <folder>/" + std::string(file) +
               " could not be written: Input/output error.\r\nAll projects remain, and the project file was not "
               "saved. | 0 | Error";
    };
    struct Row {
        const char* name;
        void (*command)();
        int16_t current;   // the subproject open: the one the project list deletes or exports
        int written;       // subprojects its pair holds
        bool costsPair;    // a pair of the user's stands at costs.prm and costs.rsc, where Export Project writes
        Fault fault;
        std::vector<std::string> shown;
    };
    const auto mainWindowDeletion = [] {
        DeleteSubprojectsDialog();
        Form(kExportForm)[ControlName(kSubprojectBox, 1)].checked = true;   // subproject 2
        FireEvent(kExportForm, kContinueButton, EventKind::Click);
    };
    const Row rows[] = {
        {"MainWindowDeletionAtItsListsRename", mainWindowDeletion, 1, 4, true, Fault::ListRename,
         {notDeleted("xtdel.rsc")}},
        {"MainWindowDeletionAtItsProjectFilesRename", mainWindowDeletion, 1, 4, true, Fault::ProjectFileRename,
         {notDeleted("xtdel.prm")}},
        {"ProjectListDeletionAtItsListsRename", [] { DeleteSubproject(); }, 2, 4, true, Fault::ListRename,
         {deletionQuestion, notDeletedFromTheList("xtdel1.rsc")}},
        {"ProjectListDeletionAtItsProjectFilesRename", [] { DeleteSubproject(); }, 2, 4, true,
         Fault::ProjectFileRename, {deletionQuestion, notDeletedFromTheList("xtdel1.prm")}},
        {"ExportProjectOverAPairAtItsListsRename", ExportSubproject, 2, 1, true, Fault::ListRename,
         {exportQuestion,
          "The project was exported to <folder>/costs.prm, but its resource list <folder>/costs.rsc could not be "
          "replaced: Input/output error.\r\nThat file still holds the resource list that stood there before; opening "
          "the exported file puts this export's list in its place. | 0 | Error"}},
        {"ExportProjectToANewNameAtItsListsRename", ExportSubproject, 2, 1, false, Fault::ListRename,
         {exportQuestion,
          "The project was exported to <folder>/costs.prm, but its resource list <folder>/costs.rsc could not be "
          "written: Input/output error.\r\nThat file is not there yet; opening the exported file puts it in place. | "
          "0 | Error"}},
        {"ExportProjectOverAPairAtItsProjectFilesRename", ExportSubproject, 2, 1, true, Fault::ProjectFileRename,
         {exportQuestion,
          "The project was not exported to <folder>/costs.prm: Input/output error.\r\nThe file there is unchanged. | "
          "0 | Error",
          "The File Was Not Exported | 0 | Note:"}},
    };
    for (const Row& row : rows) {
        for (const int16_t dirty : {int16_t{0}, int16_t{-1}}) {
            SCOPED_TRACE(std::string(row.name) + (dirty ? ", changed" : ", unchanged"));
            TearDown();   // a fresh program in a fresh folder
            SetUp();
            BuildHouse(5);
            std::vector<std::string> usersFiles{"house.prm", "house.rsc"};
            if (row.costsPair) {
                WriteBytes(Path("costs.prm"), "The user's costs project\r\n");
                WriteBytes(Path("costs.rsc"), "The user's costs list\r\n");
                usersFiles.insert(usersFiles.end(), {"costs.prm", "costs.rsc"});
            }
            std::vector<std::string> before;
            for (const std::string& file : usersFiles) before.push_back(ReadBytes(Path(file)));
            MakeCurrent(row.current);
            const int steps = StepsOfAWrite(row.written);
            g_ProjectDirty = dirty;
            Answer({kAnswerYes}, {"costs.prm"});
            {
                test::DiskFullFromStep full(row.fault == Fault::ListRename ? steps - 1 : steps - 2);
                row.command();
            }
            EXPECT_EQ(row.shown, ShownWithButtons());
            ExpectNothingDeleted(row.current, dirty);
            const bool exportLanded = row.command == ExportSubproject && row.fault == Fault::ListRename;
            for (size_t i = 0; i < usersFiles.size(); ++i) {
                if (exportLanded && usersFiles[i] == "costs.prm") continue;   // the export's, as agreed
                EXPECT_TRUE(before[i] == ReadBytes(Path(usersFiles[i]))) << usersFiles[i] << " kept byte for byte";
            }
            if (exportLanded) {
                EXPECT_EQ("#Windows = 1", std::string(SplitTextLines(ReadBytes(Path("costs.prm")))[2]));
                EXPECT_EQ(row.costsPair, std::filesystem::exists(Path("costs.rsc")));
                EXPECT_EQ(ResourceFileText(), ReadBytes(Path(".costs.rsc.tmp"))) << "the list waits staged";
            }
        }
    }
}

// Delete Subproject(s) writes its working copy, then backs the project up as
// a save does, and the backup cannot be made: the backup folder is a file, its
// disk is full, or a disk error stops its first copy. Nothing was saved: the
// message says that the deletion stands in the open project only and that the
// project was not saved, never that it was, so that the user keeps the
// deletion at Exit; the project stays changed and its own files keep their
// bytes. Where the working copy then cannot be read back either (the work
// files cannot grow), nothing was deleted, and the one message says both.
TEST_F(SubprojectExportTest, ADeletionWhoseBackupCannotBeMadeSaysThatNothingWasSaved)
{
    enum class Backup { FolderIsAFile, FullDisk, DiskError };
    const std::string deleted = "The chosen subproject(s) were deleted in the open project, but the project was not "
                                "saved: save it to keep the deletion.\r\n";
    const std::string notDeleted =
        "The chosen subproject(s) were not deleted.\r\nThe program's working copy <folder>/xtdel.prm could not be "
        "read back: the work files cannot grow in the program folder (the disk may be full).\r\nThe open project is "
        "unchanged.\r\n";
    const auto notMade = [](const char* reason) {
        return "A backup of the project in <folder>/backup could not be made: " + std::string(reason) + ".";
    };
    struct Row {
        const char* name;
        Backup backup;
        bool readBackFails;
        std::string shown;
    } const rows[] = {
        {"BackupFolderIsAFile", Backup::FolderIsAFile, false,
         deleted + notMade("File exists") + " | 0 | Warning"},
        {"BackupDiskFull", Backup::FullDisk, false, deleted + notMade("No space left on device") + " | 0 | Warning"},
        {"DiskErrorAtTheBackupsFirstCopy", Backup::DiskError, false,
         deleted + notMade("Input/output error") + " | 0 | Warning"},
        {"NeitherBackupNorReadBack", Backup::FolderIsAFile, true, notDeleted + notMade("File exists") + " | 0 | Error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();   // a fresh program in a fresh folder
        SetUp();
        BuildHouse(5);   // its save made archive 1
        const std::string house = ReadBytes(Path("house.prm")), list = ReadBytes(Path("house.rsc"));
        std::optional<test::SmallDiskFolder> disk;
        if (row.backup == Backup::FolderIsAFile) {
            std::filesystem::remove_all(Path("backup"));
            WriteBytes(Path("backup"), "a file where the folder should be");
        } else if (row.backup == Backup::FullDisk) {
            std::filesystem::remove_all(Path("backup"));
            disk.emplace(Path("backup"), "4k");
            if (!disk->Mounted()) continue;   // a test file system cannot be mounted here
            WriteBytes(Path("backup/tk_archive_1.prm"), "an old archive");   // fills the disk
        }
        const int steps = StepsOfAWrite(4);
        if (row.readBackFails) std::filesystem::create_directory(Path(".project-read.tmp"));
        Answer({});
        {
            std::optional<test::OneFailingStep> failing;
            if (row.backup == Backup::DiskError) failing.emplace(steps + 1);   // the step after the working copy's
            DeleteSubprojectsDialog();
            Tick({2});
            FireEvent(kExportForm, kContinueButton, EventKind::Click);
        }
        std::filesystem::remove(Path(".project-read.tmp"));
        EXPECT_EQ(std::vector<std::string>{row.shown}, ShownWithButtons());
        if (row.readBackFails) {
            ExpectNothingDeleted(1, 0);
        } else {
            ASSERT_EQ(4, g_SubprojectCount);
            EXPECT_EQ(FixedText("Sub 3", kSubprojectNameWidth), g_Subprojects[2].Name);
            EXPECT_EQ(-1, g_ProjectDirty) << "Exit asks to save the deletion";
            EXPECT_EQ("house", g_FileName);
        }
        EXPECT_TRUE(house == ReadBytes(Path("house.prm"))) << "house.prm kept byte for byte";
        EXPECT_TRUE(list == ReadBytes(Path("house.rsc"))) << "house.rsc kept byte for byte";
    }
}

// Both deletions write their working copy whole, and it cannot be read back:
// the disk fills up as it is read (the work files cannot grow), or a read of
// it fails. The message says first that nothing was deleted, then calls the
// file it could not read back what it is, the program's working copy, which
// the user never opened, and gives the system's reason once. The project is
// as it was: every subproject, the one open, its changed mark, its name, and
// its own files byte for byte, which its next Save writes with every
// subproject.
TEST_F(SubprojectExportTest, AWorkingCopyThatCannotBeReadBackDeletesNothing)
{
    enum class Fault { NoRoom, ReadFails };
    const auto mainWindowDeletion = [] {
        DeleteSubprojectsDialog();
        Form(kExportForm)[ControlName(kSubprojectBox, 1)].checked = true;   // subproject 2
        FireEvent(kExportForm, kContinueButton, EventKind::Click);
    };
    const std::string noRoom = " could not be read back: the work files cannot grow in the program folder (the disk "
                               "may be full).\r\nThe open project is unchanged. | 0 | Error";
    const std::string readFails = " cannot be read:\r\nInput/output error (line 1).\r\nThe open project is unchanged. "
                                  "| 0 | Error";
    struct Row {
        const char* name;
        void (*command)();
        int16_t current;        // the subproject open: the one the project list deletes
        const char* workingCopy;   // the name it writes
        Fault fault;
        std::vector<std::string> shown;
    };
    const std::string listQuestion = "Delete Project [Sub 2] ? | 4 | OK To Delete?";
    const Row rows[] = {
        {"MainWindowDeletionWithoutRoom", mainWindowDeletion, 1, "xtdel.prm", Fault::NoRoom,
         {"The chosen subproject(s) were not deleted.\r\nThe program's working copy <folder>/xtdel.prm" + noRoom}},
        {"MainWindowDeletionWhoseReadFails", mainWindowDeletion, 1, "xtdel.prm", Fault::ReadFails,
         {"The chosen subproject(s) were not deleted.\r\nThe program's working copy <folder>/xtdel.prm" + readFails}},
        {"ProjectListDeletionWithoutRoom", [] { DeleteSubproject(); }, 2, "xtdel1.prm", Fault::NoRoom,
         {listQuestion, "The project was not deleted.\r\nThe program's working copy <folder>/xtdel1.prm" + noRoom}},
        {"ProjectListDeletionWhoseReadFails", [] { DeleteSubproject(); }, 2, "xtdel1.prm", Fault::ReadFails,
         {listQuestion, "The project was not deleted.\r\nThe program's working copy <folder>/xtdel1.prm" + readFails}},
    };
    for (const Row& row : rows) {
        for (const int16_t dirty : {int16_t{0}, int16_t{-1}}) {
            SCOPED_TRACE(std::string(row.name) + (dirty ? ", changed" : ", unchanged"));
            TearDown();   // a fresh program in a fresh folder
            SetUp();
            BuildHouse(5);
            const std::string house = ReadBytes(Path("house.prm")), list = ReadBytes(Path("house.rsc"));
            MakeCurrent(row.current);
            g_ProjectDirty = dirty;
            Answer({kAnswerYes});
            {
                std::optional<test::FailingFileRead> failing;
                if (row.fault == Fault::NoRoom) {
                    std::filesystem::create_directory(Path(".project-read.tmp"));   // where the read-back stages the file
                } else {
                    failing.emplace(row.workingCopy, 1, EIO);
                }
                row.command();
            }
            std::filesystem::remove(Path(".project-read.tmp"));
            EXPECT_EQ(row.shown, ShownWithButtons());
            ExpectNothingDeleted(row.current, dirty);
            EXPECT_TRUE(house == ReadBytes(Path("house.prm")));
            EXPECT_TRUE(list == ReadBytes(Path("house.rsc")));
            Answer({});
            SaveProjectFile();
            EXPECT_EQ(std::vector<std::string>{}, ShownWithButtons());
            EXPECT_EQ("#Windows = 5", std::string(SplitTextLines(ReadBytes(Path("house.prm")))[2]));
        }
    }
}

TEST_F(SubprojectExportTest, ClosingTheWindowByItsFrameResetsTheSaveMode)
{
    BuildHouse(3);
    Form(kTimelineForm).visible = true;
    DeleteSubprojectsDialog();
    EXPECT_FALSE(Form(kTimelineForm).enabled);
    g_ExportFlags[2] = 0;
    FireEvent(kExportForm, "", EventKind::Unload);
    UnloadForm(kExportForm);
    EXPECT_TRUE(AllSubprojectsWrittenNext());
    EXPECT_TRUE(Form(kTimelineForm).enabled);
}

}  // namespace
}  // namespace tw
