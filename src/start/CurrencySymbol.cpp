/*
 * Sets the currency symbol from a menu choice, or for "select" opens the character box, which
 * finishes the choice itself. Once a symbol is set, the menu check marks are updated and the
 * preferences are saved. Before the box opens, it is filled from the current symbol and its
 * placement.
 */
#include "start/CurrencySymbol.h"

#include "app/WindowNames.h"
#include "start/OptionChecks.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "costs/Costs.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/Workspace.h"

namespace tw {

namespace {

constexpr const char* kEuroSign = "\x80";
constexpr const char* kPoundSign = "\xA3";

void ShowEuroNotice()
{
    std::string prompt = std::string("Some Computers or Printers may not display the EUR Symbol (") + kEuroSign +
                         ") Properly.\r\n" + "Even if the current screen is correct, others may be wrong.\r\n" +
                         "You may see a solid box instead of a proper symbol.\r\n" + "\r\n" +
                         "If so, we recommend that you use the choice for\r\n" +
                         "'Select A Character' and use 'E' or something similar.";
    ShowMessage(prompt, kOkOnly, "Notice");
}

}  // namespace

void OpenCurrencyCharacterBox(const std::string& callerKey, const std::vector<std::string>& callers)
{
    g_InputBoxCaller = callerKey;
    FormState& box = Form(kCurrencyBoxForm);
    box[kCurrencyCharacterBox].text.clear();
    // A chosen character in use is offered again; the place shown is always the one in use.
    if (Form(kMainForm)["m1_CurrencySymbolCharacter"].checked) box[kCurrencyCharacterBox].text = g_CurrencySymbol;
    // g_CurrencyBefore is -1 for a symbol placed before the amount; any other value checks After,
    // so exactly one of the two is checked.
    box[kCurrencyBeforeCheck].checked = g_CurrencyBefore == -1;
    box[kCurrencyAfterCheck].checked = g_CurrencyBefore != -1;
    ShowChildWindow(kCurrencyBoxForm, callers);
}

void SetCurrencySymbol(const std::string& choice)
{
    std::string key = LowerCase(choice);
    if (key == "select") {
        // Returns before the symbol, check marks or preferences change, because the box finishes
        // the choice.
        OpenCurrencyCharacterBox(kMainCaller, {kMainForm, kTimelineForm});
        return;
    }
    if (key == "euro") g_CurrencySymbol = kEuroSign;
    else if (key == "pounds") g_CurrencySymbol = kPoundSign;
    else if (key == "none") g_CurrencySymbol = " ";
    else g_CurrencySymbol = "$";
    ShowCurrencyChecks();
    // The notice comes after the check marks are updated and before the preferences are saved.
    if (key == "euro") ShowEuroNotice();
    SavePreferences();
}

}  // namespace tw
