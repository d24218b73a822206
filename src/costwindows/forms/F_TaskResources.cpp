/*
 * Builds the Task Costs window in three raised panels. The resource panel has a quantity box, an
 * editable drop-down, the assigned list and three buttons. The expenditure panel has a quantity
 * box, a drop-down, a cost-each box, the assigned list and two buttons. The summary panel has five
 * read-only totals and the percent complete box. A Done button and one more button sit outside the
 * panels.
 */
#include "costwindows/forms/F_TaskResources.h"

#include "costwindows/CostControls.h"
#include "windowmodels/Forms.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tw {

namespace {

QFrame* Panel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

// Totals are shown as boxed labels, right-aligned like numbers, with a 2-pixel margin so the text
// stays clear of the frame.
QLabel* ValueBox(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMargin(2);
    return label;
}

// typed makes the drop-down editable; both drop-downs here pass true, so an entry can be typed as
// well as picked.
QComboBox* Choice(QWidget* parent, bool typed)
{
    auto* box = new QComboBox(parent);
    box->setEditable(typed);
    // The rows are 35 fixed-pitch characters: the list opens wide enough to show them whole.
    box->view()->setTextElideMode(Qt::ElideNone);
    box->view()->setMinimumWidth(330);
    return box;
}

}  // namespace

F_TaskResources::F_TaskResources(QWidget* parent) : FormWindow(kTaskResourcesForm, parent)
{
    // No close box: Done is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* resources = AddControl(kTaskResourcesPanel, Panel(Client()));
    for (const char* name : {"Label17", "Label2", "Label1", "Label4"}) AddControl(name, new QLabel(resources));
    // The five kTaskButtons indexes are split between panels: 0 to 2 go on the resource panel
    // here, and 3 and 4 on the expenditure panel below.
    for (int index : {0, 1, 2}) AddControl(ControlName(kTaskButtons, index), new QPushButton(resources));
    AddControl(kResourceQtyBox, new QLineEdit(resources));
    AddControl(kResourceChoice, Choice(resources, true));
    AddControl(kAssignedResources, new QListWidget(resources));
    auto* expenditures = AddControl(kTaskExpendituresPanel, Panel(Client()));
    for (const char* name : {"Label18", "Label5", "Label7", "Label6"}) AddControl(name, new QLabel(expenditures));
    for (int index : {3, 4}) AddControl(ControlName(kTaskButtons, index), new QPushButton(expenditures));
    AddControl(kExpenditureQtyBox, new QLineEdit(expenditures));
    AddControl(kExpenditureChoice, Choice(expenditures, true));
    AddControl(kExpenditureCostEach, new QLineEdit(expenditures));
    AddControl(kAssignedExpenditures, new QListWidget(expenditures));
    AddControl("Text3", new QLineEdit(expenditures));
    auto* summary = AddControl(kTaskSummaryPanel, Panel(Client()));
    for (const char* name : {"Label3", "Label9", "Label10", "Label11", "Label12", "Label8", "Label19"})
        AddControl(name, new QLabel(summary));
    for (const char* name : {kHeadcountTotal, kResourceCostTotal, kExpenditureCostTotal, kTaskCostTotal, kEarnedValue})
        AddControl(name, ValueBox(summary));
    // This is the only editable field of the summary; the five totals above it are labels.
    AddControl(kPercentCompleteBox, new QLineEdit(summary));
    AddControl(kTaskDoneButton, new QPushButton(Client()));
    AddControl("Command2(0)", new QPushButton(Client()));
}

}  // namespace tw
