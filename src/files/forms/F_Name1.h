// The window that asks for the name of a subproject just added.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_Name1 : public FormWindow {
    Q_OBJECT
public:
    explicit F_Name1(QWidget* parent = nullptr);
};

}  // namespace tw
