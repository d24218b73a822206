/*
 * Gathers the registration calls of every window, chart, cost, schedule, file, report and
 * page-writer module into one function, so that start-up has a single place that makes each
 * module's form designs and handlers known.
 */
#include "start/FormDesigns.h"

#include "calendarwindows/CalendarWindow.h"
#include "calendarwindows/TimePicker.h"
#include "charts/ChartCanvasInput.h"
#include "charts/GanttPages.h"
#include "charts/PertPages.h"
#include "costwindows/EstimatePanel.h"
#include "costwindows/ProjectResourcesDialog.h"
#include "costwindows/TaskCostsDialog.h"
#include "files/SubprojectExport.h"
#include "files/SubprojectMenus.h"
#include "files/SubprojectNaming.h"
#include "mainwindow/CurrencyCharacterBox.h"
#include "mainwindow/InfoWindows.h"
#include "mainwindow/MainWindow.h"
#include "planning/GridGestures.h"
#include "planning/RowTitles.h"
#include "planning/TaskNotes.h"
#include "windowmodels/Forms.h"
#include "projectlist/ProjectListDesign.h"
#include "reports/ChartPrintDialog.h"
#include "reports/Preview.h"
#include "reports/PrintDialog.h"
#include "reports/ReportGenerator.h"
#include "reports/TextReportWindows.h"
#include "reports/WorkOutline.h"
#include "schedulewindows/LinkManager.h"
#include "schedulewindows/LinkRepair.h"
#include "schedulewindows/PredecessorEditor.h"
#include "timeline/TimeSheetPages.h"
#include "timeline/TimelineWindow.h"

namespace tw {

// Calls each module's registration once, in a fixed order: the main and project-list windows
// first, then the grid, canvas and panels, the cost, schedule and subproject dialogs, the report
// and print windows, and last the page writers for time sheets, outlines, PERT and Gantt charts. A
// new window module whose Register function is not added here is not registered by this call.
void RegisterAllFormDesigns()
{
    RegisterMainWindow();
    RegisterProjectListWindow();
    RegisterGridGestures();
    RegisterChartCanvas();
    RegisterRowTitles();
    RegisterCalendarWindow();
    RegisterTimePickerWindow();
    RegisterInfoWindowDesigns();
    RegisterTaskNotesWindow();
    RegisterCurrencyCharacterBox();
    RegisterProjectResourcesDialog();
    RegisterTaskCostsDialog();
    RegisterTimelineWindow();
    RegisterEstimatePanel();
    RegisterLinkManagerWindow();
    RegisterPredecessorEditorWindow();
    RegisterLinkRepairWindow();
    RegisterExportWindow();
    RegisterSubprojectMenus();
    RegisterSubprojectNaming();
    RegisterReportGeneratorWindow();
    RegisterTextReportWindows();
    RegisterPrintDialog();
    RegisterChartPrintDialog();
    RegisterPreviewWindow();
    // The last four calls register page writers rather than windows.
    RegisterTimeSheetPageWriters();
    RegisterWorkOutlineWriters();
    RegisterPertPageWriters();
    RegisterGanttPageWriters();
}

}  // namespace tw
