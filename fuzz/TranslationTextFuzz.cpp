// Any bytes as the two translation files read in memory (PText.lng up to the first
// NUL byte, PForms.lng after it): every window they name translates from them, every text
// finds its translation, and the tables written out again in the files' own
// layout read back as the same tables.
#include "TranslationChecks.h"

#include <cstdint>
#include <set>
#include <string>

using namespace tw;
using namespace tw::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = PrepareProgramFolder("translationtext");
    (void)prepared;
    StartInput();
    g_TranslationActive = g_TranslateForms = -1;
    const TranslationInput input = SplitTranslationInput(data, size);
    LoadTranslationTablesFromText(input.texts, input.forms);
    RequireTextsTranslate();
    const std::set<std::string> windows = TranslateNamedWindows();
    const auto texts = g_TextTranslations;
    const auto messages = g_MessageTranslations;
    const auto formLines = g_FormTranslationLines;
    LoadTranslationTablesFromText(TextFileOfTables(), FormsFileOfLines());
    Require(g_TextTranslations == texts);
    Require(g_MessageTranslations == messages);
    Require(g_FormTranslationLines == formLines);
    ReleaseTranslation(windows);
    return 0;
}
