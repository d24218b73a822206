/*
 * Builds the template window's controls and registers each by name with AddControl on the client
 * area: two mode options, three buttons, two labels and two date boxes.
 */
#include "projectlist/forms/F_TemplateMenu.h"

#include "windowmodels/Forms.h"
#include "projectlist/ProjectTemplates.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tw {

F_TemplateMenu::F_TemplateMenu(QWidget* parent) : FormWindow(kTemplateForm, parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    for (const char* option : {kImportModeOption, kExportModeOption}) AddControl(option, new QRadioButton(Client()));
    for (const char* button : {kImportFileButton, kImportDoneButton, kExportButton})
        AddControl(button, new QPushButton(Client()));
    // Both labels share the base name Label1 and are told apart by the index 0 or 1 through
    // ControlName.
    for (int k = 0; k < 2; ++k) AddControl(ControlName("Label1", k), new QLabel(Client()));
    // The pickers take a date text; Return or leaving the box commits it.
    for (const char* picker : {kStartPicker, kEndPicker}) AddControl(picker, new QLineEdit(Client()));
}

}  // namespace tw
