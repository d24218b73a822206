#include "mainwindow/CurrencyCharacterBox.h"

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

constexpr const char* kBoxForm = "F_IOBOX1";
constexpr char kEuroSign = '\x80';
constexpr size_t kLongestSymbol = 2;

constexpr DesignedControl kBoxControls[] = {
    // name, left, top, width, height, caption
    {"Label1", 120, 120, 3135, 255, "Currency Symbol (1 or 2 letters):"},
    {"Text1", 120, 420, 975, 315, ""},
    {"Check1(0)", 1320, 420, 1935, 255, "Before Currency"},
    {"Check2", 1320, 720, 1935, 255, "After Currency"},
    {"Command1", 1320, 1080, 1215, 375, "Done"},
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
    FormState& box = Form(kBoxForm);
    g_CurrencySymbol = symbol;
    g_CurrencyBefore = box["Check1(0)"].checked ? -1 : 0;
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
    FormState& box = Form(kBoxForm);
    const std::string symbol = Trim(box["Text1"].text);
    if (symbol.size() > kLongestSymbol) box["Text1"].text.clear();
    else if (IsAcceptableCurrencyText(symbol)) TakeSymbol(symbol);
    HideChildWindow(kBoxForm);
    EnableCaller();
}

void CloseCurrencyCharacterBox()
{
    HideChildWindow(kBoxForm);
    EnableCaller();
}

void RegisterCurrencyCharacterBox()
{
    RegisterFormDesign(kBoxForm, DesignCurrencyCharacterBox);
    SetEventHandler(kBoxForm, "Command1", EventKind::Click, [](ControlEvent&) { ApplyCurrencyCharacter(); });
    SetEventHandler(kBoxForm, "", EventKind::QueryUnload, [](ControlEvent& e) {
        e.cancel = true;   // the box is kept for its next use, only hidden
        CloseCurrencyCharacterBox();
    });
}

}  // namespace tw
