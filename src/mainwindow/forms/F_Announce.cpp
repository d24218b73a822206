#include "mainwindow/forms/F_Announce.h"

#include "mainwindow/InfoWindows.h"

#include <QLabel>
#include <QPushButton>

namespace tw {

F_Announce::F_Announce(QWidget* parent) : FormWindow("F_Announce", parent)
{
    // No close box: the operation that shows the box hides it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* label = AddControl("Label1", new QLabel(Client()));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto* cancel = AddControl("Command1", new QPushButton("Cancel", Client()));
    connect(cancel, &QPushButton::clicked, this, [] { AnnounceCancelClick(); });
}

}  // namespace tw
