/*
 * Builds the About box with two labels, a read-only frameless text box that shows the window's
 * background, a filled picture, and an OK button whose click goes to AboutOkClick.
 */
#include "mainwindow/forms/F_About.h"

#include "mainwindow/InfoWindows.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tw {

F_About::F_About(QWidget* parent) : FormWindow("F_About", parent)
{
    // No close box: OK is the way back.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    AddControl("Label1", new QLabel(Client()));
    AddControl("Label2", new QLabel(Client()));
    auto* contact = AddControl("Text1", new QPlainTextEdit(Client()));
    contact->setReadOnly(true);
    contact->setFrameShape(QFrame::NoFrame);
    contact->viewport()->setAutoFillBackground(false);
    AddControl("Picture1", new QWidget(Client()))->setAutoFillBackground(true);
    auto* ok = AddControl("Command1", new QPushButton("OK", Client()));
    // As the dialog's default button, OK is the one Enter presses.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [] { AboutOkClick(); });
}

}  // namespace tw
