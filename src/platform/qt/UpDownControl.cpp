/*
 * Shows the model's range and value negated on a vertical scroll bar; ModelValueOf negates back
 * only for up-down controls.
 */
#include "platform/qt/UpDownControl.h"

#include "windowmodels/Forms.h"

namespace tw {

UpDownControl::UpDownControl(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

void UpDownControl::Mirror(const ControlState& state)
{
    setRange(-state.max, -state.min);
    // A large change of zero or less keeps the page step as it was.
    if (state.largeChange > 0) setPageStep(state.largeChange);
    setValue(-state.value);
}

int ModelValueOf(const QScrollBar* scroll, int value) { return qobject_cast<const UpDownControl*>(scroll) ? -value : value; }

}  // namespace tw
