/*
 * Builds the widgets of F_WinName1, each registered under the control name that the design and the
 * naming logic use.
 */
#include "files/forms/F_WinName1.h"

#include "files/SubprojectNamingControls.h"
#include "windowmodels/Forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tw {

F_WinName1::F_WinName1(QWidget* parent) : FormWindow(kRenameForm, parent)
{
    // No close box: "Done" is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // A number label and a name box are added for each row k, named as element k of their arrays.
    for (int k = 0; k < kRenameRows; ++k) {
        AddControl(ControlName(kRenameNumber, k), new QLabel(Client()));
        AddControl(ControlName(kRenameBox, k), new QLineEdit(Client()));
    }
    AddControl(kRenameNote, new QLabel(Client()));
    AddControl(kRenameDone, new QPushButton(Client()));
}

}  // namespace tw
