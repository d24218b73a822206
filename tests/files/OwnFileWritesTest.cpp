#include "costwindows/ResourceListCommands.h"
#include "files/FileCommands.h"
#include "project/ProjectFileWriter.h"
#include "reports/PageWriters.h"
#include "start/Startup.h"
#include "store/FileSetCommit.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"
#include "platform/Surface.h"

#include "FileFaults.h"
#include "reports/FiledReports.h"
#include "TestSupport.h"

#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tw {
namespace {

// Only the project's saves write its file and its resource list. A report, a
// text report, BMP pages or an export whose name leads to either is refused
// with the reason, whatever the name (the project's own, a relative one,
// through a link to its folder or ".."), or a link to the file itself, where
// the command forces its own extension; both files stay byte for byte and the
// project stays as it was.
//
//   <folder>/plans/plan.prm, plan.rsc   the open project
//   <folder>/docs                       a link to plans
//   <folder>/<link>                     a link to plan.prm or plan.rsc, named as the command writes
class OwnFileWritesTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Main();
        ASSERT_EQ(-1, services->endedWithCode);
        std::filesystem::create_directories(Path("plans"));
        g_ProjectDir = Path("plans/");
        g_FileName = g_ProjectName = "plan";
        g_OpenFileStamp.reset();   // named by hand, a fresh file
        SaveProjectFile();
        std::filesystem::create_directory_symlink(Path("plans"), Path("docs"));
        g_CommandLineFile = Path("plans/plan.prm");
        OpenProjectFile();
        ASSERT_TRUE(g_OpenFileStamp.has_value());
        services->messages.clear();
    }
};

// Save As Text of the Cost Summary report.
void SaveCostSummaryAsText() { test::SaveReportWindowAsText(kCostSummaryForm); }

using test::FileOneLineReport;

// Two BMP pages of the work outline.
void SaveTwoPages()
{
    RegisterPageWriter(PageView::WorkOutline, PageTarget::BmpFile, [](PageRun& run) {
        run.SetPictureSize(8500, 11000);
        for (int page = 1; page <= 2; ++page)
            if (Surface* surface = run.NextPage(); surface != nullptr) surface->Print("page", false);
        return true;
    });
    RunPageWriter(PageView::WorkOutline, PageTarget::BmpFile, 1);
}

TEST_F(OwnFileWritesTest, AReportPrintoutOrExportNamedAsTheOpenProjectsOwnFilesIsRefused)
{
    const std::string ownFile = " is the open project's own file; choose another name";
    const std::string ownList = " is the open project's own resource list; choose another name";
    auto unwritten = [](const std::string& what, const std::string& title) {
        return [what, title](const std::string& path, const std::string& refusal) {
            return "The " + what + " could not be written to " + path + ": " + refusal +
                   ".\r\nThe file there is unchanged. | " + title;
        };
    };
    auto exported = [](const std::string& path, const std::string& refusal) {
        return "Problem Exporting To File\r\nThe schedule could not be written to " + path + ": " + refusal +
               ".\r\nThe file there is unchanged. | Export";
    };
    auto listNotSaved = [](const std::string& path, const std::string& refusal) {
        return "Cannot Save to File\r\nFile May Be Open of Invalid Filename.\r\nThe resource list could not be "
               "written to " + path + ": " + refusal + ".\r\nThe file there is unchanged. | Error";
    };
    using Said = std::function<std::string(const std::string& path, const std::string& refusal)>;
    struct Row {
        const char* name;
        std::function<void()> command;
        std::string chosen;    // typed in the dialog, under the test's folder unless `relative`
        const char* written;   // the name the command writes of it there; "" when the one typed
        const char* link;      // made first under the test's folder, leading to `to`; "" for none
        const char* to;
        bool list;             // the name leads to the project's list
        Said said;             // the one message, of the name written and the refusal
        bool relative = false;
        std::vector<int> answers = {};
    };
    const Said report = unwritten("report", "Warning");
    const Said costs = unwritten("Cost Summary Report", "Error");
    const Said page = unwritten("page", "Error");
    const char* file = "plans/plan.prm";
    const char* own = "plans/plan.rsc";
    const Row rows[] = {
        {"ReportTheProjectsOwnName", FileOneLineReport, file, "", "", "", false, report},
        {"ReportARelativeName", FileOneLineReport, file, "", "", "", false, report, true},
        {"ReportThroughALinkToTheFolder", FileOneLineReport, "docs/plan.prm", "", "", "", false, report},
        {"ReportThroughDotDot", FileOneLineReport, "docs/../plans/plan.prm", "", "", "", false, report},
        {"ReportALinkToTheFile", FileOneLineReport, "report.txt", "", "report.txt", file, false, report},
        {"ReportTheProjectsOwnList", FileOneLineReport, own, "", "", "", true, report},
        {"ReportThroughALinkToTheFolderToTheList", FileOneLineReport, "docs/plan.rsc", "", "", "", true, report},
        {"TextReportTheProjectsOwnName", SaveCostSummaryAsText, file, "", "", "", false, costs},
        {"TextReportARelativeName", SaveCostSummaryAsText, file, "", "", "", false, costs, true},
        {"TextReportThroughALinkToTheFolder", SaveCostSummaryAsText, "docs/plan.prm", "", "", "", false, costs},
        {"TextReportALinkToTheFile", SaveCostSummaryAsText, "costs.txt", "", "costs.txt", file, false, costs},
        {"TextReportTheProjectsOwnList", SaveCostSummaryAsText, own, "", "", "", true, costs},
        {"MpxALinkToTheFile", ExportMpxDialog, "out.mpx", "", "out.mpx", file, false, exported},
        {"MpxALinkToTheList", ExportMpxDialog, "out.mpx", "", "out.mpx", own, true, exported},
        {"MpxThroughALinkToTheFolder", ExportMpxDialog, "docs/out.mpx", "", "plans/out.mpx", file, false, exported},
        {"CsvALinkToTheFile", ExportSpreadsheetDialog, "out.csv", "", "out.csv", file, false, exported},
        {"MsProjectCsvALinkToTheFile", ExportMSProjectCsvDialog, "out.csv", "", "out.csv", file, false, exported},
        {"OutlineALinkToTheFile", ExportOutlineIntegrationDialog, "out.qmx", "", "out.qmx", file, false, exported},
        {"CostPanelListALinkToTheFile", ExportResourceList, "lists.rsc", "", "lists.rsc", file, false, listNotSaved},
        // Refused before the question whether the pages that stand may be replaced.
        {"BmpPagesALinkToTheFile", SaveTwoPages, "pages.bmp", "pages1.bmp", "pages1.bmp", file, false, page},
        {"BmpPagesALinkToTheList", SaveTwoPages, "pages.bmp", "pages1.bmp", "pages1.bmp", own, true, page},
    };
    const std::string project = ReadBytes(Path("plans/plan.prm")), list = ReadBytes(Path("plans/plan.rsc"));
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (*row.link != 0) std::filesystem::create_symlink(Path(row.to), Path(row.link));
        services->answers.assign(row.answers.begin(), row.answers.end());
        services->fileAnswers = {row.relative ? row.chosen : Path(row.chosen)};
        services->messages.clear();
        g_ProjectDirty = 0;
        if (row.relative) std::filesystem::current_path(folder_);
        row.command();
        std::filesystem::current_path(workingFolder);
        const std::string typed = *row.written != 0 ? row.written : row.chosen;
        const std::string written = row.relative ? typed : Path(typed);
        const std::string refusal = written + (row.list ? ownList : ownFile);
        if (services->messages.empty()) ADD_FAILURE() << "nothing said";
        else EXPECT_EQ(row.said(written, refusal), services->messages.back().prompt + " | " + services->messages.back().title);
        EXPECT_EQ(row.answers.size() + 1, services->messages.size()) << "only the one message after the questions";
        EXPECT_TRUE(project == ReadBytes(Path("plans/plan.prm"))) << "the open project's file kept byte for byte";
        EXPECT_TRUE(list == ReadBytes(Path("plans/plan.rsc"))) << "and its list";
        EXPECT_TRUE(test::TemporaryFilesIn(Path("plans")).empty());
        EXPECT_TRUE(test::TemporaryFilesIn(Path("")).empty());
        EXPECT_FALSE(std::filesystem::exists(Path("pages2.bmp"))) << "no page after the refused one";
        EXPECT_EQ(0, g_ProjectDirty);
        if (*row.link != 0) std::filesystem::remove(Path(row.link));
    }
}

// The project's own list written by the cost panel's Export stays the
// project's own write: by its name, or any name that leads there.
TEST_F(OwnFileWritesTest, TheCostPanelsExportOntoTheProjectsOwnListStaysItsOwnWrite)
{
    for (const char* chosen : {"plans/plan.rsc", "docs/plan.rsc"}) {
        SCOPED_TRACE(chosen);
        Answer({}, {chosen});
        g_ProjectDirty = 0;
        ExportResourceList();
        EXPECT_TRUE(services->messages.empty()) << services->messages[0].prompt;
        EXPECT_EQ(0, g_ProjectDirty);
        EXPECT_EQ(FileStampOf(Path("plans/plan.rsc")), g_OpenFileStamp->list) << "the pair stays the program's own";
    }
}

// A named file lands with the open project's folder held, as the project's
// saves hold it, so that no save moves the project's files between the check
// and the write: while another program holds that folder past the wait, the
// report is not written and the message says why; once it lets go, the same
// Save writes it.
TEST_F(OwnFileWritesTest, ANamedFileLandsOnlyWithTheProjectsFolderHeld)
{
    g_FolderLockPatience = 50;
    const int other = ::open(Path("plans").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(0, ::flock(other, LOCK_EX | LOCK_NB));
    Answer({}, {"report.txt"});
    FileOneLineReport();
    EXPECT_EQ(std::vector<std::string>{"The report could not be written to <folder>/report.txt: another program is "
                                       "saving files in <folder>/plans, the open project's folder; try again when it "
                                       "is done.\r\nThe file there is unchanged. | 0 | Error"},
              ShownWithButtons());
    EXPECT_FALSE(std::filesystem::exists(Path("report.txt")));
    EXPECT_TRUE(test::TemporaryFilesIn(Path("")).empty());
    ::close(other);
    Answer({}, {"report.txt"});
    FileOneLineReport();
    EXPECT_TRUE(services->messages.empty());
    EXPECT_NE(std::string::npos, ReadBytes(Path("report.txt")).find("Frame the walls"));
}

// A named file whose name may change which list a project file beside it
// reads (a list's or a project file's extension) is checked again as it
// lands with its own folder held too, as the saves there hold it: while
// another program holds that folder, the report is not written and the
// message says why. The open project's folder, by whatever name, is held
// once, never twice.
//   <folder>/plans      the open project's folder, <folder>/docs a link to it
//   <folder>/elsewhere  another folder
TEST_F(OwnFileWritesTest, ANamedFileThatMayChangeAListLandsWithItsFolderHeld)
{
    g_FolderLockPatience = 50;
    std::filesystem::create_directories(Path("elsewhere"));
    const struct Row {
        const char* name;
        const char* typed;
        const char* held;   // a folder another program holds, "" for none
        std::vector<std::string> shown;
    } rows[] = {
        {"AnotherFolderHeld", "elsewhere/lists.rsc", "elsewhere",
         {"The report could not be written to <folder>/elsewhere/lists.rsc: another program is saving files in "
          "<folder>/elsewhere; try again when it is done.\r\nThe file there is unchanged. | 0 | Error"}},
        {"AnotherFolderFree", "elsewhere/lists.rsc", "", {}},
        {"TheProjectsFolderThroughALink", "docs/lists.rsc", "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(Path(row.typed));
        const int other = *row.held != 0 ? ::open(Path(row.held).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        if (other >= 0) {
            ASSERT_EQ(0, ::flock(other, LOCK_EX | LOCK_NB));
        }
        Answer({}, {row.typed});
        FileOneLineReport();
        if (other >= 0) ::close(other);
        EXPECT_EQ(row.shown, ShownWithButtons());
        EXPECT_EQ(row.shown.empty(), std::filesystem::exists(Path(row.typed)));
        EXPECT_TRUE(test::TemporaryFilesIn(Path("elsewhere")).empty());
    }
}

}  // namespace
}  // namespace tw
