/*
 * Designs, registers and runs the currency character box. DesignCurrencyCharacterBox lays out its
 * controls, and the handlers route "Done", Enter, the two position boxes and the close box.
 * ApplyCurrencyCharacter trims the typed text and takes it when it is acceptable, storing the
 * symbol and its position, refreshing the checks, saving preferences and redrawing the task
 * details. On every path the box is then hidden and the window named by g_InputBoxCaller is
 * enabled again.
 */
#include "mainwindow/CurrencyCharacterBox.h"

#include "start/CurrencySymbol.h"
#include "start/OptionChecks.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "costs/Costs.h"
#include "mainwindow/InfoWindows.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"

namespace tw {

namespace {

// A single byte; the text is checked byte by byte, so only this one-byte form passes.
constexpr char kEuroSign = '\x80';
// Counts bytes, not letters.
constexpr size_t kLongestSymbol = 2;

constexpr const char* kCurrencyExplanation = "Label3";
constexpr const char* kCurrencyPositionCaption = "Label2";
constexpr double kBoxFontSize = 9.75;

constexpr DesignedControl kBoxControls[] = {
    // name, left, top, width, height, caption
    {kCurrencyExplanation, 480, 360, 4095, 615,
     "Use this form to specify 1 or 2 Alphabetic Characters to be used as a Currency Symbol."},
    {kCurrencyPrompt, 600, 1140, 2715, 255, "Enter 1 or 2 Characters  (A-Z) ;"},
    {kCurrencyCharacterBox, 3480, 1140, 615, 315, ""},
    {kCurrencyPositionCaption, 1080, 1560, 975, 255, "Position : "},
    {kCurrencyBeforeCheck, 2280, 1560, 1815, 255, "Before Currency"},
    {kCurrencyAfterCheck, 2280, 1800, 1815, 255, "After Currency"},
    {kCurrencyDoneButton, 1740, 2280, 1095, 315, "Done"},
};

void DesignCurrencyCharacterBox(FormState& form)
{
    form.caption = "Select Currency Symbol";
    form.width = 4815;
    form.height = 2820;
    PlaceDesignedControls(form, kBoxControls);
    for (const DesignedControl& design : kBoxControls) form[design.name].fontSize = kBoxFontSize;
    form[kCurrencyPrompt].alignment = form[kCurrencyPositionCaption].alignment = 1;
    // In the design, "Before Currency" is ticked.
    form[kCurrencyBeforeCheck].checked = true;
    CentreOnScreen(form);
    TranslateForm(kCurrencyBoxForm);
}

// The two position boxes always show one place: a click on one sets the other opposite.
void ShowOnePosition(const char* clicked, const char* other)
{
    FormState& box = Form(kCurrencyBoxForm);
    // The other box takes the opposite of the clicked one's new state: if Before is ticked after
    // the click, After is cleared.
    box[other].checked = !box[clicked].checked;
}

bool IsVisible(const char* name)
{
    const FormState* form = FindForm(name);
    return form && form->visible;
}

void EnableCaller()
{
    // Compared without regard to case; any other caller name, an empty one included, takes the
    // else branch.
    if (LowerCase(g_InputBoxCaller) == LowerCase(kSummaryForm)) {
        Form(kSummaryForm).enabled = true;
        SetFocusTo(kSummaryForm, "");
    } else {
        // Both windows were disabled by the opener; a hidden one is handed over to later.
        Form(kMainForm).enabled = true;
        Form(kTimelineForm).enabled = true;
        // Focus goes to the main window when it is visible, otherwise to the Timeline window.
        SetFocusTo(IsVisible(kMainForm) ? kMainForm : kTimelineForm, "");
    }
}

void TakeSymbol(const std::string& symbol)
{
    FormState& box = Form(kCurrencyBoxForm);
    g_CurrencySymbol = symbol;
    // -1 stores the symbol as placed before amounts, 0 as placed after them.
    g_CurrencyBefore = box[kCurrencyBeforeCheck].checked ? -1 : 0;
    ShowCurrencyChecks();
    SavePreferences();
    // Task details are not redrawn while a TimeSheet view shows something other than tasks.
    if (!(IsTimeSheetView(g_CurrentView) && g_TimelineMode != "tasks")) ShowTaskDetails(g_CurrentTask);
}

}  // namespace

bool IsAcceptableCurrencyText(const std::string& text)
{
    // Length is checked first: "ab" passes, "abc" and "a1" fail, and empty text passes because the
    // loop never runs.
    if (text.size() > kLongestSymbol) return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == kEuroSign)) return false;
    return true;
}

void ApplyCurrencyCharacter()
{
    FormState& box = Form(kCurrencyBoxForm);
    const std::string symbol = Trim(box[kCurrencyCharacterBox].text);
    // Three or more characters clear the box; "a1" is left in the box. In both cases the symbol is
    // unchanged, and the box still closes.
    if (symbol.size() > kLongestSymbol) box[kCurrencyCharacterBox].text.clear();
    else if (IsAcceptableCurrencyText(symbol)) TakeSymbol(symbol);
    HideChildWindow(kCurrencyBoxForm);
    EnableCaller();
}

void CloseCurrencyCharacterBox()
{
    HideChildWindow(kCurrencyBoxForm);
    EnableCaller();
}

void RegisterCurrencyCharacterBox()
{
    RegisterFormDesign(kCurrencyBoxForm, DesignCurrencyCharacterBox);
    SetEventHandler(kCurrencyBoxForm, kCurrencyDoneButton, EventKind::Click, [](ControlEvent&) { ApplyCurrencyCharacter(); });
    SetEventHandler(kCurrencyBoxForm, kCurrencyCharacterBox, EventKind::KeyUp, [](ControlEvent& e) {
        // Enter is acted on when the key is released.
        if (e.keyCode == kKeyReturn) ApplyCurrencyCharacter();
    });
    SetEventHandler(kCurrencyBoxForm, kCurrencyBeforeCheck, EventKind::Click,
                    [](ControlEvent&) { ShowOnePosition(kCurrencyBeforeCheck, kCurrencyAfterCheck); });
    SetEventHandler(kCurrencyBoxForm, kCurrencyAfterCheck, EventKind::Click,
                    [](ControlEvent&) { ShowOnePosition(kCurrencyAfterCheck, kCurrencyBeforeCheck); });
    SetEventHandler(kCurrencyBoxForm, "", EventKind::QueryUnload, [](ControlEvent& e) {
        e.cancel = true;   // the box is kept for its next use, only hidden
        CloseCurrencyCharacterBox();
    });
}

}  // namespace tw
