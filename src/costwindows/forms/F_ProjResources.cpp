/*
 * Builds the Project Resources window: a menu bar with Done and What's This?, a help panel with
 * wrapping text and a hide button, a button bar, and two pages. One page has name, cost and
 * maximum boxes over the resource list, and the other has name and cost boxes over the expenditure
 * list. Most control names come from shared constants rather than literals.
 */
#include "costwindows/forms/F_ProjResources.h"

#include "costwindows/CostControls.h"
#include "windowmodels/Forms.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

namespace tw {

namespace {

// Only the help text passes wrap as true, so every other label stays on one line.
QLabel* Label(QWidget* parent, bool wrap = false)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(wrap);
    return label;
}

// One raised frame gives the help panel, the button bar and both pages the same look.
QFrame* Panel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

}  // namespace

F_ProjResources::F_ProjResources(QWidget* parent) : FormWindow(kProjResourcesForm, parent)
{
    // No close box: Done hands the Task Costs dialog back.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    AddControl(kProjResourcesDoneMenu, menuBar()->addAction("Done"));
    AddControl(kWhatsThisMenu, menuBar()->addAction("What's This?"));
    auto* help = AddControl(kHelpPanel, Panel(Client()));
    AddControl(kHelpText, Label(help, true));
    AddControl(kHideHelpButton, new QPushButton(help));
    auto* bar = AddControl(kButtonBar, Panel(Client()));
    // The list buttons take their indexed names from kListButtons out of order. Indexes 4 and 6
    // are left out here and placed on the client area at the end.
    for (int index : {0, 1, 7, 8, 5, 3}) AddControl(ControlName(kListButtons, index), new QPushButton(bar));
    AddControl("Label9", Label(bar));
    auto* resources = AddControl(kResourcesPage, Panel(Client()));
    for (const char* name : {"Label1", "Label2", "Label3"}) AddControl(name, Label(resources));
    for (const char* name : {kResourceNameBox, kResourceCostBox, kResourceMaxBox}) AddControl(name, new QLineEdit(resources));
    AddControl(kResourceList, new QListWidget(resources));
    auto* expenditures = AddControl(kExpendituresPage, Panel(Client()));
    for (const char* name : {"Label4", "Label5"}) AddControl(name, Label(expenditures));
    for (const char* name : {kExpenditureNameBox, kExpenditureCostBox}) AddControl(name, new QLineEdit(expenditures));
    AddControl(kExpenditureList, new QListWidget(expenditures));
    for (int index : {4, 6}) AddControl(ControlName(kListButtons, index), new QPushButton(Client()));
}

}  // namespace tw
