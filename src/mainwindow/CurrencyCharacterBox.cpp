#include "mainwindow/CurrencyCharacterBox.h"

#include "app/CurrencySymbol.h"
#include "app/OptionChecks.h"
#include "app/Options.h"
#include "app/Preferences.h"
#include "app/Values.h"
#include "costs/Costs.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "platform/Events.h"
#include "platform/FormDesign.h"
#include "platform/Forms.h"
#include "store/Workspace.h"

namespace tw {

namespace {

constexpr char kEuroSign = '\x80';
constexpr size_t kLongestSymbol = 2;

constexpr DesignedControl kBoxControls[] = {
    // name, left, top, width, height, caption
    {kCurrencyPrompt, 120, 120, 3135, 255, "Currency Symbol (1 or 2 letters):"},
    {kCurrencyCharacterBox, 120, 420, 975, 315, ""},
    {kCurrencyBeforeCheck, 1320, 420, 1935, 255, "Before Currency"},
    {kCurrencyAfterCheck, 1320, 720, 1935, 255, "After Currency"},
    {kCurrencyDoneButton, 1320, 1080, 1215, 375, "Done"},
};

void DesignCurrencyCharacterBox(FormState& form)
{
    form.caption = "Select Currency Symbol";
    form.width = 3600;
    form.height = 2040;
    PlaceDesignedControls(form, kBoxControls);
}

bool IsVisible(const char* name)
{
    const FormState* form = FindForm(name);
    return form && form->visible;
}

void EnableCaller()
{
    if (LowerCase(g_InputBoxCaller) == "f_summary") {
        Form("F_Summary").enabled = true;
        SetFocusTo("F_Summary", "");
    } else {
        // Both windows were disabled by the opener; a hidden one is handed over to later.
        Form(kMainForm).enabled = true;
        Form("F_Timeline2").enabled = true;
        SetFocusTo(IsVisible(kMainForm) ? kMainForm : "F_Timeline2", "");
    }
}

void TakeSymbol(const std::string& symbol)
{
    FormState& box = Form(kCurrencyBoxForm);
    g_CurrencySymbol = symbol;
    g_CurrencyBefore = box[kCurrencyBeforeCheck].checked ? -1 : 0;
    ShowCurrencyChecks();
    SavePreferences();
    if (!(IsTimeSheetView(g_CurrentView) && g_TimelineMode != "tasks")) ShowTaskDetails(g_CurrentTask);
}

}  // namespace

bool IsAcceptableCurrencyText(const std::string& text)
{
    if (text.size() > kLongestSymbol) return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == kEuroSign)) return false;
    return true;
}

void ApplyCurrencyCharacter()
{
    FormState& box = Form(kCurrencyBoxForm);
    const std::string symbol = Trim(box[kCurrencyCharacterBox].text);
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
    SetEventHandler(kCurrencyBoxForm, "", EventKind::QueryUnload, [](ControlEvent& e) {
        e.cancel = true;   // the box is kept for its next use, only hidden
        CloseCurrencyCharacterBox();
    });
}

}  // namespace tw
