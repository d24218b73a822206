// The About box.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_About : public FormWindow {
    Q_OBJECT
public:
    explicit F_About(QWidget* parent = nullptr);
};

}  // namespace tw
