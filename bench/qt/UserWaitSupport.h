// What the benchmarks of the user's wait share: the program's windows made as
// start-up makes them, on the largest project with the top-level windows at
// 1600 x 1000 pixels; the user's own events (a click on a button, a menu entry
// chosen, keys typed) posted to the real widgets; and a watch that runs the
// event loop from the event until the loop waits with everything painted,
// reporting when the last paint was done and what the main thread spent.
#pragma once

#include "BenchSupport.h"
#include "qt/WindowBenchSupport.h"

#include "start/forms/ProgramWindows.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainWindow.h"
#include "files/WindowHandOver.h"
#include "planning/PlanningLayout.h"
#include "windowmodels/Forms.h"
#include "platform/qt/FormWindow.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <string>

namespace tw::bench {

constexpr int kUserWindowWidth = 1600, kUserWindowHeight = 1000;
// A wait this long with nothing painted ends a watch: it outlasts every delay
// the program gives a paint (the paint hold's interval among them).
constexpr int kQuietMilliseconds = 300;
// The program is idle this soon after the user's event: a timer of its own that fires after the last paint
// and later than this fails the run.
constexpr int kIdleWithinMilliseconds = 50;
// A watch that never comes to rest stops here and fails the run.
constexpr int kLongestWatchMilliseconds = 10000;

// A control of one of the program's windows, as the user reaches it.
inline QObject* WindowControl(const std::string& form, const std::string& control)
{
    FormWindow* window = QtServices::Instance().Window(form);
    return window ? window->Control(control) : nullptr;
}

inline double MainThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Watches every widget of the application from a posted event until the event
// loop has waited kQuietMilliseconds with nothing painted.
class UserWait : public QObject {
public:
    struct Result {
        double wallMs = 0;   // from the event to the loop's first wait after the last paint
        double cpuMs = 0;    // the main thread's CPU time over the same stretch
        long paints = 0;
        bool settled = true;
        bool idleAfterPaint = true;   // no timer fired between the last paint and the end of the watch
    };

    UserWait() { QCoreApplication::instance()->installEventFilter(this); }
    ~UserWait() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Posts the user's event and watches what follows.
    Result Watch(const std::function<void()>& postUserEvent)
    {
        Result result;
        QEventLoop loop;
        QTimer quiet, longest;
        quiet.setSingleShot(true);
        longest.setSingleShot(true);
        QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&longest, &QTimer::timeout, &loop, [&] { result.settled = false; loop.quit(); });
        QElapsedTimer clock;
        const double cpuAtStart = MainThreadCpuMilliseconds();
        auto blocking = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                         &loop, [&] {
            if (paintedSinceWait_) {
                result.wallMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
                result.cpuMs = MainThreadCpuMilliseconds() - cpuAtStart;
                paintedSinceWait_ = false;
            }
            if (!quiet.isActive()) quiet.start(kQuietMilliseconds);
        });
        paints_ = 0;
        paintedSinceWait_ = false;
        timerSincePaint_ = false;
        quiet_ = &quiet;
        longest_ = &longest;
        clock.start();
        watchClock_.start();
        postUserEvent();
        longest.start(kLongestWatchMilliseconds);
        loop.exec();
        QObject::disconnect(blocking);
        result.idleAfterPaint = !timerSincePaint_;
        quiet_ = longest_ = nullptr;
        result.paints = paints_;
        return result;
    }

    // Lets the loop come to rest, outside the measure.
    void Settle()
    {
        QtServices::Instance().MirrorPending();
        Watch([] {});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && quiet_ && IsLeftBehind(watched) &&
            watchClock_.elapsed() >= kIdleWithinMilliseconds)
            timerSincePaint_ = true;
        if (event->type() != QEvent::Paint && event->type() != QEvent::UpdateRequest) return false;
        if (event->type() == QEvent::Paint) ++paints_;
        paintedSinceWait_ = true;
        timerSincePaint_ = false;
        if (quiet_) quiet_->start(kQuietMilliseconds);
        return false;
    }

private:
    // A timer that fires after the screen was final, and later than the program should be idle, wakes it for
    // nothing the user sees. Expected then are only the watch's own timers, a text box's blinking caret and the
    // pixmap cache's flush, which runs on its own clock whatever the user does.
    bool IsLeftBehind(const QObject* timed) const
    {
        return timed != quiet_ && timed != longest_ && !timed->inherits("QWidgetLineControl") &&
               !timed->inherits("QWidgetTextControl") && !timed->inherits("QPMCache");
    }

    long paints_ = 0;
    bool paintedSinceWait_ = false;
    bool timerSincePaint_ = false;
    QTimer* quiet_ = nullptr;
    QTimer* longest_ = nullptr;
    QElapsedTimer watchClock_;   // since the user's event
};

// A left click in the middle of a button, as the mouse gives it.
inline void PostClick(QObject* control)
{
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget) return;
    const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(middle);
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, middle, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

// A menu entry chosen: the entry's action fires from the event loop, as when the menu closes on it.
inline void PostMenuChoice(QObject* entry)
{
    if (auto* action = qobject_cast<QAction*>(entry)) QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
}

// Keys pressed and released in a widget, each with the text it types.
inline void PostKeys(QObject* control, const std::vector<std::pair<int, QString>>& keys)
{
    for (const auto& [key, text] : keys) {
        QCoreApplication::postEvent(control, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(control, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    }
}

// A number typed over the box's selected text, then Enter.
inline void PostTypedNumber(QObject* box, int number)
{
    std::vector<std::pair<int, QString>> keys;
    for (char digit : std::to_string(number)) keys.emplace_back(Qt::Key_0 + (digit - '0'), QString(QChar(digit)));
    keys.emplace_back(Qt::Key_Return, QStringLiteral("\r"));
    PostKeys(box, keys);
}

// The largest project, loaded as start-up leaves it, with the project list shown
// and the top-level windows at the user's size.
inline void OpenLargestProjectInWindows(const char* name, Services& services, UserWait& wait)
{
    PrepareLargestSchedule(name);
    InstallServices(&services);
    for (const char* form : {kSummaryForm, kMainForm, kTimelineForm}) {
        FormState& window = Form(form);
        window.windowState = 0;
        window.left = window.top = 0;
        window.width = kUserWindowWidth * kTwipsPerPixel;
        window.height = kUserWindowHeight * kTwipsPerPixel;
    }
    g_MainMaximized = 0;
    g_MainWidth = kUserWindowWidth * kTwipsPerPixel;
    g_MainHeight = kUserWindowHeight * kTwipsPerPixel;
    g_DisplaySizeClass = 1;
    UpdateViewControls(0);
    LayoutWindows();
    LayoutPlanningView(true);
    g_StartupComplete = -1;
    g_MainWindowReady = true;
    ShowProjectSummary();
    wait.Settle();
}

// Reports the wall and CPU times of the iterations' watches.
struct WaitTotals {
    double wallMs = 0, cpuMs = 0;
    double firstWallMs = -1;   // the first iteration's, the first time in this process
    long paints = 0;
    bool settled = true;
    bool idleAfterPaint = true;

    void Add(benchmark::State& state, const UserWait::Result& result)
    {
        state.SetIterationTime(result.wallMs / 1e3);
        if (firstWallMs < 0) firstWallMs = result.wallMs;
        wallMs += result.wallMs;
        cpuMs += result.cpuMs;
        paints += result.paints;
        settled = settled && result.settled;
        idleAfterPaint = idleAfterPaint && result.idleAfterPaint;
    }
    Counters Report(benchmark::State& state) const
    {
        if (!settled) state.SkipWithError("the event loop never came to rest");
        else if (paints == 0) state.SkipWithError("nothing was painted");
        else if (!idleAfterPaint) state.SkipWithError("the program woke up after its last paint (a timer or event left behind)");
        return {.pixelsAcross = kUserWindowWidth, .mainThreadCpuMs = cpuMs, .firstIterationMs = firstWallMs};
    }
};

}  // namespace tw::bench
