/*
 * Builds the predecessor editor's Qt widgets with no close box. A group box holds three buttons,
 * the candidate combo box, two sunken column headings and the predecessor list, so every one of
 * them is placed relative to the frame.
 */
#include "schedulewindows/forms/F_PREDS.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tw {

F_PREDS::F_PREDS(QWidget* parent) : FormWindow("F_PREDS", parent)
{
    // No close box: Done closes it after the recalculation.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* frame = AddControl("Frame1", new QGroupBox(Client()));
    for (const char* name : {"Command2(0)", "Command2(1)", "Command3"}) AddControl(name, new QPushButton(frame));
    AddControl("Combo1", new QComboBox(frame));
    auto* id = AddControl("Label10", new QLabel(frame));
    id->setAlignment(Qt::AlignCenter);
    auto* description = AddControl("Label11", new QLabel(frame));
    for (QLabel* head : {id, description}) head->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    AddControl("List1", new QListWidget(frame));
}

}  // namespace tw
