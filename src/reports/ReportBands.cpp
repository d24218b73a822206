/*
 * Builds the extra lines of one page from the report window's boxes: the trimmed title text, and
 * header and footer lines taken from g_ReportHeaderFooter in the counts SplitTextLines gives. Page
 * 0 always gets every band. Later pages get a band only where its each-page box exists and is
 * checked.
 */
#include "reports/ReportBands.h"

#include "app/Options.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"
#include "reports/ReportGeneratorControls.h"
#include "reports/TextFormat.h"

namespace tw {

namespace {

// A missing each-page box counts as unchecked, so from page 1 on that band is left out.
bool OnThisPage(const FormState& window, const char* eachPageBox, int page)
{
    auto it = window.controls.find(eachPageBox);
    return page == 0 || (it != window.controls.end() && it->second.checked);
}

std::vector<std::string> TrimmedLines(int first, int count)
{
    std::vector<std::string> lines;
    // Header lines start at entry 1 and footer lines at entry 11; a headerCount of 2 takes entries
    // 1 and 2.
    for (int i = 0; i < count; ++i) lines.push_back(Trim(g_ReportHeaderFooter[static_cast<size_t>(first + i)]));
    return lines;
}

}  // namespace

ReportBands BandsOfPage(int page)
{
    const FormState& window = Form(kReportForm);
    ReportBands bands;
    auto title = window.controls.find(kReportTitleBox);
    if (title != window.controls.end() && OnThisPage(window, kTitleEachPage, page)) bands.title = Trim(title->second.text);
    int headerCount = 0, footerCount = 0;
    SplitTextLines(g_ReportHeaderFooter, headerCount, footerCount);
    if (OnThisPage(window, kHeaderEachPage, page)) bands.header = TrimmedLines(1, headerCount);
    if (OnThisPage(window, kFooterEachPage, page)) bands.footer = TrimmedLines(11, footerCount);
    return bands;
}

}  // namespace tw
