/*
 * Sets the currency symbol from a menu choice, refreshes the menu checks and saves the
 * preferences. The "select" choice instead opens the character box and returns, leaving the
 * symbol, checks and saving to that box.
 */
#include "app/CurrencySymbol.h"

#include "app/Options.h"
#include "app/Preferences.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "costs/Costs.h"
#include "platform/Forms.h"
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

// F_IOBOX1 takes the one or two characters and finishes the choice itself.
void OpenCurrencyCharacterBox()
{
    g_InputBoxCaller = "F_Main1";
    // Both windows stay disabled while the box is shown, because F_IOBOX1 finishes the choice
    // itself.
    Form("F_MAIN1").enabled = false;
    Form("F_Timeline2").enabled = false;
    FormState& box = Form("F_IOBOX1");
    box["Text1"].text = "";
    box.visible = true;
}

}  // namespace

void SetCurrencySymbol(const std::string& choice)
{
    // The choice is matched in lower case, so "Euro" and "EURO" both pick the euro sign. Any word
    // not listed falls back to "$".
    std::string key = LowerCase(choice);
    if (key == "select") {
        OpenCurrencyCharacterBox();
        return;
    }
    if (key == "euro") g_CurrencySymbol = kEuroSign;
    else if (key == "pounds") g_CurrencySymbol = kPoundSign;
    else if (key == "none") g_CurrencySymbol = " ";
    else g_CurrencySymbol = "$";
    // Every choice except "select" reaches this point and is saved.
    ShowCurrencyChecks();
    if (key == "euro") ShowEuroNotice();
    SavePreferences();
}

}  // namespace tw
