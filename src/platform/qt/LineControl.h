// A line control: a straight line between two points of its container, given
// in twips by the model's x1, y1, x2, y2 and drawn in its fore colour (black
// when it has none). Like the old line control it takes no mouse or key input:
// what lies under it gets the clicks.
#pragma once

#include <QColor>
#include <QWidget>

namespace tw {

struct ControlState;

class LineControl : public QWidget {
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent = nullptr);
    // Takes the ends and the colour; the widget covers just the line.
    void Mirror(const ControlState& state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;   // pixels in the widget
    QColor color_ = Qt::black;
};

}  // namespace tw
