// Any bytes as the text of the calendar file, read in memory: the reader must give
// a valid calendar on which every date computation ends and succeeds, and the text
// written for that calendar must read back as tables that write the same text.
// Nothing touches a file, so a run reaches millions of inputs.
#include "CalendarChecks.h"

#include "calendar/CalendarFile.h"
#include "calendar/WorkTable.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace tw;
using namespace tw::fuzz;

namespace {

void ReadCalendar(std::string_view bytes)
{
    ResetCalendarTables();
    ReadCalendarText(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = PrepareProgramFolder("calendartext");
    (void)prepared;
    StartInput();
    g_WorkTableBaseDate = DateSerial(2023, 12, 1);
    ReadCalendar({reinterpret_cast<const char*>(data), size});
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
    RequireValidTables();
    RequireArithmeticWorks();
    // The text stands for the tables, more cheaply than a copy of them would.
    const std::string written = CalendarFileText();
    ReadCalendar(written);
    Require(CalendarFileText() == written);
    return 0;
}
