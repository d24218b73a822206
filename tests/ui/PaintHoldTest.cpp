#include "platform/qt/PaintHold.h"

#include "InstallGuard.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtServices.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace tw {
namespace {

// The event loop runs what waits and then waits for the user, as it does
// between two of the user's actions.
void RunEventLoopOnce()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

class YieldPaintingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QtServices::Instance();   // installed at start-up, before the event loop first runs
        window.resize(120, 80);
        window.show();
        RunEventLoopOnce();   // the first picture
        window.installEventFilter(&counter);
    }
    QWidget window;
    PaintCounter counter;
};

// A commit yields several times on its way: the window is painted once, when
// the event loop takes over again, and the paint a yield held back is not lost.
TEST_F(YieldPaintingTest, YieldSoonAfterTheLoopWaitedLeavesThePaintToTheLoop)
{
    QElapsedTimer sinceWaiting;
    sinceWaiting.start();
    RunEventLoopOnce();
    window.update();
    QtServices::Instance().Yield();
    QtServices::Instance().Yield();
    if (sinceWaiting.elapsed() < PaintHold::kIntervalMilliseconds) {
        EXPECT_EQ(0, counter.paints) << "painted halfway";
    }
    RunEventLoopOnce();
    EXPECT_EQ(1, counter.paints);
}

// A long operation still shows its progress.
TEST_F(YieldPaintingTest, YieldAnIntervalAfterTheLoopWaitedPaints)
{
    RunEventLoopOnce();
    QThread::msleep(PaintHold::kIntervalMilliseconds + 20);
    window.update();
    QtServices::Instance().Yield();
    EXPECT_EQ(1, counter.paints);
    window.update();
    QtServices::Instance().Yield();   // just painted: this one waits
    RunEventLoopOnce();
    EXPECT_EQ(2, counter.paints);
}

// While a yield holds its paints, a window hidden on the screen and in its
// model is mirrored after the handler, a shown one at once; neither change is lost.
TEST_F(YieldPaintingTest, HiddenWindowTakesItsModelAfterTheHandler)
{
    test::InstallGuard installs;
    installs.Install(QtServices::Instance());   // model changes reach the windows as in the program
    FormWindow hidden("F_TestHidden"), shown("F_TestShown");
    Form("F_TestShown").visible = true;
    QtServices::Instance().MirrorPending();
    RunEventLoopOnce();
    QElapsedTimer sinceWaiting;
    sinceWaiting.start();
    RunEventLoopOnce();
    Form("F_TestHidden").caption = "Hidden caption";
    Form("F_TestShown").caption = "Shown caption";
    QtServices::Instance().Yield();
    EXPECT_EQ("Shown caption", shown.windowTitle());
    if (sinceWaiting.elapsed() < PaintHold::kIntervalMilliseconds) {
        EXPECT_NE("Hidden caption", hidden.windowTitle()) << "mirrored halfway";
    }
    QtServices::Instance().MirrorPending();   // as after every handler
    EXPECT_EQ("Hidden caption", hidden.windowTitle());
    EXPECT_FALSE(hidden.isVisible());
    UnloadForm("F_TestHidden");
    UnloadForm("F_TestShown");
    QtServices::Instance().MirrorPending();
}

}  // namespace
}  // namespace tw
