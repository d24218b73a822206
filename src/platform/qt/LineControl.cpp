/*
 * Draws a line model as a child widget that covers only the rectangle between the line's ends.
 * Mirror turns the twip ends into pixels, moves the widget and keeps the ends relative to its
 * corner, and paintEvent draws between them.
 */
#include "platform/qt/LineControl.h"

#include "windowmodels/Forms.h"
#include "platform/qt/QtSurface.h"

#include <QPainter>
#include <algorithm>

namespace tw {

LineControl::LineControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineControl::Mirror(const ControlState& state)
{
    // Integer division drops the remainder, so ends less than a pixel apart land on one pixel.
    QPoint from(state.x1 / kTwipsPerPixel, state.y1 / kTwipsPerPixel);
    QPoint to(state.x2 / kTwipsPerPixel, state.y2 / kTwipsPerPixel);
    // One pixel wide even when the line is straight.
    QRect covered(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                  QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    if (geometry() != covered) setGeometry(covered);
    QColor color = state.foreColor >= 0 ? ToQColor(state.foreColor) : QColor(Qt::black);
    // An unchanged model returns before update(), so mirroring it again schedules no repaint.
    if (from - covered.topLeft() == from_ && to - covered.topLeft() == to_ && color == color_) return;
    from_ = from - covered.topLeft();
    to_ = to - covered.topLeft();
    color_ = color;
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(color_);
    painter.drawLine(from_, to_);
}

}  // namespace tw
