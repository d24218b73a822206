#include "TestSupport.h"

#include "store/ModelReset.h"

namespace tw::test {

void ResetProgramState()
{
    ResetForms();
    SetOptionDefaults();
    InitializeModelGlobals();
}

}  // namespace tw::test
