// The Link Manager: the current task, its predecessors and successors, and the
// project and task lists from which a link is made (logic: schedulewindows/LinkManager.h).
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_LinkManager : public FormWindow {
    Q_OBJECT
public:
    explicit F_LinkManager(QWidget* parent = nullptr);
};

}  // namespace tw
