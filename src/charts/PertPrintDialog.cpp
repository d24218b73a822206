/*
 * Answers the PERT chart's print command with an OK-only message titled Print.
 */
#include "charts/PertPrintDialog.h"

#include "app/Translation.h"
#include "platform/Services.h"

namespace tw {

void FillPertPrinterList()
{
    ShowMessage("Printing the PERT chart is not available in this version.", kOkOnly, "Print");
}

}  // namespace tw
