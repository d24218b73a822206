#include "reports/ChartPrintDialog.h"

#include "app/Options.h"
#include "windowmodels/Events.h"
#include "platform/RecordingPrinter.h"
#include "reports/PageWriters.h"
#include "reports/PrintDialogControls.h"

#include "PrintDialogFixture.h"
#include "app/WindowNames.h"
#include "charts/GanttControls.h"

namespace tw {
namespace {

class ChartPrintDialogTest : public test::PrintDialogFixture {
protected:
    ChartPrintDialogTest() : PrintDialogFixture(kChartPrintDialog) {}
    static void OpenFor(const char* view)
    {
        g_CurrentView = view;
        FireEvent(kMainForm, "M1_PrintPrinter", EventKind::Click);
    }
    // Writers that record which view and target Print asked for.
    void RecordWriters()
    {
        for (PageView view : {PageView::Pert, PageView::Gantt})
            for (PageTarget target : {PageTarget::Printer, PageTarget::BmpFile})
                RegisterPageWriter(view, target, [this, view, target](PageRun&) {
                    calls.push_back({view, target});
                    return true;
                });
    }
    std::vector<std::pair<PageView, PageTarget>> calls;
};

TEST_F(ChartPrintDialogTest, PertListEndsWithTheMarkedBmpEntry)
{
    g_PageOrientation = "landscape";
    OpenFor("pert");
    EXPECT_TRUE(Dialog().visible);
    EXPECT_FALSE(Form(kMainForm).enabled);
    EXPECT_EQ((std::vector<std::string>{"Office", "Plotter", "PDF", "Graphics File .BMP Format"}),
              Control(kChartTargetList).items);
    EXPECT_EQ((std::vector<long>{0, 0, 0, 1}), Control(kChartTargetList).itemData);
    EXPECT_TRUE(Control(kPortraitButton).checked);   // whatever the preference holds
    EXPECT_TRUE(Control(kPreviewButton).visible);
    EXPECT_EQ((std::vector<std::string>{"Letter, 8.5x11", "Legal, 8.5x14", "A4"}), Control(kChartPaperList).items);
    EXPECT_TRUE(g_ChartPrintDialogPrepared);
}

// The Gantt list has printers only; its last entry is a printer like any
// other, and the Gantt chart has no preview. A PERT print before and after
// it offers its BMP entry each time.
TEST_F(ChartPrintDialogTest, GanttListHasPrintersOnly)
{
    RecordWriters();
    OpenFor("pert");
    Click(kDoneButton);
    OpenFor("gantt_n");
    EXPECT_EQ((std::vector<std::string>{"Office", "Plotter", "PDF"}), Control(kChartTargetList).items);
    EXPECT_FALSE(Control(kPreviewButton).visible);
    Choose(kChartTargetList, 2);
    EXPECT_EQ("PDF", CurrentPrinter().DeviceName());
    EXPECT_EQ("printer", g_PrintDestination);
    CurrentPrinter().SetOutputFile(Path("gantt.pdf"));
    Click(kPrintButton);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(PageView::Gantt, calls[0].first);
    EXPECT_EQ(PageTarget::Printer, calls[0].second);
    EXPECT_FALSE(g_ChartPrintDialogPrepared);

    OpenFor("pert");   // the PERT chart fills its own list again
    EXPECT_EQ((std::vector<std::string>{"Office", "Plotter", "PDF", "Graphics File .BMP Format"}),
              Control(kChartTargetList).items);
    EXPECT_TRUE(Control(kPreviewButton).visible);
}

TEST_F(ChartPrintDialogTest, PrintDispatchesByViewAndTarget)
{
    RecordWriters();
    struct Case {
        const char* name;
        const char* view;
        int target;
        PageView writer;
        PageTarget output;
    } cases[] = {
        {"PertToBmp", "pert", 3, PageView::Pert, PageTarget::BmpFile},
        {"PertToPrinter", "pert", 1, PageView::Pert, PageTarget::Printer},
        {"GanttToPrinter", "gantt_c", 0, PageView::Gantt, PageTarget::Printer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        OpenFor(c.view);
        Choose(kChartTargetList, c.target);
        Click(kLandscapeButton);
        Click(kPrintButton);
        ASSERT_EQ(1u, calls.size());
        EXPECT_EQ(c.writer, calls[0].first);
        EXPECT_EQ(c.output, calls[0].second);
        EXPECT_EQ("landscape", g_PageOrientation);
        EXPECT_FALSE(Dialog().visible);
        EXPECT_TRUE(Form(kMainForm).visible);
        EXPECT_TRUE(Form(kMainForm).enabled);
    }
}

// Print sets the printer up from the dialog even when its lists were not
// touched, in the chart font; BMP pages leave the printer alone.
TEST_F(ChartPrintDialogTest, PrinterTakesTheDialogsSettingsAtPrint)
{
    int fontSeenByWriter = 0;
    RegisterPageWriter(PageView::Pert, PageTarget::Printer, [&](PageRun&) {
        fontSeenByWriter = static_cast<int>(CurrentPrinter().FontSize());
        return true;
    });
    Printer().fonts = {"Courier", "Helvetica", "Symbol"};
    OpenFor("pert");
    Control(kChartPaperList).listIndex = 2;   // A4, chosen before the list answered
    Click(kLandscapeButton);
    Click(kPrintButton);
    EXPECT_EQ(kPaperA4, CurrentPrinter().PaperSize());
    EXPECT_EQ(kLandscape, g_ChartPrintOrientation);
    EXPECT_EQ("Helvetica", g_ChartPrintFontName);
    EXPECT_EQ(8, fontSeenByWriter);

    OpenFor("pert");
    Choose(kChartTargetList, 3);
    Click(kPortraitButton);
    Click(kPrintButton);   // no BMP writer: the stand-in
    EXPECT_EQ("portrait", g_PageOrientation);
    EXPECT_EQ(kLandscape, CurrentPrinter().Orientation());
}

// A printer removed while the dialog is open: choosing it says so, Print says
// so again, and nothing is printed on the printer chosen before.
TEST_F(ChartPrintDialogTest, PrinterRemovedWhileTheDialogIsOpenPrintsNothing)
{
    RecordWriters();
    OpenFor("pert");
    services->printers = {"Office", "PDF"};
    Choose(kChartTargetList, 1);
    Click(kPrintButton);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(0, Printer().documents);
    ASSERT_EQ(2u, services->messages.size());
    for (const ShownMessage& message : services->messages) {
        EXPECT_EQ("Printer Not Accessible", message.prompt);
        EXPECT_EQ("", message.title);
    }
    EXPECT_TRUE(Dialog().visible);
    EXPECT_EQ("Office", CurrentPrinter().DeviceName());
}

// Cancel in the "Now Printing" frame stops the chart's pages at the next one.
TEST_F(ChartPrintDialogTest, CancelStopsTheChartPrinter)
{
    int pagesMade = 0;
    RegisterPageWriter(PageView::Gantt, PageTarget::Printer, [&](PageRun& run) {
        for (int page = 1; page <= 5 && run.NextPage(1, page); ++page) {
            ++pagesMade;
            if (page == 3) Click(kCancelButton);
        }
        return true;
    });
    OpenFor("gantt_n");
    Click(kPrintButton);
    EXPECT_EQ(3, pagesMade);
    EXPECT_EQ(3u, Printer().pages.size());
    EXPECT_EQ(1, Printer().documents);
}

// A printer that lists no paper is reported once; the next opening tries again.
TEST_F(ChartPrintDialogTest, PrinterWithoutPaperIsNotAccessible)
{
    Printer().paperSizes = {kPaperESheet};
    Printer().SetPaperSize(kPaperESheet);
    OpenFor("pert");
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Printer Not Accessible", services->messages[0].prompt);
    EXPECT_EQ("", services->messages[0].title);
    EXPECT_FALSE(Dialog().visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
    EXPECT_FALSE(g_ChartPrintDialogPrepared);
    EXPECT_EQ("", g_LastPaperListPrinter);

    Printer().paperSizes = {kPaperA4};
    OpenFor("pert");
    EXPECT_EQ(1u, services->messages.size());
    EXPECT_EQ((std::vector<std::string>{"A4"}), Control(kChartPaperList).items);
    EXPECT_TRUE(g_ChartPrintDialogPrepared);
}

// BMP pages list the page classes; choosing a printer again lists its paper,
// also when it is the printer whose paper was listed before.
TEST_F(ChartPrintDialogTest, PaperListFollowsTheTarget)
{
    g_PageSize = "B";
    OpenFor("pert");
    Choose(kChartTargetList, 3);
    EXPECT_EQ((std::vector<std::string>{"Letter, 8.5x11", "B - 11x17", "C - 17x22"}), Control(kChartPaperList).items);
    EXPECT_EQ(1, Control(kChartPaperList).listIndex);
    Choose(kChartPaperList, 2);
    EXPECT_EQ("C", g_PageSize);
    Click(kDoneButton);
    OpenFor("gantt_n");
    EXPECT_EQ((std::vector<std::string>{"Letter, 8.5x11", "Legal, 8.5x14", "A4"}), Control(kChartPaperList).items);
}

// Printed from the Gantt navigator, the dialog holds the navigator; the main
// window stays disabled under the navigator afterwards.
TEST_F(ChartPrintDialogTest, GanttNavigatorPrintOpensTheDialog)
{
    g_CurrentView = "gantt_n";
    Form(kMainForm).enabled = false;
    Form(kGanttNavigator).visible = true;
    FireEvent(kGanttNavigator, ControlName(kGanttNavigatorButton, 5), EventKind::Click);
    EXPECT_TRUE(Dialog().visible);
    EXPECT_FALSE(Form(kGanttNavigator).enabled);
    EXPECT_FALSE(Control(kPreviewButton).visible);
    Click(kPrintButton);
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ(1, dynamic_cast<RecordingPrinter&>(CurrentPrinter()).documents);
    EXPECT_TRUE(Form(kGanttNavigator).enabled);
    EXPECT_FALSE(Form(kMainForm).enabled);
}

}  // namespace
}  // namespace tw
