// The up-down arrows beside a box (the old UpDown control): the upper arrow,
// the Up key and the wheel turned up raise its value, the lower ones lower it,
// a step at a time, between the model's min and max. It is a vertical scroll
// bar, whose upper arrow lowers its value in every Qt style, so it holds the
// model's value negated: v is shown as -v in -max..-min.
#pragma once

#include <QScrollBar>

namespace tw {

struct ControlState;

class UpDownControl : public QScrollBar {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent = nullptr);
    // Takes the range and the value from the model.
    void Mirror(const ControlState& state);
};

// The model's value for a value of a scroll bar's own: negated for up-down arrows.
int ModelValueOf(const QScrollBar* scroll, int value);

}  // namespace tw
