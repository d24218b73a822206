/*
 * Sizes and places the report generator window's controls from the window's current width and
 * height, and fills the header and footer boxes from the saved lines. LayoutReportGeneratorWindow
 * stretches the top strip, fits the tab strip below it, then places only the panel of the selected
 * tab. Each step reads sizes the step before it set, so the order matters. On the Data tab the
 * page view, scroll bar, rules and footer are placed in turn, and the reminder note appears only
 * for the Reminders report.
 */
#include "reports/ReportGeneratorLayout.h"

#include "app/Options.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"
#include "reports/ReportGeneratorControls.h"

namespace tw {

namespace {

constexpr int kPanelTop = 500;        // the panels of a tab page start below its tabs
constexpr int kTitleRuleY = 520;      // Line3, under the title box
constexpr int kPageTopRuleY = 1475;   // Line4, under the header box
constexpr int kCoverRuleTopY = 780, kCoverRuleBottomY = 2400;   // Line1 and Line2 in Picture1

void HorizontalLine(ControlState& line, int x1, int x2, int y)
{
    line.x1 = x1;
    line.x2 = x2;
    line.y1 = line.y2 = y;
}

// Negative sizes, as from a window made too small, are clamped to 0.
void Place(ControlState& control, int left, int top, int width, int height)
{
    control.left = left;
    control.top = top;
    control.width = width < 0 ? 0 : width;
    control.height = height < 0 ? 0 : height;
}

// Returns an empty name when the list is missing or nothing is chosen, as with a listIndex of -1.
std::string ChosenReportName(const FormState& window)
{
    auto it = window.controls.find(kReportList);
    if (it == window.controls.end()) return "";
    const ControlState& list = it->second;
    if (list.listIndex < 0 || list.listIndex >= static_cast<int>(list.items.size())) return "";
    return list.items[static_cast<size_t>(list.listIndex)];
}

void LayOutReminderNote(FormState& window)
{
    ControlState& note = window[kReminderNote];
    // The note is shown only when the chosen report, trimmed and lower-cased, is reminders.
    note.visible = LowerCase(Trim(ChosenReportName(window))) == "reminders";
    if (!note.visible) return;
    const ControlState& header = window[kHeaderBox];
    const ControlState& scroll = window[kPageScroll];
    const int left = header.left + header.width + 100;
    // The note spans from 100 twips right of the header box to the scroll bar's right edge, so the
    // scroll bar must already be placed.
    Place(note, left, header.top, scroll.left + scroll.width - left, header.height);
    Place(window[kReminderNoteText], 10, 10, note.width - 20, note.height - 20);
    window[kReminderNoteText].caption =
        "Note; Showing Tasks that Start or End today. Use 'Filters' tab to change range.";
}

void LayOutDataTab(FormState& window, const ControlState& tabs)
{
    ControlState& panel = window[kDataPanel];
    Place(panel, 100, kPanelTop, tabs.width - 300, tabs.height - 700);
    HorizontalLine(window[kTitleRule], 100, panel.width - 500, kTitleRuleY);
    HorizontalLine(window[kPageTopRule], 100, panel.width - 500, kPageTopRuleY);
    ControlState& scroll = window[kPageScroll];
    ControlState& view = window[kPageView];
    // The view's height leaves room below the top rule for the bottom rule and the footer: a
    // 5000-twip panel gives 5000 - 1475 - 1200 = 2325 twips.
    Place(view, 100, kPageTopRuleY + 200, panel.width - 100 - scroll.width - 100, panel.height - kPageTopRuleY - 1200);
    Place(scroll, view.left + view.width, view.top, scroll.width, view.height);
    const int bottomRule = view.top + view.height + 100;
    HorizontalLine(window[kPageBottomRule], 100, panel.width - 500, bottomRule);
    window[kFooterBox].top = bottomRule + 200;
    window[kFooterBox].left = 100;
    window[kHeaderEachPage].left = window[kTitleEachPage].left;
    window[kFooterEachPage].left = window[kTitleEachPage].left;
    window[kFooterEachPage].top = bottomRule + 200;
    window[kPageCorner].top = scroll.top + scroll.height;
    window[kPageCorner].left = scroll.left;
    LayOutReminderNote(window);
}

void LayOutFiltersTab(FormState& window, const ControlState& tabs)
{
    ControlState& range = window[kRangePanel];
    ControlState& cover = window[kCoverPanel];
    range.top = kPanelTop;
    // With the range panel shown, the cover panel goes 100 twips below it; with it hidden, the
    // cover panel takes its place and the full height.
    if (range.visible) {
        range.left = 100;
        range.width = tabs.width - 200;
        cover.top = range.top + range.height + 100;
        cover.height = tabs.height - range.height - 700;
    } else {
        cover.top = range.top;
        cover.height = tabs.height - 600;
    }
    cover.left = 100;
    cover.width = tabs.width - 200;
    HorizontalLine(window[kCoverRuleTop], 0, cover.width, kCoverRuleTopY);
    HorizontalLine(window[kCoverRuleBottom], 0, cover.width, kCoverRuleBottomY);
}

}  // namespace

void LayoutReportGeneratorWindow()
{
    FormState& window = Form(kReportForm);
    ControlState& strip = window[kReportTopStrip];
    Place(strip, 0, 0, window.width - 200, strip.height);
    ControlState& tabs = window[kReportTabs];
    // The tab strip starts 50 twips below the top strip and leaves 600 twips free at the bottom of
    // the window.
    Place(tabs, strip.left + 50, strip.height + 50, strip.width - 50, window.height - strip.height - 600);
    if (tabs.value == kDataTab) LayOutDataTab(window, tabs);
    else if (tabs.value == kFiltersTab) LayOutFiltersTab(window, tabs);
    else Place(window[kLayoutPanel], 100, kPanelTop, tabs.width - 200, tabs.height - 600);
}

void SetReportTextDefaults()
{
    FormState& window = Form(kReportForm);
    // Joins the saved first line, or the placeholder if that line is blank, with the nonblank
    // lines of the next nine entries, using CR LF between them. The header uses entries 1 to 10
    // and the footer 11 to 20. Lines A, blank, B give A, CR LF, B.
    auto boxText = [](int first, const char* empty) {
        std::string text = Trim(g_ReportHeaderFooter[static_cast<size_t>(first)]);
        if (text.empty()) text = empty;
        for (int i = first + 1; i < first + 10; ++i) {
            const std::string line = Trim(g_ReportHeaderFooter[static_cast<size_t>(i)]);
            if (!line.empty()) text += "\r\n" + line;
        }
        return text;
    };
    window[kHeaderBox].text = boxText(1, "Enter Header Text Here");
    window[kFooterBox].text = boxText(11, "Enter Footer Text Here");
}

}  // namespace tw
