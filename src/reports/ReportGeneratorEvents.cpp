// The report generator window's events, each forwarded to its routine.
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "reports/ReportFiling.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportGeneratorControls.h"
#include "reports/ReportPageView.h"
#include "reports/ReportPrinting.h"
#include "reports/ReportRefresh.h"
#include "reports/TextFormat.h"

namespace tw {

namespace {

using Handler = void (*)();

// A click routine that needs no event data, such as the index of the clicked element.
struct ClickEntry {
    const char* control;
    Handler handler;
};

constexpr ClickEntry kClicks[] = {
    // control (an array's name serves every element), routine
    {kReportList, ReportListClick},
    {kReportFileIcon, FileReport},
    {kReportPrintIcon, PrintReport},
    {kReportDoneButton, ReportGeneratorDone},
    {kFormatTextButton, ShowTextFormatDialog},
    {kTaskFilterBox, TaskFilterClick},
    {kFullTaskNameBox, FullTaskNameClick},
    {kGridLinesBox, GridLinesClick},
    {kRemindKind, RemindKindClick},
    {kReportTabs, ReportTabClick},
    {kPresetList, PresetListClick},
};

// Registers a handler on a control of the report generator window, moving the handler into the
// registration.
void On(const char* control, EventKind kind, EventHandler handler)
{
    SetEventHandler(kReportForm, control, kind, std::move(handler));
}

void RegisterStyleFocus()
{
    // Ties each focusable text area to the style key that EditStyleOfBox gets on focus: the page
    // view to datascreen, and the title, header and footer boxes to their own keys.
    constexpr std::pair<const char*, const char*> kFocusKeys[] = {
        {kPageView, "datascreen"}, {kReportTitleBox, "title"}, {kHeaderBox, "header"}, {kFooterBox, "footer"}};
    for (const auto& [control, key] : kFocusKeys)
        On(control, EventKind::GotFocus, [key = key](ControlEvent&) { EditStyleOfBox(key); });
}

void RegisterMargins()
{
    for (int m = 0; m < 4; ++m) {
        // A change of the hidden box passes its current text to CommitMargin, which either takes
        // the value or shows the old one again.
        On(kMarginValueBoxes[m], EventKind::Change, [m](ControlEvent&) {
            CommitMargin(m, Form(kReportForm)[kMarginValueBoxes[m]].text);
        });
        On(kMarginSpinners[m], EventKind::Change, [m](ControlEvent&) { MarginSpinnerChange(m); });
        // keyCode is passed by reference so that MarginBoxKeyDown can keep Up and Down from the
        // box.
        On(kMarginShownBoxes[m], EventKind::KeyDown, [m](ControlEvent& e) { MarginBoxKeyDown(m, e.keyCode); });
    }
}

}  // namespace

void RegisterReportGeneratorWindow()
{
    // The registered design gives the window its load, LoadReportGenerator.
    RegisterFormDesign(kReportForm, LoadReportGenerator);
    for (const ClickEntry& click : kClicks)
        On(click.control, EventKind::Click, [handler = click.handler](ControlEvent&) { handler(); });
    // The data options have no routine of their own; any click on one rebuilds the report.
    On(kDataOptionBox, EventKind::Click, [](ControlEvent&) { UpdateGeneratedReport(); });
    // The paired boxes and the range options pass the index of the clicked element.
    On(kTaskScopeBox, EventKind::Click, [](ControlEvent& e) { TaskScopeClick(e.index); });
    On(kProjectScopeBox, EventKind::Click, [](ControlEvent& e) { ProjectScopeClick(e.index); });
    On(kReminderRangeOption, EventKind::Click, [](ControlEvent& e) { RangeOptionClick(e.index); });
    On(kFromDate, EventKind::Change, [](ControlEvent&) { FromDateChange(); });
    On(kToDate, EventKind::Change, [](ControlEvent&) { ToDateChange(); });
    On(kPageScroll, EventKind::Change, [](ControlEvent& e) { ScrollReportPage(e.value); });
    // An empty control name registers the resize on the window itself.
    On("", EventKind::Resize, [](ControlEvent&) { ReportGeneratorResized(); });
    RegisterStyleFocus();
    RegisterMargins();
    RegisterTextFormatDialog();
}

}  // namespace tw
