/*
 * Paints a label's caption on one line in place of QLabel's own painting. It draws the frame
 * first, then the text with its line breaks turned into blanks and cut with an ellipsis to the
 * area inside the frame.
 */
#include "platform/qt/ElidedLabel.h"

#include <QPainter>

namespace tw {

namespace {

constexpr int kTextIndent = 2;   // pixels between the border and the text

}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {}

QRect ElidedLabel::TextArea() const { return contentsRect().adjusted(kTextIndent, 0, -kTextIndent, 0); }

QString ElidedLabel::ShownText() const
{
    QString line = text();
    // "\r\n" is replaced first, so a Windows line break gives one blank rather than two.
    line.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
    return fontMetrics().elidedText(line, Qt::ElideRight, TextArea().width());
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(TextArea(), static_cast<int>(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, ShownText());
}

}  // namespace tw
