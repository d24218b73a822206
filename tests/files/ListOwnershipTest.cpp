// One project file, one resource list: a list in other capitals is a
// project's only where no other project file or list beside it could claim
// it too, the open decides it once, and no command on one file changes which
// list another project file beside it reads.
#include "FolderCallCount.h"
#include "TestDataFolder.h"
#include "TestSupport.h"
#include "reports/FiledReports.h"
#include "store/ProjectFileSamples.h"

#include "app/Options.h"
#include "app/Values.h"
#include "app/WindowNames.h"
#include "costs/ResourceList.h"
#include "costwindows/CostControls.h"
#include "costwindows/ProjectResourcesDialog.h"
#include "costwindows/ResourceListCommands.h"
#include "exchange/MpxExport.h"
#include "files/ExportControls.h"
#include "files/FileCommands.h"
#include "files/ProjectFileAppend.h"
#include "files/SubprojectExport.h"
#include "platform/FileSystemNames.h"
#include "projectlist/ProjectListCommands.h"
#include "projectlist/ProjectTemplates.h"
#include "projectlist/SummaryControls.h"
#include "platform/Surface.h"
#include "reports/PageWriters.h"
#include "reports/TextReportControls.h"
#include "start/Startup.h"
#include "store/Workspace.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace tw {
namespace {

namespace fs = std::filesystem;

class ListOwnershipTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Main();
        ASSERT_EQ(-1, services->endedWithCode);
        twoSubprojects_ = ReadBytes(test::TestDataFolder() + "/projectfile/two_subprojects.prm");
        fs::create_directories(Path("plans"));
    }
    // The projects' folder, apart from the program's own files.
    std::string Plan(const std::string& name) const { return Path("plans/" + name); }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown = ShownWithButtons();
        for (std::string& text : shown)
            for (size_t at; (at = text.find("<folder>/plans/")) != std::string::npos;) text.replace(at, 15, "<plans>/");
        return shown;
    }
    void WriteProject(const std::string& name) { WriteBytes(Plan(name), twoSubprojects_); }
    // A list holding one resource, named as the file (or `resource`), so
    // that what a project shows tells which list it read.
    void WriteList(const std::string& name, const std::string& resource = "")
    {
        const std::vector<ResourceRecord> resources = g_Resources;
        const int16_t count = g_ResourceCount;
        g_ResourceCount = 1;
        g_Resources[1].Name = FixedText(resource.empty() ? name : resource, 30);
        WriteBytes(Plan(name), ResourceFileText());
        g_Resources = resources;
        g_ResourceCount = count;
    }
    // plan2.PRM with plan2.rsc, and q.PRM with q.rsc: each list its project's own.
    void WriteTwoPairs()
    {
        WriteProject("plan2.PRM");
        WriteList("plan2.rsc");
        WriteProject("q.PRM");
        WriteList("q.rsc");
    }
    void Open(const std::string& name)
    {
        g_ProjectDirty = 0;
        Answer({}, {"plans/" + name});
        OpenProjectFile();
    }
    // The list whose resource the open project shows, "" for none of them.
    static std::string ListShown()
    {
        for (int16_t i = 1; i <= g_ResourceCount; ++i) {
            const std::string name = Trim(g_Resources[static_cast<size_t>(i)].Name);
            if (LowerCase(name).ends_with(".rsc")) return name;
        }
        return "";
    }
    // Every file in the folder and its bytes.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(Plan("")))
            if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadBytes(entry.path().string());
        return files;
    }
    // Each project file of the folder opened anew: the list it reads.
    std::map<std::string, std::string> ListsRead()
    {
        std::map<std::string, std::string> read;
        for (const auto& [name, bytes] : Files())
            if (LowerCase(name).ends_with(".prm")) {
                Open(name);
                read[name] = g_FileName == fs::path(name).stem().string() ? ListShown() : "(not opened)";
            }
        services->messages.clear();
        return read;
    }

    std::string twoSubprojects_;
};

void SaveAsTyped() { SaveProjectAs(); }
void ExportChosenSubprojects()
{
    ExportSubprojectsDialog();   // the current subproject ticked
    FireEvent(kExportForm, kContinueButton, EventKind::Click);
}
void TemplatesExport() { ExportSubproject(); }
void ExportList() { ExportResourceList(); }

// plan2.PRM beside only plan2.rsc, which is its list: a command that would put
// a project file or a list beside it that takes that list from it, or gives it
// another, is refused before anything is asked, naming plan2.PRM and its list;
// nothing is written, and every project file there reads what it read before.
// A name that leaves plan2.PRM's list alone is written as ever.
TEST_F(ListOwnershipTest, NoCommandChangesWhichListAnotherProjectFileReads)
{
    const std::string reads = "<plans>/plan2.PRM reads its resource list from <plans>/plan2.rsc; writing <plans>/";
    const std::string leaves = " beside it would leave <plans>/plan2.PRM without that list.";
    const std::string exportQuestion = "Export Project [Project 1 title] ? | 4 | OK To Export?";
    const struct Row {
        const char* name;
        void (*command)();
        const char* typed;
        std::vector<int> answers;
        std::vector<std::string> shown;
        std::map<std::string, std::string> readAfter;   // each project file there and the list it reads
    } rows[] = {
        {"SaveAsInSmallLetters", SaveAsTyped, "plan2.prm", {},
         {"The project was not saved: " + reads + "plan2.prm" + leaves + " | 0 | Save As"},
         {{"plan2.PRM", "plan2.rsc"}}},
        {"SaveAsInCapitals", SaveAsTyped, "PLAN2.PRM", {},
         {"The project was not saved: " + reads + "PLAN2.PRM" + leaves + " | 0 | Save As"},
         {{"plan2.PRM", "plan2.rsc"}}},
        {"SaveAsTypedAsTheList", SaveAsTyped, "plan2.rsc", {},
         {"The project was not saved: " + reads + "plan2.prm" + leaves + " | 0 | Save As"},
         {{"plan2.PRM", "plan2.rsc"}}},
        {"ExportSubprojects", ExportChosenSubprojects, "plan2.prm", {},
         {"The project was not exported: " + reads + "plan2.prm" + leaves + " | 0 | Export Subproject(s)"},
         {{"plan2.PRM", "plan2.rsc"}}},
        {"TemplatesExportProject", TemplatesExport, "Plan2", {kAnswerYes},
         {exportQuestion, "The File Was Not Exported\r\n" + reads + "Plan2.prm" + leaves + " | 0 | Note:"},
         {{"plan2.PRM", "plan2.rsc"}}},
        {"ExportListInTheProjectsCapitals", ExportList, "plan2.RSC", {},
         {"The list was not exported: " + reads +
          "plan2.RSC beside it would make <plans>/plan2.RSC its list instead. | 0 | Export"},
         {{"plan2.PRM", "plan2.rsc"}}},
        {"SaveAsAnotherName", SaveAsTyped, "other.prm", {}, {},
         {{"plan2.PRM", "plan2.rsc"}, {"other.prm", "plan2.rsc"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        WriteProject("plan2.PRM");
        WriteList("plan2.rsc");
        Open("plan2.PRM");
        ASSERT_EQ("plan2.rsc", ListShown());
        ASSERT_EQ(std::vector<std::string>{}, Shown());
        const std::map<std::string, std::string> before = Files();
        Answer({}, {std::string("plans/") + row.typed});
        services->answers.assign(row.answers.begin(), row.answers.end());
        row.command();
        EXPECT_EQ(row.shown, Shown());
        if (!row.shown.empty()) {
            EXPECT_EQ(before, Files()) << "nothing written";
        }
        EXPECT_EQ(row.readAfter, ListsRead());
    }
}

void SaveProjectOfTheOpenOne() { SaveProjectFile(); }
void SaveCostSummaryAsText() { test::SaveReportWindowAsText(kCostSummaryForm); }
// Two BMP pages of the work outline, numbered after the name typed.
void SaveTwoPages()
{
    RegisterPageWriter(PageView::WorkOutline, PageTarget::BmpFile, [](PageRun& run) {
        run.SetPictureSize(1500, 1500);
        run.SetPageCount(2);
        for (int page = 1; page <= 2; ++page)
            if (Surface* surface = run.NextPage(); surface != nullptr) surface->Print("page", false);
        return true;
    });
    RunPageWriter(PageView::WorkOutline, PageTarget::BmpFile, 1);
}

// A name typed for a report, a text window's text, a page or an export is
// judged where it becomes a target, by the file it leads to: where that file
// would change which list a project file beside it reads, it is refused
// before any question, naming that project file and its list; nothing is
// written, and every project file there reads what it read before. The
// exports give the name their own extension, so the list's never stands.
//
//   <folder>/plans/plan2.PRM, plan2.rsc   the open project
//   <folder>/plans/q.PRM, q.rsc           another project
//   <folder>/plans/p2.PRM                 a project file with no list
//   <folder>/docs                         a link to plans
TEST_F(ListOwnershipTest, NoNameTypedForAReportPageOrExportBecomesAProjectsList)
{
    const auto refusal = [](const std::string& folder, const std::string& project, const std::string& typed) {
        const std::string stem = project.substr(0, project.find('.'));
        return folder + project + " reads its resource list from " + folder + stem + ".rsc; writing " + folder + typed +
               " beside it would make " + folder + typed + " its list instead";
    };
    const auto unwritten = [](const std::string& what, const std::string& folder, const std::string& typed,
                              const std::string& reason, const std::string& title) {
        return "The " + what + " could not be written to " + folder + typed + ": " + reason +
               ".\r\nThe file there is unchanged. | 0 | " + title;
    };
    const std::string plans = "<plans>/", docs = "<folder>/docs/";
    const std::string plan2 = refusal(plans, "plan2.PRM", "plan2.RSC"), q = refusal(plans, "q.PRM", "q.RSC");
    const struct Row {
        const char* name;
        void (*command)();
        const char* typed;   // under <folder>
        std::vector<std::string> shown;
        const char* written = "";   // the one file it adds to plans, "" for none
    } rows[] = {
        {"ReportGeneratorSave", test::FileOneLineReport, "plans/plan2.RSC",
         {unwritten("report", plans, "plan2.RSC", plan2, "Warning")}},
        {"ReportGeneratorSaveBesideAnotherProject", test::FileOneLineReport, "plans/q.RSC",
         {unwritten("report", plans, "q.RSC", q, "Warning")}},
        // A project file in other capitals would make plan2.PRM's list no one's.
        {"ReportGeneratorSaveAsAProjectFile", test::FileOneLineReport, "plans/plan2.prm",
         {unwritten("report", plans, "plan2.prm",
                    "<plans>/plan2.PRM reads its resource list from <plans>/plan2.rsc; writing <plans>/plan2.prm "
                    "beside it would leave <plans>/plan2.PRM without that list",
                    "Warning")}},
        {"ReportGeneratorSaveThroughALinkToTheFolder", test::FileOneLineReport, "docs/plan2.RSC",
         {unwritten("report", docs, "plan2.RSC", refusal(docs, "plan2.PRM", "plan2.RSC"), "Warning")}},
        {"TextWindowSaveAsText", SaveCostSummaryAsText, "plans/plan2.RSC",
         {unwritten("Cost Summary Report", plans, "plan2.RSC", plan2, "Error")}},
        {"TextWindowSaveAsTextBesideAnotherProject", SaveCostSummaryAsText, "plans/q.RSC",
         {unwritten("Cost Summary Report", plans, "q.RSC", q, "Error")}},
        // Refused before the first page, whose name changes no list.
        {"BmpPages", SaveTwoPages, "plans/plan.RSC", {unwritten("page", plans, "plan2.RSC", plan2, "Error")}},
        {"BmpPagesBesideAProjectFileWithNoList", SaveTwoPages, "plans/p.rsc",
         {unwritten("page", plans, "p2.rsc",
                    "<plans>/p2.PRM has no resource list of its own; writing <plans>/p2.rsc beside it would make "
                    "<plans>/p2.rsc its list",
                    "Error")}},
        {"MpxExport", ExportMpxDialog, "plans/plan2.RSC",
         {"Schedule Exported To File plan2.mpx\r\nIn MS-Project Use File, Open, and Files of Type '.mpx'. | 0 | "
          "Export"},
         "plan2.mpx"},
        {"CsvExport", ExportSpreadsheetDialog, "plans/q.RSC", {"Schedule Exported To File\r\nq.csv | 0 | Export"},
         "q.csv"},
        {"OutlineExport", ExportOutlineIntegrationDialog, "plans/plan2.RSC",
         {"Schedule Exported To File\r\nplan2.qmx | 0 | Export"}, "plan2.qmx"},
    };
    const std::map<std::string, std::string> read = {{"p2.PRM", ""}, {"plan2.PRM", "plan2.rsc"}, {"q.PRM", "q.rsc"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        WriteTwoPairs();
        WriteProject("p2.PRM");
        fs::create_directory_symlink(Plan(""), Path("docs"));
        Open("plan2.PRM");
        ASSERT_EQ("plan2.rsc", ListShown());
        const std::map<std::string, std::string> before = Files();
        Answer({}, {row.typed});
        row.command();
        EXPECT_EQ(row.shown, Shown());
        std::map<std::string, std::string> after = Files();
        after.erase(row.written);
        EXPECT_EQ(before, after) << "nothing else written";
        EXPECT_EQ(read, ListsRead());
    }
}

// A pair written under a new name never shares its list with another
// project file, nor writes its list over a project file, through a link the
// user made at either of its names: a link counts as the file it leads to,
// judged in that file's own folder. Refused before any question, naming the
// project file and its list; nothing written, every list read as before. A
// name that draws both a refusal and a question gets the refusal alone.
//
//   <folder>/plans/plan2.PRM, plan2.rsc   the open project
//   <folder>/plans/q.PRM, q.rsc           another project
TEST_F(ListOwnershipTest, NoPairUnderANewNameSharesAListOrWritesOverAProjectFileThroughALink)
{
    const std::string saveAs = " | 0 | Save As", save = " | 0 | Error";
    const auto shared = [](const std::string& project, const std::string& link, const std::string& pair) {
        const std::string stem = project.substr(0, project.find('.'));
        return "<plans>/" + project + " reads its resource list from <plans>/" + stem + ".rsc; writing <plans>/" +
               link + ", a link to that list, would make it the list of <plans>/" + pair + " too.";
    };
    const struct Row {
        const char* name;
        std::vector<std::pair<const char*, const char*>> links;   // in plans, each to a file there
        const char* imported;   // an MPX file there imported first, "" for none
        void (*command)();
        const char* typed;      // "" where no dialog shows
        std::vector<std::string> shown;
    } rows[] = {
        {"SaveAsOntoALinkToTheOpenProjectsList", {{"n.RSC", "plan2.rsc"}}, "", SaveAsTyped, "n.prm",
         {"The project was not saved: " + shared("plan2.PRM", "n.RSC", "n.prm") + saveAs}},
        {"SaveAsOntoALinkToAnotherProjectsList", {{"n.RSC", "q.rsc"}}, "", SaveAsTyped, "n.prm",
         {"The project was not saved: " + shared("q.PRM", "n.RSC", "n.prm") + saveAs}},
        {"ExportSubprojectsOntoALinkToTheOpenProjectsList", {{"n.RSC", "plan2.rsc"}}, "", ExportChosenSubprojects,
         "n.prm",
         {"The project was not exported: " + shared("plan2.PRM", "n.RSC", "n.prm") + " | 0 | Export Subproject(s)"}},
        {"ImportsFirstSaveOntoALinkToAProjectFile", {{"m.RSC", "plan2.PRM"}}, "m", SaveProjectOfTheOpenOne, "",
         {"The project was not saved: <plans>/m.RSC is a link to the project file <plans>/plan2.PRM; writing the "
          "resource list of <plans>/m.prm there would write over that project file." + save}},
        {"ImportsFirstSaveOntoALinkToAnotherProjectsList", {{"m.RSC", "q.rsc"}}, "m", SaveProjectOfTheOpenOne, "",
         {"The project was not saved: " + shared("q.PRM", "m.RSC", "m.prm") + save}},
        {"ImportsFirstSaveBesideAProjectFileInOtherCapitals", {}, "plan2", SaveProjectOfTheOpenOne, "",
         {"The project was not saved: <plans>/plan2.PRM reads its resource list from <plans>/plan2.rsc; writing "
          "<plans>/plan2.prm beside it would leave <plans>/plan2.PRM without that list." + save}},
        // x.txt writes x.prm, which the dialog did not ask about: refused, not asked.
        {"SaveAsRefusedBeforeItsQuestion", {{"x.prm", "plan2.rsc"}}, "", SaveAsTyped, "x.txt",
         {"The project was not saved: <plans>/x.prm is the open project's own resource list; choose another name." +
          saveAs}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        WriteTwoPairs();
        for (const auto& [link, to] : row.links) fs::create_symlink(to, Plan(link));
        Open("plan2.PRM");
        ASSERT_EQ("plan2.rsc", ListShown());
        if (*row.imported != 0) {
            FileSpecRecord mpx{Plan(""), row.imported, "mpx", kFileStatusOk};
            ASSERT_TRUE(ExportMpx(mpx));
            Open(std::string(row.imported) + ".mpx");
            ASSERT_EQ(row.imported, g_FileName);
            ASSERT_FALSE(g_OpenFileStamp.has_value());
        }
        std::map<std::string, std::string> read = ListsRead();
        if (*row.imported != 0) Open(std::string(row.imported) + ".mpx");
        else Open("plan2.PRM");
        const std::map<std::string, std::string> before = Files();
        if (*row.typed != 0) Answer({kAnswerYes, kAnswerYes}, {std::string("plans/") + row.typed});
        else Answer({kAnswerYes, kAnswerYes});
        row.command();
        EXPECT_EQ(row.shown, Shown());
        EXPECT_EQ(before, Files()) << "nothing written";
        EXPECT_EQ(read, ListsRead());
    }
}

// Where two project files, or two lists, could claim a list in other
// capitals, no project takes it: each opens without it, saying which list it
// did not take and why, and its saves write the list of its own name, never
// into the list another project file could read.
TEST_F(ListOwnershipTest, AListTwoCouldClaimIsNoOnesAndTheOpenSaysSo)
{
    const struct Row {
        const char* name;
        std::vector<std::string> projects, lists;
        std::string opened;
        std::string shown;
        std::string saved;   // the list its Save writes
    } rows[] = {
        {"TwoProjectFiles", {"plan2.PRM", "Plan2.Prm"}, {"plan2.rsc"}, "plan2.PRM",
         "The project has no resource list at <plans>/plan2.RSC. The list <plans>/plan2.rsc differs from that name "
         "only in capitals, but was not read: the project file <plans>/Plan2.Prm beside it could claim that list "
         "too.\r\nRename its list to <plans>/plan2.RSC to use it. | 0 | Warning",
         "plan2.RSC"},
        {"TheOtherOfTwoProjectFiles", {"plan2.PRM", "Plan2.Prm"}, {"plan2.rsc"}, "Plan2.Prm",
         "The project has no resource list at <plans>/Plan2.Rsc. The list <plans>/plan2.rsc differs from that name "
         "only in capitals, but was not read: the project file <plans>/plan2.PRM beside it could claim that list "
         "too.\r\nRename its list to <plans>/Plan2.Rsc to use it. | 0 | Warning",
         "Plan2.Rsc"},
        {"TwoLists", {"plan2.PRM"}, {"plan2.Rsc", "plan2.rsc"}, "plan2.PRM",
         "The project has no resource list at <plans>/plan2.RSC. The lists <plans>/plan2.Rsc and <plans>/plan2.rsc "
         "differ from that name only in capitals, but were not read: each of them could be its list.\r\nRename its "
         "list to <plans>/plan2.RSC to use it. | 0 | Warning",
         "plan2.RSC"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        for (const std::string& project : row.projects) WriteProject(project);
        for (const std::string& list : row.lists) WriteList(list);
        const std::map<std::string, std::string> lists = [&] {
            std::map<std::string, std::string> bytes;
            for (const std::string& list : row.lists) bytes[list] = ReadBytes(Plan(list));
            return bytes;
        }();
        Open(row.opened);
        const std::string shown = Shown().empty() ? "" : Shown().front();
        EXPECT_EQ(row.shown, shown);
        EXPECT_EQ("", ListShown());
        services->messages.clear();
        g_ProjectDirty = -1;
        SaveProjectFile();
        EXPECT_EQ(std::vector<std::string>{}, Shown());
        EXPECT_TRUE(fs::exists(Plan(row.saved)));
        for (const auto& [list, bytes] : lists) EXPECT_EQ(bytes, ReadBytes(Plan(list))) << list;
    }
}

// A project file added to the open project (Import Project, TEMPLATES'
// Import File) brings the entries of the list an open of it would read: where
// another project file beside it could claim its list in other capitals too,
// none, and the command says which list it passed over and why, as the open does.
TEST_F(ListOwnershipTest, AnAddedProjectFileTakesTheListItsOpenWouldAndSaysSo)
{
    const std::string passedOver =
        "The project file <plans>/plan2.PRM has no resource list at <plans>/plan2.RSC. The list <plans>/plan2.rsc "
        "differs from that name only in capitals, but was not read: the project file <plans>/Plan2.Prm beside it "
        "could claim that list too.\r\nRename its list to <plans>/plan2.RSC to use it. | 0 | Warning";
    const struct Row {
        const char* name;
        void (*command)();
        std::vector<std::string> projects;   // beside plan2.rsc
        std::vector<std::string> shown;
        std::string listAdded;               // whose entries the open project shows afterwards, "" none
    } rows[] = {
        {"ImportProjectBesideTwoClaimants", ImportProjectFile, {"plan2.PRM", "Plan2.Prm"}, {passedOver}, ""},
        {"TemplatesImportBesideTwoClaimants", ImportIntoProjectList, {"plan2.PRM", "Plan2.Prm"}, {passedOver}, ""},
        {"ImportProjectOfTheListsOnlyClaimant", ImportProjectFile, {"plan2.PRM"}, {}, "plan2.rsc"},
        {"TemplatesImportOfTheListsOnlyClaimant", ImportIntoProjectList, {"plan2.PRM"}, {}, "plan2.rsc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        for (const std::string& project : row.projects) WriteProject(project);
        WriteList("plan2.rsc");
        const int16_t subprojects = g_SubprojectCount;
        g_ProjectDirty = 0;
        Answer({}, {"plans/plan2.PRM"});
        row.command();
        EXPECT_EQ(row.shown, Shown());
        EXPECT_EQ(subprojects + 2, g_SubprojectCount) << "the subprojects are added";
        EXPECT_EQ(row.listAdded, ListShown());
    }
}

// plan2.PRM opened with plan2.rsc, its list in other capitals (or with no
// list), then a change beside it before its Save. The Save writes the list
// the folder gives the project now, never one another project file reads:
// where that is a new file, or the very list it knows under a new name, it
// says so and writes it; a file there it has not seen is asked about, No the
// default, and No writes nothing. Each project file there then reads the
// list it should, plan2.PRM the resources just saved ("saved.rsc").
TEST_F(ListOwnershipTest, TheSaveWritesTheListTheFolderGivesTheProjectNow)
{
    const auto moved = [](const std::string& why, const std::string& list) {
        return why + ", so <plans>/" + list + " is now the resource list of <plans>/plan2.PRM";
    };
    const auto told = [&](const std::string& why, const std::string& list) {
        return moved(why, list) + ", and this project's resources were saved there. | 0 | Save";
    };
    const auto asked = [&](const std::string& why, const std::string& list) {
        return moved(why, list) + ".\r\n<plans>/" + list + " already exists.\r\nDo you want to replace it? | 260 | Save";
    };
    const std::string claimed = "<plans>/plan2.prm beside <plans>/plan2.PRM reads <plans>/plan2.rsc";
    const std::string claimable =
        "The project file <plans>/Plan2.Prm beside <plans>/plan2.PRM could claim <plans>/plan2.rsc too";
    const std::string named = "<plans>/plan2.RSC, named as the list of <plans>/plan2.PRM, now stands beside it";
    const auto rename = [this](const std::string& from, const std::string& to) { fs::rename(Plan(from), Plan(to)); };
    const struct Row {
        const char* name;
        std::function<void()> change;
        std::vector<int> answers;
        std::vector<std::string> shown;
        std::map<std::string, std::string> readAfter;   // each project file there and the list it reads
        std::vector<std::string> kept;                   // files that keep their bytes
        bool listAtOpen = true;                          // plan2.rsc
    } rows[] = {
        {"Nothing", [] {}, {}, {}, {{"plan2.PRM", "saved.rsc"}}, {}},
        {"AProjectFileInOtherCapitalsWithItsOwnList",
         [this] {
             WriteProject("plan2.prm");
             WriteList("plan2.rsc", "theirs.rsc");
         },
         {}, {told(claimed, "plan2.RSC")}, {{"plan2.PRM", "saved.rsc"}, {"plan2.prm", "theirs.rsc"}}, {"plan2.rsc"}},
        {"AProjectFileInOtherCapitalsAlone", [this] { WriteProject("plan2.prm"); }, {}, {told(claimed, "plan2.RSC")},
         {{"plan2.PRM", "saved.rsc"}, {"plan2.prm", "plan2.rsc"}}, {"plan2.rsc"}},
        {"AProjectFileThatCouldClaimTheList", [this] { WriteProject("Plan2.Prm"); }, {}, {told(claimable, "plan2.RSC")},
         {{"plan2.PRM", "saved.rsc"}, {"Plan2.Prm", ""}}, {"plan2.rsc"}},
        {"AProjectFileThatCouldClaimTheListWithItsOwn",
         [this] {
             WriteProject("Plan2.Prm");
             WriteList("Plan2.Rsc", "theirs.rsc");
         },
         {}, {told(claimable, "plan2.RSC")}, {{"plan2.PRM", "saved.rsc"}, {"Plan2.Prm", "theirs.rsc"}},
         {"plan2.rsc", "Plan2.Rsc"}},
        {"AListInTheProjectsCapitalsKept", [this] { WriteList("plan2.RSC", "theirs.rsc"); }, {},
         {asked(named, "plan2.RSC")}, {{"plan2.PRM", "theirs.rsc"}}, {"plan2.PRM", "plan2.rsc", "plan2.RSC"}},
        {"AListInTheProjectsCapitalsReplaced", [this] { WriteList("plan2.RSC", "theirs.rsc"); }, {kAnswerYes},
         {asked(named, "plan2.RSC")}, {{"plan2.PRM", "saved.rsc"}}, {"plan2.rsc"}},
        {"AListInOtherCapitals", [this] { WriteList("plan2.Rsc", "theirs.rsc"); }, {},
         {told("<plans>/plan2.Rsc and <plans>/plan2.rsc beside <plans>/plan2.PRM could each be its resource list",
               "plan2.RSC")},
         {{"plan2.PRM", "saved.rsc"}}, {"plan2.rsc", "plan2.Rsc"}},
        {"TheListReplaced",
         [&] {
             WriteList("other", "theirs.rsc");
             rename("other", "plan2.rsc");
         },
         {},
         {"<plans>/plan2.rsc was changed on disk since it was opened. Replace it with this project? | 260 | Warning"},
         {{"plan2.PRM", "theirs.rsc"}}, {"plan2.PRM", "plan2.rsc"}},
        {"TheListWrittenOverWhereItStands", [this] { WriteList("plan2.rsc", "theirs.rsc"); }, {},
         {"<plans>/plan2.rsc was changed on disk since it was opened. Replace it with this project? | 260 | Warning"},
         {{"plan2.PRM", "theirs.rsc"}}, {"plan2.PRM", "plan2.rsc"}},
        {"TheListRenamedInOtherCapitals", [&] { rename("plan2.rsc", "plan2.Rsc"); }, {},
         {told("<plans>/plan2.rsc is now named <plans>/plan2.Rsc", "plan2.Rsc")}, {{"plan2.PRM", "saved.rsc"}}, {}},
        {"TheListRenamedAsItsOwn", [&] { rename("plan2.rsc", "plan2.RSC"); }, {},
         {told("<plans>/plan2.rsc is now named <plans>/plan2.RSC", "plan2.RSC")}, {{"plan2.PRM", "saved.rsc"}}, {}},
        {"TheListRemoved", [this] { fs::remove(Plan("plan2.rsc")); }, {},
         {told("<plans>/plan2.rsc is no longer there", "plan2.RSC")}, {{"plan2.PRM", "saved.rsc"}}, {}},
        {"NoListAtTheOpenThenOneInOtherCapitals", [this] { WriteList("plan2.rsc", "theirs.rsc"); }, {},
         {asked("<plans>/plan2.rsc now stands beside <plans>/plan2.PRM, the one list there whose name differs from "
                "<plans>/plan2.RSC only in capitals",
                "plan2.rsc")},
         {{"plan2.PRM", "theirs.rsc"}}, {"plan2.PRM", "plan2.rsc"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        WriteProject("plan2.PRM");
        if (row.listAtOpen) WriteList("plan2.rsc");
        Open("plan2.PRM");
        ASSERT_EQ(row.listAtOpen ? "plan2.rsc" : "", ListShown());
        g_Resources[1] = test::SampleEntry(1, "saved.rsc", 40, 0);
        g_ResourceCount = std::max<int16_t>(g_ResourceCount, 1);
        g_ProjectDirty = -1;
        row.change();
        std::map<std::string, std::string> kept;
        for (const std::string& file : row.kept) kept[file] = ReadBytes(Plan(file));
        Answer({});
        services->answers.assign(row.answers.begin(), row.answers.end());
        SaveProjectFile();
        EXPECT_EQ(row.shown, Shown());
        for (const auto& [file, bytes] : kept) EXPECT_EQ(bytes, ReadBytes(Plan(file))) << file;
        EXPECT_EQ(row.readAfter, ListsRead());
    }
}

// The resource dialog's Save writes the project's list between saves only
// while the folder still gives the project that list: where another project
// file now reads it, or a list of the project's own name came, nothing is
// written, the project stays changed, and one message says why and where its
// Save will write its list.
TEST_F(ListOwnershipTest, TheResourceDialogWritesNoListTheFolderNoLongerGivesTheProject)
{
    const auto refused = [](const std::string& why) {
        return why + ", so <plans>/plan2.RSC is now the resource list of <plans>/plan2.PRM.\r\nThe resource list was "
                     "not written to <plans>/plan2.rsc; save the project to write it to <plans>/plan2.RSC. | 0 | Warning";
    };
    const struct Row {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> shown;
        bool written;   // plan2.rsc holds the lists in use
    } rows[] = {
        {"Nothing", [] {}, {"Resources Saved to File\r\nplan2.rsc | 0 | "}, true},
        {"AProjectFileInOtherCapitals", [this] { WriteProject("plan2.prm"); },
         {refused("<plans>/plan2.prm beside <plans>/plan2.PRM reads <plans>/plan2.rsc")}, false},
        {"AListInTheProjectsCapitals", [this] { WriteList("plan2.RSC", "theirs.rsc"); },
         {refused("<plans>/plan2.RSC, named as the list of <plans>/plan2.PRM, now stands beside it")}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        WriteProject("plan2.PRM");
        WriteList("plan2.rsc");
        Open("plan2.PRM");
        ASSERT_EQ("plan2.rsc", ListShown());
        g_Resources[1] = test::SampleEntry(1, "saved.rsc", 40, 0);
        row.change();
        const std::map<std::string, std::string> before = Files();
        OpenProjectResourcesDialog(kTaskResourcesForm);
        g_ProjectDirty = 0;
        Answer({});
        FireEvent(kProjResourcesForm, ControlName(kListButtons, kSaveListsButton), EventKind::Click);
        EXPECT_EQ(row.shown, Shown());
        EXPECT_EQ(row.written ? 0 : -1, g_ProjectDirty);
        std::map<std::string, std::string> after = before;
        if (row.written) after["plan2.rsc"] = ResourceFileText();
        EXPECT_EQ(after, Files());
        HideChildWindow(kProjResourcesForm);
    }
}

// The deletion's working pair beside the project never takes, nor writes
// over, the list another project file there reads: XTDEL.PRM reads xtdel.rsc,
// so the pair goes to xtdel1 and xtdel.rsc keeps its bytes.
TEST_F(ListOwnershipTest, TheDeletionsPairLeavesAnotherProjectsListAlone)
{
    WriteProject("house.prm");
    WriteProject("XTDEL.PRM");
    WriteList("xtdel.rsc");
    const std::string list = ReadBytes(Plan("xtdel.rsc"));
    Open("house.prm");
    ASSERT_EQ(2, g_SubprojectCount);
    DeleteSubprojectsDialog();
    FormState& form = Form(kExportForm);
    form[ControlName(kSubprojectBox, 0)].checked = false;
    form[ControlName(kSubprojectBox, 1)].checked = true;
    services->messages.clear();
    FireEvent(kExportForm, kContinueButton, EventKind::Click);
    EXPECT_EQ(std::vector<std::string>{}, Shown());
    EXPECT_EQ(1, g_SubprojectCount);
    EXPECT_EQ(list, ReadBytes(Plan("xtdel.rsc")));
    EXPECT_TRUE(fs::exists(Plan("xtdel1.prm")));
    EXPECT_FALSE(fs::exists(Plan("xtdel.prm")));
    Open("XTDEL.PRM");
    EXPECT_EQ("xtdel.rsc", ListShown());
}

// The list is decided once: the open reads the project's folder for it at
// most once, and only where nothing stands at the list's own name; a Save
// reads no folder where its list stands at its own name, nor where the folder
// is as the list was decided from, and reads it once where something beside
// the project changed since (a Save's own files change nothing there); Save
// As and the deletions read a folder once for their names. A project folder may hold thousands of files,
// or lie on a network. (Every open, the reading back of a deletion's working
// copy too, also looks through the folder once for a killed save's temporary
// files.)
TEST_F(ListOwnershipTest, TheFolderIsReadOnceAtTheOpenAndNeverAtASave)
{
    const auto selectSecond = [] {
        DeleteSubprojectsDialog();
        FormState& form = Form(kExportForm);
        form[ControlName(kSubprojectBox, 0)].checked = false;
        form[ControlName(kSubprojectBox, 1)].checked = true;
        FireEvent(kExportForm, kContinueButton, EventKind::Click);
    };
    const std::vector<std::string> none;
    const auto save = [] {
        g_ProjectDirty = -1;
        SaveProjectFile();
    };
    const auto otherFile = [this] { WriteProject("other.prm"); };
    const struct Row {
        const char* name;
        const char* list;   // beside plan2.PRM, "" none
        std::function<void()> command;
        int reads;          // of the counted folder, at most
        std::vector<std::string> shown;
        const char* counted = "plans/";
        std::function<void()> before = [] {};   // after the open, not counted
        int atLeast = 0;                         // reads
    } rows[] = {
        {"OpenWithItsOwnList", "plan2.RSC", [this] { Open("plan2.PRM"); }, 1, none},
        {"OpenWithItsListInOtherCapitals", "plan2.rsc", [this] { Open("plan2.PRM"); }, 2, none},
        {"OpenWithNoList", "", [this] { Open("plan2.PRM"); }, 2, none},
        {"SaveWithItsOwnList", "plan2.RSC", save, 0, none},
        {"SaveWithItsOwnListAfterTheFolderChanged", "plan2.RSC", save, 0, none, "plans/", otherFile},
        {"SaveWithItsListInOtherCapitals", "plan2.rsc", save, 0, none},
        {"SaveWithItsListInOtherCapitalsAfterTheFolderChanged", "plan2.rsc", save, 1, none, "plans/", otherFile, 1},
        {"SaveAgainWithItsListInOtherCapitals", "plan2.rsc", save, 0, none, "plans/", save},
        {"SaveWithItsListInOtherCapitalsMarkedInUse", "plan2.rsc", save, 0, none, "plans/",
         [this] {
             g_IndicateFileInUse = -1;
             Open("plan2.PRM");
         }},
        {"SaveWithNoList", "", save, 0, none},
        {"SaveWithNoListAfterTheFolderChanged", "", save, 1, none, "plans/", otherFile, 1},
        {"SaveAs", "plan2.rsc", [this] { Answer({}, {"plans/other.prm"}); SaveProjectAs(); }, 1, none},
        // A report's name, unlike a list's, cannot change which list a project file reads.
        {"ReportTypedAsText", "plan2.rsc", [this] { Answer({}, {"plans/report.txt"}); test::FileOneLineReport(); }, 0,
         none},
        {"DeleteASubproject", "plan2.rsc", selectSecond, 2, none},
        {"DeleteFromTheProjectList", "plan2.rsc",
         [this] {
             Answer({kAnswerYes});
             g_CurrentSubproject = 2;
             ListButtonClick(kDeleteButton);
         },
         2, {"Delete Project [Sub 2] ? | 4 | OK To Delete?"}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        WriteProject("plan2.PRM");
        if (*row.list != 0) WriteList(row.list);
        if (!std::string(row.name).starts_with("Open")) Open("plan2.PRM");
        row.before();
        services->messages.clear();
        int reads = 0;
        {
            test::FolderCallCount count(Path(row.counted));
            row.command();
            reads = count.FolderReads();
        }
        EXPECT_GE(row.reads, reads);
        EXPECT_LE(row.atLeast, reads);
        EXPECT_EQ(row.shown, Shown());
    }
}

}  // namespace
}  // namespace tw
