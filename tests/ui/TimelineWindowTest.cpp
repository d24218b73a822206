#include "timeline/forms/F_Timeline2.h"

#include "app/Options.h"
#include "app/Values.h"
#include "platform/qt/FlexGrid.h"
#include "platform/qt/QtServices.h"
#include "timeline/TimelineScale.h"
#include "timeline/TimelineWindow.h"

#include "../timeline/TimelineTestSupport.h"
#include "app/WindowNames.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace tw {
namespace {

// Messages and dialogs from the script; the chart is the window's own picture box.
struct ChartServices : FakeServices {
    Surface& ControlSurface(const std::string& form, const std::string& control) override
    {
        return QtServices::Instance().ControlSurface(form, control);
    }
};

// December 2025 (today is Tuesday the 9th): Survey, critical and behind; Walls;
// a milestone on Friday the 19th. Crane on Survey and Walls, Mason on Walls.
class TimelineWindowTest : public test::TimelineTest {
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        installs.Install(chartServices_);
        const double dec1 = DateSerial(2025, 12, 1);
        AddResource("Crane", 1);
        AddResource("Mason", 2);
        int16_t survey = AddTask({"Survey", 0, 0, dec1, 0, dec1 + 11, 31, 10, 0, true});
        SetProgress(survey, dec1 + 4, 31, 40);
        int16_t walls = AddTask({"Walls", 1, 0, dec1 + 7, 0, dec1 + 18, 31, 10});
        AddTask({"Approve", 2, 0, dec1 + 18, 16, dec1 + 18, 15, 0});
        Assign(survey, "Crane", 1);
        Assign(walls, "Crane", 1);
        Assign(walls, "Mason", 1);
        Renumber();
        g_TaskNumberingStyle = 1;
        g_TimeSheetMarkCompletion = -1;
        g_TimelineShowTaskDescription = -1;
        g_TimelineScaleChoice = kScaleByMonth;
        Form(kMainForm)["Label24"].caption = "Days";
        Form(kMainForm).visible = true;
    }

    void Open(const char* mode)
    {
        g_TimelineMode = mode;
        OpenTimelineWindow();
        window_.Mirror();
        QApplication::processEvents();
    }

    QImage Grab() { return window_.grab().toImage(); }

    static bool HasColour(const QImage& image, QColor colour)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour) return true;
        return false;
    }

    template <class W>
    W* Find(const char* name)
    {
        auto* widget = window_.findChild<W*>(name);
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }

    ChartServices chartServices_;
    F_Timeline2 window_;
};

TEST_F(TimelineWindowTest, OpensOnTheEditedSubprojectInEachMode)
{
    struct Row {
        const char* mode;
        const char* firstRow;
        QColor chartColour;   // a bar, or a load within availability
    } rows[] = {
        {"tasks", "Survey", QColor(255, 128, 128)},
        {"resources", "Crane", QColor(128, 255, 128)},
        {"resourcesbytask", "Crane", QColor(128, 255, 128)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        Open(row.mode);
        EXPECT_FALSE(Form(kMainForm).visible);
        EXPECT_TRUE(window_.isVisible());
        EXPECT_EQ("Plant", window_.windowTitle().toStdString());
        const GridState& grid = Form(kTimelineForm)[kTimelineGrid].grid;
        EXPECT_EQ(row.firstRow, grid.Text(1, std::string(row.mode) == "tasks" ? 1 : 0));
        EXPECT_EQ(kTimeSheetMonth, g_CurrentView);
        EXPECT_DOUBLE_EQ(DateSerial(2025, 12, 1), g_TimelineStartDate);   // the earliest task start
        auto* chart = Find<QWidget>("Picture4");
        EXPECT_EQ(Form(kTimelineForm)[kTimelineChart].width / kTwipsPerPixel, chart->width());
        EXPECT_TRUE(HasColour(chart->grab().toImage(), row.chartColour));
    }
    EXPECT_EQ("Walls", Form(kTimelineForm)[kTimelineGrid].grid.Text(3, 2));   // a task under Crane
}

TEST_F(TimelineWindowTest, StepButtonsMoveTheChartAndZoomChangesTheScale)
{
    Open("tasks");
    auto* readout = Find<QLabel>("Label1");
    EXPECT_EQ("Dec  2025", readout->text().toStdString());
    Find<QPushButton>("Command1(1)")->click();   // ">>": a month on
    EXPECT_DOUBLE_EQ(DateSerial(2026, 1, 1), g_TimelineStartDate);
    EXPECT_EQ("Jan  2026", readout->text().toStdString());
    Find<QPushButton>("Command1(2)")->click();   // "<": a day back
    EXPECT_DOUBLE_EQ(DateSerial(2025, 12, 31), g_TimelineStartDate);
    EXPECT_FALSE(Find<QPushButton>("Command1(4)")->isVisible());   // the M, W and D buttons stay hidden

    Find<QPushButton>("Command1(11)")->click();   // Zoom Out: Quarter, back at the earliest start
    EXPECT_EQ(kTimeSheetQuarter, g_CurrentView);
    EXPECT_DOUBLE_EQ(DateSerial(2025, 12, 1), g_TimelineStartDate);
    EXPECT_EQ(90, g_Timeline2QuarterDays);   // December, January, February
    Find<QPushButton>("Command1(10)")->click();   // Zoom In: Month
    Find<QPushButton>("Command1(10)")->click();   // Week
    Find<QPushButton>("Command1(10)")->click();   // Day
    EXPECT_EQ(kTimeSheetDay, g_CurrentView);
    EXPECT_FALSE(Find<QPushButton>("Command1(10)")->isEnabled());
    EXPECT_EQ("12/1/2025", readout->text().toStdString());
}

// The grabbed window shows the grid, the header strip and the bars.
TEST_F(TimelineWindowTest, GrabbedPictureShowsBarsAndHeader)
{
    Open("tasks");
    QImage picture = Grab();
    const std::string file = Path("F_Timeline2.png");
    ASSERT_TRUE(picture.save(QString::fromStdString(file)));
    EXPECT_FALSE(QImage(QString::fromStdString(file)).isNull());
    EXPECT_TRUE(HasColour(picture, QColor(255, 128, 128)));   // the critical bar
    EXPECT_TRUE(HasColour(picture, QColor(0, 255, 0)));       // its progress
    EXPECT_TRUE(HasColour(picture, QColor(255, 255, 0)));     // and the overdue part
    EXPECT_TRUE(HasColour(picture, QColor(192, 192, 192)));   // the shaded weekends
    EXPECT_TRUE(HasColour(picture, QColor(128, 128, 128)));   // the grid lines of the header strip
    EXPECT_TRUE(HasColour(picture, QColor(255, 255, 128)));   // the task grid's background
}

}  // namespace
}  // namespace tw
