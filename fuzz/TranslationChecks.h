#pragma once

// What the translation tables read from any two files must do: every text finds
// its translation, every window translates, and the tables written out again in
// the files' own layout read back as the same tables.

#include "FuzzSupport.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"

#include <set>
#include <string_view>

#include <string>

namespace tw::fuzz {

inline void RequireTextsTranslate()
{
    for (const auto& [english, translation] : g_TextTranslations) Require(TranslateText(english) == translation);
    for (const auto& [english, translation] : g_MessageTranslations) Require(LookupMessageText(english) == translation);
    ShowMessage("Save Changes to plan", 3, "Save?");
}

// The windows that a "Begin Form = " line names: a window the file does not name
// keeps its English texts, so translating any other (the main window, say, the
// largest design) would only make each run slower. Returns their names.
inline std::set<std::string> TranslateNamedWindows()
{
    constexpr std::string_view kMarker = "Begin Form = ";
    std::set<std::string> names;
    for (const std::string& line : g_FormTranslationLines) {
        const size_t at = line.find(kMarker);
        if (at == std::string::npos) continue;
        const std::string name = Trim(std::string_view(line).substr(at + kMarker.size()));
        if (g_FormDesigns.count(name) != 0) names.insert(name);
    }
    for (const std::string& name : names) {
        UnloadForm(name);
        TranslateForm(name);
    }
    return names;
}

// Drops the tables and the translated windows, so that an input leaves nothing
// behind: memory an input still holds at its end makes the fuzzer run it again
// to look for a leak.
inline void ReleaseTranslation(const std::set<std::string>& windows)
{
    for (const std::string& name : windows) UnloadForm(name);
    g_TextTranslations.clear();
    g_MessageTranslations.clear();
    g_FormTranslationLines.clear();
}

// The text lines (before the end marker), the marker, then the message lines,
// which come last so that theirs is the message translation that stands.
inline std::string TextFileOfTables()
{
    std::string bytes;
    for (const auto& [english, translation] : g_TextTranslations) bytes += "\t" + english + "\t" + translation + "\r\n";
    bytes += "End Text Translation\r\n";
    for (const auto& [english, translation] : g_MessageTranslations) bytes += "\t" + english + "\t" + translation + "\r\n";
    return bytes;
}

inline std::string FormsFileOfLines()
{
    std::string bytes;
    for (const std::string& line : g_FormTranslationLines) bytes += line + "\r\n";
    return bytes;
}

// The input splits into PText.lng up to the first NUL byte and PForms.lng after
// it; without one, both files hold the input.
struct TranslationInput {
    std::string texts, forms;
};

inline TranslationInput SplitTranslationInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    return {input.substr(0, split), split == std::string::npos ? input : input.substr(split + 1)};
}

}  // namespace tw::fuzz
