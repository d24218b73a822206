// The currency character box: one or two letters as the currency symbol, and
// whether it stands before or after amounts.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_IOBOX1 : public FormWindow {
    Q_OBJECT
public:
    explicit F_IOBOX1(QWidget* parent = nullptr);
};

}  // namespace tw
