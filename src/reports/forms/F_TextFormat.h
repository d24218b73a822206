// The Format Text dialog of the report generator: font, style and size lists,
// the choices and a sample. Every decision is the logic's (reports/TextFormat);
// this class only builds the widgets.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_TextFormat : public FormWindow {
    Q_OBJECT
public:
    explicit F_TextFormat(QWidget* parent = nullptr);
};

}  // namespace tw
