#include "reports/PrintDialog.h"

#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "windowmodels/Events.h"
#include "platform/RecordingPrinter.h"
#include "platform/Surface.h"
#include "reports/PageWriters.h"
#include "reports/PrintDialogControls.h"

#include "PrintDialogFixture.h"
#include "app/WindowNames.h"
#include "start/InfoWindowControls.h"

#include <filesystem>

namespace tw {
namespace {

class PrintDialogTest : public test::PrintDialogFixture {
protected:
    PrintDialogTest() : PrintDialogFixture(kPrintDialog) {}
    // Every writer of the dialog's views records what it was asked for.
    void RecordWriters()
    {
        for (PageView view : {PageView::WorkOutline, PageView::Timeline})
            for (PageTarget target : {PageTarget::Printer, PageTarget::BmpFile})
                RegisterPageWriter(view, target, [this, view, target](PageRun& run) {
                    calls.push_back({view, target, run.Scale()});
                    return true;
                });
    }
    struct Call {
        PageView view;
        PageTarget target;
        double scale;
    };
    std::vector<Call> calls;
};

TEST_F(PrintDialogTest, FirstOpeningFromThePlanningView)
{
    g_CurrentView = "entry";
    g_PageOrientation = "landscape";
    OpenTimeSheetPrintDialog();
    EXPECT_TRUE(Dialog().visible);
    EXPECT_FALSE(Form(kMainForm).enabled);
    EXPECT_EQ((std::vector<std::string>{"Office", "Plotter", "PDF", "Graphics File .BMP Format"}), Control(kTargetList).items);
    EXPECT_EQ(0, Control(kTargetList).listIndex);   // the current printer
    EXPECT_FALSE(Control(kRangeFrame).enabled);
    EXPECT_EQ("", Control(kFromBox).text);
    EXPECT_EQ("", Control(kToBox).text);
    EXPECT_TRUE(Control(kPortraitButton).checked);
    EXPECT_FALSE(Control(kLandscapeButton).enabled);
    EXPECT_EQ("portrait", g_PageOrientation);
    EXPECT_FALSE(Control(kProgressFrame).visible);
    EXPECT_EQ((std::vector<std::string>{"6", "8", "10"}), Control(kSizeList).items);
    EXPECT_EQ("8", Control(kSizeList).text);
    EXPECT_FALSE(Form(kAnnounceForm).visible);
    EXPECT_TRUE(Dialog().enabled);
}

TEST_F(PrintDialogTest, FirstOpeningFromTheDayScale)
{
    g_CurrentView = "TimeSheet-Day";
    g_TimelineStartDate = DateSerial(2026, 3, 3);
    OpenTimeSheetPrintDialog();
    EXPECT_TRUE(Control(kRangeFrame).enabled);
    EXPECT_FALSE(Control(kRangeAll).enabled);
    EXPECT_TRUE(Control(kRangeCurrent).checked);
    EXPECT_EQ("3/3/2026", Control(kFromBox).text);
    EXPECT_EQ("3/3/2026", Control(kToBox).text);
    EXPECT_FALSE(Control(kFromBox).enabled);
    Click(kRangeSelect);
    EXPECT_TRUE(Control(kFromBox).enabled);
    EXPECT_TRUE(Control(kToCaption).enabled);
}

// The lists are filled once a run and keep the user's choices; each opening
// sets the dialog up for its view again.
TEST_F(PrintDialogTest, OpeningAgainKeepsTheListsAndSetsUpTheView)
{
    g_CurrentView = "TimeSheet-Day";
    OpenTimeSheetPrintDialog();
    Choose(kTargetList, 1);
    Click(kDoneButton);
    services->printers = {"Elsewhere", "PDF"};
    g_CurrentView = "entry";
    OpenTimeSheetPrintDialog();
    EXPECT_EQ("Plotter", Control(kTargetList).items[1]);
    EXPECT_EQ(1, Control(kTargetList).listIndex);
    EXPECT_FALSE(Control(kRangeFrame).enabled);
    EXPECT_FALSE(Control(kLandscapeButton).enabled);
    EXPECT_TRUE(Control(kTaskListOnlyBox).enabled) << "the work outline has task lists to print alone";
    Click(kDoneButton);
    g_CurrentView = "TimeSheet-Week";
    OpenTimeSheetPrintDialog();
    EXPECT_FALSE(Control(kTaskListOnlyBox).enabled) << "a timeline has none";
    EXPECT_TRUE(Control(kRangeFrame).enabled);
    EXPECT_TRUE(Control(kRangeAll).enabled);   // the day scale's limit went with the day scale
    EXPECT_TRUE(Control(kLandscapeButton).enabled);
    EXPECT_EQ(ShortDateText(g_TimelineStartDate), Control(kFromBox).text);
}

// Print runs the writer of the view and the target; BMP pages of a timeline
// take the page class's size factor.
TEST_F(PrintDialogTest, PrintDispatchesByViewAndTarget)
{
    struct Case {
        const char* name;
        const char* view;
        int target;   // list position: 0 a printer, 3 the BMP entry
        const char* pageClass;
        PageView writer;
        PageTarget output;
        double scale;
    } cases[] = {
        {"OutlineToPrinter", "entry", 0, "A", PageView::WorkOutline, PageTarget::Printer, 1},
        {"OutlineToBmpIgnoresThePageClass", "entry", 3, "C", PageView::WorkOutline, PageTarget::BmpFile, 1},
        {"TimelineToPrinter", "TimeSheet-Week", 2, "B", PageView::Timeline, PageTarget::Printer, 1},
        {"TimelineToBmpClassC", "TimeSheet-Month", 3, "C", PageView::Timeline, PageTarget::BmpFile, 22 / 11.5f},
        {"TimelineToBmpClassB", "TimeSheet-Year", 3, "B", PageView::Timeline, PageTarget::BmpFile, 17 / 11.5f},
    };
    RecordWriters();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        g_CurrentView = c.view;
        OpenTimeSheetPrintDialog();
        Choose(kTargetList, c.target);
        g_PageSize = c.pageClass;
        Click(kPrintButton);
        ASSERT_EQ(1u, calls.size());
        EXPECT_EQ(c.writer, calls[0].view);
        EXPECT_EQ(c.output, calls[0].target);
        EXPECT_FLOAT_EQ(static_cast<float>(c.scale), static_cast<float>(calls[0].scale));
        EXPECT_FALSE(Dialog().visible);   // a finished Print closes as Done
        EXPECT_TRUE(Form(kMainForm).enabled);
    }
}

TEST_F(PrintDialogTest, RangeThatIsNotTwoDatesKeepsTheDialogOpen)
{
    g_CurrentView = "TimeSheet-Week";
    RegisterPageWriter(PageView::Timeline, PageTarget::Printer, [](PageRun&) {
        bool fromIsDate = false;   // as the timeline writer finds the From text
        return fromIsDate;
    });
    OpenTimeSheetPrintDialog();
    Click(kRangeSelect);
    Click(kPrintButton);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Invaid Date Entry", services->messages[0].prompt);
    EXPECT_EQ(kOkCancel, services->messages[0].buttons);
    EXPECT_EQ("Error", services->messages[0].title);
    EXPECT_TRUE(Dialog().visible);
    EXPECT_TRUE(Control(kRangeFrame).enabled);
    EXPECT_TRUE(Control(kSettingsFrame).enabled);
    EXPECT_FALSE(Control(kProgressFrame).visible);
    EXPECT_TRUE(Control(kRangeSelect).checked);
    EXPECT_FALSE(Form(kMainForm).enabled);
}

// A printer removed while the dialog is open stays in its list; choosing it or
// printing on it says so, and no page goes to the printer chosen before.
TEST_F(PrintDialogTest, PrinterRemovedWhileTheDialogIsOpenPrintsNothing)
{
    struct Case {
        const char* name;
        bool removedBeforeTheChoice;
        size_t messages;   // the choice says so too when the printer is already gone
    } cases[] = {
        {"ChosenAfterItWent", true, 2},
        {"WentAfterItWasChosen", false, 1},
    };
    RecordWriters();
    g_CurrentView = "TimeSheet-Week";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->printers = {"Office", "Plotter", "PDF"};
        ResetPrinter();
        ResetPrintDialogState();
        services->messages.clear();
        calls.clear();
        OpenTimeSheetPrintDialog();
        if (c.removedBeforeTheChoice) services->printers = {"Office", "PDF"};
        Choose(kTargetList, 1);
        services->printers = {"Office", "PDF"};
        Click(kPrintButton);
        EXPECT_TRUE(calls.empty());
        ASSERT_EQ(c.messages, services->messages.size());
        for (const ShownMessage& message : services->messages) {
            EXPECT_EQ("Printer Not Accessible", message.prompt);
            EXPECT_EQ(kOkOnly, message.buttons);
            EXPECT_EQ("", message.title);
        }
        EXPECT_TRUE(Dialog().visible);
        EXPECT_TRUE(Control(kPrintButton).enabled);
        Click(kDoneButton);
    }
}

// While pages are made the progress frame shows and Cancel reaches the run;
// the buttons wait, so no second run can start inside it.
TEST_F(PrintDialogTest, CancelWhilePrintingStopsTheRun)
{
    g_CurrentView = "TimeSheet-Week";
    int pagesMade = 0;
    RegisterPageWriter(PageView::Timeline, PageTarget::Printer, [&](PageRun& run) {
        for (int page = 1; page <= 4 && run.NextPage(1, page); ++page) {
            ++pagesMade;
            EXPECT_TRUE(Control(kProgressFrame).visible);
            EXPECT_FALSE(Control(kPrintButton).enabled);
            if (page == 2) Click(kCancelButton);
        }
        return true;
    });
    OpenTimeSheetPrintDialog();
    Click(kPrintButton);
    EXPECT_EQ(2, pagesMade);
    EXPECT_EQ(2u, Printer().pages.size());
    EXPECT_EQ(0, g_PrintCancelled);
    EXPECT_FALSE(Dialog().visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
}

// Services that note, at each message, what the Print dialog shows behind it:
// "" while no progress frame shows there.
class ProgressBehindMessages : public FakeServices {
public:
    int MessageBox(const std::string& prompt, int buttons, const std::string& title) override
    {
        const FormState& dialog = Form(kPrintDialog);
        const auto caption = [&dialog](const char* label) { return dialog.controls.at(label).caption; };
        behind.push_back(dialog.visible && dialog.controls.at(kProgressFrame).visible
                             ? "Now Printing Page " + caption(kPageNumberLabel) + " Of " + caption(kPageCountLabel)
                             : "");
        return FakeServices::MessageBox(prompt, buttons, title);
    }
    std::vector<std::string> behind;
};

// A run the file refuses ends before its one message shows: the PDF printer's
// file cannot be written, or a BMP page's name is a link to the open
// project's own file. The dialog behind the message no longer says that a page
// is being printed, and Print closes it as Done.
TEST_F(PrintDialogTest, BehindAFilesRefusalNothingIsBeingPrinted)
{
    ProgressBehindMessages shown;
    installs.Install(shown);
    shown.printers = {"Office", "Plotter", "PDF"};
    ResetPrinter();
    g_CurrentView = "TimeSheet-Week";
    for (PageTarget target : {PageTarget::Printer, PageTarget::BmpFile})
        RegisterPageWriter(PageView::Timeline, target, [](PageRun& run) {
            run.SetPictureSize(8500, 11000);
            for (int page = 1; page <= 2; ++page)
                if (Surface* surface = run.NextPage(1, page)) surface->Print("page", false);
            return true;
        });
    WriteBytes(Path("plan.prm"), "the project");
    g_ProjectDir = Path("");
    g_FileName = g_ProjectName = "plan";
    std::filesystem::create_symlink(Path("plan.prm"), Path("pages1.bmp"));
    struct Row {
        const char* name;
        int target;   // list position: 2 the PDF printer, 3 the BMP entry
        const char* chosen;
        std::string error;
    } const rows[] = {
        {"PdfFileCannotBeWritten", 2, "job.pdf", "The document could not be written to <folder>/job.pdf."},
        {"BmpPageIsTheProjectsOwnFile", 3, "pages.bmp",
         "The page could not be written to <folder>/pages1.bmp: <folder>/pages1.bmp is the open project's own file; "
         "choose another name.\r\nThe file there is unchanged."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenTimeSheetPrintDialog();
        Choose(kTargetList, row.target);
        if (row.target == 2) Printer().failToStart = true;
        shown.answers = {kAnswerYes};   // the numbered pages that stand may be replaced
        shown.fileAnswers = {Path(row.chosen)};
        shown.messages.clear();
        shown.behind.clear();
        Click(kPrintButton);
        ASSERT_FALSE(shown.messages.empty());
        std::string error = shown.messages.back().prompt;
        for (size_t at; (at = error.find(Path(""))) != std::string::npos;) error.replace(at, Path("").size(), "<folder>/");
        EXPECT_EQ(row.error, error);
        EXPECT_EQ("Error", shown.messages.back().title);
        EXPECT_EQ("", shown.behind.back()) << "behind the refusal";
        EXPECT_FALSE(Dialog().visible);
        EXPECT_EQ("the project", ReadBytes(Path("plan.prm")));
    }
}

TEST_F(PrintDialogTest, DoneInThePlanningViewShowsTheMainWindow)
{
    g_CurrentView = "entry";
    OpenTimeSheetPrintDialog();
    Form(kMainForm).visible = false;
    Click(kDoneButton);
    EXPECT_FALSE(Dialog().visible);
    EXPECT_TRUE(Form(kMainForm).visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
}

// The font is saved at once; paper and orientation wait for the next write.
TEST_F(PrintDialogTest, OnlyTheFontChoiceWritesThePreferences)
{
    g_CurrentView = "TimeSheet-Week";
    g_PrinterFontIndex = 2;
    OpenTimeSheetPrintDialog();
    std::error_code ec;
    std::filesystem::remove(ProgramPath("pelgor.prf"), ec);
    Click(kLandscapeButton);
    Choose(kPaperList, 1);
    EXPECT_FALSE(std::filesystem::exists(ProgramPath("pelgor.prf")));
    EXPECT_EQ("landscape", g_PageOrientation);
    EXPECT_EQ(kPaperLegal, CurrentPrinter().PaperSize());
    Choose(kFontList, 1);
    EXPECT_EQ(1, g_PrinterFontIndex);
    EXPECT_EQ("Courier", Control(kFontSample).fontName);
    EXPECT_TRUE(std::filesystem::exists(ProgramPath("pelgor.prf")));
}

TEST_F(PrintDialogTest, FontListSelection)
{
    struct Case {
        const char* name;
        int16_t saved;
        int selected;
        bool written;
    } cases[] = {
        {"SavedChoiceKept", 2, 2, false},
        {"ZeroIsNoChoice", 0, 0, true},
        {"BeyondTheListTakesTheOwnFont", 7, 0, true},
    };
    g_CurrentView = "TimeSheet-Week";
    OpenTimeSheetPrintDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        std::filesystem::remove(ProgramPath("pelgor.prf"), ec);
        g_PrinterFontIndex = c.saved;
        FillPrinterFontList();
        EXPECT_EQ(c.selected, Control(kFontList).listIndex);
        EXPECT_EQ(c.written, std::filesystem::exists(ProgramPath("pelgor.prf")));
        EXPECT_EQ(c.selected, g_PrinterFontIndex);
    }
    Choose(kTargetList, 3);
    EXPECT_EQ((std::vector<std::string>{"Arial"}), Control(kFontList).items);
    EXPECT_EQ("file", g_PrintDestination);
}

// The paper list holds what the printer accepts, its own paper selected and
// left as it was; BMP pages offer the three page classes.
TEST_F(PrintDialogTest, PaperListFollowsTheTarget)
{
    struct Case {
        const char* name;
        std::vector<int> accepted;   // the printer's own paper among them
        int own;
        std::vector<std::string> entries;
        int selected;
    } cases[] = {
        {"OnlyA4", {kPaperA4}, kPaperA4, {"A4"}, 0},
        {"OwnA3Selected", {kPaperLetter, kPaperA3, kPaperA4}, kPaperA3, {"Letter, 8.5x11", "A3", "A4"}, 1},
        {"UnknownOwnPaperTakesTheFirst", {kPaperLegal, kPaperCSheet, kPaperESheet}, kPaperESheet,
         {"Legal, 8.5x14", "C - 17x22"}, 0},
        {"NoneOfTheKnownSizes", {kPaperESheet}, kPaperESheet, {}, -1},
    };
    g_CurrentView = "TimeSheet-Week";
    OpenTimeSheetPrintDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Printer().paperSizes = c.accepted;
        ASSERT_TRUE(Printer().SetPaperSize(c.own));
        FillPaperSizeList();
        EXPECT_EQ(c.entries, Control(kPaperList).items);
        EXPECT_EQ(c.selected, Control(kPaperList).listIndex);
        EXPECT_EQ(c.own, Printer().PaperSize());   // the probe leaves the printer's paper
    }
    Choose(kTargetList, 3);
    EXPECT_EQ((std::vector<std::string>{"Letter, 8.5x11", "B - 11x17", "C - 17x22"}), Control(kPaperList).items);
    Choose(kPaperList, 2);
    EXPECT_EQ("C", g_PageSize);
    g_PageSize = "E";
    FillPaperSizeList();
    EXPECT_EQ(-1, Control(kPaperList).listIndex);
}

TEST_F(PrintDialogTest, TimelineWindowCommandsOpenTheDialog)
{
    g_CurrentView = "TimeSheet-Week";
    Form(kTimelineForm).visible = true;
    for (const char* command : {"m3_ToPrinterOrFile", "PB1(3)"}) {
        SCOPED_TRACE(command);
        FireEvent(kTimelineForm, command, EventKind::Click);
        EXPECT_TRUE(Dialog().visible);
        EXPECT_FALSE(Form(kTimelineForm).enabled);
        Click(kDoneButton);
        EXPECT_TRUE(Form(kTimelineForm).enabled);
    }
}

}  // namespace
}  // namespace tw
