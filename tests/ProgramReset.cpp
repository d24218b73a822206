#include "TestSupport.h"

#include "app/FormDesigns.h"
#include "app/Startup.h"

namespace tw::test {

void ResetProgramState()
{
    ResetForms();
    RegisterAllFormDesigns();
    SetOptionDefaults();
    g_CommandLineText.clear();   // the process's own argument: set only by the tests that start with one
    InitializeGlobals();
}

}  // namespace tw::test
