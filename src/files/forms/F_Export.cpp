/*
 * Builds the widgets of the subproject choice window: a label, kSubprojectBoxes check boxes, then
 * Continue and Cancel. Each is registered under its control name, so the logic finds it by that
 * name.
 */
#include "files/forms/F_Export.h"

#include "files/ExportControls.h"
#include "windowmodels/Forms.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace tw {

F_Export::F_Export(QWidget* parent) : FormWindow(kExportForm, parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    AddControl(kChoiceLabel, new QLabel(Client()));
    for (int i = 0; i < kSubprojectBoxes; ++i) AddControl(ControlName(kSubprojectBox, i), new QCheckBox(Client()));
    AddControl(kContinueButton, new QPushButton(Client()));
    AddControl(kCancelButton, new QPushButton(Client()));
}

}  // namespace tw
