// The reset of the model and its floor: every global of store/, project/, the
// calendar model, the schedule pass, the costs model, exchange, the busy guard, the
// translation tables and the printer, back to a fresh program's. It lives above
// every folder it resets, and gives the store, exchange and the floor's file
// writer the routines of folders above them that they call
// (g_ResourceLoadsBeforeStore, g_RenumberImportedTasks, g_PlaceImportedTasks,
// g_NamedFileGuard). InitializeGlobals
// (start/Startup.h) runs it first, then the report builders' reset
// (reports/builders/ReportCatalogue.h), then resets the windows. Entry point:
// InitializeModelGlobals.
#pragma once

namespace tw {

void InitializeModelGlobals();

}  // namespace tw
