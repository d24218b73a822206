#include "schedulewindows/forms/F_Repair.h"

#include "windowmodels/Forms.h"
#include "platform/qt/PictureBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tw {

F_Repair::F_Repair(QWidget* parent) : FormWindow("F_Repair", parent)
{
    // No close box: the buttons close it, and only while no pass runs.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* message = AddControl("Label1", new QLabel(Client()));
    message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message->setWordWrap(true);
    QFont small = message->font();
    small.setPointSizeF(8.25);   // the message lines were laid out for a small font
    message->setFont(small);
    auto* bar = AddControl("Picture1", new PictureBox("Picture1", Client()));
    bar->setAutoFillBackground(true);
    AddControl("Label2", new QLabel(Client()));
    for (int i = 0; i <= 2; ++i) AddControl(ControlName("Command1", i), new QPushButton(Client()));
}

}  // namespace tw
