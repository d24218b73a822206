// The Timeline window itself, offscreen at 1600 x 1000 pixels, on the largest
// project (100 subprojects of 200 tasks, 5 predecessors each), its first
// subproject shown in the "tasks" mode; the main window exists, hidden, as in
// the program. The twentieth task's duration is typed
// and committed with Enter, alternating between 3 and 4 days, so that every
// task after it moves, and its bar and the rows below are in view. Measured to
// the repainted window (commit, whole-project recalculation, the windows
// mirrored and every region they marked painted, as one turn of the event loop
// does): under 33 ms, two frames.
#include "BenchSupport.h"
#include "qt/WindowBenchSupport.h"

#include "app/Options.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineScale.h"
#include "timeline/TimelineWindow.h"
#include "timeline/forms/F_Timeline2.h"
#include "mainwindow/forms/F_MAIN1.h"
#include "app/WindowNames.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace tw;
using bench::FinishEventLoopTurn;
using bench::PaintCounter;
using bench::PressKey;

constexpr int kWidthPixels = 1600, kHeightPixels = 1000;
constexpr int16_t kEditedTask = 20;

int RowOfTask(int16_t task)
{
    for (int r = 1; r <= g_TimelineRowCount; ++r)
        if (g_TimelineRows[static_cast<size_t>(r)].Task == task) return r;
    return 1;
}

void BM_CommitTimelineDurationRepaint(benchmark::State& state)
{
    bench::PrepareLargestSchedule("tlrepaint");
    RenumberTasks();   // the grid lists the tasks in outline order
    bench::WindowServices services;
    InstallServices(&services);
    Form(kMainForm)["Label24"].caption = "Days";
    g_TimelineScaleChoice = kScaleByMonth;
    g_TimelineMode = "tasks";
    g_TaskNumberingStyle = 1;
    g_DisplaySummaryInfo = 0;
    {
        auto mainWindow = std::make_unique<F_MAIN1>();
        auto window = std::make_unique<F_Timeline2>();
        FormState& model = Form(kTimelineForm);
        model.width = kWidthPixels * kTwipsPerPixel;
        model.height = kHeightPixels * kTwipsPerPixel;
        OpenTimelineWindow();
        FinishEventLoopTurn();
        PaintCounter counter;
        for (QWidget* widget : window->findChildren<QWidget*>()) widget->installEventFilter(&counter);
        const int row = RowOfTask(kEditedTask);
        auto* editBox = qobject_cast<QWidget*>(window->Control("Text1"));
        int days = 3;
        for (auto _ : state) {
            state.PauseTiming();
            days = 7 - days;
            EnterGridUpdate();
            SetGridRow(kTimelineForm, kTimelineGrid, row);
            LeaveGridUpdate();
            MoveGridCell(kTimelineForm, kTimelineGrid, row, 2);
            Form(kTimelineForm)["Text1"].text = std::to_string(days);
            FinishEventLoopTurn();
            counter.paints = 0;
            state.ResumeTiming();
            PressKey(editBox, Qt::Key_Return);
            FinishEventLoopTurn();
        }
        if (GetTask(g_SubprojectFiles, kEditedTask).DurationDays != days) state.SkipWithError("the duration was not stored");
        if (counter.paints == 0) state.SkipWithError("the window painted nothing");
        if (!services.messages.empty()) state.SkipWithError(services.messages.front().prompt.c_str());
        InstallFakeServices();
    }
    bench::Finish(state, {.pixelsAcross = kWidthPixels});
}
BENCHMARK(BM_CommitTimelineDurationRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
