/*
 * Builds one of several text-report windows named by formName: option-button groups, include boxes
 * where the form has them, six labels, a title box, a report box that does not wrap, three buttons
 * and a boxed status label. Which widgets exist depends only on the form name.
 */
#include "reports/forms/F_TextReport.h"

#include "windowmodels/Forms.h"
#include "reports/TextReportWindows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tw {

F_TextReport::F_TextReport(const std::string& formName, QWidget* parent) : FormWindow(formName, parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // Two groups of option buttons: the variant and the scope.
    auto* variant = new QButtonGroup(this);
    for (int k = 0; k < 2; ++k) variant->addButton(AddControl(ControlName("Option1", k), new QRadioButton(Client())));
    // Only the Expenditures form has the second, Option2 pair.
    if (formName == kExpendituresForm) {
        auto* scope = new QButtonGroup(this);
        for (int k = 0; k < 2; ++k) scope->addButton(AddControl(ControlName("Option2", k), new QRadioButton(Client())));
    }
    // Only the Project Data and Customized Expense windows have include boxes.
    const bool expense = formName == kExpenseForm;
    if (expense || formName == kProjectDataForm) {
        // The Customized Expense form gets four include boxes and the Project Data form six,
        // followed by the page-break box.
        for (int k = 0; k < (expense ? 4 : 6); ++k) AddControl(ControlName("Check1", k), new QCheckBox(Client()));
        AddControl(kPageBreakBox, new QCheckBox(Client()));
    }
    for (int k = 1; k <= 6; ++k) AddControl("Label" + std::to_string(k), new QLabel(Client()));
    AddControl(kTextReportTitleBox, new QLineEdit(Client()));
    auto* report = AddControl(kReportScreenBox, new QPlainTextEdit(Client()));
    report->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The vertical scroll bar is always on, so the report box does not change width as text is
    // added.
    report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The Customized Expense form names its three buttons Command2(0..2); every other form uses
    // Command1(0..2).
    for (int k = 0; k < 3; ++k) AddControl(ControlName(expense ? "Command2" : "Command1", k), new QPushButton(Client()));
    auto* status = AddControl(kTextReportStatus, new QLabel(Client()));
    status->setFrameStyle(QFrame::Box | QFrame::Plain);
    status->setAutoFillBackground(true);
}

}  // namespace tw
