/*
 * Tests that the main window's model, the FormState of kMainForm, is mirrored into the F_MAIN1 Qt
 * window with the right sizes, positions and contents. Each test writes model state and task
 * records, runs LayoutWindows where needed, and then calls window.Mirror() before it reads any
 * widget, because widgets only change when they are mirrored. The fixture opens the subproject
 * work files. SelectLinkedTask fills them with two linked tasks and shows the second.
 * ShowCanvasWithPanels sets the canvas and scroll bars after layout. Each test saves screenshots
 * with Path so they can be looked at.
 */
#include "app/Options.h"
#include "app/Values.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/TaskDetails.h"
#include "mainwindow/Toolbar.h"
#include "mainwindow/forms/F_MAIN1.h"
#include "windowmodels/Forms.h"
#include "platform/Surface.h"
#include "platform/qt/ElidedLabel.h"

#include "TestSupport.h"
#include "WidgetSurfaceServices.h"
#include "app/WindowNames.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tw {
namespace {

class MainWindowTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // If the subproject work files cannot be opened, the test stops here, since PutTask,
        // PutLinks and the other writes below all go to g_SubprojectFiles.
        ASSERT_TRUE(OpenSubprojectWorkFiles());
    }

    // Task 2 follows task 1, has notes, is 40 % done and is selected.
    static void SelectLinkedTask()
    {
        // Writes tasks 1 and 2 on consecutive days, in columns 0 and 1 (Col = n - 1), with the
        // same start and end day.
        for (int16_t n = 1; n <= 2; ++n) {
            TaskRecord task;
            task.Number = n;
            task.Name = FixedText(n == 1 ? "Survey site" : "Pour foundations", kTaskNameWidth);
            task.Col = static_cast<int16_t>(n - 1);
            task.StartDate = task.EndDate = DateSerial(2025, 3, 3 + n);
            task.EndSlot = 31;
            task.DurationDays = 1;
            task.Asap = -1;
            PutTask(g_SubprojectFiles, n, task);
        }
        TaskLinksRecord links;
        // Slot[1] = 1 makes task 1 the predecessor of task 2, which the test later sees as Label12
        // showing "1" and Text6 disabled.
        links.Slot[1] = 1;
        PutLinks(g_SubprojectFiles, 2, links);
        PutNotes(g_SubprojectFiles, 2, TaskNotesRecord{"Concrete truck at 7"});
        PutPercentComplete(g_SubprojectFiles, 2, 40);
        // The count and current task must be set before ShowTaskDetails, which reads the details
        // of g_CurrentTask.
        g_TaskCount = 2;
        g_CurrentTask = 2;
        ShowTaskDetails(g_CurrentTask);
        UpdateViewControls(-1);
    }

    // The canvas as the chart view shows it, with the range bars along its right
    // and bottom edges and the scroll panels laid over them.
    static void ShowCanvasWithPanels()
    {
        FormState& main = Form(kMainForm);
        // A copy, not a reference, so the bars are placed from the canvas geometry LayoutWindows
        // left, e.g. left 120 and width 9000 put the vertical bar at left 9120.
        const ControlState canvas = main["Picture1"];
        main["Picture1"].visible = true;
        main["Picture3"].visible = main["Picture4"].visible = false;
        ControlState& vertical = main["VScroll1"];
        // Resetting to a default ControlState keeps fields set by an earlier size class in the
        // loop from carrying over.
        vertical = ControlState{};
        vertical.left = canvas.left + canvas.width;
        vertical.top = canvas.top;
        vertical.width = 255;
        vertical.height = canvas.height;
        // Non-zero maxima give each bar a range, so the Init*ScrollPanel calls build panels with a
        // thumb, which the test finds as Command2(2).
        vertical.max = 12;
        ControlState& horizontal = main["HScroll1"];
        horizontal = ControlState{};
        horizontal.left = canvas.left;
        horizontal.top = canvas.top + canvas.height;
        horizontal.width = canvas.width;
        horizontal.height = 255;
        horizontal.max = 8;
        InitVerticalScrollPanel();
        InitHorizontalScrollPanel();
        // The form is widened by the 255-twip bar plus 120 and made 1200 twips taller than the
        // horizontal bar's bottom, so both panels lie inside the window.
        main.width = canvas.width + 255 + 120;
        main.height = canvas.top + canvas.height + 255 + 1200;
    }
};

TEST_F(MainWindowTest, LaysOutEverySizeClassWithTheSelectedTaskShown)
{
    F_MAIN1 window;
    FormState& main = Form(kMainForm);
    main.caption = "TallowickPlus Management Software Version 7.4t";
    main.visible = true;
    SelectLinkedTask();
    // The size classes run out of order, so each layout starts from the state a different class
    // left behind rather than from a fresh model.
    for (int16_t sizeClass : {1, 2, 5, 3, 6, 7, 4}) {
        SCOPED_TRACE(sizeClass);
        g_DisplaySizeClass = sizeClass;
        // Layout must come before ShowCanvasWithPanels, which copies the Picture1 geometry that
        // LayoutWindows sets.
        LayoutWindows();
        ShowCanvasWithPanels();
        window.Mirror();

        auto* canvas = window.findChild<QWidget*>("Picture1");
        ASSERT_NE(nullptr, canvas);
        // Widget sizes are the model's twips divided by kTwipsPerPixel, using integer division.
        EXPECT_EQ(main["Picture1"].width / kTwipsPerPixel, canvas->width());
        EXPECT_EQ(main["Picture1"].height / kTwipsPerPixel, canvas->height());
        auto* thumb = window.findChild<QPushButton*>("Command2(2)");
        ASSERT_NE(nullptr, thumb);
        EXPECT_EQ(255 / kTwipsPerPixel, thumb->y());   // right below the upper end button
        EXPECT_TRUE(thumb->isVisibleTo(&window));

        // Each size class saves its own PNG, and reading it back checks that the file is a valid
        // image.
        QPixmap picture = window.grab();
        const std::string file = Path("F_MAIN1_class" + std::to_string(sizeClass) + ".png");
        ASSERT_TRUE(picture.save(QString::fromStdString(file)));
        EXPECT_FALSE(QImage(QString::fromStdString(file)).isNull());
    }

    // The checks after the loop see the layout of size class 4, the last one run.
    auto* id = window.findChild<QLabel*>("Label15");
    ASSERT_NE(nullptr, id);
    EXPECT_EQ("2", id->text());
    EXPECT_EQ(QPoint(720 / kTwipsPerPixel, 60 / kTwipsPerPixel), id->pos());   // inside the info bar
    auto* name = window.findChild<QLineEdit*>("Text4");
    ASSERT_NE(nullptr, name);
    EXPECT_EQ("Pour foundations", name->text());
    EXPECT_FALSE(window.findChild<QLineEdit*>("Text6")->isEnabled());   // start follows the predecessor
    EXPECT_EQ("1", window.findChild<QLabel*>("Label12")->text());
    EXPECT_EQ("Concrete truck at 7", window.findChild<QLabel*>("Label13")->text());
    auto* percent = window.findChild<QComboBox*>("Combo2");
    ASSERT_NE(nullptr, percent);
    EXPECT_EQ("40", percent->currentText());
    EXPECT_TRUE(percent->isEnabled());
    auto* infoBar = window.findChild<QWidget*>("Picture2");
    ASSERT_NE(nullptr, infoBar);
    // The info bar's top and height are fixed in twips whatever the size class, here 495 and 780.
    EXPECT_EQ(495 / kTwipsPerPixel, infoBar->y());
    EXPECT_EQ(780 / kTwipsPerPixel, infoBar->height());
}

// A long predecessor list stays on one line of the box, cut with "…"; the
// hint of the rightmost button stays inside a window narrower than its strip.
TEST_F(MainWindowTest, PredecessorBoxKeepsOneLineAndHintBoxStaysInsideTheWindow)
{
    F_MAIN1 window;
    FormState& main = Form(kMainForm);
    main.visible = true;
    SelectLinkedTask();
    g_DisplaySizeClass = 1;
    LayoutWindows();
    main["Label12"].caption = "11.1.2.1, 11.1.2.2, 11.1.2.3, 11.1.2.4, 11.1.2.5";
    main.width = 8100;
    g_ShowHintBar = 0;
    HintToolbarButton("Command6(3)");
    window.Mirror();

    auto* predecessors = dynamic_cast<ElidedLabel*>(window.findChild<QLabel*>("Label12"));
    ASSERT_NE(nullptr, predecessors);
    const QString shown = predecessors->ShownText();
    EXPECT_TRUE(shown.startsWith("11.1.2.1, ")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(predecessors->fontMetrics().horizontalAdvance(shown), predecessors->contentsRect().width());
    EXPECT_GE(predecessors->contentsRect().height(), predecessors->fontMetrics().height());

    auto* hint = window.findChild<QLineEdit*>("Text1");
    ASSERT_NE(nullptr, hint);
    EXPECT_EQ("Remove Column", hint->text());
    const QRect box(hint->mapTo(&window, QPoint(0, 0)), hint->size());
    EXPECT_GE(box.left(), 0);
    EXPECT_LE(box.right(), main.width / kTwipsPerPixel);
    ASSERT_TRUE(window.grab().save(QString::fromStdString(Path("F_MAIN1_hint.png"))));
}

// At 640 by 480 the rightmost button's hint shows whole, measured in the box's
// own font, and the box stays inside the window.
TEST_F(MainWindowTest, RemoveColumnHintShowsWholeInsideTheSmallestWindow)
{
    test::WidgetSurfaceServices widgetServices;   // texts measured as the real window measures them
    test::InstallGuard widgetServicesInstalled;
    widgetServicesInstalled.Install(widgetServices);
    F_MAIN1 window;
    FormState& main = Form(kMainForm);
    main.visible = true;
    SelectLinkedTask();
    g_DisplaySizeClass = 1;
    main.width = 640 * kTwipsPerPixel;
    main.height = 480 * kTwipsPerPixel;
    LayoutWindows();
    g_ShowHintBar = 0;
    HintToolbarButton("Command6(3)");
    main["Text1"].visible = true;   // as the tooltip timer shows it
    window.Mirror();

    auto* hint = window.findChild<QLineEdit*>("Text1");
    ASSERT_NE(nullptr, hint);
    ASSERT_EQ("Remove Column", hint->text());
    QStyleOptionFrame option;
    option.initFrom(hint);
    option.lineWidth = hint->hasFrame() ? hint->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, hint) : 0;
    const QRect room = hint->style()->subElementRect(QStyle::SE_LineEditContents, &option, hint);
    EXPECT_LE(QFontMetricsF(hint->font()).horizontalAdvance(hint->text()) + 4, room.width());   // the edit keeps 2 px a side
    const QRect box(hint->mapTo(&window, QPoint(0, 0)), hint->size());
    EXPECT_GE(box.left(), 0);
    EXPECT_LE(box.right(), window.width() - 1);
    auto* button = window.findChild<QPushButton*>("Command6(3)");
    ASSERT_NE(nullptr, button);
    EXPECT_GE(box.right(), button->mapTo(&window, QPoint(0, 0)).x());   // it shows by its button
    EXPECT_GE(hint->height(), hint->fontMetrics().height());
    ASSERT_TRUE(window.grab().save(QString::fromStdString(Path("F_MAIN1_640_hint.png"))));
}

}  // namespace
}  // namespace tw
