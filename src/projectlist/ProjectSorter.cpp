/*
 * Builds and runs the F_Sort window: its design, the key list, and the sort itself. OpenSortWindow
 * fills the list with the five fixed keys and the four field labels, then calls
 * PrepareProjectSort. PrepareProjectSort stores the edited project and caches every project's
 * schedule keys in g_ProjectSortKeys. SortProjectList later reads the chosen list index and
 * direction. OrderBy compares either the cached numbers or freshly read summary texts, and the
 * resulting order is written into g_ListOrder and its inverse g_ListPosition before the list is
 * redrawn.
 */
#include "projectlist/ProjectSorter.h"

#include "start/InfoWindowControls.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "calendar/WorkingTime.h"
#include "planning/InfoBarEdits.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectDates.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/SummaryControls.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <cmath>

namespace tw {

// Index 0 is unused. PrepareProjectSort sizes it to g_SubprojectCount + 1, so project s is at
// index s.
std::vector<ProjectScheduleKeys> g_ProjectSortKeys;

namespace {

constexpr DesignedControl kDesign[] = {
    // name, left, top, width, height, caption
    {kSortTitle, 960, 360, 3195, 375, "Re-Order Projects By"},
    {kSortKeyList, 960, 840, 3735, 360, ""},
    {kAscendingOption, 1560, 1440, 2115, 255, "ascending order"},
    {kDescendingOption, 1560, 1740, 2115, 255, "descending order"},
    {kSortNowButton, 840, 2400, 1755, 435, "Sort Now"},
    {kSortDoneButton, 3060, 2400, 1755, 435, "Done"},
};
constexpr int kFormWidth = 5940, kFormHeight = 3180;
constexpr const char* kFixedKeys[] = {"Project Name", "Start Date", "End Date", "Duration", "%Complete"};

void DesignSortWindow(FormState& form)
{
    form.caption = "Sort The Order In Which  Projects Are Listed";
    form.width = kFormWidth;
    form.height = kFormHeight;
    PlaceDesignedControls(form, kDesign);
}

// Single-byte code page: A-Z, the accented capitals and the four capitals
// placed among the punctuation.
char LowerCodePage(char c)
{
    auto code = static_cast<unsigned char>(c);
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7)) return static_cast<char>(code + 0x20);
    if (code == 0x8A || code == 0x8C || code == 0x8E) return static_cast<char>(code + 0x10);
    if (code == 0x9F) return static_cast<char>(0xFF);
    return c;
}

ProjectScheduleKeys ScheduleKeysOf(int16_t project)
{
    // The span is read from the stored records, which is why PrepareProjectSort stores the edited
    // project before calling this.
    ProjectSpan span = ScanProjectSpan(g_StoreFiles, StoreRecord(project, 1), g_Subprojects[project].TaskCount);
    int16_t zeroLength = span.zeroLength ? -1 : 0;
    int16_t days = 0, slots = 0;
    // Flags are passed in the -1/0 convention; days and slots come back through the two reference
    // arguments.
    WorkTimeBetweenText(span.earliestStart, span.earliestSlot, span.latestEnd, span.latestWorkedSlot, zeroLength,
                        g_DurationInHours == 0 ? -1 : 0, slots, days);
    ProjectScheduleKeys keys;
    // floor drops the time of day, so two projects starting on the same day compare as equal.
    keys.start = std::floor(span.earliestStart);
    keys.end = std::floor(span.latestEnd);
    // The duration key is the number shown by the duration text, so its unit follows
    // g_DurationInHours.
    keys.duration = Val(DurationText(days, slots));
    keys.percent = StoredSubprojectPercentComplete(project);
    return keys;
}

double ScheduleValue(const ProjectScheduleKeys& keys, int key)
{
    switch (key) {
    case kSortByStart: return keys.start;
    case kSortByEnd: return keys.end;
    case kSortByDuration: return keys.duration;
    // The default case serves kSortByPercent; OrderBy only calls this for keys 1..4.
    default: return keys.percent;
    }
}

const std::string& FieldValue(const ProjectSummaryRecord& summary, int field)
{
    // field is key - kSortByField1, so keys 5..8 give 0..3 (key 7 reads FieldValue3). Nothing
    // checks the range beyond SortProjectList's key test.
    const std::string* values[] = {&summary.FieldValue1, &summary.FieldValue2, &summary.FieldValue3, &summary.FieldValue4};
    return *values[field];
}

// A text key as compared: the lowered, trimmed text and, for a money text, its number.
struct TextKey {
    std::string text;
    bool money = false;
    double number = 0;
};

TextKey TextKeyOf(int16_t project, int key)
{
    const ProjectSummaryRecord& summary = g_ProjectSummaries[project];
    TextKey value;
    value.text = SortKeyText(key == kSortByName ? summary.Title : FieldValue(summary, key - kSortByField1));
    // The project name is never treated as money. An empty field passes IsMoneyText, so two empty
    // fields compare by number rather than by TextGoesAfter's empties-last rule.
    value.money = key != kSortByName && IsMoneyText(value.text);
    // For example, "$1,250.50" keeps "1250.50", which gives 1250.5.
    if (value.money) value.number = Val(KeepDigitsAndPoint(value.text));
    return value;
}

std::vector<int16_t> OrderBy(int key, bool descending, int n)
{
    if (key >= kSortByStart && key <= kSortByPercent) {
        std::vector<double> values(static_cast<size_t>(n) + 1);
        for (int s = 1; s <= n; ++s) values[s] = ScheduleValue(g_ProjectSortKeys[s], key);
        // InsertionSortOrder puts the candidate before the first row it does not go after.
        // Ascending with starts 5 (project 1) and 3 (project 2): after(2,1) is false, so the order
        // becomes 2, 1.
        return InsertionSortOrder(n, [&](int16_t c, int16_t o) { return (values[c] > values[o]) != descending; });
    }
    std::vector<TextKey> values(static_cast<size_t>(n) + 1);
    for (int16_t s = 1; s <= n; ++s) values[s] = TextKeyOf(s, key);
    return InsertionSortOrder(n, [&](int16_t c, int16_t o) {
        const TextKey& candidate = values[c];
        const TextKey& other = values[o];
        // Numbers are used only when both texts are money. For equal amounts, !(other > candidate)
        // is true, matching TextGoesAfter's answer for equal texts.
        bool after = candidate.money && other.money ? !(other.number > candidate.number)
                                                    : TextGoesAfter(candidate.text, other.text);
        // Descending inverts each answer rather than reversing the finished order.
        return after != descending;
    });
}

void FillKeyList()
{
    ControlState& list = Form(kSortForm)[kSortKeyList];
    // The list indexes must match SortKey: the five fixed keys take 0..4 and the four labels take
    // 5..8.
    list.items.assign(std::begin(kFixedKeys), std::end(kFixedKeys));
    for (int f = 0; f < kFieldCount; ++f)
        list.items.push_back(Form(kSummaryForm)[ControlName(kFieldLabelEditor, f)].text);
    list.listIndex = kSortByName;
    list.text = list.items[0];
}

void CentreSortWindow(FormState& form)
{
    Services& services = CurrentServices();
    // The window is centred on the screen using twips, the same unit as the form size.
    form.left = (services.ScreenWidthTwips() - form.width) / 2;
    form.top = (services.ScreenHeightTwips() - form.height) / 2;
}

void CloseSortWindow()
{
    // The summary form is re-enabled before the unload, as the Unload handler also does when the
    // frame closes the window.
    Form(kSummaryForm).enabled = true;
    UnloadForm(kSortForm);
}

}  // namespace

bool TextGoesAfter(const std::string& candidate, const std::string& other)
{
    // An empty candidate goes after any non-empty text, so ascending sorts put empty texts last.
    if (candidate.empty() && !other.empty()) return true;
    if (other.empty()) return false;
    size_t common = std::min(candidate.size(), other.size());
    for (size_t i = 0; i < common; ++i) {
        auto c = static_cast<unsigned char>(candidate[i]), o = static_cast<unsigned char>(other[i]);
        if (c != o) return c > o;
    }
    // "ab" against "abc": the first two characters match and 2 >= 3 is false, so "ab" comes first.
    return candidate.size() >= other.size();
}

bool IsMoneyText(const std::string& text)
{
    // "1,000.5" passes. "1.000,5" fails at the comma after the point, and "1.2.3" fails because it
    // has two points.
    size_t from = !text.empty() && text[0] == '$' ? 1 : 0;
    int points = 0;
    for (size_t i = from; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') ++points;
        else if (c == ',' && points > 0) return false;
        else if (c != ',' && (c < '0' || c > '9')) return false;
    }
    return points <= 1;
}

std::string KeepDigitsAndPoint(const std::string& text)
{
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '.') kept += c;
    return kept;
}

std::string SortKeyText(const std::string& text)
{
    // Trimming happens first, so leading blanks do not decide the order.
    std::string lowered = Trim(text);
    for (char& c : lowered) c = LowerCodePage(c);
    return lowered;
}

void OpenSortWindow()
{
    FormState& form = Form(kSortForm);
    CentreSortWindow(form);
    FillKeyList();
    form[kAscendingOption].checked = true;
    form[kDescendingOption].checked = false;
    // The keys are read once, here, so later sorts reuse them even if dates change while the
    // window is open.
    PrepareProjectSort();
    TranslateForm(kSortForm);
    // Referenced again after the event loop ran, so that the window mirrors the change.
    Form(kSortForm).visible = true;
    // The project list stays disabled until Done or the frame closes F_Sort.
    Form(kSummaryForm).enabled = false;
}

void PrepareProjectSort()
{
    FormState& box = Form(kAnnounceForm);
    box.caption = TranslateText("Sort");
    box[kAnnounceText].caption = TranslateText("Preparing Data to Sort");
    box[kAnnounceText].visible = true;
    box.visible = true;
    // Yielding lets the announce box paint before the loop over all projects begins.
    CurrentServices().Yield();
    int16_t current = g_CurrentSubproject;
    // Without this store, the edited project's unsaved task changes would be missing from its
    // stored records.
    StoreSubproject(current);
    // Every entry is reset first, so no keys from an earlier sort remain.
    g_ProjectSortKeys.assign(static_cast<size_t>(g_SubprojectCount) + 1, ProjectScheduleKeys{});
    for (int16_t s = 1; s <= g_SubprojectCount; ++s) g_ProjectSortKeys[s] = ScheduleKeysOf(s);
    FormState& shown = Form(kAnnounceForm);   // again: the event loop ran since
    shown.caption.clear();
    shown[kAnnounceText].caption.clear();
    shown.visible = false;
}

void SortProjectList()
{
    const FormState& form = Form(kSortForm);
    // Any index outside 0..8, including no selection, makes the sort do nothing.
    int key = form.controls.at(kSortKeyList).listIndex;
    int n = g_SubprojectCount;
    if (key < kSortByName || key > kSortByField4 || n < 2) return;
    // Projects added since the keys were read leave the vector too short, so it is rebuilt. Only
    // the size is checked.
    if (static_cast<int>(g_ProjectSortKeys.size()) <= n) PrepareProjectSort();
    bool descending = !Form(kSortForm)[kAscendingOption].checked;
    std::vector<int16_t> order = OrderBy(key, descending, n);
    for (int p = 1; p <= n; ++p) {
        // order[p - 1] is the project shown on row p. g_ListPosition is kept as its inverse,
        // project to row.
        g_ListOrder[p] = order[p - 1];
        g_ListPosition[order[p - 1]] = static_cast<int16_t>(p);
    }
    RefreshProjectList(kRefreshList);
}

void SortWindowButtonClick(int index)
{
    if (index == 0) SortProjectList();
    else if (index == 1) CloseSortWindow();
}

void RegisterSortWindow()
{
    RegisterFormDesign(kSortForm, DesignSortWindow);
    // The index selects the button: 0 is Sort Now and 1 is Done.
    SetEventHandler(kSortForm, kSortButton, EventKind::Click, [](ControlEvent& e) { SortWindowButtonClick(e.index); });
    // Closed by its frame: the project list window takes the input again.
    SetEventHandler(kSortForm, "", EventKind::Unload, [](ControlEvent&) { Form(kSummaryForm).enabled = true; });
}

// After a clear, the size test in SortProjectList rebuilds the keys before the next sort.
void ResetProjectSorterState() { g_ProjectSortKeys.clear(); }

}  // namespace tw
