// First, before Qt's headers define "slots".
#include "calendarwindows/PourAndCureTestSupport.h"

#include "calendarwindows/CalendarMonth.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendarwindows/forms/F_Calendar.h"
#include "mainwindow/forms/F_MAIN1.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtServices.h"
#include "projectlist/forms/F_Summary.h"
#include "store/Paging.h"
#include "mainwindow/TaskDetails.h"
#include "ui/WidgetSurfaceServices.h"
#include "app/WindowNames.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>

namespace tw::test {
namespace {

// Two tasks of one day each, the second after the first, in January 2024:
//
//          Wed 10   Thu 11   Fri 12
//   1      [====]
//   2               [====]
class CalendarFormTest : public PourAndCureTest {
protected:
    // Widget services are installed before the pour-and-cure project is opened. The main window is
    // mirrored once so its menu actions reflect the opened project before a test triggers one.
    void SetUp() override
    {
        PourAndCureTest::SetUp();
        installs.Install(widgetServices_);
        services = &widgetServices_;
        ASSERT_NO_FATAL_FAILURE(OpenPourAndCure());
        g_DefaultStartDate = DateSerial(2024, 1, 10);
        main_.Mirror();
    }
    // Mirrors all three windows after each simulated input, so checks on any of them see what the
    // handlers left in the model.
    void MirrorAll()
    {
        main_.Mirror();
        summary_.Mirror();
        calendar_.Mirror();
    }
    template <class W>
    W* Find(const char* name)
    {
        W* widget = calendar_.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A point of the month grid's 700 by 700 scale, in the picture box's pixels.
    QPoint GridPoint(double x, double y)
    {
        auto* grid = Find<PictureBox>("Picture2");
        return QPoint(static_cast<int>(x * grid->width() / kCalendarGridSize),
                      static_cast<int>(y * grid->height() / kCalendarGridSize));
    }
    void ClickGridCell(int column, int row)
    {
        // Columns and rows are 1-based, and subtracting 0.5 aims at the cell's centre. So
        // ClickGridCell(4, 3) hits the middle of the fourth column of the third row.
        QTest::mouseClick(Find<PictureBox>("Picture2"), Qt::LeftButton, {},
                          GridPoint((column - 0.5) * kCalendarCellSize, (row - 0.5) * kCalendarCellSize));
        MirrorAll();
    }
    void ClickWidget(const char* name)
    {
        QTest::mouseClick(Find<QWidget>(name), Qt::LeftButton);
        MirrorAll();
    }
    void ReplaceShiftTime(const char* box, const char* text)
    {
        auto* edit = Find<QLineEdit>(box);
        // The click focuses the box and selectAll makes the typed text replace the old time;
        // Return then commits it.
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        MirrorAll();
    }
    void OpenFromTheMainWindow()
    {
        auto* entry = main_.findChild<QAction*>("m1_Calendar");
        ASSERT_NE(entry, nullptr);
        // Triggering the action runs what choosing the menu entry would, without opening the menu.
        entry->trigger();
        MirrorAll();
    }
    // The colour the window shows inside a grid cell, away from its day number.
    QColor CellColour(const QImage& image, int column, int row)
    {
        auto* grid = Find<PictureBox>("Picture2");
        // 80 and 85 grid units into the cell keep clear of the day number. mapTo turns the box's
        // pixel into the window's, because the image is a grab of the whole window.
        QPoint inCell = GridPoint((column - 1) * kCalendarCellSize + 80, (row - 1) * kCalendarCellSize + 85);
        return image.pixelColor(grid->mapTo(&calendar_, inCell));
    }
    // The tests use this file to tell whether the calendar was saved: Done leaves it, Cancel does
    // not.
    static bool CalendarFileExists() { return std::filesystem::exists(g_ProgramFolder + "/calvb4.dat"); }

    WidgetSurfaceServices widgetServices_;
    F_MAIN1 main_;
    F_Summary summary_;
    F_Calendar calendar_;
};

TEST_F(CalendarFormTest, HolidayAndShorterDayMoveTheTasksOnDone)
{
    OpenFromTheMainWindow();
    ASSERT_TRUE(calendar_.isVisible());
    EXPECT_FALSE(main_.isEnabled());
    EXPECT_EQ(Find<QLabel>("Label1")->text(), "Jan  2024");

    // A 4 PM shift end shortens the standard day from 32 slots to the 28 expected after Done.
    ReplaceShiftTime("Text4(4)", "04:00 PM");
    EXPECT_EQ(Find<QLineEdit>("Text4(4)")->text(), "04:00 PM");
    ClickGridCell(4, 3);   // Wednesday 10
    EXPECT_TRUE(Find<QLabel>("Label6(0)")->isVisible());
    EXPECT_EQ(Find<QLineEdit>("Text1")->text().toStdString(), ShortDateText(DateSerial(2024, 1, 10)));
    // With Wednesday 10 selected, clicking Label2(2) makes it a holiday, which the cell colour
    // check below confirms.
    ClickWidget("Label2(2)");
    EXPECT_TRUE(Find<QLabel>("Label6(2)")->isVisible());
    EXPECT_FALSE(Find<QLineEdit>("Text4(6)")->isEnabled());

    // The grab is also saved as a PNG so a failing colour check can be looked at.
    const QImage image = calendar_.grab().toImage();
    ASSERT_TRUE(image.save(QString::fromStdString(Path("F_Calendar.png"))));
    EXPECT_EQ(CellColour(image, 4, 3), QColor(0, 255, 255)) << "the new holiday";
    EXPECT_EQ(CellColour(image, 1, 3), QColor(0, 255, 255)) << "a Sunday";
    EXPECT_EQ(CellColour(image, 3, 3), QColor(255, 255, 255)) << "a working Tuesday";
    EXPECT_EQ(CellColour(image, 2, 1), QColor(192, 192, 192)) << "the weekday headings";

    ClickWidget("Command2(0)");
    EXPECT_FALSE(calendar_.isVisible());
    EXPECT_TRUE(main_.isEnabled());
    EXPECT_TRUE(CalendarFileExists());
    // Both tasks start one day later than after Cancel, the new holiday pushing them along.
    EXPECT_EQ(StartOf(1, 1), At(10, 0));
    EXPECT_EQ(StartOf(1, 2), At(11, 0));
    EXPECT_EQ(g_StdDaySlots, 28);
    // Rebuilding the tables after Done must still find the holiday and the new shift time.
    InitializeCalendarTables();
    EXPECT_TRUE(IsHoliday(DateSerial(2024, 1, 10)));
    EXPECT_EQ(g_StandardDayEdit[4].ShiftTimeText, "04:00 PM");
}

TEST_F(CalendarFormTest, CancelLeavesEverythingAsItWas)
{
    OpenFromTheMainWindow();
    ReplaceShiftTime("Text4(4)", "04:00 PM");
    ClickGridCell(4, 3);
    ClickWidget("Label2(2)");
    // Command2(3) closes without saving: no calendar file, the standard 32-slot day and a clean
    // project.
    ClickWidget("Command2(3)");
    EXPECT_FALSE(calendar_.isVisible());
    EXPECT_TRUE(main_.isEnabled());
    EXPECT_FALSE(CalendarFileExists());
    EXPECT_FALSE(IsHoliday(DateSerial(2024, 1, 10)));
    EXPECT_EQ(g_StdDaySlots, 32);
    EXPECT_EQ(StartOf(1, 1), At(9, 0));
    EXPECT_EQ(StartOf(1, 2), At(10, 0));
    EXPECT_EQ(g_ProjectDirty, 0);
}

TEST_F(CalendarFormTest, ProjectListOpensTheCalendarAndGetsItBack)
{
    // The model's visibility is set first and mirrored, so the summary window is the one showing
    // when the calendar opens.
    Form(kMainForm).visible = false;
    Form(kSummaryForm).visible = true;
    MirrorAll();
    auto* entry = summary_.findChild<QAction*>("m2_Calendar");
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    MirrorAll();
    EXPECT_TRUE(calendar_.isVisible());
    EXPECT_FALSE(summary_.isEnabled());
    ClickWidget("Command2(0)");
    EXPECT_TRUE(summary_.isEnabled());
    EXPECT_FALSE(main_.isVisible());
}

TEST_F(CalendarFormTest, HoursOptionSwitchesTheProgramUnit)
{
    Form(kMainForm)["Text5"].text = "1.5";
    OpenFromTheMainWindow();
    ClickWidget("Option1(1)");
    EXPECT_EQ(g_DurationInHours, -1);
    EXPECT_EQ(Find<QLabel>("Label4")->text(), "Hours");
    // 1.5 days becomes 12.00 hours, eight hours to this project's day.
    EXPECT_EQ(Form(kMainForm)["Text5"].text, "12.00");
    EXPECT_TRUE(Find<QRadioButton>("Option1(1)")->isChecked());
    ClickWidget("Option1(1)");
    EXPECT_EQ(Form(kMainForm)["Text5"].text, "12.00") << "the unit already chosen changes nothing";
}

TEST_F(CalendarFormTest, TabMovesFromEachStartBoxToItsEnd)
{
    OpenFromTheMainWindow();
    calendar_.activateWindow();
    // Key events reach the focus widget only in the active window, so the test waits for
    // activation before pressing Tab.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calendar_));
    auto* first = Find<QLineEdit>("Text4(0)");
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("Text4(3)"));
}

}  // namespace
}  // namespace tw::test
