// The sort window of the project list: a key, a direction, Sort Now and Done.
// Every decision is the logic's (projectlist/ProjectSorter); this class only
// builds the widgets.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_Sort : public FormWindow {
    Q_OBJECT
public:
    explicit F_Sort(QWidget* parent = nullptr);
};

}  // namespace tw
