// The TimeLine view's controls on F_MAIN1 wired to their handlers: the
// navigation buttons, the row scroll bar, the caption strip, the chart and the
// name box. Each handler forwards to one routine of the view's modules.
#include "app/Options.h"
#include "mainwindow/HintBar.h"
#include "windowmodels/Events.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetControls.h"
#include "timeline/TimeSheetMouse.h"
#include "timeline/TimeSheetNames.h"
#include "timeline/TimeSheetNavigation.h"
#include "timeline/TimeSheetView.h"

namespace tw {

namespace {

using Handler = void (*)(ControlEvent&);
struct ViewHandler {
    const char* control;
    EventKind kind;
    Handler handler;
};
constexpr ViewHandler kViewHandlers[] = {
    // control (array base), event, handler
    {kTimeSheetButton, EventKind::Click, [](ControlEvent& e) {
         int16_t code = static_cast<int16_t>(e.index);
         NavigateTimeSheet(code);
     }},
    {kTimeSheetButton, EventKind::MouseMove, [](ControlEvent& e) { ShowTimeSheetButtonHint(e.index); }},
    {kTimeSheetCaption, EventKind::MouseMove, [](ControlEvent&) { ShowHintBar(" ", ""); }},
    {kTimeSheetRowBar, EventKind::Change, [](ControlEvent& e) { ScrollTimeSheetRows(e.value, false); }},
    {kTimeSheetRowBar, EventKind::Scroll, [](ControlEvent& e) { ScrollTimeSheetRows(e.value, true); }},
    {kTimeSheetChart, EventKind::MouseMove, [](ControlEvent& e) {
         ShowTimeSheetChartHint(static_cast<float>(e.x), static_cast<float>(e.y));
     }},
    {kTimeSheetChart, EventKind::MouseUp, [](ControlEvent& e) {
         ReleaseOnTimeSheetChart(static_cast<float>(e.x), static_cast<float>(e.y));
     }},
    {kTimeSheetChart, EventKind::KeyUp, [](ControlEvent& e) {
         if (g_TimelineMode == "tasks") HandleTimeSheetKey(static_cast<int16_t>(e.keyCode));
     }},
    {kTimeSheetNameBox, EventKind::GotFocus, [](ControlEvent&) { FocusTimeSheetNameBox(); }},
    {kTimeSheetNameBox, EventKind::KeyUp, [](ControlEvent& e) { ReleaseKeyInTimeSheetNameBox(static_cast<int16_t>(e.keyCode)); }},
    {kTimeSheetNameBox, EventKind::MouseMove, [](ControlEvent&) { ShowHintBar("Edit/Display task names here.", ""); }},
};

}  // namespace

void RegisterTimeSheetEvents()
{
    for (const ViewHandler& entry : kViewHandlers) SetEventHandler(kMainForm, entry.control, entry.kind, entry.handler);
}

}  // namespace tw
