// The program's entry: installs the Qt window system, creates the windows
// (hidden), and runs the start-up sequence; then the event loop runs.
#include "start/FormDesigns.h"
#include "app/ProgramFolder.h"
#include "start/Startup.h"
#include "start/forms/ProgramWindows.h"
#include "platform/FileSystemNames.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/Text.h"
#include "platform/qt/ToolIcons.h"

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
    if (!tw::ChooseProgramFolder(tw::NameFromQString(QCoreApplication::applicationFilePath()), reason)) {
        QMessageBox::critical(nullptr, "Error", tw::ToQString(reason));
        return 1;
    }
    tw::RegisterAllFormDesigns();
    tw::ProgramWindows windows;
    // The name as the system gave it, whatever its bytes.
    tw::g_CommandLineText = argc > 1 ? tw::NameFromDisk(argv[1]) : "";
    tw::Main();
    return app.exec();
}
