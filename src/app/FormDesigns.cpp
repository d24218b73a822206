#include "app/FormDesigns.h"

#include "app/InfoWindows.h"
#include "calendar/CalendarWindow.h"
#include "calendar/TimePicker.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowDesign.h"
#include "planning/GridGestures.h"
#include "planning/RowTitles.h"
#include "platform/Forms.h"
#include "timeline/TimelineWindow.h"
#include "schedule/LinkManager.h"
#include "schedule/LinkRepair.h"
#include "schedule/PredecessorEditor.h"

namespace tw {

namespace {

void DesignProjectList(FormState& form)
{
    form.width = 9600;
    form.height = 7200;
    form["StatusBar1"].visible = false;
    form["m2_ShowHintBar"].checked = true;
    form["m2_ShowHintBar"].caption = "Show Hint Bar";
    ControlState& backup = form["m2_AutomaticDataBackup"];
    backup.caption = "Automatic Data Backup (Every 5 Minutes)";
    backup.visible = false;
    backup.checked = true;
    backup.enabled = false;
}

}  // namespace

void RegisterAllFormDesigns()
{
    RegisterMainWindow();
    RegisterGridGestures();
    RegisterRowTitles();
    RegisterFormDesign("F_Summary", DesignProjectList);
    RegisterCalendarWindow();
    RegisterTimePickerWindow();
    RegisterInfoWindowDesigns();
    RegisterFormDesign("F_NOTES", DesignNotesWindow);
    RegisterTimelineWindow();
    RegisterLinkManagerWindow();
    RegisterPredecessorEditorWindow();
    RegisterLinkRepairWindow();
}

}  // namespace tw
