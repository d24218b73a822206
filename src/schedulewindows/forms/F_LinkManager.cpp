/*
 * Builds the Link Manager window's Qt widgets without a close box: a sunken header label, nine
 * bold labels, four bold buttons and four lists. Each is registered by name through AddControl, so
 * the window's logic finds it by that name. Three of the labels are then enlarged as titles, and
 * Label7 wraps its text.
 */
#include "schedulewindows/forms/F_LinkManager.h"

#include "windowmodels/Forms.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tw {

namespace {

// Every label but Label1, each set bold at 9.75 points.
constexpr const char* kLabels[] = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10"};
constexpr const char* kTitles[] = {"Label2", "Label3", "Label6"};
constexpr const char* kButtons[] = {"Command1", "Command2", "Command3(0)", "Command3(1)"};
constexpr const char* kLists[] = {"List1", "List2", "List3", "List4"};

void SetBold(QWidget* widget, double points)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    font.setBold(true);
    widget->setFont(font);
}

}  // namespace

F_LinkManager::F_LinkManager(QWidget* parent) : FormWindow("F_LinkManager", parent)
{
    // No close box: Done hands the main window back.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* header = AddControl("Label1", new QLabel(Client()));
    header->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    header->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMargin(4);
    for (const char* name : kLabels) SetBold(AddControl(name, new QLabel(Client())), 9.75);
    // This runs after the kLabels loop because the titles are looked up among labels already
    // added; their 13.5 points replace the 9.75 set there.
    for (const char* name : kTitles) SetBold(static_cast<QWidget*>(Control(name)), 13.5);
    static_cast<QLabel*>(Control("Label7"))->setWordWrap(true);
    for (const char* name : kButtons) SetBold(AddControl(name, new QPushButton(Client())), 9.75);
    for (const char* name : kLists) AddControl(name, new QListWidget(Client()));
}

}  // namespace tw
