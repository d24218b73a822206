/*
 * Checks that switching a TimeLine display option repaints the month chart at once. ChartShows
 * reads the chart's recorded drawing calls and looks only at those made after the most recent
 * clear. The test turns each option off, enters the view, then toggles the option on and off,
 * checking the chart after each change.
 */
#include "mainwindow/OptionsMenu.h"

#include "app/Options.h"
#include "platform/RecordingSurface.h"
#include "timeline/TimeSheetControls.h"

#include "TimeSheetTestSupport.h"

#include <algorithm>

namespace tw {
namespace {

using test::kMarch3;

class TimeSheetOptionsTest : public test::TimeSheetTest {
protected:
    static bool ChartShows(const std::string& text)
    {
        // Calls are scanned newest first, back to the last call starting "cls"; with no clear
        // recorded, lastClear is rend and every call is searched.
        auto& chart = static_cast<RecordingSurface&>(CurrentServices().ControlSurface(kMainForm, kTimeSheetChart));
        auto lastClear = std::find_if(chart.calls.rbegin(), chart.calls.rend(),
                                      [](const std::string& call) { return call.rfind("cls", 0) == 0; });
        return std::any_of(chart.calls.rbegin(), lastClear,
                           [&](const std::string& call) { return call.find("'" + text) != std::string::npos; });
    }
};

// The TimeLine view's options show in the view at once, not after its next step.
TEST_F(TimeSheetOptionsTest, OptionShowsInTheViewAtOnce)
{
    struct Row {
        const char* name;
        int16_t* option;
        const char* shownWhenOn;   // the start of a text the chart paints only with the option on
    };
    const Row rows[] = {
        {"TaskDescription", &g_TimelineShowTaskDescription, "Site survey"},
        {"TaskDuration", &g_TimelineShowTaskDuration, " 2 Days"},
    };
    AddTask({"Site survey", 0, 0, kMarch3, 0, kMarch3 + 1, 31, 2});
    Renumber();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        *row.option = 0;
        Enter(kTimeSheetMonth);
        ASSERT_FALSE(ChartShows(row.shownWhenOn));
        ToggleDisplayOption(*row.option);
        EXPECT_TRUE(ChartShows(row.shownWhenOn));
        ToggleDisplayOption(*row.option);
        EXPECT_FALSE(ChartShows(row.shownWhenOn));
    }
}

}  // namespace
}  // namespace tw
