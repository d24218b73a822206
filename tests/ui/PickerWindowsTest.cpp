// First, before Qt's headers define "slots".
#include "calendarwindows/PickerTestSupport.h"

#include "calendarwindows/CalendarMonth.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendarwindows/DatePicker.h"
#include "calendarwindows/TimePicker.h"
#include "calendarwindows/forms/F_Calendar.h"
#include "calendarwindows/forms/F_Hours.h"
#include "mainwindow/forms/F_MAIN1.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtServices.h"
#include "ui/WidgetSurfaceServices.h"
#include "app/WindowNames.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tw::test {
namespace {

// Holds the main, calendar and time-picker windows for the whole test. SetUp installs
// widgetServices_ and points services at it before the first mirror, so text is measured through
// the widgets.
class PickerWindowsTest : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        installs.Install(widgetServices_);
        services = &widgetServices_;
        // Makes every widget match the model before the test body starts.
        MirrorAll();
    }
    // All three windows are mirrored, because one action can change several forms, for example
    // closing the picker re-enables the main window.
    void MirrorAll()
    {
        main_.Mirror();
        calendar_.Mirror();
        hours_.Mirror();
    }
    template <class W>
    static W* Find(QWidget& window, const char* name)
    {
        // A missing widget records a non-fatal failure that names it, and a null pointer is
        // returned.
        W* widget = window.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void Click(QWidget& window, const char* name)
    {
        QTest::mouseClick(Find<QWidget>(window, name), Qt::LeftButton);
        MirrorAll();
    }
    // A point of the month grid's 700 by 700 scale, in the grid box's pixels.
    QPoint GridPoint(double x, double y)
    {
        // Converts from the grid's kCalendarGridSize scale to pixels: with a size of 700 and a box
        // 350 pixels wide, x = 80 becomes pixel 40.
        auto* grid = Find<PictureBox>(calendar_, "Picture2");
        return QPoint(static_cast<int>(x * grid->width() / kCalendarGridSize),
                      static_cast<int>(y * grid->height() / kCalendarGridSize));
    }
    void ClickGridCell(int column, int row)
    {
        // Columns and rows count from 1, and subtracting 0.5 aims at the cell's centre, so cell
        // (6, 3) is hit at 5.5 and 2.5 cell widths.
        QTest::mouseClick(Find<PictureBox>(calendar_, "Picture2"), Qt::LeftButton, {},
                          GridPoint((column - 0.5) * kCalendarCellSize, (row - 0.5) * kCalendarCellSize));
        MirrorAll();
    }
    void OpenDatePicker(const char* key, double date)
    {
        // The caller key decides which field the picked date goes to ("startdate" or "enddate").
        // The main window is disabled as it is while the picker is open.
        g_CallerForm = key;
        Form(kMainForm).enabled = false;
        g_PickedDate = date;
        ShowCalendarForm(0);
        MirrorAll();
    }

    WidgetSurfaceServices widgetServices_;
    F_MAIN1 main_;
    F_Calendar calendar_;
    F_Hours hours_;
};

// The info bar's start date box opens the picker as its opener does: caller
// key, main window disabled, the task's start as the date to open on.
TEST_F(PickerWindowsTest, DatePickerFromTheStartBoxMovesTheTask)
{
    OpenDatePicker("F_Main1startdate", StartOf(1, 1).date);
    ASSERT_TRUE(calendar_.isVisible());
    EXPECT_EQ(calendar_.windowTitle(), "Date-Picker Calendar");
    EXPECT_FALSE(main_.isEnabled());
    auto* select = Find<QPushButton>(calendar_, "Command2(2)");
    EXPECT_TRUE(select->isVisible());
    EXPECT_EQ(select->text(), "Select As Start Date");
    // A Frame1 x at or beyond the window's width places the day-type frame off the visible picker.
    EXPECT_GE(Find<QWidget>(calendar_, "Frame1")->x(), calendar_.width()) << "the day types lie outside the picker";
    const int buttonsBottom = select->y() + select->height();
    EXPECT_LE(calendar_.height() - buttonsBottom, 180 / kTwipsPerPixel) << "no empty band under the buttons";
    EXPECT_GT(calendar_.height(), buttonsBottom);

    ClickGridCell(6, 3);   // Friday 12
    Click(calendar_, "Command2(2)");

    EXPECT_FALSE(calendar_.isVisible());
    EXPECT_TRUE(main_.isEnabled());
    // Picking the day moves the task's start, and the start of the task that follows it moves as
    // well.
    EXPECT_EQ(StartOf(1, 1), At(11, 0));
    EXPECT_EQ(StartOf(1, 2), At(14, 0));
    EXPECT_EQ(Find<QLineEdit>(main_, "Text6")->text().toStdString(), ShortDateText(kFriday12));
}

// Each mode sizes the month grid differently: it is painted, and takes clicks, at the size it shows.
TEST_F(PickerWindowsTest, MonthGridFollowsTheModesSize)
{
    OpenDatePicker("F_Main1enddate", kWednesday10);
    // Command2(1) is clicked in picker mode, and then the calendar is opened in its other mode, so
    // the grid click below uses the grid size that mode gives.
    Click(calendar_, "Command2(1)");
    OpenCalendarWindow(kMainForm);
    MirrorAll();
    ClickGridCell(3, 3);   // Tuesday 9
    EXPECT_EQ(g_CalendarSelColumn, 3);
    EXPECT_EQ(g_CalendarSelRow, 3);
    auto* grid = Find<PictureBox>(calendar_, "Picture2");
    // The grid point is mapped into the calendar window's coordinates, because the grab covers the
    // whole window and not just the grid box.
    const QImage image = calendar_.grab().toImage();
    const QPoint sunday = grid->mapTo(&calendar_, GridPoint(80, 285));
    EXPECT_EQ(image.pixelColor(sunday), QColor(0, 255, 255)) << "Sunday 7 is painted as a weekend day";
}

TEST_F(PickerWindowsTest, TimePickerSetsAnEndTime)
{
    // An "endhours" caller key makes the picker set the task's end time, and it opens on the
    // current end, 5 PM.
    g_CallerForm = "F_Main1endhours";
    Form(kMainForm).enabled = false;
    ShowTimePicker();
    Form(kTimePickerForm).visible = true;
    MirrorAll();
    ASSERT_TRUE(hours_.isVisible());
    EXPECT_EQ(hours_.windowTitle(), "Time Picker");
    EXPECT_EQ(Find<QPushButton>(hours_, "Command1(0)")->text(), "Select As End Time");
    auto* hour = Find<QComboBox>(hours_, "Combo1");
    EXPECT_EQ(hour->currentText(), " 5");
    EXPECT_EQ(Find<QComboBox>(hours_, "Combo2")->currentText(), ":00");
    EXPECT_EQ(Find<QComboBox>(hours_, "Combo3")->currentText(), "PM");

    QTest::keyClick(hour, Qt::Key_End);   // 12
    MirrorAll();
    Click(hours_, "Command1(0)");
    EXPECT_FALSE(hours_.isVisible());
    EXPECT_TRUE(main_.isEnabled());
    // Setting the end time also moves the start of the following task.
    EXPECT_EQ(EndOf(1, 1), At(9, 15));
    EXPECT_EQ(StartOf(1, 2), At(9, 16));
    EXPECT_EQ(Find<QLineEdit>(main_, "Text8")->text(), "12:00 PM");
}

}  // namespace
}  // namespace tw::test
