#include "TestSupport.h"

#include "start/FormDesigns.h"
#include "start/Startup.h"
#include "windowmodels/Events.h"

namespace tw::test {

void ResetProgramState()
{
    ResetForms();
    ClearEventHandlers();   // a handler a test registered, often on its own locals
    RegisterAllFormDesigns();
    SetOptionDefaults();
    g_CommandLineText.clear();   // the process's own argument: set only by the tests that start with one
    InitializeGlobals();
}

}  // namespace tw::test
