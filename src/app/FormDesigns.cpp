/*
 * Registers the form design of every window with the forms layer in one call. Most windows
 * register through their own module's function. The notes window is registered here directly by
 * its form name, with its design function.
 */
#include "app/FormDesigns.h"

#include "app/InfoWindows.h"
#include "calendar/CalendarWindow.h"
#include "calendar/TimePicker.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowDesign.h"
#include "planning/GridGestures.h"
#include "planning/RowTitles.h"
#include "platform/Forms.h"
#include "projectlist/ProjectListDesign.h"
#include "timeline/TimelineWindow.h"
#include "schedule/LinkManager.h"
#include "schedule/LinkRepair.h"
#include "schedule/PredecessorEditor.h"

namespace tw {

void RegisterAllFormDesigns()
{
    RegisterMainWindow();
    RegisterProjectListWindow();
    RegisterGridGestures();
    RegisterRowTitles();
    RegisterCalendarWindow();
    RegisterTimePickerWindow();
    RegisterInfoWindowDesigns();
    // F_NOTES is bound to DesignNotesWindow by name, so the name given here is the one a later
    // lookup of that form must use.
    RegisterFormDesign("F_NOTES", DesignNotesWindow);
    RegisterTimelineWindow();
    RegisterLinkManagerWindow();
    RegisterPredecessorEditorWindow();
    RegisterLinkRepairWindow();
}

}  // namespace tw
