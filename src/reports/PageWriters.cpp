/*
 * Keeps the page writers by view and target and runs them. RunPageWriter finds the writer, wraps
 * it in a PageRun and marks a run active for its whole length, so a second request during a run
 * comes back Cancelled. An exception from a writer becomes the run's failure, and Finish always
 * decides the result. A view and target without a writer get a message instead. The remaining
 * functions name preview page files, scale BMP page classes and build failure texts.
 */
#include "reports/PageWriters.h"

#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "reports/PrintDialog.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace tw {

int16_t g_PrintCancelled = 0, g_ChartPrintCancelled = 0;

namespace {

// The writers by view and target: wiring registered with the window designs.
std::map<std::pair<PageView, PageTarget>, PageWriter> g_PageWriters;
bool g_PageRunActive = false;   // a run is making pages; the dialogs' buttons wait for it

struct ViewWords {
    PageView view;
    const char* name;   // as the stand-in texts name it
};
constexpr ViewWords kViewWords[] = {
    {PageView::WorkOutline, "the Planning View"},
    {PageView::Timeline, "the TimeLine view"},
    {PageView::Pert, "the PERT chart"},
    {PageView::Gantt, "the Gantt chart"},
};

// Any view missing from the table is named "this view".
const char* ViewName(PageView view)
{
    for (const ViewWords& words : kViewWords)
        if (words.view == view) return words.name;
    return "this view";
}

// Clears the flag whatever ends the run.
struct ActiveRun {
    // The flag is set in the constructor and cleared in the destructor, so an exception or an
    // early return still leaves it false.
    ActiveRun() { g_PageRunActive = true; }
    ~ActiveRun() { g_PageRunActive = false; }
};

PageRunEnd RunWriterOn(PageRun& run, const PageWriter& writer)
{
    // This starts true, so a writer that throws is reported through Fail. Only a false answer from
    // the writer ends the run Refused.
    bool answer = true;
    try {
        answer = writer(run);
    } catch (const std::exception& error) {
        run.Fail(error.what());
    }
    return run.Finish(answer);
}

PageRunEnd RunWriter(const PageWriter& writer, PageView view, PageTarget target, double scale,
                     const PageSettings& settings)
{
    // Declared before the run, so the flag is cleared only after the PageRun destructor has
    // finished.
    ActiveRun active;
    PageRun run(view, target, scale, settings);
    return RunWriterOn(run, writer);
}

}  // namespace

PageRunEnd RunPrintedDocument(PrintedDocument document, const PageWriter& writer)
{
    // There is no ActiveRun here: a printed document neither sets nor checks the active flag.
    PageRun run(std::move(document));
    return RunWriterOn(run, writer);
}

void RegisterPageWriter(PageView view, PageTarget target, PageWriter writer)
{
    // Registering again for the same view and target replaces the earlier writer.
    if (writer) g_PageWriters[{view, target}] = std::move(writer);
    else g_PageWriters.erase({view, target});
}

bool HasPageWriter(PageView view, PageTarget target) { return g_PageWriters.count({view, target}) != 0; }

bool ViewHasTarget(PageView view, PageTarget target) { return view != PageView::Gantt || target == PageTarget::Printer; }

bool IsPageRunActive() { return g_PageRunActive; }

std::string UnwrittenDocumentText(const std::string& what, const std::string& file)
{
    const std::string& reason = CurrentPrinter().FileFailure();
    // When the printer gives no reason, the text is a single sentence. Otherwise UnwrittenFileText
    // adds the reason.
    if (reason.empty()) return "The " + what + " could not be written to " + file + ".";
    return UnwrittenFileText(what, file, reason);
}

std::string PageWriterStandIn(PageView view, PageTarget target)
{
    std::string what = ViewName(view);
    switch (target) {
    case PageTarget::Printer: return "Printing " + what + " is not available in this version.";
    case PageTarget::BmpFile: return "Saving " + what + " as BMP pages is not available in this version.";
    case PageTarget::Preview: return "The print preview of " + what + " is not available in this version.";
    }
    return "";
}

PageRunEnd RunPageWriter(PageView view, PageTarget target, double scale)
{
    if (g_PageRunActive) return PageRunEnd::Cancelled;
    // A stand-in reads no window.
    PageSettings settings = HasPageWriter(view, target) ? ReadPageSettings(view) : PageSettings{};
    return RunPageWriter(view, target, scale, settings);
}

PageRunEnd RunPageWriter(PageView view, PageTarget target, double scale, const PageSettings& settings)
{
    // Checked again because callers that bring their own settings enter here directly.
    if (g_PageRunActive) return PageRunEnd::Cancelled;
    auto writer = g_PageWriters.find({view, target});
    if (writer != g_PageWriters.end()) return RunWriter(writer->second, view, target, scale, settings);
    if (target == PageTarget::Preview) PageRun(view, target, scale).Finish(true);   // no stale pages stay to be shown
    ShowMessage(PageWriterStandIn(view, target), kOkOnly, "Print");
    // Showing the message also counts as Done.
    return PageRunEnd::Done;
}

std::string PreviewPageName(PageView view)
{
    switch (view) {
    case PageView::Timeline: return "time";
    case PageView::Pert: return "pert";
    default: return "outl";   // the work outline; the Gantt chart has no preview of its own
    }
}

std::string PreviewPagePath(PageView view, int page)
{
    // For example, page 3 of the PERT chart is ProgramPath("graphics") + "/pert3.bmp".
    return ProgramPath("graphics") + "/" + PreviewPageName(view) + std::to_string(page) + ".bmp";
}

double PageClassFactor(const std::string& pageClass)
{
    // Single precision, as the page writers have always scaled with it.
    if (pageClass == "B") return static_cast<float>(17 / 11.5);
    // Here an int is divided by a double, so 22 / 11.5 is about 1.913 in double. It is rounded to
    // float before widening back.
    if (pageClass == "C") return static_cast<float>(22 / 11.5);
    return 1;
}

void ResetPageWriters()
{
    // The map of registered writers is left untouched.
    g_PrintCancelled = g_ChartPrintCancelled = 0;
    g_PageRunActive = false;
}

}  // namespace tw
