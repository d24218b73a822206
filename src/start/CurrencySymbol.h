// The currency symbol choice shared by the menus of the three main windows.
// Entry point: SetCurrencySymbol.
#pragma once

#include <string>
#include <vector>

namespace tw {

// The currency character box F_IOBOX1 and its controls.
constexpr const char* kCurrencyBoxForm = "F_IOBOX1";
constexpr const char* kCurrencyPrompt = "Label1";
constexpr const char* kCurrencyCharacterBox = "Text1";   // the symbol, one or two characters
constexpr const char* kCurrencyBeforeCheck = "Check1(0)";
constexpr const char* kCurrencyAfterCheck = "Check2";
constexpr const char* kCurrencyDoneButton = "Command1";

// choice, in any case of letters: "dollars", "euro" (with a notice that the euro
// sign may not display everywhere), "pounds", "none", or "select" (opens the
// currency character box F_IOBOX1, which finishes the choice); anything else
// means dollars. Sets g_CurrencySymbol, mirrors the check marks of the three
// windows and saves the preferences.
void SetCurrencySymbol(const std::string& choice);
// Shows the currency character box F_IOBOX1 for the window named by callerKey
// (g_InputBoxCaller), holding the caller windows disabled until it closes.
void OpenCurrencyCharacterBox(const std::string& callerKey, const std::vector<std::string>& callers);

}  // namespace tw
