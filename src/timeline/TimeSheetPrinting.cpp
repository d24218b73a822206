#include "timeline/TimeSheetPrinting.h"

#include "app/Translation.h"

namespace tw {

// The print dialog is not built yet: the command says so instead of doing nothing.
void OpenTimeSheetPrintDialog()
{
    ShowMessage("Printing the Planning View and the TimeLine view is not available in this version.", 0, "Print");
}

}  // namespace tw
