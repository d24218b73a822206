// Any bytes as the calendar file calvb4.dat: loading must give a valid calendar on
// which every date computation ends and succeeds, and writing that calendar and
// reading it back must give the same tables. The file's own handling: written,
// saved and read again through the program folder (CalendarTextFuzz checks the
// same in memory, many times faster).
#include "CalendarChecks.h"

#include "app/ProgramFolder.h"
#include "calendar/CalendarFile.h"

#include <cstdint>

using namespace tw;
using namespace tw::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = fuzz::PrepareProgramFolder("calendar");
    (void)prepared;
    g_WorkTableBaseDate = DateSerial(2023, 12, 1);
    fuzz::WriteInputFile(ProgramPath("calvb4.dat"), data, size);
    InitializeCalendarTables();
    RequireValidTables();
    RequireArithmeticWorks();
    const CalendarTables loaded = CurrentTables();
    SaveCalendarFile();
    InitializeCalendarTables();
    Require(SameTables(loaded, CurrentTables()));
    return 0;
}
