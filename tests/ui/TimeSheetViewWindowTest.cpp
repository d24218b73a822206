#include "mainwindow/forms/F_MAIN1.h"

#include "mainwindow/MainLayout.h"
#include "timeline/TimeSheetControls.h"

#include "../timeline/TimeSheetTestSupport.h"
#include "WidgetSurfaceServices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace tw {
namespace {

// The main window's TimeLine view as the program lays it out, painted on the
// window's own picture boxes.
class TimeSheetViewWindowTest : public test::TimeSheetTest {
protected:
    void SetUp() override
    {
        TimeSheetTest::SetUp();
        installs.Install(services_);
        AddTask({"Site survey", 0, 0, test::kMarch3, 0, test::kMarch3 + 1, 31, 2});
        AddTask({"Foundations and drainage", 1, 0, test::kMarch3 + 2, 0, test::kMarch3 + 8, 31, 5});
        Renumber();
        Form(kMainForm).visible = true;
        LayoutWindows();
    }

    test::WidgetSurfaceServices services_;
};

// At the default 640 x 480, at a size of the next class and at a maximised
// size, on every scale: the panel lies inside the window's client area, the
// navigation buttons keep their captions whole inside the panel and take the
// clicks over the caption strip they overlap.
TEST_F(TimeSheetViewWindowTest, ControlsLieInsideTheWindowAtEverySize)
{
    struct Size {
        const char* name;
        int width, height;   // twips
        int16_t sizeClass;
    };
    const Size sizes[] = {
        {"Default640x480", 9600, 7200, 1},
        {"Resized720x620", 10800, 9300, 2},
        {"Maximised1280x1005", 19200, 15075, 4},
    };
    F_MAIN1 window;
    for (const Size& size : sizes) {
        FormState& main = Form(kMainForm);
        main.width = size.width;
        main.height = size.height;
        g_DisplaySizeClass = size.sizeClass;
        for (const char* key : {kTimeSheetDay, kTimeSheetWeek, kTimeSheetMonth, kTimeSheetQuarter, kTimeSheetYear}) {
            SCOPED_TRACE(std::string(size.name) + " " + key);
            Enter(key);
            window.Mirror();
            QApplication::processEvents();
            QWidget* panel = window.findChild<QWidget*>(kTimeSheetPanel);
            ASSERT_NE(nullptr, panel);
            EXPECT_TRUE(window.centralWidget()->rect().contains(panel->geometry()));
            for (int i : {0, 1, 2, 3, kZoomInButton, kZoomOutButton}) {
                auto* button = window.findChild<QPushButton*>(QString::fromStdString(ControlName(kTimeSheetButton, i)));
                ASSERT_NE(nullptr, button);
                EXPECT_TRUE(panel->rect().contains(button->geometry())) << i;
                EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 4, button->width()) << i;
                EXPECT_EQ(button, panel->childAt(button->geometry().center())) << i;
            }
            for (const char* control : {kTimeSheetChart, kTimeSheetRowBar}) {
                auto* widget = window.findChild<QWidget*>(control);
                ASSERT_NE(nullptr, widget);
                EXPECT_TRUE(panel->rect().contains(widget->geometry())) << control;
            }
            auto* caption = window.findChild<QLabel*>(kTimeSheetCaption);
            ASSERT_NE(nullptr, caption);
            EXPECT_LE(QFontMetrics(caption->font()).horizontalAdvance(caption->text()), caption->width());
        }
    }
}

}  // namespace
}  // namespace tw
