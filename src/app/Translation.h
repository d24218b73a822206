// Translation of texts and windows from PText.lng and PForms.lng, and the
// message box every routine uses. Translation is active only when both files
// exist in the program folder at start-up; InitializeGlobals sets the switches
// and then LoadTranslationTables reads both files once into the tables below.
// Entry points: TranslateText, ShowMessage, TranslateForm.
//
// PText.lng: lines "ignored<TAB>English<TAB>translation". A line holding
// "End Text Translation" ends the part TranslateText uses; message boxes use the
// whole file. PForms.lng: per window a dashed line, "Begin Form = <name>", a
// second dashed line, then the sections "Begin Menus", "Begin Labels",
// "Begin Pictures", "Begin Commands", "Begin Command ToolTips", whose entry
// lines read "ControlName<TAB>English<TAB>translation".
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

extern int16_t g_TranslationActive;   // -1 when texts and message boxes are translated
extern int16_t g_TranslateForms;      // -1 when windows are translated

// English text (trimmed) -> translation (trimmed): the first line of PText.lng
// before "End Text Translation" that names it.
extern std::map<std::string, std::string> g_TextTranslations;
// English text (lower case, trimmed) -> translation (lower case, trimmed): the
// last line of the whole of PText.lng that names it; for message boxes.
extern std::map<std::string, std::string> g_MessageTranslations;
// The lines of PForms.lng, in file order.
extern std::vector<std::string> g_FormTranslationLines;

// True when pforms.lng and ptext.lng can both be read in the program folder
// (the names are found whatever their case).
bool TranslationFilesPresent();
// Reads both files into the tables when the switches are set, else empties them.
// A damaged file leaves what could not be read in English.
void LoadTranslationTables();
// LoadTranslationTables from the two files' bytes in memory.
void LoadTranslationTablesFromText(std::string_view texts, std::string_view forms);

// The translation of a text, trimmed of surrounding blanks (also when inactive).
std::string TranslateText(const std::string& text);
// The message-box translation of a prompt or title, in lower case; the text
// itself, unchanged, when PText.lng has none.
std::string LookupMessageText(const std::string& text);
// A message box through the platform; returns 1 OK, 2 Cancel, 6 Yes, 7 No.
int ShowMessage(const std::string& prompt, int buttons, const std::string& title);
// Translates a window's named controls from PForms.lng when g_TranslateForms is set.
void TranslateForm(const std::string& formName);
// The translation itself: menu, label and button captions, picture and button
// tool tips; the window's own caption stays.
void TranslateFormControls(const std::string& formName);

// The TABs of a line: how many up to the second (0, 1 or 2) and their 1-based
// positions (0 when absent).
struct TabFields {
    int count = 0;
    size_t first = 0;
    size_t second = 0;
};
TabFields FindTabFields(std::string_view line);

}  // namespace tw
