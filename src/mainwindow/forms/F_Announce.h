// The shared progress box that long operations show while they work.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_Announce : public FormWindow {
    Q_OBJECT
public:
    explicit F_Announce(QWidget* parent = nullptr);
};

}  // namespace tw
