#include "calendar/Calendar.h"

#include "app/Values.h"

#include <cmath>

namespace tw {

double g_WorkTableBaseDate = 0;
std::vector<int32_t> g_CumulativeWork;
double g_StdDaySlots = 32;
double g_WorkTableDays = 1024;
int16_t g_WorkTableLength = 1024;

void InitializeCalendarTables() { BuildCumulativeWorkTable(g_WorkTableBaseDate); }

void BuildCumulativeWorkTable(double& baseDate)
{
    g_CumulativeWork.assign(g_WorkTableLength + 1, 0);
    for (int i = 1; i <= g_WorkTableLength; ++i)
        g_CumulativeWork[i] = g_CumulativeWork[i - 1] + WorkSlotsInDay(baseDate + i - 1);
}

int16_t WorkSlotsInDay(double date)
{
    int w = Weekday(std::floor(date));
    return (w == 1 || w == 7) ? 0 : 32;
}

}  // namespace tw
