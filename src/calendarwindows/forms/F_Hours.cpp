#include "calendarwindows/forms/F_Hours.h"

#include "windowmodels/Forms.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tw {

F_Hours::F_Hours(QWidget* parent) : FormWindow("F_Hours", parent)
{
    // No close box: the set button and Cancel are the way back.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    for (const char* label : {"Hours", "Label1", "Label2"}) AddControl(label, new QLabel(Client()));
    // Drop-down lists: their text is always one of their items.
    for (const char* list : {"Combo1", "Combo2", "Combo3"}) AddControl(list, new QComboBox(Client()));
    for (int k = 0; k < 2; ++k) AddControl(ControlName("Command1", k), new QPushButton(Client()));
}

}  // namespace tw
