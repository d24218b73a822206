#include "TestSupport.h"

#include "calendar/CalendarFile.h"
#include "windowmodels/Events.h"
#include "reports/builders/ReportCatalogue.h"
#include "project/ModelReset.h"

namespace tw::test {

void ResetProgramState()
{
    ResetForms();
    ClearEventHandlers();   // a handler a test registered, often on its own locals
    SetOptionDefaults();
    g_CalendarFileProblem.clear();   // kept for the run, so left by InitializeModelGlobals
    g_CalendarKeptText.clear();
    InitializeModelGlobals();
    ResetReportBuilderState();
}

}  // namespace tw::test
