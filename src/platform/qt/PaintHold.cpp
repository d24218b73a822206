#include "platform/qt/PaintHold.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace tw {

PaintHold::PaintHold() { Watch(); }

// Until the event loop first waits, nothing counts as shown.
void PaintHold::Watch()
{
    if (watching_) return;
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return;
    watching_ = true;
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { sinceShown_.start(); });
    QCoreApplication::instance()->installEventFilter(this);
}

bool PaintHold::ProcessEvents()
{
    Watch();
    const bool paint = !sinceShown_.isValid() || sinceShown_.elapsed() >= kIntervalMilliseconds;
    const bool outer = holding_;
    holding_ = !paint;
    QCoreApplication::processEvents();
    holding_ = outer;
    if (paint) sinceShown_.start();
    if (!holding_) Release();
    return !paint;
}

// A window's paint request names its top-level widget; a request swallowed here
// is posted again, so the window's repaint manager, which waits for it, paints.
bool PaintHold::eventFilter(QObject* watched, QEvent* event)
{
    if (!holding_ || event->type() != QEvent::UpdateRequest || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (std::find(held_.begin(), held_.end(), widget) == held_.end()) held_.emplace_back(widget);
    return true;
}

void PaintHold::Release()
{
    std::vector<QPointer<QWidget>> held;
    held.swap(held_);
    for (const QPointer<QWidget>& widget : held)
        if (widget) QCoreApplication::postEvent(widget, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

}  // namespace tw
