/*
 * Builds the project list's sort window as a fixed dialog with a caption, a key list, ascending
 * and descending options, and the Sort Now and Done buttons, each registered under its control
 * name for the logic.
 */
#include "projectlist/forms/F_Sort.h"

#include "windowmodels/Forms.h"
#include "projectlist/ProjectSorter.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tw {

F_Sort::F_Sort(QWidget* parent) : FormWindow(kSortForm, parent)
{
    // Only a title bar and a close button, with no minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    AddControl("Label1", new QLabel(Client()));
    AddControl(kSortKeyList, new QComboBox(Client()));
    AddControl(kAscendingOption, new QRadioButton(Client()));
    AddControl(kDescendingOption, new QRadioButton(Client()));
    AddControl(kSortNowButton, new QPushButton(Client()));
    AddControl(kSortDoneButton, new QPushButton(Client()));
}

}  // namespace tw
