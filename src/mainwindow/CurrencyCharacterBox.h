// The currency character box F_IOBOX1 ("Select Currency Symbol"): one or two
// letters (or the euro sign) as the currency symbol, before or after amounts.
// Its opener fills it and disables the calling window, named by g_InputBoxCaller.
// Entry points: ApplyCurrencyCharacter (its "Done"), RegisterCurrencyCharacterBox.
#pragma once

#include <string>

namespace tw {

// Whether a typed symbol (blanks around it already removed) may be taken: at
// most two characters, each a letter A to Z or a to z, or the euro sign.
bool IsAcceptableCurrencyText(const std::string& text);
// "Done": takes an acceptable symbol and its place, then hides the box and
// enables its caller. A text of three or more characters is cleared.
void ApplyCurrencyCharacter();
// The close box: the box goes away and its caller is usable again; nothing changes.
void CloseCurrencyCharacterBox();

void RegisterCurrencyCharacterBox();

}  // namespace tw
