// The report generator window on the screen, and a report printed on the PDF
// printer and read back with pdfinfo and pdftotext (poppler-utils); the PDF
// test is skipped where those are not installed.
#include "app/Options.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtPrinter.h"
#include "projectlist/ProjectSummaryFile.h"
#include "reports/ReportChannel.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportGeneratorControls.h"
#include "reports/ReportPageView.h"
#include "reports/ReportPrinting.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportCatalogue.h"
#include "reports/forms/F_ReportGenerator.h"
#include "store/WorkFiles.h"

#include "FileFaults.h"
#include "TestSupport.h"
#include "WidgetSurfaceServices.h"
#include "ui/PageOutput.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // The window shown over one project and active, as the user finds it.
    static void ShowActive(F_ReportGenerator& window)
    {
        ShowReportGenerator({}, ReportScope::OneProject);
        window.Mirror();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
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
    // The report printed to a PDF of the test's folder.
    std::string PrintToPdf(const std::string& name)
    {
        g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
        const std::string pdf = Path(name);
        g_Printer->SetOutputFile(pdf);
        ShowReportGenerator({}, ReportScope::OneProject);
        Form(kReportForm)[kReportList].listIndex = 1;
        FireEvent(kReportForm, kReportList, EventKind::Click);
        Form(kReportForm)[kReportTitleBox].text = "Numbered Report";
        PrintReport();
        return pdf;
    }
    struct Word {
        double xMin, yMin, xMax;
        std::string text;
    };
    // The words of the first page with their boxes, in points.
    static std::vector<Word> FirstPageWords(const std::string& pdf)
    {
        std::vector<Word> words;
        const std::string html = Run("pdftotext -bbox-layout -f 1 -l 1 '" + pdf + "' -");
        for (size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
            Word word{};
            double yMax = 0;
            std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">", &word.xMin,
                        &word.yMin, &word.xMax, &yMax);
            const size_t from = html.find('>', at) + 1;
            word.text = html.substr(from, html.find('<', from) - from);
            words.push_back(word);
        }
        return words;
    }
    static const Word* FindWord(const std::vector<Word>& words, const std::string& text)
    {
        for (const Word& word : words)
            if (word.text == text) return &word;
        return nullptr;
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

// The numbered report is 304 lines (a layout line, 3 heading lines, 150 body
// lines each with its column text): the real scroll bar beside the page view
// takes a fifth of them, 61, as its large change, in place of the 13 it was
// made with, and a click beside its thumb shows the page from line 62.
TEST_F(ReportGeneratorWindowTest, PageScrollBarMovesAFifthOfTheReportPerClick)
{
    F_ReportGenerator window;
    ShowReportGenerator({}, ReportScope::OneProject);
    Form(kReportForm)[kReportList].listIndex = 1;
    FireEvent(kReportForm, kReportList, EventKind::Click);
    window.Mirror();
    auto* scroll = window.findChild<QScrollBar*>(kPageScroll);
    ASSERT_NE(nullptr, scroll);
    EXPECT_EQ(1, scroll->minimum());
    EXPECT_EQ(304, scroll->maximum());
    EXPECT_EQ(61, scroll->pageStep());
    scroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(62, g_ReportFirstLine);
}

// The boxes beside the margin spinners only show the margins in inches: what is
// typed there neither shows nor changes a margin (a typed '"' took the whole
// box and left the margin as it was); the arrows beside them set the margins.
TEST_F(ReportGeneratorWindowTest, ShownMarginBoxesTakeNoTyping)
{
    F_ReportGenerator window;
    ShowReportGenerator({}, ReportScope::OneProject);
    window.Mirror();
    const int32_t* margins[] = {&g_MarginTop, &g_MarginBottom, &g_MarginLeft, &g_MarginRight};
    const char* shown[] = {"1.00\"", "1.00\"", "1.25\"", "1.25\""};
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(kMarginShownBoxes[m]);
        auto* box = window.findChild<QLineEdit*>(kMarginShownBoxes[m]);
        ASSERT_NE(nullptr, box);
        const int32_t before = *margins[m];
        for (const char* typed : {"1.00", "100", "1.00\"", "2\"5"}) {
            SCOPED_TRACE(typed);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Tab);
            window.Mirror();
            EXPECT_EQ(shown[m], box->text().toStdString());
            EXPECT_EQ(shown[m], Form(kReportForm)[kMarginShownBoxes[m]].text);
            EXPECT_EQ(before, *margins[m]);
        }
    }
    EXPECT_TRUE(widgetServices_.messages.empty());
}

// The arrows beside each margin box, as the arrows of a spin box: the upper
// one, and the Up key, raise the margin by 0.05 inch, the lower one and the
// Down key lower it (the upper arrow lowered it).
TEST_F(ReportGeneratorWindowTest, UpperMarginArrowRaisesTheMargin)
{
    F_ReportGenerator window;
    ShowReportGenerator({}, ReportScope::OneProject);
    window.Mirror();
    struct Step {
        const char* name;
        std::function<void(QScrollBar*)> act;
        int change;   // hundredths of an inch
    };
    const Step steps[] = {
        {"UpperArrow", [](QScrollBar* s) { QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, 2)); }, 5},
        {"LowerArrow",
         [](QScrollBar* s) { QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, s->height() - 3)); }, -5},
        {"UpKey", [](QScrollBar* s) { QTest::keyClick(s, Qt::Key_Up); }, 5},
        {"DownKey", [](QScrollBar* s) { QTest::keyClick(s, Qt::Key_Down); }, -5},
    };
    const int32_t* margins[] = {&g_MarginTop, &g_MarginBottom, &g_MarginLeft, &g_MarginRight};
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(kMarginSpinners[m]);
        auto* spinner = window.findChild<QScrollBar*>(kMarginSpinners[m]);
        auto* box = window.findChild<QLineEdit*>(kMarginShownBoxes[m]);
        ASSERT_NE(nullptr, spinner);
        ASSERT_NE(nullptr, box);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            const int32_t before = *margins[m];
            step.act(spinner);
            window.Mirror();
            EXPECT_EQ(before + step.change, *margins[m]);
            const int32_t after = before + step.change;
            EXPECT_EQ(std::to_string(after / 100) + "." + std::to_string(after % 100 / 10) + std::to_string(after % 10) +
                          "\"",
                      box->text().toStdString());
        }
    }
}

// Up and Down in a margin box move its margin as the spinner's arrows beside
// it do (they did nothing, and the margins could not be set from the
// keyboard): a step of 0.05 inch, none past the ends of the spinner's range, and
// from a stored margin outside it the step starts at the nearer end.
TEST_F(ReportGeneratorWindowTest, UpAndDownInAMarginBoxMoveItAsItsArrowsDo)
{
    struct Case {
        const char* name;
        int32_t stored;   // hundredths of an inch
        bool up;
        int32_t moved;
    };
    const Case cases[] = {
        {"UpRaises", 100, true, 105},
        {"DownLowers", 125, false, 120},
        {"UpStopsAtTheTopOfTheRange", 200, true, 200},
        {"DownStopsAtTheBottomOfTheRange", 50, false, 50},
        {"UpFromBelowTheRange", 30, true, 55},
    };
    int32_t* margins[] = {&g_MarginTop, &g_MarginBottom, &g_MarginLeft, &g_MarginRight};
    for (const Case& c : cases) {
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(std::string(c.name) + " " + kMarginShownBoxes[m]);
            for (const char* by : {"key", "arrow"}) {
                SCOPED_TRACE(by);
                *margins[m] = c.stored;
                F_ReportGenerator window;
                ShowReportGenerator({}, ReportScope::OneProject);
                window.Mirror();
                auto* box = window.findChild<QLineEdit*>(kMarginShownBoxes[m]);
                auto* spinner = window.findChild<QScrollBar*>(kMarginSpinners[m]);
                ASSERT_NE(nullptr, box);
                ASSERT_NE(nullptr, spinner);
                if (std::string(by) == "key") {
                    box->setFocus();
                    QTest::keyClick(box, c.up ? Qt::Key_Up : Qt::Key_Down);
                } else {
                    QTest::mouseClick(spinner, Qt::LeftButton, {},
                                      QPoint(spinner->width() / 2, c.up ? 2 : spinner->height() - 3));
                }
                window.Mirror();
                EXPECT_EQ(c.moved, *margins[m]);
                EXPECT_EQ(std::to_string(c.moved / 100) + "." + std::to_string(c.moved % 100 / 10) +
                              std::to_string(c.moved % 10) + "\"",
                          box->text().toStdString());
                UnloadForm(kReportForm);
            }
        }
    }
    EXPECT_TRUE(widgetServices_.messages.empty());
}

// Tab on the "Layout" page moves through the four margin boxes and "Show Grid
// Lines" and round again, Shift+Tab back (it never left the box it was in):
// the other pages' boxes, hidden, are passed over.
TEST_F(ReportGeneratorWindowTest, TabMovesThroughTheLayoutPage)
{
    F_ReportGenerator window;
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
    };
    auto walk = [&](const char* from, Qt::KeyboardModifiers held, int keys) {
        window.findChild<QWidget*>(from)->setFocus();
        std::vector<std::string> order{focused()};
        for (int i = 0; i < keys; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, held);
            order.push_back(focused());
        }
        return order;
    };
    auto* tabs = window.findChild<QWidget*>(kReportTabs);
    ASSERT_NE(nullptr, tabs);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(tabs->width() * 5 / 6, 5));   // the third tab, "Layout"
    window.Mirror();
    ASSERT_EQ(kLayoutTab, Form(kReportForm)[kReportTabs].value);
    const std::vector<std::string> layout{kMarginShownBoxes[0], kMarginShownBoxes[1], kMarginShownBoxes[2],
                                          kMarginShownBoxes[3], kGridLinesBox,        kMarginShownBoxes[0]};
    EXPECT_EQ(layout, walk(kMarginShownBoxes[0], Qt::NoModifier, 5));
    EXPECT_EQ(std::vector<std::string>(layout.rbegin(), layout.rend()),
              walk(kMarginShownBoxes[0], Qt::ShiftModifier, 5));
}

// The pages are chosen from the keyboard too: Ctrl+Tab from a box on them
// moves to the next page as a click on its tab does (the logic hears the same
// Click), Ctrl+Shift+Tab back; so the margins are reached and set without a mouse.
TEST_F(ReportGeneratorWindowTest, LayoutPageIsReachedAndUsedByKeyboard)
{
    F_ReportGenerator window;
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    auto key = [&](Qt::Key pressed, Qt::KeyboardModifiers held = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), pressed, held);
        window.Mirror();
    };
    window.findChild<QWidget*>(kReportTitleBox)->setFocus();
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(kFiltersTab, Form(kReportForm)[kReportTabs].value);
    key(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(kLayoutTab, Form(kReportForm)[kReportTabs].value);
    EXPECT_TRUE(window.findChild<QWidget*>(kMarginShownBoxes[0])->isVisible());
    window.findChild<QWidget*>(kMarginShownBoxes[0])->setFocus();
    const std::string top = Form(kReportForm)[kMarginShownBoxes[0]].text;
    key(Qt::Key_Up);
    EXPECT_NE(top, Form(kReportForm)[kMarginShownBoxes[0]].text);
    key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(kFiltersTab, Form(kReportForm)[kReportTabs].value);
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

// A disk that fills up at any step of the PDF's write: one "Error" naming the
// file, the file that was there before untouched, no temporary file left.
TEST_F(ReportGeneratorWindowTest, ReportPdfCutShortByAFullDiskKeepsTheOldFile)
{
    if (Run("command -v pdfinfo").empty()) GTEST_SKIP() << "poppler-utils are not installed";
    const std::string pdf = Path("report.pdf");
    ShowReportGenerator({}, ReportScope::OneProject);
    Form(kReportForm)[kReportList].listIndex = 1;
    FireEvent(kReportForm, kReportList, EventKind::Click);
    auto print = [&] {
        g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
        g_Printer->SetOutputFile(pdf);
        widgetServices_.messages.clear();
        PrintReport();
    };
    int steps = 0;
    {
        test::DiskFullFromStep counting(0);
        print();
        steps = test::DiskFullFromStep::Steps();
    }
    EXPECT_TRUE(widgetServices_.messages.empty());
    EXPECT_NE(std::string::npos, Run("pdfinfo '" + pdf + "'").find("Pages:"));
    ASSERT_GE(steps, 3);   // written, made durable, renamed into place
    for (int failing = 1; failing <= steps; ++failing) {
        SCOPED_TRACE(failing);
        WriteBytes(pdf, "the old file");
        test::DiskFullFromStep full(failing);
        print();
        ASSERT_EQ(1u, widgetServices_.messages.size());
        EXPECT_EQ("The report could not be written to " + pdf + ": Input/output error.\r\nThe file there is unchanged.",
                  widgetServices_.messages[0].prompt);
        EXPECT_EQ("Error", widgetServices_.messages[0].title);
        EXPECT_EQ("the old file", ReadBytes(pdf));
        EXPECT_TRUE(test::TemporaryFilesIn(folder_.string()).empty());
    }
}

// A cancel of the PDF printer's file dialog is no failure, whichever printed
// document asked for the file: nothing is written, nothing is said, and the
// printer is left with no document open.
TEST_F(ReportGeneratorWindowTest, CancelledPdfFileDialogPrintsNothingAndSaysNothing)
{
    const struct {
        const char* name;
        std::function<void()> print;
    } rows[] = {
        // name, how the document is printed
        {"ReportGenerator",
         [] {
             ShowReportGenerator({}, ReportScope::OneProject);
             Form(kReportForm)[kReportList].listIndex = 1;
             FireEvent(kReportForm, kReportList, EventKind::Click);
             PrintReport();
         }},
        {"TextReport",
         [] {
             g_OutputTarget = "printer";
             ASSERT_TRUE(OpenProjectDataOutput(""));
             WriteProjectDataLine("Project Data Report");
             EXPECT_TRUE(CloseProjectDataOutput());
         }},
        {"ProjectSummary", ps_PrintCurrentSummary},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
        widgetServices_.messages.clear();
        widgetServices_.dialogFolders.clear();
        row.print();
        EXPECT_EQ(1u, widgetServices_.dialogFolders.size()) << "the file asked for once";
        std::vector<std::string> prompts;
        for (const ShownMessage& message : widgetServices_.messages) prompts.push_back(message.prompt);
        EXPECT_EQ(std::vector<std::string>{}, prompts);
        EXPECT_FALSE(g_Printer->IsPrinting());
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            EXPECT_NE(".pdf", entry.path().extension().string()) << entry.path();
    }
}

// Margins of 0.85 inch on Letter paper: the title, one page unit (an eightieth of
// the width between the margins) inside the frame, starts 61.2 + 6.12 points in.
TEST_F(ReportGeneratorWindowTest, PrintedMarginsAreTheMarginsSet)
{
    if (Run("command -v pdfinfo pdftotext").empty()) GTEST_SKIP() << "poppler-utils are not installed";
    g_MarginLeft = g_MarginRight = 85;
    const std::vector<Word> words = FirstPageWords(PrintToPdf("margins.pdf"));
    const Word* title = FindWord(words, "Numbered");
    ASSERT_NE(nullptr, title);
    EXPECT_NEAR(61.2 + 6.12, title->xMin, 1.5);
}

// The printed frame's edges, in inches from the paper's, as the page looks at
// 144 dots an inch: the middles of its outermost lines across the middle of the
// page (the title cell's top, the body's border at the sides and the bottom).
struct FrameEdges {
    double top = -1, bottom = -1, left = -1, right = -1;
};

FrameEdges PrintedFrameEdges(const std::string& pdf)
{
    constexpr int kDotsPerInch = 144;
    const std::string stem = pdf + ".page";
    test::RunCommand("pdftoppm -r " + std::to_string(kDotsPerInch) + " -gray -f 1 -l 1 -singlefile '" + pdf + "' '" +
                     stem + "'");
    const QImage page(QString::fromStdString(stem + ".pgm"));
    FrameEdges edges;
    if (page.isNull()) return edges;
    const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // The middle of the first run of dark dots met walking from `from` by `step`.
    const auto lineMiddle = [](int from, int step, int end, const std::function<bool(int)>& isDark) {
        int first = from;
        while (first != end && !isDark(first)) first += step;
        if (first == end) return -1.0;
        int last = first;
        while (last + step != end && isDark(last + step)) last += step;
        return (first + last) / 2.0 + 0.5;
    };
    const int midX = page.width() / 2, midY = page.height() / 2;
    const double inch = kDotsPerInch;
    edges.top = lineMiddle(0, 1, page.height(), [&](int y) { return dark(midX, y); }) / inch;
    edges.bottom = (page.height() - lineMiddle(page.height() - 1, -1, -1, [&](int y) { return dark(midX, y); })) / inch;
    edges.left = lineMiddle(0, 1, page.width(), [&](int x) { return dark(x, midY); }) / inch;
    edges.right = (page.width() - lineMiddle(page.width() - 1, -1, -1, [&](int x) { return dark(x, midY); })) / inch;
    return edges;
}

// The frame of a printed report lies on the margins the window shows, also where
// a margin is no whole number of the page's units (an eightieth of the width and
// a sixtieth of the height between the margins): a top margin of 1.10" printed
// the frame at 1.04", rounded to the unit above it.
TEST_F(ReportGeneratorWindowTest, PrintedFrameLiesOnTheMarginsShown)
{
    if (Run("command -v pdftoppm").empty()) GTEST_SKIP() << "poppler-utils are not installed";
    struct Case {
        const char* name;
        int32_t top, bottom, left, right;   // hundredths of an inch
    };
    const Case cases[] = {
        {"Usual", 100, 100, 125, 125},
        {"TopRoundedUp", 110, 100, 125, 125},
        {"WideTop", 150, 100, 125, 125},
        {"UnevenSides", 135, 65, 90, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_MarginTop = c.top;
        g_MarginBottom = c.bottom;
        g_MarginLeft = c.left;
        g_MarginRight = c.right;
        const FrameEdges edges = PrintedFrameEdges(PrintToPdf(std::string(c.name) + ".pdf"));
        constexpr double kWithin = 0.015;   // inches: a dot at 96 an inch and the 144-dot picture's own
        EXPECT_NEAR(c.top / 100.0, edges.top, kWithin);
        EXPECT_NEAR(c.bottom / 100.0, edges.bottom, kWithin);
        EXPECT_NEAR(c.left / 100.0, edges.left, kWithin);
        EXPECT_NEAR(c.right / 100.0, edges.right, kWithin);
        UnloadForm(kReportForm);
    }
}

// A large bold title font: the date stays inside the date cell, whose right
// line stands 79 units right of the title's start (a unit being a sixtieth of
// the way from the title's start to the date cell's).
TEST_F(ReportGeneratorWindowTest, LargeTitleFontKeepsTheDateInsideTheFrame)
{
    if (Run("command -v pdfinfo pdftotext").empty()) GTEST_SKIP() << "poppler-utils are not installed";
    g_StyleTitle.FontName = "arial";
    g_StyleTitle.FontBold = -1;
    g_StyleTitle.FontSize = 14;
    const std::vector<Word> words = FirstPageWords(PrintToPdf("title.pdf"));
    const Word* title = FindWord(words, "Numbered");
    ASSERT_NE(nullptr, title);
    double cellStart = 0, right = 0;
    for (const Word& word : words) {
        if (std::abs(word.yMin - title->yMin) > 1 || word.text == "Numbered" || word.text == "Report") continue;
        if (cellStart == 0 || word.xMin < cellStart) cellStart = word.xMin;
        right = std::max(right, word.xMax);
    }
    ASSERT_GT(cellStart, 0) << "the date on the title's line";
    const double unit = (cellStart - title->xMin) / 60;
    EXPECT_LE(right, title->xMin + 79 * unit);
}

}  // namespace
}  // namespace tw
