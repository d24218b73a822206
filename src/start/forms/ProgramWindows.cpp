/*
 * Creates each program window once, as members of a single struct owned through a pointer.
 * Constructing ProgramWindows builds them all, and destroying it tears them all down. The struct
 * is complete only in this file, so the header needs none of the window headers.
 */
#include "start/forms/ProgramWindows.h"

#include "start/forms/F_Welcome.h"
#include "calendarwindows/forms/F_Calendar.h"
#include "calendarwindows/forms/F_Hours.h"
#include "costwindows/forms/F_IOBOX1.h"
#include "costwindows/forms/F_ProjResources.h"
#include "costwindows/forms/F_TaskResources.h"
#include "files/forms/F_Export.h"
#include "files/forms/F_Name1.h"
#include "files/forms/F_WinName1.h"
#include "mainwindow/forms/F_ASAP.h"
#include "mainwindow/forms/F_About.h"
#include "mainwindow/forms/F_Announce.h"
#include "mainwindow/forms/F_EstimateHelp.h"
#include "mainwindow/forms/F_MAIN1.h"
#include "mainwindow/forms/F_Recover.h"
#include "mainwindow/forms/F_Tutorial.h"
#include "planning/forms/F_NOTES.h"
#include "projectlist/forms/F_Sort.h"
#include "projectlist/forms/F_Summary.h"
#include "projectlist/forms/F_TemplateMenu.h"
#include "reports/forms/F_Preview.h"
#include "reports/forms/F_PrinterDialog.h"
#include "reports/forms/F_PrinterDialog2.h"
#include "reports/forms/F_ReportGenerator.h"
#include "reports/forms/F_TextFormat.h"
#include "reports/forms/F_TextReport.h"
#include "reports/TextReportControls.h"
#include "schedulewindows/forms/F_LinkManager.h"
#include "schedulewindows/forms/F_PREDS.h"
#include "schedulewindows/forms/F_Repair.h"
#include "timeline/forms/F_Timeline2.h"

namespace tw {

// Made in this order and removed in the reverse one, as the program always did.
struct ProgramWindows::Windows {
    // The splash window comes first, so it is built before every other window and destroyed after
    // them.
    F_Welcome welcome;
    F_Summary summary;
    F_MAIN1 mainWindow;
    F_Timeline2 timeline;
    F_Announce announce;
    F_About about;
    F_ASAP asapHelp;
    F_Recover recover;
    F_EstimateHelp estimateHelp;
    F_Tutorial tutorial;
    F_Calendar calendar;
    F_Hours timePicker;
    F_LinkManager linkManager;
    F_PREDS predecessors;
    F_Repair repair;
    F_NOTES notes;
    F_IOBOX1 currencyBox;
    F_TaskResources taskCosts;
    F_ProjResources projectResources;
    F_Sort sortWindow;
    F_TemplateMenu templateWindow;
    F_Export subprojectChoice;
    F_Name1 addNameWindow;
    F_WinName1 renameWindow;
    F_ReportGenerator reportGenerator;
    F_TextFormat textFormat;
    // The five text report windows share one class and differ only in the form name passed to
    // each.
    F_TextReport projectData{kProjectDataForm};
    F_TextReport expense{kExpenseForm};
    F_TextReport expenditures{kExpendituresForm};
    F_TextReport costSummary{kCostSummaryForm};
    F_TextReport earnedValue{kEarnedValueForm};
    F_PrinterDialog printDialog;
    F_PrinterDialog2 chartPrintDialog;
    F_Preview preview;
};

ProgramWindows::ProgramWindows() : windows_(std::make_unique<Windows>()) {}

// This is defaulted here rather than in the header because deleting the struct through unique_ptr
// needs its full definition, which only this file has.
ProgramWindows::~ProgramWindows() = default;

}  // namespace tw
