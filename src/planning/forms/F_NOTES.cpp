#include "planning/forms/F_NOTES.h"

#include "platform/Forms.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace tw {

F_NOTES::F_NOTES(QWidget* parent) : FormWindow("F_NOTES", parent)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);   // no minimise or maximise
    AddControl("Command1(1)", new QPushButton(Client()));
    AddControl("Command1(0)", new QPushButton(Client()));
    auto* box = AddControl("Text1", new QPlainTextEdit(Client()));
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

}  // namespace tw
