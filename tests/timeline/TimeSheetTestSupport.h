// Set-up shared by the tests of the main window's TimeLine view: a laid-out
// main window, one subproject in the project list, and a way to enter the view
// on a scale and content mode.
#pragma once

#include "TimelineTestSupport.h"

#include "app/Options.h"
#include "store/Paging.h"
#include "timeline/TimeSheetLayout.h"
#include "timeline/TimeSheetRows.h"
#include "timeline/TimeSheetView.h"
#include "store/Workspace.h"

namespace tw::test {

class TimeSheetTest : public TimelineTest {
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        g_TaskNumberingStyle = 1;
        g_DisplaySummaryInfo = 0;
        g_DisplaySizeClass = 1;
        g_LeftPanelLeft = 0;
        g_LeftPanelWidth = 2000;
        g_RightPanelWidth = 10000;
        g_MainHeight = 9000;
        g_HeaderHeight = 1200;
        g_ToolbarTop = 0;
        g_TimelineStartDate = kMarch3;
        g_YearScaleSpan = 1;
        g_CallerForm = kMainCaller;
        g_SummaryMode = "single";
        g_TimeSheetFromSummary = 0;
        g_CurrentSubproject = 1;
        g_SubprojectCount = 1;
        g_ListOrder[1] = 1;
        g_ListPosition[1] = 1;
    }

    static void Enter(const char* key, const char* mode = "tasks")
    {
        g_CurrentView = key;
        g_TimelineMode = mode;
        RebuildTimeSheetLoadFiles();
        SetupEmbeddedTimeLine();
    }

    // Stores the edited set as subproject s at list position `position`.
    static void StoreAs(int16_t s, int16_t position)
    {
        g_CurrentSubproject = s;
        StoreSubproject(s);
        g_ListOrder[static_cast<size_t>(position)] = s;
        g_ListPosition[static_cast<size_t>(s)] = position;
        if (s > g_SubprojectCount) g_SubprojectCount = s;
    }

    // Empties the edited set for subproject s.
    static void StartSubproject(int16_t s)
    {
        g_CurrentSubproject = s;
        g_TaskCount = 0;
        g_RowsInUse = 0;
    }
};

}  // namespace tw::test
