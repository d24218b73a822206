// The splash window shown during start-up.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_Welcome : public FormWindow {
    Q_OBJECT
public:
    explicit F_Welcome(QWidget* parent = nullptr);
};

}  // namespace tw
