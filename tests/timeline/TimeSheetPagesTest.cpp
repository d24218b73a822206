#include "timeline/TimeSheetPages.h"

#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "windowmodels/Events.h"
#include "platform/RecordingPrinter.h"
#include "reports/PageTiles.h"
#include "reports/PageWriters.h"
#include "reports/Preview.h"
#include "reports/PrintDialog.h"
#include "reports/PrintDialogControls.h"
#include "timeline/TimeSheetPrintSetup.h"
#include "timeline/TimelineLoadFiles.h"

#include "TimeSheetTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace tw {
namespace {

using test::kMarch3;

// The test services, with a hook on every turn of the event loop (a test
// presses Cancel there).
class YieldingServices : public FakeServices {
public:
    void Yield() override
    {
        FakeServices::Yield();
        if (onYield) onYield();
    }
    std::function<void()> onYield;
};

// Thirty tasks of the Month of 3 March 2025, one a row, a day apart, each four
// days long; printed on the "Office" printer of the test services.
class TimeSheetPagesTest : public test::TimeSheetTest {
protected:
    void SetUp() override
    {
        TimeSheetTest::SetUp();
        installs.Install(services_);
        services_.printers = {"Office"};
        ResetPrinter();
        for (int k = 0; k < 30; ++k)
            AddTask({"Task " + std::to_string(k + 1), k, 0, kMarch3 + k, 0, kMarch3 + k + 3, 31, 4});
        Renumber();
        g_TimelineShowTaskDescription = -1;
        Form(kMainForm).visible = true;
        LayoutWindows();
    }
    void TearDown() override
    {
        ResetPrinter();
        TimeSheetTest::TearDown();
    }
    static RecordingPrinter& Printer() { return dynamic_cast<RecordingPrinter&>(CurrentPrinter()); }
    // The dialog's choices without its lists: size, orientation and range (0 All, 1 Current, 2 Select).
    static void Choose(const char* size, bool portrait, int range, const char* from = "", const char* to = "")
    {
        FormState& dialog = Form(kPrintDialog);
        dialog[kSizeList].text = size;
        dialog[kPortraitButton].checked = portrait;
        dialog[kLandscapeButton].checked = !portrait;
        PrintDialogRangeClick(range);
        dialog[kFromBox].text = from;
        dialog[kToBox].text = to;
    }
    // Print through the dialog (opened before the choices), on the target of that list position.
    static void ClickPrint(int target)
    {
        Form(kPrintDialog)[kTargetList].listIndex = target;
        FireEvent(kPrintDialog, kTargetList, EventKind::Click);
        FireEvent(kPrintDialog, kPrintButton, EventKind::Click);
    }
    // The page labels of printed pages, in order.
    static std::vector<std::string> PageLabels(const std::vector<std::vector<std::string>>& pages)
    {
        std::vector<std::string> labels;
        for (const auto& page : pages)
            for (const std::string& call : page)
                if (call.find("'Page r") != std::string::npos) labels.push_back(call.substr(call.find('\'') + 1, 11));
        return labels;
    }
    static bool PageHolds(const std::vector<std::string>& page, const std::string& text)
    {
        return std::any_of(page.begin(), page.end(), [&](const std::string& call) { return call.find(text) != std::string::npos; });
    }
    // What the view must have again after any run.
    struct ViewState {
        double start;
        int16_t firstRow, selRow, rowCount;
        float rows, legend, columns;
        bool operator==(const ViewState&) const = default;
    };
    static ViewState State()
    {
        return {g_TimelineStartDate, g_TimelineFirstRow, g_TimelineSelRow, g_TimeSheetRowCount,
                g_TimelineVisibleRows, g_TimelineLegendWidth, g_TimelineColumns};
    }

    YieldingServices services_;
};

// The table of the page rules: rows per page by size and orientation, times
// the page class for pictures (whole part); a size not in the table keeps the screen's 15.
TEST_F(TimeSheetPagesTest, RowsPerPageBySizeOrientationAndClass)
{
    struct Row {
        const char* name;
        const char* size;
        bool portrait;
        const char* pageClass;
        float printed, picture;
    } rows[] = {
        {"SixPortraitA", "6", true, "A", 50, 50},
        {"EightLandscapeB", "8", false, "B", 30, 44},
        {"TenPortraitC", "10", true, "C", 35, 66},
        {"SixPortraitCHoldsNinetyFive", "6", true, "C", 50, 95},
        {"TypedTwelveKeepsTheScreens", "12", false, "B", 15, 22},
    };
    Enter(kTimeSheetMonth);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Choose(row.size, row.portrait, 1);
        g_PageSize = row.pageClass;
        g_TimelineVisibleRows = 15;
        TimeSheetFrame printed = ScreenTimeSheetFrame();
        PrinterRowsFromDialog(ReadPageSettings(PageView::Timeline), printed);
        EXPECT_EQ(row.printed, printed.visibleRows);
        EXPECT_EQ(row.portrait ? kPortrait : kLandscape, CurrentPrinter().Orientation());
        TimeSheetFrame picture = ScreenTimeSheetFrame();
        PictureRowsFromDialog(ReadPageSettings(PageView::Timeline), picture);
        EXPECT_EQ(row.picture, picture.visibleRows);
    }
}

// Class "A" pages have the letter proportion, turned by the orientation.
TEST_F(TimeSheetPagesTest, PicturePageSizeByOrientation)
{
    Choose("8", false, 1);
    PicturePageSize landscape = SetTimeSheetPictureOrientation(1, ReadPageSettings(PageView::Timeline).landscape);
    EXPECT_EQ(12941, landscape.width);
    EXPECT_EQ(10000, landscape.height);
    EXPECT_EQ("landscape", g_PageOrientation);
    Choose("8", true, 1);
    PicturePageSize portrait = SetTimeSheetPictureOrientation(1, ReadPageSettings(PageView::Timeline).landscape);
    EXPECT_EQ(10000, portrait.width);
    EXPECT_EQ(12941, portrait.height);
    EXPECT_EQ("portrait", g_PageOrientation);
}

// Row pages cover the rows (at least V of them); date pages step from the first
// date the scale counts from until the range's end is passed.
//
//   Week from Wed 5 Mar:  Sun 2 | Sun 9 | Sun 16 | Sun 23 > Sat 22 (the last end)  -> 3
//   Month, Select 1 Feb .. 31 Dec 2025: steps of 28 days from 1 Feb               -> 12
TEST_F(TimeSheetPagesTest, PageCountsByScaleAndRange)
{
    struct Row {
        const char* name;
        const char* key;
        double left;
        double lastEnd;
        int rows;
        float perPage;
        int range;
        const char* from;
        const char* to;
        int rowPages, datePages;
    } rows[] = {
        {"HundredRowsCurrent", kTimeSheetWeek, kMarch3, kMarch3 + 60, 100, 45, 1, "", "", 3, 1},
        {"TenRowsFillOnePage", kTimeSheetWeek, kMarch3, kMarch3, 10, 45, 1, "", "", 1, 1},
        {"NoRowsOneEmptyPage", kTimeSheetWeek, kMarch3, kMarch3, 0, 30, 1, "", "", 1, 1},
        {"NoRowAPageHoldsOneAPage", kTimeSheetWeek, kMarch3, kMarch3, 3, 0, 1, "", "", 3, 1},
        {"WeekFromWednesday", kTimeSheetWeek, kMarch3 + 2, kMarch3 + 19, 10, 30, 0, "", "", 1, 3},
        {"AllEndingBeforeTheLeftDate", kTimeSheetWeek, kMarch3, kMarch3 - 40, 10, 30, 0, "", "", 1, 1},
        {"SelectFromIsTo", kTimeSheetWeek, kMarch3, kMarch3 + 60, 10, 30, 2, "3/20/2025", "3/20/2025", 1, 1},
        {"SelectWithoutToIsRefused", kTimeSheetWeek, kMarch3, kMarch3, 10, 30, 2, "3/20/2025", "", 0, 0},
        {"MonthSelectFebruaryToDecember", kTimeSheetMonth, kMarch3, kMarch3, 10, 30, 2, "2/1/2025", "12/31/2025", 1, 12},
        {"DayAll", kTimeSheetDay, kMarch3, kMarch3 + 2, 10, 30, 0, "", "", 1, 3},
        {"YearAllOfOneYearSpans", kTimeSheetYear, kMarch3, DateSerial(2026, 6, 1), 10, 30, 0, "", "", 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_CurrentView = row.key;
        g_TimelineStartDate = row.left;
        g_TaskCount = 1;
        TaskRecord task = GetTask(g_SubprojectFiles, 1);
        task.EndDate = row.lastEnd;
        PutTask(g_SubprojectFiles, 1, task);
        g_TimeSheetRowCount = static_cast<int16_t>(row.rows);
        g_TimelineVisibleRows = row.perPage;
        Choose("8", false, row.range, row.from, row.to);
        TimeSheetPageCount count = CountTimeSheetPages(ReadPageSettings(PageView::Timeline), ScreenTimeSheetFrame());
        EXPECT_EQ(row.rowPages, count.rowPages);
        EXPECT_EQ(row.datePages, count.datePages);
    }
}

// A quarter that neither timeline has drawn yet counts the three months from
// the first date's month (90 days from 1 January 2025): 1 Jan, 1 Apr -> 2 pages.
TEST_F(TimeSheetPagesTest, QuarterStepOfZeroCountsThreeMonths)
{
    g_CurrentView = kTimeSheetQuarter;
    g_Timeline2QuarterDays = g_TimelineQuarterWidth = 0;
    g_TimelineStartDate = DateSerial(2025, 1, 15);
    g_TaskCount = 1;
    TaskRecord task = GetTask(g_SubprojectFiles, 1);
    task.EndDate = DateSerial(2025, 4, 10);
    PutTask(g_SubprojectFiles, 1, task);
    g_TimelineVisibleRows = 30;
    Choose("8", false, 0);
    EXPECT_EQ(2, CountTimeSheetPages(ReadPageSettings(PageView::Timeline), ScreenTimeSheetFrame()).datePages);
}

TEST_F(TimeSheetPagesTest, NextDatePageByScale)
{
    struct Row {
        const char* key;
        int16_t yearSpan;
        double step;
    } rows[] = {{kTimeSheetDay, 1, 1},     {kTimeSheetWeek, 1, 7},   {kTimeSheetMonth, 1, 31},
                {kTimeSheetQuarter, 1, 91}, {kTimeSheetYear, 1, 365}, {kTimeSheetYear, 2, 730}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        g_CurrentView = row.key;
        g_YearScaleSpan = row.yearSpan;
        g_TimelineColumns = row.step == 7 ? 7 : 31;
        EXPECT_EQ(kMarch3 + row.step, NextTimeSheetPageDate(kMarch3, g_TimelineColumns));
    }
}

// 30 task rows at 20 a page (size "10", landscape), "Select" over three weeks
// from Wednesday 5 March: pages run down each date page, the second row page
// begins at row 21, each page on the Sunday of its week, and the view and the
// printer have their own state back after the one document.
TEST_F(TimeSheetPagesTest, PrintedPagesRunDownEachDatePage)
{
    Enter(kTimeSheetWeek);
    g_TimelineStartDate = kMarch3 + 2;
    ViewState before = State();
    CurrentPrinter().SetOrientation(kPortrait);
    CurrentPrinter().SetFontName("Courier");
    Choose("10", false, 2, "3/5/2025", "3/22/2025");
    EXPECT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Timeline, PageTarget::Printer, 1));
    ASSERT_EQ(1, Printer().documents);
    const auto& pages = Printer().pages;
    ASSERT_EQ(6u, pages.size());
    EXPECT_EQ((std::vector<std::string>{"Page r1, c1", "Page r2, c1", "Page r1, c2", "Page r2, c2", "Page r1, c3",
                                        "Page r2, c3"}),
              PageLabels(pages));
    EXPECT_TRUE(PageHolds(pages[0], "'1 Task 1'"));
    EXPECT_TRUE(PageHolds(pages[0], "'20 Task 20'"));
    EXPECT_FALSE(PageHolds(pages[0], "'21 Task 21'"));
    EXPECT_TRUE(PageHolds(pages[1], "'21 Task 21'"));
    EXPECT_TRUE(PageHolds(pages[1], "'30 Task 30'"));
    for (size_t n : {0u, 2u, 4u}) EXPECT_TRUE(PageHolds(pages[n], n == 0 ? "'Mar - 02'" : n == 2 ? "'Mar - 09'" : "'Mar - 16'"));
    EXPECT_TRUE(before == State());
    EXPECT_EQ(kPortrait, CurrentPrinter().Orientation());
    EXPECT_EQ("Courier", CurrentPrinter().FontName());
    EXPECT_EQ("6", Form(kPrintDialog)[kPageCountLabel].caption.substr(Form(kPrintDialog)[kPageCountLabel].caption.find_first_not_of(' ')));
}

// Cancel pressed while page 2 of 6 is drawn: page 2 comes out, no page after it,
// the document ends normally and the view is put back.
TEST_F(TimeSheetPagesTest, CancelDuringPageTwoEndsTheDocument)
{
    Enter(kTimeSheetWeek);
    ViewState before = State();
    Choose("10", false, 2, "3/3/2025", "3/20/2025");
    services_.onYield = [] {
        if (Printer().CurrentPage() && Printer().pages.size() == 1) g_PrintCancelled = -1;
    };
    EXPECT_EQ(PageRunEnd::Cancelled, RunPageWriter(PageView::Timeline, PageTarget::Printer, 1));
    EXPECT_EQ(1, Printer().documents);
    EXPECT_EQ(2u, Printer().pages.size());
    EXPECT_TRUE(before == State());
}

// The load file is written once a date page, for its week, not again for the
// further row pages of the same week (and once more for the view at the end):
// Crane and its 30 tasks are 31 rows, 2 row pages of 20, over 3 weeks.
TEST_F(TimeSheetPagesTest, LoadFileWrittenOnceADatePage)
{
    AddResource("Crane", 1);
    for (int16_t t = 1; t <= 30; ++t) Assign(t, "Crane", 1);
    Enter(kTimeSheetWeek, "resourcesbytask");
    Choose("10", false, 2, "3/3/2025", "3/20/2025");
    uint64_t writes = g_LoadFileWrites;
    EXPECT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Timeline, PageTarget::Printer, 1));
    EXPECT_EQ(6u, Printer().pages.size());
    EXPECT_EQ(writes + 2 + 1, g_LoadFileWrites);   // the first week's file is the view's own
}

// A printer that jams on page 3: one "Error", the document ended, the view,
// its rows and the dialog put back as after any print, the windows enabled again.
TEST_F(TimeSheetPagesTest, PrinterFailingOnPageThreeRestoresAndSaysErrorOnce)
{
    Enter(kTimeSheetWeek);
    ViewState before = State();
    std::vector<std::string> labels = g_TimeSheetRowLabels;
    Printer().failOnPage = 3;
    OpenTimeSheetPrintDialog();
    Choose("10", false, 2, "3/3/2025", "3/20/2025");
    ClickPrint(0);
    ASSERT_EQ(1u, services_.messages.size());
    EXPECT_EQ("Error", services_.messages[0].title);
    EXPECT_NE(std::string::npos, services_.messages[0].prompt.find("The printer stopped on page 3."));
    EXPECT_EQ(1, Printer().documents);
    EXPECT_EQ(2u, Printer().pages.size());
    EXPECT_TRUE(before == State());
    EXPECT_EQ(labels, g_TimeSheetRowLabels);
    FormState& dialog = Form(kPrintDialog);
    EXPECT_TRUE(dialog[kRangeFrame].enabled);
    EXPECT_TRUE(dialog[kSettingsFrame].enabled);
    EXPECT_FALSE(dialog[kProgressFrame].visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
    EXPECT_EQ(0, g_PrintCancelled);
}

// "Select" without two dates prints nothing and keeps the dialog open with the
// program's own message, typo and all.
TEST_F(TimeSheetPagesTest, SelectRangeThatIsNotTwoDatesIsRefused)
{
    Enter(kTimeSheetWeek);
    ViewState before = State();
    OpenTimeSheetPrintDialog();
    Choose("8", false, 2, "3/3/2025", "soon");
    ClickPrint(0);
    ASSERT_EQ(1u, services_.messages.size());
    EXPECT_EQ("Invaid Date Entry", services_.messages[0].prompt);
    EXPECT_EQ("Error", services_.messages[0].title);
    EXPECT_EQ(0, Printer().documents);
    EXPECT_TRUE(Form(kPrintDialog).visible);
    EXPECT_TRUE(before == State());
}

// BMP pages, two row pages of 20 rows: a cancelled save dialog is a cancel (no
// message, no file); a save elsewhere keeps the project's folder and every dot of the name.
TEST_F(TimeSheetPagesTest, BmpPagesKeepTheProjectFolderAndTheName)
{
    Enter(kTimeSheetWeek);
    Choose("10", false, 1);
    g_ProjectDir = Path("");
    EXPECT_EQ(PageRunEnd::Cancelled, RunPageWriter(PageView::Timeline, PageTarget::BmpFile, 1));
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_TRUE(services_.savedPictures.empty());

    std::filesystem::create_directories(Path("charts"));
    services_.fileAnswers = {Path("charts/plan.v2.bmp")};
    EXPECT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Timeline, PageTarget::BmpFile, 1));
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_EQ((std::vector<std::string>{Path("charts/plan.v21.bmp"), Path("charts/plan.v22.bmp")}),
              services_.savedPictures);
    EXPECT_EQ(Path(""), g_ProjectDir);
    EXPECT_NE(std::string::npos, ReadBytes(Path("charts/plan.v22.bmp")).find("'Page r2, c1'"));
}

// A Month page from the 20th reaches into April; its picture and its paper name it alike.
TEST_F(TimeSheetPagesTest, PictureAndPaperNameTheMonthAlike)
{
    Enter(kTimeSheetMonth);
    g_TimelineStartDate = kMarch3 + 17;
    Choose("10", false, 1);
    g_ProjectDir = Path("");
    services_.fileAnswers = {Path("month.bmp")};
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Timeline, PageTarget::BmpFile, 1));
    ASSERT_FALSE(services_.savedPictures.empty());
    const std::string picture = ReadBytes(services_.savedPictures[0]);
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Timeline, PageTarget::Printer, 1));
    ASSERT_FALSE(Printer().pages.empty());
    EXPECT_TRUE(PageHolds(Printer().pages[0], "'Mar  2025'"));
    EXPECT_NE(std::string::npos, picture.find("'Mar  2025'")) << picture;
    EXPECT_EQ(std::string::npos, picture.find("->")) << picture;
}

// Existing pages are replaced only with leave, asked once before the first page;
// "No" ends the run as a cancel. A page that cannot be written stops the run
// with one "Error": no further page is made.
TEST_F(TimeSheetPagesTest, ExistingAndUnwritablePages)
{
    Enter(kTimeSheetWeek);
    Choose("8", false, 1);
    WriteBytes(Path("plan1.bmp"), "kept");
    services_.fileAnswers = {Path("plan.bmp")};
    services_.answers = {kAnswerNo};
    EXPECT_EQ(PageRunEnd::Cancelled, RunPageWriter(PageView::Timeline, PageTarget::BmpFile, 1));
    ASSERT_EQ(1u, services_.messages.size());
    EXPECT_EQ("Warning", services_.messages[0].title);
    EXPECT_EQ("kept", ReadBytes(Path("plan1.bmp")));

    services_.messages.clear();
    services_.fileAnswers = {Path("gone/plan.bmp")};
    EXPECT_EQ(PageRunEnd::Failed, RunPageWriter(PageView::Timeline, PageTarget::BmpFile, 1));
    ASSERT_EQ(1u, services_.messages.size());
    EXPECT_EQ("Error", services_.messages[0].title);
    EXPECT_TRUE(services_.savedPictures.empty());
}

// The preview's page grid takes every page of a long run: 34 Day pages from
// 3 March, of two row pages each, are 34 page columns, the last one's file there to be shown.
TEST_F(TimeSheetPagesTest, PreviewGridGrowsWithTheRun)
{
    Enter(kTimeSheetDay);
    Choose("10", false, 2, "3/3/2025", "4/5/2025");
    EXPECT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Timeline, PageTarget::Preview, 1));
    EXPECT_EQ(2, g_PrintTileRows);
    EXPECT_EQ(34, g_PrintTileCols);
    int last = PreviewPageNumber(PageView::Timeline, 2, 34, 1);
    EXPECT_EQ(68, last);
    EXPECT_NE(std::string::npos, ReadBytes(PreviewPagePath(PageView::Timeline, last)).find("'Page r2, c34'"));
}

// The auto-fitted legend holds the probe text "XXXXDate: XX/XX/XX" at least and
// the longest label with "XXXX", between half and twice the base width (2 on the
// Week scale): on a page of 9.36 units over 1040 pixels, a character of 6.4 pixels.
TEST_F(TimeSheetPagesTest, FittedLegendHoldsTheLongestLabel)
{
    struct Row {
        const char* name;
        size_t labelLength;
        float legend;
    } rows[] = {{"ShortLabelsTakeTheProbe", 5, 2}, {"FortyCharacters", 40, 3}, {"LongLabelStopsAtTwiceTheBase", 100, 4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_TimeSheetRowLabels = {"", std::string(row.labelLength, 'A')};
        g_TimeSheetRowCount = 1;
        RecordingSurface page(1040, 800);
        page.fontSize = 8;
        page.Scale(-0.18, 0, 9.18, 10);
        TimeSheetFrame frame = ScreenTimeSheetFrame();
        FitTimeSheetPageLegend(page, 2, frame);
        EXPECT_EQ(row.legend, frame.legend);
    }
}

// The Timeline window's name column sets the legend: 1500 twips give the
// scale's base width, rounded half to even (Week 2.5 -> 2), 1800 twips 3.
TEST_F(TimeSheetPagesTest, TimelineNameColumnGivesTheLegend)
{
    g_TimelineMode = "tasks";
    g_TimelineLegendBase = 2.5f;
    GridState& grid = Form(kTimelineForm)[kTimelineGrid].grid;
    grid.SetCols(3);
    for (int twips : {1500, 1800}) {
        grid.SetColWidth(1, twips);
        TimeSheetFrame frame = ScreenTimeSheetFrame();
        TimelineColumnPrintWidth(frame);
        EXPECT_EQ(twips == 1500 ? 2 : 3, frame.legend);
    }
}

}  // namespace
}  // namespace tw
