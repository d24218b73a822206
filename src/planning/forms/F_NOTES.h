// The task-notes window: the note of the current task in a multi-line box, with
// "Save/Close" and "Cancel"; its close box saves like "Save/Close".
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_NOTES : public FormWindow {
    Q_OBJECT
public:
    explicit F_NOTES(QWidget* parent = nullptr);
};

}  // namespace tw
