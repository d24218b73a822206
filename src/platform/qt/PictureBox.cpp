/*
 * Keeps what painters draw in a QtSurface image the widget owns, and repaints from it. Surface()
 * makes a new surface whenever the widget's size differs from it. ShowChanges takes the rectangle
 * drawn since its last call and schedules a repaint of just that. Mouse events go through
 * Dispatch, which packs buttons and modifiers into bits and turns the position into the surface's
 * scale before calling the handler.
 */
#include "platform/qt/PictureBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tw {

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QtSurface& PictureBox::Surface()
{
    // A widget of zero width or height still gets a 1x1 surface.
    int w = width() > 0 ? width() : 1, h = height() > 0 ? height() : 1;
    if (!surface_ || surface_->WidthPixels() != w || surface_->HeightPixels() != h) {
        surface_.reset();   // end the old painter before the image goes
        surface_ = std::make_unique<QtSurface>(w, h);
    }
    return *surface_;
}

void PictureBox::ShowChanges()
{
    if (!surface_) return;
    const QRect changed = surface_->TakeChanged();
    if (!changed.isEmpty()) update(changed);
}

// The exposed part straight from the retained picture.
void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRect exposed = event->rect();
    if (surface_) p.drawImage(exposed.topLeft(), surface_->Image(), exposed);
    else p.fillRect(exposed, palette().window());
}

void PictureBox::resizeEvent(QResizeEvent*) { update(); }

void PictureBox::Dispatch(const std::function<void(int, int, double, double)>& handler, QMouseEvent* event)
{
    if (!handler) return;
    int button = 0;
    // A press or release uses the button that changed; a move, which has none, uses the buttons
    // held down.
    Qt::MouseButtons buttons = event->button() != Qt::NoButton ? Qt::MouseButtons(event->button()) : event->buttons();
    if (buttons & Qt::LeftButton) button |= 1;
    if (buttons & Qt::RightButton) button |= 2;
    if (buttons & Qt::MiddleButton) button |= 4;
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (event->modifiers() & Qt::ControlModifier) shift |= 2;
    if (event->modifiers() & Qt::AltModifier) shift |= 4;
    // Asking for the surface here may replace it, if the widget was resized since it was made.
    auto& s = Surface();
    double x = s.ScaleLeft() + s.ScaleX(event->position().x());
    double y = s.ScaleTop() + s.ScaleY(event->position().y());
    handler(button, shift, x, y);
}

void PictureBox::mousePressEvent(QMouseEvent* event) { Dispatch(onMouseDown, event); }
void PictureBox::mouseMoveEvent(QMouseEvent* event) { Dispatch(onMouseMove, event); }
void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    Dispatch(onMouseUp, event);
    // The click follows onMouseUp, and only when the button is let go inside the widget.
    if (onClick && rect().contains(event->position().toPoint())) onClick();
}

}  // namespace tw
