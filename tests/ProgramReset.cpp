#include "TestSupport.h"

#include "start/FormDesigns.h"
#include "start/Preferences.h"
#include "start/Startup.h"
#include "calendar/CalendarFile.h"
#include "files/FileCommands.h"
#include "windowmodels/Events.h"

namespace tw::test {

void ResetProgramState()
{
    ResetForms();
    ClearEventHandlers();   // a handler a test registered, often on its own locals
    RegisterAllFormDesigns();
    SetOptionDefaults();
    g_CommandLineText.clear();   // the process's own argument: set only by the tests that start with one
    g_CommandLineFile.clear();   // its file, kept by InitializeGlobals until the first open
    g_PreferencesFileProblem.clear();   // as the options, set by LoadPreferences and left by InitializeGlobals
    g_PreferencesFileKept = 0;
    g_AutoBackupEnabled = -1;
    g_CalendarFileProblem.clear();   // kept for the run, so left by InitializeGlobals
    g_CalendarKeptText.clear();
    InitializeGlobals();
}

}  // namespace tw::test
