#include "files/forms/F_Name1.h"

#include "files/SubprojectNamingControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tw {

F_Name1::F_Name1(QWidget* parent) : FormWindow(kAddNameForm, parent)
{
    // No close box: "Done" (or Enter) is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    AddControl(kAddNamePrompt, new QLabel(Client()));
    AddControl(kAddNameBox, new QLineEdit(Client()));
    AddControl(kAddNameDone, new QPushButton(Client()));
}

}  // namespace tw
