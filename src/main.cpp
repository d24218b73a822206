// The program's entry: installs the Qt window system, creates the windows
// (hidden), and runs the start-up sequence; then the event loop runs.
#include "app/FormDesigns.h"
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "app/forms/F_Welcome.h"
#include "calendar/forms/F_Calendar.h"
#include "calendar/forms/F_Hours.h"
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
#include "platform/qt/QtServices.h"
#include "platform/qt/ToolIcons.h"
#include "projectlist/forms/F_Sort.h"
#include "projectlist/forms/F_Summary.h"
#include "projectlist/forms/F_TemplateMenu.h"
#include "reports/forms/F_Preview.h"
#include "reports/forms/F_PrinterDialog.h"
#include "reports/forms/F_PrinterDialog2.h"
#include "reports/forms/F_ReportGenerator.h"
#include "reports/forms/F_TextFormat.h"
#include "reports/forms/F_TextReport.h"
#include "schedule/forms/F_LinkManager.h"
#include "schedule/forms/F_PREDS.h"
#include "schedule/forms/F_Repair.h"
#include "timeline/forms/F_Timeline2.h"

#include <QApplication>
#include <clocale>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");   // number texts in files never follow the desktop locale
    QApplication::setQuitOnLastWindowClosed(false);
    tw::SetUpIconTheme();
    tw::InstallServices(&tw::QtServices::Instance());
    std::string reason;
    if (!tw::ChooseProgramFolder(QCoreApplication::applicationFilePath().toStdString(), reason)) {
        QMessageBox::critical(nullptr, "Error", QString::fromStdString(reason));
        return 1;
    }
    tw::RegisterAllFormDesigns();
    tw::F_Welcome welcome;
    tw::F_Summary summary;
    tw::F_MAIN1 mainWindow;
    tw::F_Timeline2 timeline;
    tw::F_Announce announce;
    tw::F_About about;
    tw::F_ASAP asapHelp;
    tw::F_Recover recover;
    tw::F_EstimateHelp estimateHelp;
    tw::F_Tutorial tutorial;
    tw::F_Calendar calendar;
    tw::F_Hours timePicker;
    tw::F_LinkManager linkManager;
    tw::F_PREDS predecessors;
    tw::F_Repair repair;
    tw::F_NOTES notes;
    tw::F_IOBOX1 currencyBox;
    tw::F_TaskResources taskCosts;
    tw::F_ProjResources projectResources;
    tw::F_Sort sortWindow;
    tw::F_TemplateMenu templateWindow;
    tw::F_Export subprojectChoice;
    tw::F_Name1 addNameWindow;
    tw::F_WinName1 renameWindow;
    tw::F_ReportGenerator reportGenerator;
    tw::F_TextFormat textFormat;
    tw::F_TextReport projectData("F_Reports1");
    tw::F_TextReport expense("F_Reports2");
    tw::F_TextReport expenditures("F_Expenditures");
    tw::F_TextReport costSummary("F_ProjectCost");
    tw::F_TextReport earnedValue("F_EarnedValue");
    tw::F_PrinterDialog printDialog;
    tw::F_PrinterDialog2 chartPrintDialog;
    tw::F_Preview preview;
    tw::g_CommandLineText = argc > 1 ? argv[1] : "";
    tw::Main();
    return app.exec();
}
