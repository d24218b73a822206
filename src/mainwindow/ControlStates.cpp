/*
 * Applies one table cell to a control. Visibility changes only when the cell is not Keep; enabling
 * comes from the cell or, for the situational kinds, from the ViewSituation.
 */
#include "mainwindow/ControlStates.h"

#include "windowmodels/Forms.h"

namespace tw {

void ApplyControlStateCell(ControlState& control, ControlStateCell cell, const ViewSituation& situation)
{
    if (cell.visibility != Visibility::Keep) control.visible = cell.visibility == Visibility::Shown;
    switch (cell.enabling) {
    case Enabling::Keep: break;
    case Enabling::Off: control.enabled = false; break;
    case Enabling::On: control.enabled = true; break;
    // With openedFromList true the control is disabled; otherwise it is enabled.
    case Enabling::UnlessFromList: control.enabled = !situation.openedFromList; break;
    case Enabling::InTasksMode: control.enabled = situation.tasksMode; break;
    }
}

}  // namespace tw
