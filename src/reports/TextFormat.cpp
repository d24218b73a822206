/*
 * Edits one of four keyed text styles through the Format Text dialog and carries the result to the
 * report generator window. EditStyleOfBox copies the keyed style into the working copy g_EditStyle
 * and records its key. Filling and preselection read that copy into the font, style and size
 * lists, and each list click updates its label and the sample. OK reads the lists back into
 * g_EditStyle, ApplyTextStyle copies it into the keyed style and updates its box or the page view,
 * and preferences are saved; every button then hides the dialog. Header and footer box texts are
 * also cut into printable lines here.
 */
#include "reports/TextFormat.h"

#include "start/Preferences.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "reports/ReportGeneratorControls.h"
#include "reports/ReportPageView.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cmath>

namespace tw {

std::string g_EditStyleKey;

namespace {

// Name, left, top, width, height and caption per control; the three chosen labels start empty and
// are filled from the lists, and a nullptr caption marks the list boxes, which get items instead.
constexpr DesignedControl kTextFormatControls[] = {
    // name, left, top, width, height, caption
    {"Label1", 180, 240, 1035, 255, "Font Name :"},
    {"Label2", 2520, 240, 975, 255, "Font style :"},
    {"Label3", 4320, 180, 615, 255, "Size :"},
    {kChosenFont, 120, 480, 2235, 315, ""},
    {kChosenStyle, 2520, 480, 1515, 315, ""},
    {kChosenSize, 4260, 480, 915, 315, ""},
    {kFontList, 120, 780, 2235, 1035, nullptr},
    {kStyleList, 2520, 780, 1515, 1035, nullptr},
    {kSizeList, 4260, 780, 915, 1035, nullptr},
    {kFormatOkButton, 5340, 480, 915, 315, "OK"},
    {kFormatCancelButton, 5340, 900, 915, 315, "Cancel"},
    {kSetDefaultButton, 4860, 3420, 1395, 315, "Set As Default"},
    {kFormatSampleFrame, 2520, 2100, 2715, 915, "Sample"},
    {kFormatSample, 240, 300, 1995, 435, "AaBbYyZz"},
};

// Compared with std::to_string of the style's size, so only these four sizes can be found and
// preselected.
constexpr const char* kSizes[] = {"8", "10", "12", "14"};
// Order matters: StyleIndexOf adds 1 for bold and 2 for italic, so bold with italic is index 3,
// "BoldItalic".
constexpr const char* kStyles[] = {"Regular", "Bold", "Italic", "BoldItalic"};
// Longer font names are compared on their first 1000 characters only, so two names equal that far
// keep their listed order under stable_sort.
constexpr size_t kMostComparedCharacters = 1000;

// The style a key names, with the report generator's box that keeps its font
// and the control that shows it (the page view for the body text).
struct KeyedStyle {
    const char* key;
    TextStyleRecord* style;
    const char* box;
    const char* shownIn;
};
// Searched in order by StyleOfKey; the datascreen style is the only one shown by the page view, so
// a change to it redraws the page instead of restyling its box.
constexpr KeyedStyle kKeyedStyles[] = {
    // key, style, box, shown in
    {"datascreen", &g_StyleDataScreen, kBodyBox, kPageView},
    {"title", &g_StyleTitle, kReportTitleBox, kReportTitleBox},
    {"header", &g_StyleHeader, kHeaderBox, kHeaderBox},
    {"footer", &g_StyleFooter, kFooterBox, kFooterBox},
};

// Trims and lowercases, so " Title " finds "title"; any other key yields nullptr, and each caller
// then skips its style work.
const KeyedStyle* StyleOfKey(const std::string& key)
{
    const std::string wanted = LowerCase(Trim(key));
    for (const KeyedStyle& keyed : kKeyedStyles)
        if (wanted == keyed.key) return &keyed;
    return nullptr;
}

// a before b: lower case, character codes as signed numbers, a beginning before the longer name.
bool FontGoesBefore(const std::string& a, const std::string& b)
{
    const std::string x = LowerCase(a.substr(0, kMostComparedCharacters));
    const std::string y = LowerCase(b.substr(0, kMostComparedCharacters));
    // As signed char, bytes 128 to 255 are negative and so sort before every ASCII character.
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
        return static_cast<signed char>(p) < static_cast<signed char>(q);
    });
}

bool IsReportWindowOpen()
{
    const FormState* window = FindForm(kReportForm);
    // A null from FindForm and a window that exists but is not loaded both count as closed.
    return window && window->loaded;
}

ControlState& DialogControl(const char* control) { return Form(kTextFormatForm)[control]; }

std::string SelectedText(const char* list)
{
    const ControlState& box = DialogControl(list);
    // No selection (-1) or an index past the items gives empty text; StyleFromLists then stores an
    // empty font name and keeps the size and flags.
    if (box.listIndex < 0 || box.listIndex >= static_cast<int>(box.items.size())) return "";
    return Trim(box.items[static_cast<size_t>(box.listIndex)]);
}

// The first entry whose text, trimmed and in lower case, is the wanted one; -1 when none.
int FindEntry(const ControlState& list, const std::string& wanted)
{
    const std::string key = LowerCase(Trim(wanted));
    for (size_t i = 0; i < list.items.size(); ++i)
        if (LowerCase(Trim(list.items[i])) == key) return static_cast<int>(i);
    return -1;
}

void SetFlagsFromStyleText(const std::string& text, TextStyleRecord& style)
{
    // Flags use -1 for on and 0 for off; an empty or unknown text leaves both flags as they were.
    const std::string chosen = LowerCase(Trim(text));
    if (chosen == "regular") style.FontBold = style.FontItalic = 0;
    else if (chosen == "bold") style.FontBold = -1, style.FontItalic = 0;
    else if (chosen == "italic") style.FontBold = 0, style.FontItalic = -1;
    else if (chosen == "bolditalic") style.FontBold = style.FontItalic = -1;
}

TextStyleRecord StyleFromLists(TextStyleRecord style)
{
    // Stored in lower case; FindEntry compares without case, so the next preselection still finds
    // the listed name.
    style.FontName = LowerCase(SelectedText(kFontList));
    int16_t size = 0;
    // A size text that does not convert or is not above zero keeps the style's previous size.
    if (ToInt16(Val(SelectedText(kSizeList)), size) && size > 0) style.FontSize = size;
    SetFlagsFromStyleText(SelectedText(kStyleList), style);
    return style;
}

void ShowFont(ControlState& box, const TextStyleRecord& style)
{
    box.fontName = style.FontName;
    box.fontSize = style.FontSize;
    // The style keeps -1 or 0, the box 1 or 0; any nonzero flag counts as on.
    box.fontBold = style.FontBold != 0 ? 1 : 0;
    box.fontItalic = style.FontItalic != 0 ? 1 : 0;
}

int StyleIndexOf(const TextStyleRecord& style)
{
    // Index into kStyles: bold only is 1, italic only 2, both 3, neither 0.
    return (style.FontBold != 0 ? 1 : 0) + (style.FontItalic != 0 ? 2 : 0);
}

// Step 1 of the preselection: the working copy's font, else the face the
// platform draws for it, else "arial"; false when none of them is listed.
bool PreselectFont(ControlState& fonts)
{
    int index = FindEntry(fonts, g_EditStyle.FontName);
    if (index < 0) index = FindEntry(fonts, CurrentServices().NearestFontName(Trim(g_EditStyle.FontName)));
    if (index < 0) index = FindEntry(fonts, "arial");
    // With no match the first font is shown (nothing on an empty list), but false tells
    // PreselectTextStyle to show "Regular" instead of the style's flags.
    fonts.listIndex = index < 0 ? (fonts.items.empty() ? -1 : 0) : index;
    return index >= 0;
}

// The lists are filled before PreselectTextStyle, which looks the working copy's font and size up
// in them; translation runs after the lists and labels are set.
void DesignTextFormat(FormState& form)
{
    form.caption = "Format";
    form.width = 6645;
    form.height = 4455;
    PlaceDesignedControls(form, kTextFormatControls);
    for (const char* label : {kChosenFont, kChosenStyle, kChosenSize}) form[label].backColor = 0xFFFFFF;
    FillTextFormatLists();
    PreselectTextStyle();
    CurrentServices().Yield();
    TranslateForm(kTextFormatForm);
}

// After a button: the dialog hides and the box of the edited style takes the
// focus again, which makes its style the one edited, as clicking it would.
void ReturnToReportWindow()
{
    Form(kTextFormatForm).visible = false;
    const KeyedStyle* keyed = StyleOfKey(g_EditStyleKey);
    // With no keyed style or the report generator closed, the dialog is hidden and nothing else
    // happens.
    if (!keyed || !IsReportWindowOpen()) return;
    SetFocusTo(kReportForm, keyed->shownIn);
    // This reloads g_EditStyle from the keyed style: after Cancel it drops any change, and after
    // Set As Default the working copy becomes the keyed style again rather than the new default.
    EditStyleOfBox(keyed->key);
}

// Lines of a box's text, cut at CR LF, into[first ..]; at most `most`. Returns their count.
int CutLines(std::string rest, int most, std::array<std::string, 21>& into, int first)
{
    // Counts the pieces first, separators plus one: empty text is one empty line, and "a\r\nb\r\n"
    // is three, the last empty.
    int count = 1;
    for (size_t at = rest.find("\r\n"); at != std::string::npos; at = rest.find("\r\n", at + 2)) ++count;
    // Past `most` lines the rest of the text is dropped, the last kept line ending at its CR LF;
    // callers write at 1..5 and 11..15, inside the 21 elements.
    count = std::min(count, most);
    for (int i = 0; i < count; ++i) {
        const size_t end = rest.find("\r\n");
        into[static_cast<size_t>(first + i)] = rest.substr(0, end);
        rest = end == std::string::npos ? "" : rest.substr(end + 2);
    }
    return count;
}

std::string BoxText(const FormState& window, const char* box)
{
    auto it = window.controls.find(box);
    // A control the window does not have gives empty text, which CutLines still counts as one
    // line.
    return it == window.controls.end() ? std::string() : it->second.text;
}

}  // namespace

void FillTextFormatLists()
{
    // Held at -1 while the lists' items and selections are replaced, then set to 0.
    g_SuppressEvents = -1;
    std::vector<std::string> fonts = CurrentServices().ScreenFontNames();
    // At most 10000 font names are kept, the first the platform gave, before sorting.
    if (fonts.size() > 10000) fonts.resize(10000);
    // stable_sort keeps the platform's order for names that compare equal ignoring case.
    std::stable_sort(fonts.begin(), fonts.end(), FontGoesBefore);
    DialogControl(kFontList).items = fonts;
    ControlState& sizes = DialogControl(kSizeList);
    sizes.items.assign(std::begin(kSizes), std::end(kSizes));
    // A size not among kSizes, such as 9, gets -1 from FindEntry, raised to 0, so "8" is selected.
    sizes.listIndex = std::max(0, FindEntry(sizes, std::to_string(g_EditStyle.FontSize)));
    DialogControl(kChosenSize).caption = SelectedText(kSizeList);
    ControlState& styles = DialogControl(kStyleList);
    styles.items.assign(std::begin(kStyles), std::end(kStyles));
    // Always "Regular" here; PreselectTextStyle picks the working copy's style afterwards.
    styles.listIndex = 0;
    DialogControl(kChosenStyle).caption = SelectedText(kStyleList);
    g_SuppressEvents = 0;
}

// Runs at design and at every ShowTextFormatDialog, so each opening starts from the current
// g_EditStyle rather than the lists' last selections.
void PreselectTextStyle()
{
    const bool fontFound = PreselectFont(DialogControl(kFontList));
    DialogControl(kChosenFont).caption = SelectedText(kFontList);
    // The style's flags are used only when its font was found in the font list.
    DialogControl(kStyleList).listIndex = fontFound ? StyleIndexOf(g_EditStyle) : 0;
    DialogControl(kChosenStyle).caption = SelectedText(kStyleList);
    ControlState& sizes = DialogControl(kSizeList);
    sizes.listIndex = std::max(0, FindEntry(sizes, std::to_string(g_EditStyle.FontSize)));
    DialogControl(kChosenSize).caption = SelectedText(kSizeList);
    ShowTextFormatSample();
}

void ShowTextFormatSample()
{
    ControlState& sample = DialogControl(kFormatSample);
    sample.fontName = DialogControl(kChosenFont).caption;
    // Val reads the size label's caption, so "12" gives 12.
    sample.fontSize = Val(DialogControl(kChosenSize).caption);
    TextStyleRecord flags;
    // Starting from the sample's own flags means an unrecognised style caption leaves its bold and
    // italic as they were.
    flags.FontBold = sample.fontBold == 1 ? -1 : 0;
    flags.FontItalic = sample.fontItalic == 1 ? -1 : 0;
    SetFlagsFromStyleText(DialogControl(kChosenStyle).caption, flags);
    sample.fontBold = flags.FontBold != 0 ? 1 : 0;
    sample.fontItalic = flags.FontItalic != 0 ? 1 : 0;
}

void TextFormatListMouseUp(const std::string& list)
{
    // Any list other than the style and font lists is taken as the size list.
    const char* label = list == kStyleList ? kChosenStyle : list == kFontList ? kChosenFont : kChosenSize;
    DialogControl(label).caption = SelectedText(list.c_str());
    ShowTextFormatSample();
}

// Cancel (2) and any other index only return to the report generator.
void TextFormatButtonClick(int index)
{
    if (index == 0) {
        // StyleFromLists works on a copy of g_EditStyle, so fields the lists do not hold carry
        // over; ApplyTextStyle then writes the keyed style before SavePreferences runs.
        g_EditStyle = StyleFromLists(g_EditStyle);
        ApplyTextStyle();
        SavePreferences();
    } else if (index == 1) {
        // Set As Default changes g_DefaultStyle only; the keyed style and the report generator's
        // boxes are left as they are.
        g_DefaultStyle = StyleFromLists(g_DefaultStyle);
        g_EditStyle = g_DefaultStyle;
        SavePreferences();
    }
    ReturnToReportWindow();
}

void ShowTextFormatDialog()
{
    FormState& dialog = Form(kTextFormatForm);
    dialog.visible = true;
    // Preselection runs at each showing, so the lists match the style last chosen for editing.
    PreselectTextStyle();
    SetFocusTo(kTextFormatForm, kFormatOkButton);
}

void HideTextFormatDialog()
{
    // FindForm is asked first, so a dialog that does not exist or is already hidden is not
    // touched.
    if (const FormState* dialog = FindForm(kTextFormatForm); dialog && dialog->visible) Form(kTextFormatForm).visible = false;
}

void ApplyTextStyle()
{
    const KeyedStyle* keyed = StyleOfKey(g_EditStyleKey);
    if (!keyed) return;
    *keyed->style = g_EditStyle;
    // With the report generator closed the style is only kept for its next opening.
    if (!IsReportWindowOpen()) return;
    // The datascreen style is drawn by the page view, which is redrawn; its kBodyBox keeps its old
    // font until ApplyTextStylesToReportWindow.
    if (keyed->style == &g_StyleDataScreen) DrawReportPage();
    else ShowFont(Form(kReportForm)[keyed->box], *keyed->style);
}

void ReadTextStyleFromBox()
{
    const KeyedStyle* keyed = StyleOfKey(g_EditStyleKey);
    if (!keyed || !IsReportWindowOpen()) return;
    const ControlState& box = Form(kReportForm)[keyed->box];
    g_EditStyle.FontName = box.fontName;
    // The box's size is rounded half to even, so 10.5 gives 10 and 11.5 gives 12.
    g_EditStyle.FontSize = static_cast<int16_t>(RoundBankers(box.fontSize));
    // The box's 1 becomes -1 on the style; any other value turns the flag off.
    g_EditStyle.FontBold = box.fontBold == 1 ? -1 : 0;
    g_EditStyle.FontItalic = box.fontItalic == 1 ? -1 : 0;
}

void ApplyTextStylesToReportWindow()
{
    FormState& window = Form(kReportForm);
    // Each of the four keyed styles goes onto its report generator box, datascreen onto kBodyBox.
    for (const KeyedStyle& keyed : kKeyedStyles) ShowFont(window[keyed.box], *keyed.style);
}

void EditStyleOfBox(const std::string& key)
{
    const KeyedStyle* keyed = StyleOfKey(key);
    if (!keyed) return;
    // The table's key is stored, so " Title" is kept as "title".
    g_EditStyleKey = keyed->key;
    g_EditStyle = *keyed->style;
}

void SetPrinterTextStyle(Printer& printer, Surface& page, const TextStyleRecord& style)
{
    // Name and size go through the printer, bold and italic onto the page surface, with any
    // nonzero flag counting as on.
    printer.SetFontName(style.FontName);
    printer.SetFontSize(style.FontSize);
    page.fontBold = style.FontBold != 0;
    page.fontItalic = style.FontItalic != 0;
}

void SplitTextLines(std::array<std::string, 21>& lines, int& headerCount, int& footerCount)
{
    // All 21 are cleared first, so elements 0, 6 to 10 and 16 to 20 are always empty and a shorter
    // box leaves no old lines behind.
    for (std::string& line : lines) line.clear();
    const FormState& window = Form(kReportForm);
    // Header at 1..5, footer at 11..15; each count is at least 1.
    headerCount = CutLines(BoxText(window, kHeaderBox), 5, lines, 1);
    footerCount = CutLines(BoxText(window, kFooterBox), 5, lines, 11);
}

void RegisterTextFormatDialog()
{
    RegisterFormDesign(kTextFormatForm, DesignTextFormat);
    // Each of the three lists passes its own name to TextFormatListMouseUp through the captured
    // pointer.
    for (const char* list : {kStyleList, kFontList, kSizeList})
        SetEventHandler(kTextFormatForm, list, EventKind::MouseUp, [list](ControlEvent&) { TextFormatListMouseUp(list); });
    // One handler for the button array; the event's index picks OK, Set As Default or Cancel.
    SetEventHandler(kTextFormatForm, kFormatButton, EventKind::Click,
                    [](ControlEvent& e) { TextFormatButtonClick(e.index); });
    // The close box changes nothing: the dialog unloads and fills its lists again at its next opening.
    SetEventHandler(kTextFormatForm, "", EventKind::Unload, [](ControlEvent&) {
        if (IsReportWindowOpen()) SetFocusTo(kReportForm, kPageView);
    });
}

// The styles themselves are kept; only the key of the edited style is forgotten.
void ResetTextFormatState() { g_EditStyleKey.clear(); }

}  // namespace tw
