#include "TestSupport.h"

#include "reports/builders/ReportCatalogue.h"
#include "store/ModelReset.h"

namespace tw::test {

void ResetProgramState()
{
    ResetForms();
    SetOptionDefaults();
    InitializeModelGlobals();
    ResetReportBuilderState();
}

}  // namespace tw::test
