// The Project Resources dialog: the resource list and the common expenditure
// list on two pages sharing one button bar.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_ProjResources : public FormWindow {
    Q_OBJECT
public:
    explicit F_ProjResources(QWidget* parent = nullptr);
};

}  // namespace tw
