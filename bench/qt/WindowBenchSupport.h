// What the benchmarks of whole Qt windows share: services whose windows,
// picture boxes, screen and event loop are the program's own, one turn of the
// event loop, a key pressed by the user, and a count of the paints.
#pragma once

#include "platform/FakeServices.h"
#include "platform/qt/QtServices.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <string>

namespace tw::bench {

// Messages and dialogs are scripted; everything else is the program's.
struct WindowServices : FakeServices {
    void Yield() override { QtServices::Instance().Yield(); }
    void FormChanged(const std::string& formName) override { QtServices::Instance().FormChanged(formName); }
    int ScreenWidthTwips() override { return QtServices::Instance().ScreenWidthTwips(); }
    int ScreenHeightTwips() override { return QtServices::Instance().ScreenHeightTwips(); }
    Surface& ControlSurface(const std::string& formName, const std::string& control) override
    {
        return QtServices::Instance().ControlSurface(formName, control);
    }
};

// Counts the paints of the widgets it watches, so that a run that paints nothing is seen.
struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    long paints = 0;
};

// The rest of one turn of the event loop: the changed windows mirrored, the
// regions they marked painted, and the loop waiting for the user again.
inline void FinishEventLoopTurn()
{
    QtServices::Instance().MirrorPending();
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// The user presses and releases a key in a widget.
inline void PressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

}  // namespace tw::bench
