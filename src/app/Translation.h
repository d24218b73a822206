// Translation of texts and windows from PText.lng and PForms.lng, and the
// message box every routine uses. Translation is active only when both files
// exist in the program folder at start-up.
// Entry points: TranslateText, ShowMessage, TranslateForm.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

extern int16_t g_TranslationActive;   // -1 when texts and message boxes are translated
extern int16_t g_TranslateForms;      // -1 when windows are translated

bool TranslationFilesPresent();
// The translation of a text, trimmed of surrounding blanks (also when inactive).
std::string TranslateText(const std::string& text);
// A message box through the platform; returns 1 OK, 2 Cancel, 6 Yes, 7 No.
int ShowMessage(const std::string& prompt, int buttons, const std::string& title);
// Translates a window's named controls from PForms.lng.
void TranslateForm(const std::string& formName);

}  // namespace tw
