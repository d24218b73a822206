// The picker project with a third task, shown in one of the main window's views.
// After an edit of Pour's dates the view must show the schedule as a redraw of
// it now would, not the one before the edit. Sign ends with Cure, so both chains
// are critical, and any later end of Cure (or earlier one) changes that marking
// too, which is all the Planning View's cells show of the dates.
//
//          Wed 10   Thu 11   Fri 12
//   1 Pour [====]
//   2 Cure          [====]
//   3 Sign [=============]
#pragma once

#include "PickerTestSupport.h"

#include "mainwindow/GanttView.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/Views.h"
#include "windowmodels/Events.h"
#include "project/TaskOperations.h"
#include "timeline/TimeSheetControls.h"
#include "timeline/TimeSheetView.h"
#include "store/Workspace.h"

#include <string>
#include <vector>

namespace tw::test {

// The views and the picture box each draws on.
struct ShownView {
    const char* key;   // g_CurrentView
    const char* surface;
};
inline const ShownView kShownViews[] = {
    {"gantt_n", kChartCanvas},
    {"pert", kChartCanvas},
    {"entry", kPlanningGrid},
    {"TimeSheet-Week", kTimeSheetChart},
};

class ChartViewTest : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        AddTask(1, Task(2).Named("Sign").StartingAt(At(9, 0)));
        ASSERT_TRUE(Recalculate());
        LoadSubproject(g_CurrentSubproject);
        // Side by side in the Planning View's cells, numbered in outline order.
        for (int16_t t = 1; t <= 3; ++t) {
            TaskRecord task = GetTask(g_SubprojectFiles, t);
            task.Col = static_cast<int16_t>(2 * (t - 1));
            PutTask(g_SubprojectFiles, t, task);
        }
        RenumberTasks();
        // The TimeLine view's panel and scale, as the main window's layout leaves them.
        g_DisplaySizeClass = 1;
        g_LeftPanelWidth = 2000;
        g_RightPanelWidth = 10000;
        g_MainHeight = 9000;
        g_HeaderHeight = 1200;
        g_TimelineStartDate = kWednesday10;
        g_CallerForm = kMainCaller;
    }
    // One edit of Pour's dates as the user makes it.
    struct Edit {
        const char* name;
        void (*make)();
        const char* viewLeftAlone = "";   // a view this edit does not draw again
    };
    // Every edit from the same schedule, in every view.
    template <size_t N>
    void ExpectEveryViewFollows(const Edit (&edits)[N])
    {
        Form(kMainForm)["m1_DatePicker"].checked = true;   // a press in a date or time box opens its picker
        for (const ShownView& view : kShownViews) {
            for (const Edit& edit : edits) {
                if (std::string(view.key) == edit.viewLeftAlone) continue;
                SCOPED_TRACE(std::string(view.key) + ": " + edit.name);
                PutFirstTaskBack();
                Show(view);
                const std::vector<std::string> before = Picture(view);
                edit.make();
                ASSERT_TRUE(TakeMessages().empty());
                ExpectViewFollows(view, before);
            }
        }
    }
    // The user's gestures on the main window's info bar.
    static void PressBox(const char* box)
    {
        ControlEvent press;
        press.kind = EventKind::MouseDown;
        press.button = kLeftButton;
        FireEvent(kMainForm, box, press);
    }
    static void TypeAndEnter(const char* box, const std::string& text)
    {
        Form(kMainForm)[box].text = text;
        ControlEvent key;
        key.kind = EventKind::KeyDown;
        key.keyCode = kKeyReturn;
        FireEvent(kMainForm, box, key);
    }
    // The view entered as its menu entry enters it, with Pour current.
    static void Show(const ShownView& view)
    {
        const std::string key = view.key;
        if (key == "gantt_n") {
            EnterGanttView();
        } else if (key == "pert") {
            EnterPertView();
        } else if (key == "entry") {
            EnterPlanningView(true);
        } else {
            g_CurrentView = key;
            g_TimelineMode = "tasks";
            RebuildTimeSheetLoadFiles();
            SetupEmbeddedTimeLine();
        }
        g_CurrentTask = 1;
        ShowTaskDetails(g_CurrentTask);
    }
    // What the view's picture box shows: the calls since its last clear.
    std::vector<std::string> Picture(const ShownView& view) const
    {
        const auto found = services->surfaces.find(std::string(kMainForm) + "." + view.surface);
        if (found == services->surfaces.end()) return {};
        const std::vector<std::string>& calls = found->second->calls;
        size_t last = 0;
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].rfind("cls", 0) == 0) last = i;
        return {calls.begin() + static_cast<std::ptrdiff_t>(last), calls.end()};
    }
    // The edit moved what the view shows, and the view shows it as a redraw would now.
    void ExpectViewFollows(const ShownView& view, const std::vector<std::string>& before)
    {
        const std::vector<std::string> shown = Picture(view);
        EXPECT_NE(shown, before) << view.key << ": the edit should move something the view shows";
        const int16_t task = g_CurrentTask;
        RefreshCurrentView();
        g_CurrentTask = task;
        EXPECT_EQ(shown, Picture(view)) << view.key << " still shows the dates before the edit";
    }
};

}  // namespace tw::test
