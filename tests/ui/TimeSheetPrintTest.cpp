// Both timelines through the real printer and picture paths: PDF jobs read back
// with poppler's pdfinfo and pdftotext, BMP pages read back with Qt, and the
// view on the screen drawn the same before and after a job.
#include "mainwindow/forms/F_MAIN1.h"
#include "timeline/forms/F_Timeline2.h"

#include "mainwindow/MainLayout.h"
#include "windowmodels/Events.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtPrinter.h"
#include "reports/PageWriters.h"
#include "reports/PrintDialog.h"
#include "reports/PrintDialogControls.h"
#include "reports/Preview.h"
#include "reports/forms/F_Preview.h"
#include "platform/qt/PagePicture.h"
#include "timeline/TimeSheetControls.h"
#include "timeline/TimelineWindow.h"

#include "../timeline/TimeSheetTestSupport.h"
#include "ui/PageOutput.h"
#include "WidgetSurfaceServices.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>

namespace tw {
namespace {

using PrintServices = test::RealPictures<test::WidgetSurfaceServices>;

constexpr const char* kTaskNames[12] = {
    "Survey the site", "Clear the ground", "Dig footings", "Pour foundations", "Lay drains",    "Build walls",
    "Raise the roof",  "Fit windows",      "Wire house",   "Plumb house",      "Plaster walls", "Hand over keys",
};

// A plan of three months from Monday 3 March 2025: twelve tasks a week apart,
// each two weeks long, each under an outline row of its own ("Stage 1" ..), so
// the TimeLine lists 24 rows; Mason and Crane take turns, the Surveyor every
// third task.
class TimeSheetPrintTest : public test::TimeSheetTest {
protected:
    void SetUp() override
    {
        TimeSheetTest::SetUp();
        installs.Install(services_);
        services_.printers = {"PDF"};
        AddResource("Crane", 1);
        AddResource("Mason", 2);
        AddResource("Surveyor", 1);
        for (int k = 0; k < 12; ++k) {
            double start = test::kMarch3 + 7 * k;
            SetOutlineRow(k + 1, 1, "Stage " + std::to_string(k + 1));
            int16_t t = AddTask({kTaskNames[k], k, 0, start, 0, start + 11, 31, 10});
            Assign(t, k % 2 ? "Crane" : "Mason", 1);
            if (k % 3 == 0) Assign(t, "Surveyor", 1);
        }
        Renumber();
        g_TaskNumberingStyle = 3;
        g_DisplaySummaryInfo = -1;
        g_TimelineShowTaskDescription = -1;
        Form(kMainForm)["Label24"].caption = "Days";
        Form(kMainForm).visible = true;
        LayoutWindows();
        g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
    }
    void TearDown() override
    {
        ResetPrinter();
        TimeSheetTest::TearDown();
    }
    static std::string Run(const std::string& command) { return test::RunCommand(command); }
    static bool HasPoppler() { return test::HasPoppler(); }
    static std::vector<std::string> PdfPages(const std::string& pdf) { return test::PdfPageTexts(pdf); }
    // The dialog as the user leaves it: a target, the font size, a range (0 All,
    // 1 Current, 2 Select from .. to), then Print.
    static void PrintFromDialog(int target, const char* size, int range, const char* from = "", const char* to = "")
    {
        OpenTimeSheetPrintDialog();
        FormState& dialog = Form(kPrintDialog);
        dialog[kTargetList].listIndex = target;
        FireEvent(kPrintDialog, kTargetList, EventKind::Click);
        dialog[kSizeList].text = size;
        FireEvent(kPrintDialog, ControlName("Option1", range), EventKind::Click);
        dialog[kFromBox].text = from;
        dialog[kToBox].text = to;
        FireEvent(kPrintDialog, kPrintButton, EventKind::Click);
    }
    static bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    static QImage ChartPicture(F_MAIN1& window)
    {
        window.Mirror();
        QApplication::processEvents();
        auto* chart = window.findChild<PictureBox*>(kTimeSheetChart);
        return chart ? chart->Surface().Image().copy() : QImage();
    }

    PrintServices services_;
};

// The TimeLine view on the Week scale, size "10" in landscape (20 rows a page),
// "Select" from Monday 3 to Thursday 20 March: 24 rows make 2 row pages, the
// weeks from Sunday 2, 9 and 16 March 3 date pages, page n = (c - 1) x 2 + r.
// Each task stands on the page of its row: tasks 1 .. 10 (rows 2 .. 20) on the
// first row page, 11 and 12 (rows 22 and 24) on the second.
TEST_F(TimeSheetPrintTest, WeekViewToPdfPagesRowsAndDates)
{
    if (!HasPoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    Enter(kTimeSheetWeek);
    std::string pdf = Path("plan.pdf");
    services_.fileAnswers = {pdf};
    PrintFromDialog(0, "10", 2, "3/3/2025", "3/20/2025");
    EXPECT_TRUE(services_.messages.empty());
    std::string info = Run("pdfinfo '" + pdf + "'");
    EXPECT_TRUE(Holds(info, "Pages:           6\n")) << info;
    EXPECT_TRUE(Holds(info, "Page size:       792 x 612 pts (letter)")) << info;
    std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(6u, pages.size());
    const char* labels[6] = {"Page r1, c1", "Page r2, c1", "Page r1, c2", "Page r2, c2", "Page r1, c3", "Page r2, c3"};
    const char* sundays[3] = {"Mar - 02", "Mar - 09", "Mar - 16"};
    for (size_t n = 0; n < 6; ++n) {
        SCOPED_TRACE(labels[n]);
        EXPECT_TRUE(Holds(pages[n], labels[n]));
        EXPECT_TRUE(Holds(pages[n], "Project: Plant"));
        EXPECT_TRUE(Holds(pages[n], "Mar 2025"));
        EXPECT_TRUE(Holds(pages[n], sundays[n / 2]));
        bool firstRows = n % 2 == 0;
        for (int k = 0; k < 12; ++k) EXPECT_EQ(firstRows == (k < 10), Holds(pages[n], kTaskNames[k])) << kTaskNames[k];
    }
    EXPECT_EQ(kTimeSheetWeek, g_CurrentView);
    EXPECT_DOUBLE_EQ(test::kMarch3, g_TimelineStartDate);
    EXPECT_FALSE(Form(kPrintDialog).visible);
}

// The Timeline window prints its own rows' names in a legend as wide as its
// name column: one Month page ("Current") of the 24 rows at size "6" portrait (50 rows).
TEST_F(TimeSheetPrintTest, TimelineWindowToPdf)
{
    if (!HasPoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    g_CurrentView = kTimeSheetMonth;
    g_TimelineScaleChoice = kScaleByMonth;
    g_TimelineMode = "tasks";
    F_Timeline2 window;
    OpenTimelineWindow();
    window.Mirror();
    const float columns = g_Timeline2Columns, rows = g_Timeline2VisibleRows;
    std::string pdf = Path("timeline.pdf");
    services_.fileAnswers = {pdf};
    Form(kPrintDialog)[kPortraitButton].checked = true;
    Form(kPrintDialog)[kLandscapeButton].checked = false;
    PrintTimeline();
    PrintFromDialog(0, "6", 1);
    EXPECT_TRUE(services_.messages.empty());
    std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(1u, pages.size());
    EXPECT_TRUE(Holds(pages[0], "Page r1, c1"));
    EXPECT_TRUE(Holds(pages[0], "Mar 2025"));
    for (const char* name : kTaskNames) EXPECT_TRUE(Holds(pages[0], name)) << name;
    EXPECT_TRUE(Holds(Run("pdfinfo '" + pdf + "'"), "Page size:       612 x 792 pts (letter)"));
    EXPECT_EQ(columns, g_Timeline2Columns);
    EXPECT_EQ(rows, g_Timeline2VisibleRows);
    EXPECT_TRUE(Form(kTimelineForm).enabled);
}

// Resources by task on the Day scale as BMP pages: class "A" landscape pages of
// 12941 x 10000 twips, the loads in the colours of the palette; the files are
// named after the chosen file, which itself is not written.
TEST_F(TimeSheetPrintTest, ResourcesByTaskDayAsBmpPages)
{
    Enter(kTimeSheetDay, "resourcesbytask");
    g_TimelineStartDate = test::kMarch3 + 7;   // Monday 10 March: tasks 1 and 2 run
    services_.fileAnswers = {Path("loads.bmp")};
    PrintFromDialog(1, "8", 1);
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(Path("loads.bmp")));
    EXPECT_FALSE(std::filesystem::exists(Path("loads2.bmp")));
    QImageReader reader(QString::fromStdString(Path("loads1.bmp")));
    EXPECT_EQ("bmp", reader.format().toStdString());
    QImage page = reader.read();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(QSize(862, 666), page.size());
    bool within = false, span = false;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            QRgb pixel = page.pixel(x, y);
            within = within || pixel == qRgb(128, 255, 128);   // a load within the resource's units
            span = span || pixel == qRgb(128, 128, 255);       // a task's span on its own row
        }
    EXPECT_TRUE(within);
    EXPECT_TRUE(span);
}

// A whole job leaves nothing of itself in the view: drawn again after printing
// every week of the plan, the resource view is the picture it was.
TEST_F(TimeSheetPrintTest, ViewDrawsTheSameAfterAJob)
{
    F_MAIN1 window;
    Enter(kTimeSheetWeek, "resources");
    g_TimelineFirstRow = 2;
    g_TimelineSelRow = 3;
    RefreshTimeSheet();
    QImage before = ChartPicture(window);
    ASSERT_FALSE(before.isNull());
    services_.fileAnswers = {Path("all.pdf")};
    PrintFromDialog(0, "8", 0);
    EXPECT_TRUE(services_.messages.empty());
    RefreshTimeSheet();
    EXPECT_EQ(before, ChartPicture(window));
    EXPECT_EQ(2, g_TimelineFirstRow);
    EXPECT_EQ(3, g_TimelineSelRow);
}

// The preview opened again shows the pages made for it then, not the picture
// of the same name it showed the last time: a class "B" page after a class "A" one.
TEST_F(TimeSheetPrintTest, PreviewOpenedAgainShowsTheNewPages)
{
    F_Preview window;
    Enter(kTimeSheetWeek);
    Form(kPrintDialog).visible = true;
    OpenPreview(kPrintDialog);
    window.Mirror();
    auto* page = window.findChild<PagePicture*>(kPreviewPage);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(page->HasPicture());
    const QSize classA = page->size();
    ClosePreview();
    g_PageSize = "B";
    OpenPreview(kPrintDialog);
    window.Mirror();
    EXPECT_NE(classA, page->size());
}

}  // namespace
}  // namespace tw
