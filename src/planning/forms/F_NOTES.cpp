#include "planning/forms/F_NOTES.h"

#include "windowmodels/Forms.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace tw {

F_NOTES::F_NOTES(QWidget* parent) : FormWindow("F_NOTES", parent)
{
    // No minimise or maximise: without the customise hint the X11 frame adds them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    AddControl("Command1(1)", new QPushButton(Client()));
    AddControl("Command1(0)", new QPushButton(Client()));
    auto* box = AddControl("Text1", new QPlainTextEdit(Client()));
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

}  // namespace tw
