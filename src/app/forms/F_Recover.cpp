/*
 * Builds the recovery window: a label aligned left and top, and a Done button, both registered by
 * name. Clicking Done runs RecoverDoneClick, and a close request runs RecoverCloseClick. Either
 * one then raises and activates the window whose name the call returns, if that window is shown.
 */
#include "app/forms/F_Recover.h"

#include "app/InfoWindows.h"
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
    auto* label = AddControl("Label1", new QLabel(Client()));
    QFont font = label->font();
    font.setPointSizeF(9.75);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* done = AddControl("Command1", new QPushButton("Done", Client()));
    connect(done, &QPushButton::clicked, this, [] { GiveFocus(RecoverDoneClick()); });
}

void F_Recover::OnCloseRequested() { GiveFocus(RecoverCloseClick()); }

}  // namespace tw
