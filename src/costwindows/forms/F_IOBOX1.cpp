/*
 * Builds a small dialog named F_IOBOX1 holding a word-wrapping explanation label, two more labels,
 * one text box, two check boxes and one button, each added under its own name.
 */
#include "costwindows/forms/F_IOBOX1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tw {

F_IOBOX1::F_IOBOX1(QWidget* parent) : FormWindow("F_IOBOX1", parent)
{
    // CustomizeWindowHint keeps only the hints listed: a title bar and a close box, with no
    // minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* explanation = new QLabel(Client());
    explanation->setWordWrap(true);
    AddControl("Label3", explanation);
    AddControl("Label1", new QLabel(Client()));
    AddControl("Text1", new QLineEdit(Client()));
    AddControl("Label2", new QLabel(Client()));
    AddControl("Check1(0)", new QCheckBox(Client()));
    AddControl("Check2", new QCheckBox(Client()));
    AddControl("Command1", new QPushButton(Client()));
}

}  // namespace tw
