// Pages through the real printer and picture paths: a PDF read back with
// poppler's pdfinfo and pdftotext, BMP pages read back with Qt, and the
// preview window showing a page.
#include "app/ProgramFolder.h"
#include "platform/Surface.h"
#include "platform/qt/PagePicture.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtServices.h"
#include "reports/PageWriters.h"
#include "reports/Preview.h"
#include "reports/PrintDialogControls.h"
#include "reports/forms/F_Preview.h"

#include "reports/PrintDialogFixture.h"
#include "FileFaults.h"
#include "ui/PageOutput.h"

#include <QImage>
#include <QImageReader>

#include <filesystem>
#include <ostream>

namespace tw {
namespace {

class PrintOutputTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        installs.Install(services_);
    }
    void TearDown() override
    {
        test::UnregisterPageWriters();
        ResetPrinter();
        ProgramFolderTest::TearDown();
    }
    // Pages that print a line of text each, and a red square in the corner.
    static PageWriter TextPages(std::vector<std::string> texts)
    {
        return [texts](PageRun& run) {
            run.SetPictureSize(8500, 11000);
            for (size_t i = 0; i < texts.size(); ++i) {
                Surface* page = run.NextPage(static_cast<int>(i) + 1, 1);
                if (!page) break;
                page->fontName = "Arial";
                page->fontSize = 14;
                page->currentX = 1440;
                page->currentY = 1440;
                page->Print(texts[i]);
                page->Line(0, 0, 1500, 1500, RGB(255, 0, 0), LineKind::FilledBox);
            }
            return true;
        };
    }

    test::PictureServices services_;
};

// One document of two landscape letter pages, the texts in page order.
TEST_F(PrintOutputTest, TwoPageJobIsOnePdfDocument)
{
    if (!test::HasPoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
    g_Printer->SetOrientation(kLandscape);
    ASSERT_TRUE(g_Printer->SetPaperSize(kPaperLetter));
    std::string pdf = Path("job.pdf");
    services_.fileAnswers = {pdf};
    RegisterPageWriter(PageView::Pert, PageTarget::Printer, TextPages({"Alpha tile text", "Omega tile text"}));
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));

    std::string info = test::RunCommand("pdfinfo '" + pdf + "'");
    EXPECT_NE(std::string::npos, info.find("Pages:           2\n")) << info;
    EXPECT_NE(std::string::npos, info.find("Page size:       792 x 612 pts (letter)")) << info;
    std::string text = test::RunCommand("pdftotext -layout '" + pdf + "' -");
    size_t first = text.find("Alpha tile text"), formFeed = text.find('\f'), second = text.find("Omega tile text");
    ASSERT_NE(std::string::npos, first) << text;
    ASSERT_NE(std::string::npos, second) << text;
    EXPECT_LT(first, formFeed);
    EXPECT_LT(formFeed, second);
}

// A PDF that cannot be written stops the run with one "Error" naming the file,
// never a success; the printer takes the next document.
TEST_F(PrintOutputTest, UnwritablePdfIsReportedOnce)
{
    g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
    std::string pdf = Path("no folder/job.pdf");
    services_.fileAnswers = {pdf};
    RegisterPageWriter(PageView::Pert, PageTarget::Printer, TextPages({"one", "two", "three"}));
    EXPECT_EQ(PageRunEnd::Failed, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));
    ASSERT_EQ(1u, services_.messages.size());
    EXPECT_EQ("The document could not be written to " + pdf +
                  ": No such file or directory.\r\nThe file there is unchanged.",
              services_.messages[0].prompt);
    EXPECT_EQ("Error", services_.messages[0].title);
    services_.fileAnswers = {Path("job.pdf")};
    EXPECT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));
    EXPECT_EQ("%PDF", ReadBytes(Path("job.pdf")).substr(0, 4));
}

// A disk that fills up at any step of the PDF's write: one "Error" naming the
// file, the file that was there before untouched, no temporary file left; the
// document written whole reads back.
TEST_F(PrintOutputTest, PdfCutShortByAFullDiskNeverTakesTheOldFilesPlace)
{
    if (!test::HasPoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    const std::string pdf = Path("job.pdf");
    const std::string old = "the old file";
    RegisterPageWriter(PageView::Pert, PageTarget::Printer, TextPages({"one", "two", "three"}));
    auto print = [&] {
        g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
        g_Printer->SetOutputFile(pdf);
        services_.messages.clear();
        return RunPageWriter(PageView::Pert, PageTarget::Printer, 1);
    };
    int steps = 0;
    {
        test::DiskFullFromStep counting(0);
        ASSERT_EQ(PageRunEnd::Done, print());
        steps = test::DiskFullFromStep::Steps();
    }
    EXPECT_NE(std::string::npos, test::RunCommand("pdfinfo '" + pdf + "'").find("Pages:           3\n"));
    ASSERT_GE(steps, 3);   // written, made durable, renamed into place
    for (int failing = 1; failing <= steps; ++failing) {
        SCOPED_TRACE(failing);
        WriteBytes(pdf, old);
        test::DiskFullFromStep full(failing);
        EXPECT_EQ(PageRunEnd::Failed, print());
        ASSERT_EQ(1u, services_.messages.size());
        EXPECT_EQ("The document could not be written to " + pdf +
                      ": Input/output error.\r\nThe file there is unchanged.",
                  services_.messages[0].prompt);
        EXPECT_EQ("Error", services_.messages[0].title);
        EXPECT_EQ(old, ReadBytes(pdf));
        EXPECT_TRUE(test::TemporaryFilesIn(folder_.string()).empty());
    }
}

// Only the project's saves write its file and its list: the PDF printer's file
// named there, by any name that leads there or by a link to either file, is
// refused before a page is made, with the reason, and both stay byte for byte.
//   <folder>/plans/plan.prm, plan.rsc   the open project
//   <folder>/docs                       a link to plans
//   <folder>/job.pdf, list.pdf          links to plan.prm and plan.rsc
TEST_F(PrintOutputTest, APdfNamedAsTheOpenProjectsOwnFilesIsRefused)
{
    std::filesystem::create_directories(Path("plans"));
    WriteBytes(Path("plans/plan.prm"), "the project");
    WriteBytes(Path("plans/plan.rsc"), "its list");
    g_ProjectDir = Path("plans/");
    g_FileName = g_ProjectName = "plan";
    std::filesystem::create_directory_symlink(Path("plans"), Path("docs"));
    std::filesystem::create_symlink(Path("plans/plan.prm"), Path("job.pdf"));
    std::filesystem::create_symlink(Path("plans/plan.rsc"), Path("list.pdf"));
    struct Row {
        const char* name;
        const char* chosen;   // under the test's folder, or relative to it
        bool relative;
        bool list;
    } const rows[] = {
        {"TheProjectsOwnName", "plans/plan.prm", false, false},
        {"ARelativeName", "plans/plan.prm", true, false},
        {"ThroughALinkToTheFolder", "docs/plan.prm", false, false},
        {"ThroughDotDot", "docs/../plans/plan.prm", false, false},
        {"ALinkToTheFile", "job.pdf", false, false},
        {"TheProjectsOwnList", "plans/plan.rsc", false, true},
        {"ALinkToTheList", "list.pdf", false, true},
    };
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string chosen = row.relative ? row.chosen : Path(row.chosen);
        g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
        services_.fileAnswers = {chosen};
        services_.messages.clear();
        int pages = 0;
        RegisterPageWriter(PageView::Pert, PageTarget::Printer, [&pages](PageRun& run) {
            while (run.NextPage(pages + 1, 1) != nullptr && ++pages < 2) {}
            return true;
        });
        if (row.relative) std::filesystem::current_path(folder_);
        EXPECT_EQ(PageRunEnd::Failed, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));
        std::filesystem::current_path(workingFolder);
        EXPECT_EQ(0, pages) << "no page is drawn for a file that cannot be written";
        ASSERT_EQ(1u, services_.messages.size());
        EXPECT_EQ("The document could not be written to " + chosen + ": " + chosen +
                      (row.list ? " is the open project's own resource list" : " is the open project's own file") +
                      "; choose another name.\r\nThe file there is unchanged.",
                  services_.messages[0].prompt);
        EXPECT_EQ("Error", services_.messages[0].title);
        EXPECT_EQ("the project", ReadBytes(Path("plans/plan.prm")));
        EXPECT_EQ("its list", ReadBytes(Path("plans/plan.rsc")));
        EXPECT_TRUE(test::TemporaryFilesIn(Path("plans")).empty());
    }
}

// The PDF printer's file is a name the user typed like any other: one that
// would change which list a project file beside it reads, whichever project
// that is, is refused before a page is made, naming that project file and
// its list, and nothing is written there.
TEST_F(PrintOutputTest, APdfNamedAsAProjectsListInOtherCapitalsIsRefused)
{
    std::filesystem::create_directories(Path("plans"));
    WriteBytes(Path("plans/plan2.PRM"), "the project");
    WriteBytes(Path("plans/plan2.rsc"), "its list");
    g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
    services_.fileAnswers = {Path("plans/plan2.RSC")};
    int pages = 0;
    RegisterPageWriter(PageView::Pert, PageTarget::Printer, [&pages](PageRun& run) {
        while (run.NextPage(pages + 1, 1) != nullptr && ++pages < 2) {}
        return true;
    });
    EXPECT_EQ(PageRunEnd::Failed, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));
    EXPECT_EQ(0, pages);
    const std::string plans = Path("plans/");
    ASSERT_EQ(1u, services_.messages.size());
    EXPECT_EQ("The document could not be written to " + plans + "plan2.RSC: " + plans +
                  "plan2.PRM reads its resource list from " + plans + "plan2.rsc; writing " + plans +
                  "plan2.RSC beside it would make " + plans + "plan2.RSC its list instead.\r\nThe file there is "
                  "unchanged.",
              services_.messages[0].prompt);
    EXPECT_EQ("Error", services_.messages[0].title);
    EXPECT_FALSE(std::filesystem::exists(Path("plans/plan2.RSC")));
    EXPECT_TRUE(test::TemporaryFilesIn(Path("plans")).empty());
    EXPECT_EQ("its list", ReadBytes(Path("plans/plan2.rsc")));
}

// The real picture writer's BMP pages likewise: named pages.bmp where a page
// of the run is a link to the open project's file or its list, the run is
// refused with the reason before anything is asked (no question whether the
// pages that stand may be replaced), no page is written, and both files stay
// byte for byte, the link a link.
//   <folder>/plan.prm, plan.rsc   the open project
//   <folder>/pages<n>.bmp         a link to one of them
//   <folder>/pages1.bmp           an earlier run's page, where the link is page 2
TEST_F(PrintOutputTest, BmpPagesOntoALinkToTheOpenProjectsOwnFilesAreRefused)
{
    WriteBytes(Path("plan.prm"), "the project");
    WriteBytes(Path("plan.rsc"), "its list");
    g_ProjectDir = Path("");
    g_FileName = g_ProjectName = "plan";
    RegisterPageWriter(PageView::WorkOutline, PageTarget::BmpFile, TextPages({"one", "two"}));
    struct Row {
        const char* name;
        int page;   // the page that is the link
        const char* linkedTo;
        const char* refusal;
    } const rows[] = {
        {"FirstPageTheProjectsFile", 1, "plan.prm", " is the open project's own file"},
        {"FirstPageTheProjectsList", 1, "plan.rsc", " is the open project's own resource list"},
        {"SecondPageTheProjectsFile", 2, "plan.prm", " is the open project's own file"},
        {"SecondPageTheProjectsList", 2, "plan.rsc", " is the open project's own resource list"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string link = Path("pages" + std::to_string(row.page) + ".bmp");
        std::filesystem::create_symlink(Path(row.linkedTo), link);
        if (row.page > 1) WriteBytes(Path("pages1.bmp"), "an earlier page");
        services_.fileAnswers = {Path("pages.bmp")};
        services_.answers = {};
        services_.messages.clear();
        EXPECT_EQ(PageRunEnd::Failed, RunPageWriter(PageView::WorkOutline, PageTarget::BmpFile, 1));
        ASSERT_EQ(1u, services_.messages.size());   // the refusal alone
        EXPECT_EQ("The page could not be written to " + link + ": " + link + row.refusal +
                      "; choose another name.\r\nThe file there is unchanged.",
                  services_.messages[0].prompt);
        EXPECT_EQ("Error", services_.messages[0].title);
        EXPECT_EQ("the project", ReadBytes(Path("plan.prm")));
        EXPECT_EQ("its list", ReadBytes(Path("plan.rsc")));
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        if (row.page > 1) EXPECT_EQ("an earlier page", ReadBytes(Path("pages1.bmp")));
        else EXPECT_FALSE(std::filesystem::exists(Path("pages2.bmp")));
        EXPECT_TRUE(test::TemporaryFilesIn(folder_.string()).empty());
        std::filesystem::remove(link);
        std::filesystem::remove(Path("pages1.bmp"));
    }
}

// A disk that fills up at any step of a BMP page's write: one "Error" naming
// the page, the page of an earlier run under that name untouched, no partial
// page and no temporary file left.
TEST_F(PrintOutputTest, BmpPageCutShortByAFullDiskNeverTakesTheOldPagesPlace)
{
    RegisterPageWriter(PageView::WorkOutline, PageTarget::BmpFile, TextPages({"one", "two"}));
    auto save = [&] {
        services_.fileAnswers = {Path("plan.bmp")};
        services_.answers = {kAnswerYes};   // the pages of the earlier run may be replaced
        services_.messages.clear();
        return RunPageWriter(PageView::WorkOutline, PageTarget::BmpFile, 1);
    };
    int steps = 0;
    {
        test::DiskFullFromStep counting(0);
        ASSERT_EQ(PageRunEnd::Done, save());
        steps = test::DiskFullFromStep::Steps();
    }
    const std::string first = ReadBytes(Path("plan1.bmp"));
    ASSERT_GE(steps, 6);   // each page written, made durable, renamed into place
    for (int failing = 1; failing <= steps; ++failing) {
        SCOPED_TRACE(failing);
        WriteBytes(Path("plan1.bmp"), first);
        WriteBytes(Path("plan2.bmp"), "the old page");
        test::DiskFullFromStep full(failing);
        EXPECT_EQ(PageRunEnd::Failed, save());
        const std::string failed = failing <= steps / 2 ? "plan1.bmp" : "plan2.bmp";
        ASSERT_EQ(2u, services_.messages.size());   // the replace question, then the one error
        EXPECT_EQ("The page could not be written to " + Path(failed) +
                      ": Input/output error.\r\nThe file there is unchanged.",
                  services_.messages[1].prompt);
        EXPECT_EQ("Error", services_.messages[1].title);
        EXPECT_EQ(first, ReadBytes(Path("plan1.bmp")));
        EXPECT_EQ("the old page", ReadBytes(Path("plan2.bmp")));
        EXPECT_TRUE(test::TemporaryFilesIn(folder_.string()).empty());
    }
}

// A disk that refuses a PDF or a BMP page: one "Error" naming the file with
// the system's reason, as a failed save of the project says it; the file of an
// earlier run under that name stays whole and no temporary file is left. The
// disk is a small one of its own, which the old file fills, or read-only.
struct PageFileRefusal {
    const char* name;
    bool pdf;             // else BMP pages
    bool readOnly;        // else full
    const char* reason;   // as the system says it
};

void PrintTo(const PageFileRefusal& refusal, std::ostream* out) { *out << refusal.name; }

class PageFileRefusedTest : public PrintOutputTest, public ::testing::WithParamInterface<PageFileRefusal> {};

TEST_P(PageFileRefusedTest, SaysTheCauseAndKeepsTheOldFile)
{
    const PageFileRefusal& refusal = GetParam();
    const std::string folder = Path("disk");
    test::SmallDiskFolder disk(folder, "4k");
    if (!disk.Mounted()) GTEST_SKIP() << "a test file system cannot be mounted here";
    const std::string path = folder + (refusal.pdf ? "/job.pdf" : "/plan1.bmp");
    WriteBytes(path, "the old file");
    if (refusal.readOnly) {
        ASSERT_TRUE(disk.MakeReadOnly());
    }
    if (refusal.pdf) {
        RegisterPageWriter(PageView::Pert, PageTarget::Printer, TextPages({"one", "two"}));
        g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
        g_Printer->SetOutputFile(path);
        EXPECT_EQ(PageRunEnd::Failed, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));
    } else {
        RegisterPageWriter(PageView::WorkOutline, PageTarget::BmpFile, TextPages({"one", "two"}));
        services_.fileAnswers = {folder + "/plan.bmp"};
        services_.answers = {kAnswerYes};   // the pages of an earlier run may be replaced
        EXPECT_EQ(PageRunEnd::Failed, RunPageWriter(PageView::WorkOutline, PageTarget::BmpFile, 1));
        ASSERT_FALSE(services_.messages.empty());
        services_.messages.erase(services_.messages.begin());   // the replace question
    }
    ASSERT_EQ(1u, services_.messages.size());
    EXPECT_EQ(std::string("The ") + (refusal.pdf ? "document" : "page") + " could not be written to " + path + ": " +
                  refusal.reason + ".\r\nThe file there is unchanged.",
              services_.messages[0].prompt);
    EXPECT_EQ(kOkOnly, services_.messages[0].buttons);
    EXPECT_EQ("Error", services_.messages[0].title);
    EXPECT_EQ("the old file", ReadBytes(path));
    EXPECT_FALSE(std::filesystem::exists(folder + "/plan2.bmp"));
    EXPECT_TRUE(test::TemporaryFilesIn(folder).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Disks, PageFileRefusedTest,
    ::testing::Values(PageFileRefusal{"PdfOnAFullDisk", true, false, "No space left on device"},
                      PageFileRefusal{"PdfOnAReadOnlyDisk", true, true, "Read-only file system"},
                      PageFileRefusal{"BmpPageOnAFullDisk", false, false, "No space left on device"},
                      PageFileRefusal{"BmpPageOnAReadOnlyDisk", false, true, "Read-only file system"}),
    [](const auto& info) { return std::string(info.param.name); });

// BMP pages are real pictures of the page's size: 8500 x 11000 twips is
// 566 x 733 pixels, white, with what the writer drew.
TEST_F(PrintOutputTest, BmpPagesReadBackAsPictures)
{
    services_.fileAnswers = {Path("plan.bmp")};
    RegisterPageWriter(PageView::WorkOutline, PageTarget::BmpFile, TextPages({"one", "two"}));
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::WorkOutline, PageTarget::BmpFile, 1));
    for (const char* name : {"plan1.bmp", "plan2.bmp"}) {
        SCOPED_TRACE(name);
        QImageReader reader(QString::fromStdString(Path(name)));
        EXPECT_EQ("bmp", reader.format().toStdString());
        QImage page = reader.read();
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(QSize(566, 733), page.size());
        EXPECT_EQ(qRgb(255, 0, 0), page.pixel(50, 50));
        EXPECT_EQ(qRgb(255, 255, 255), page.pixel(400, 600));
    }
    EXPECT_FALSE(std::filesystem::exists(Path("plan.bmp")));
}

// The preview window shows the first page at its own size; a page that
// cannot be read shows a blank page.
TEST_F(PrintOutputTest, PreviewWindowShowsThePage)
{
    g_CurrentView = "entry";
    RegisterPageWriter(PageView::WorkOutline, PageTarget::Preview, TextPages({"first", "second"}));
    F_Preview window;
    Form(kPrintDialog).visible = true;
    OpenPreview(kPrintDialog);
    window.Mirror();
    auto* page = window.findChild<PagePicture*>(kPreviewPage);
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->HasPicture());
    EXPECT_EQ(QSize(566, 733), page->size());
    std::filesystem::remove(PreviewPagePath(PageView::WorkOutline, 2));
    MovePreview(PreviewMove::Down, true);
    window.Mirror();
    EXPECT_FALSE(page->HasPicture());
}

}  // namespace
}  // namespace tw
