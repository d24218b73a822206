#include "TestSupport.h"

#include "windowmodels/Events.h"
#include "reports/builders/ReportCatalogue.h"
#include "project/ModelReset.h"

namespace tw::test {

void ResetProgramState()
{
    ResetForms();
    ClearEventHandlers();   // a handler a test registered, often on its own locals
    SetOptionDefaults();
    InitializeModelGlobals();
    ResetReportBuilderState();
}

}  // namespace tw::test
