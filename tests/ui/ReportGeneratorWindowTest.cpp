// The report generator window on the screen, and a report printed on the PDF
// printer and read back with pdfinfo and pdftotext (poppler-utils); the PDF
// test is skipped where those are not installed.
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtPrinter.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportGeneratorControls.h"
#include "reports/ReportPrinting.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportCatalogue.h"
#include "reports/forms/F_ReportGenerator.h"
#include "store/WorkFiles.h"

#include "TestSupport.h"
#include "WidgetSurfaceServices.h"

#include <QComboBox>
#include <QDateEdit>
#include <QScrollBar>

#include <array>
#include <cstdio>
#include <memory>

namespace tw {
namespace {

class ReportGeneratorWindowTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        installs.Install(widgetServices_);
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        ASSERT_TRUE(OpenProjectWorkFiles());
        g_ReportBuilders[{ReportScope::OneProject, "Cost Summary"}] = BuildNumberedReport;
    }
    void TearDown() override
    {
        UnloadForm(kReportForm);
        CloseReportBuffer();
        ResetPrinter();
        ProgramFolderTest::TearDown();
    }
    // 3 heading lines and 150 numbered body lines.
    static void BuildNumberedReport(const ReportSettings&)
    {
        BeginReport();
        WriteLayoutLine(".      .");
        WriteReportLine(" Hdg   Numbered report");
        WriteReportLine(" No.   Item");
        WriteReportLine(" ----  ----");
        for (int i = 1; i <= 150; ++i) {
            WriteReportLine(" L" + std::to_string(1000 + i));
            WriteColumnTextLine("Item " + std::to_string(1000 + i), 2);
        }
        FinishReportBuffer();
    }
    static std::string Run(const std::string& command)
    {
        std::string output;
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        if (!pipe) return output;
        std::array<char, 4096> buffer{};
        size_t read = 0;
        while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) output.append(buffer.data(), read);
        return output;
    }
    test::WidgetSurfaceServices widgetServices_;
};

TEST_F(ReportGeneratorWindowTest, WindowShowsTheReport)
{
    F_ReportGenerator window;
    ShowReportGenerator({}, ReportScope::OneProject);
    window.Mirror();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ("Report Generator", window.windowTitle());
    auto* list = window.findChild<QComboBox*>(kReportList);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(8, list->count());
    auto* page = window.findChild<PictureBox*>(kPageView);
    ASSERT_NE(nullptr, page);
    EXPECT_GT(page->width(), 400);
    auto* from = window.findChild<QDateEdit*>(kFromDate);
    ASSERT_NE(nullptr, from);
    Form(kReportForm)[kFromDate].text = "1/3/2024";
    window.Mirror();
    EXPECT_EQ(QDate(2024, 1, 3), from->date());
    from->setDate(QDate(2024, 2, 5));   // the user picks a date
    EXPECT_EQ("2/5/2024", Form(kReportForm)[kFromDate].text);
    EXPECT_EQ("2/5/2024", Form(kReportForm)[kToDate].text) << "To follows From";
}

// One PDF of as many pages as the report needs, each with the heading, the
// body lines in order and no empty page at the end.
TEST_F(ReportGeneratorWindowTest, ReportPrintedToPdf)
{
    if (Run("command -v pdfinfo pdftotext").empty()) GTEST_SKIP() << "poppler-utils are not installed";
    g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
    const std::string pdf = Path("report.pdf");
    g_Printer->SetOutputFile(pdf);
    ShowReportGenerator({}, ReportScope::OneProject);
    Form(kReportForm)[kReportList].listIndex = 1;
    FireEvent(kReportForm, kReportList, EventKind::Click);
    Form(kReportForm)[kReportTitleBox].text = "Numbered Report";
    Form(kReportForm)[kTitleEachPage].checked = false;
    PrintReport();
    const std::string info = Run("pdfinfo '" + pdf + "'");
    int pages = 0;
    std::sscanf(info.c_str() + info.find("Pages:") + 6, "%d", &pages);
    ASSERT_GE(pages, 2) << info;
    std::string previous;
    int found = 0;
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        const std::string text =
            Run("pdftotext -layout -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' -");
        EXPECT_NE(std::string::npos, text.find("Numbered report")) << "the heading on every page";
        EXPECT_EQ(p == 1, text.find("Numbered Report") != std::string::npos) << "the title on the first page only";
        for (size_t at = text.find("L1"); at != std::string::npos; at = text.find("L1", at + 1)) {
            const std::string number = text.substr(at, 5);
            EXPECT_LT(previous, number) << "body lines in order";
            previous = number;
            ++found;
        }
    }
    EXPECT_EQ(150, found);
    EXPECT_EQ("L1150", previous) << "the last line on the last page";
}

}  // namespace
}  // namespace tw
