#include "mainwindow/forms/F_ASAP.h"

#include "mainwindow/InfoWindows.h"
#include "windowmodels/Forms.h"
#include "platform/qt/QtSurface.h"

#include <QLabel>

namespace tw {

F_ASAP::F_ASAP(QWidget* parent) : FormWindow("F_ASAP", parent)
{
    // A fixed-size window: a title and Close only (without the customise hint
    // the X11 frame would add minimise and maximise).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* label = AddControl("Label1", new QLabel(Client()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void F_ASAP::showEvent(QShowEvent* event)
{
    // The window's own colour, which the control mirror does not carry.
    if (const FormState* form = FindForm(FormName()); form && form->backColor >= 0) {
        QPalette palette = Client()->palette();
        palette.setColor(QPalette::Window, ToQColor(form->backColor));
        Client()->setPalette(palette);
        Client()->setAutoFillBackground(true);
    }
    FormWindow::showEvent(event);
}

void F_ASAP::OnCloseRequested() { CloseAsapHelp(); }

}  // namespace tw
