#include "calendar/WorkingTime.h"

#include "calendar/Calendar.h"

namespace tw {

double NextDayWithWork(double date, int16_t offset)
{
    for (int i = offset; i <= 100; ++i)
        if (WorkSlotsInDay(date + i) > 0) return date + i;
    return date;
}

double NextWorkingDay(double& date)
{
    for (int i = 0; i < 7 && WorkSlotsInDay(date) == 0; ++i) date += 1;
    return date;
}

double AdvanceWorkingDays(double& date, int16_t days)
{
    double d = date;
    for (int i = 0; i < days; ++i) {
        d += 1;
        NextWorkingDay(d);
    }
    return d;
}

void SnapUnlinkedTasksToWorkdays() {}

}  // namespace tw
