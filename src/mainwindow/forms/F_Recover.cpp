/*
 * Builds the recover-help form: a label aligned left and top, and a Done button. A Done click or a
 * close request hands the focus to the window whose form name comes from RecoverDoneClick or
 * RecoverCloseClick.
 */
#include "mainwindow/forms/F_Recover.h"

#include "mainwindow/InfoWindows.h"
#include "platform/qt/QtServices.h"

#include <QLabel>
#include <QPushButton>

namespace tw {

namespace {

// A window that cannot take the focus is passed over.
void GiveFocus(const std::string& formName)
{
    if (FormWindow* window = QtServices::Instance().Window(formName); window && window->isVisible()) {
        window->raise();
        window->activateWindow();
    }
}

}  // namespace

F_Recover::F_Recover(QWidget* parent) : FormWindow("F_Recover", parent)
{
    AddControl("Label1", new QLabel(Client()))->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* done = AddControl("Command1", new QPushButton("Done", Client()));
    // The lambda captures nothing, and the target name is asked for again on each click.
    connect(done, &QPushButton::clicked, this, [] { GiveFocus(RecoverDoneClick()); });
}

void F_Recover::OnCloseRequested() { GiveFocus(RecoverCloseClick()); }

}  // namespace tw
