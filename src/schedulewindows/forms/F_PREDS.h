// The predecessor editor: the five predecessor slots of the current task and
// the candidate tasks (logic: schedulewindows/PredecessorEditor.h).
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_PREDS : public FormWindow {
    Q_OBJECT
public:
    explicit F_PREDS(QWidget* parent = nullptr);
};

}  // namespace tw
