// Any bytes as the two translation files: PText.lng up to the first NUL byte and
// PForms.lng after it (without one, both files hold the input). Every window
// they name translates from them, every text finds its translation, and the tables written
// out again in the files' own layout read back as the same tables. The files' own
// handling: found and read in the program folder (TranslationTextFuzz checks the
// tables in memory, many times faster).
#include "TranslationChecks.h"

#include "app/ProgramFolder.h"

#include <cstdint>
#include <fstream>
#include <set>
#include <string>

namespace {

using namespace tw;
using namespace tw::fuzz;

void WriteFile(const std::string& name, const std::string& bytes)
{
    std::ofstream out(ProgramPath(name), std::ios::binary | std::ios::trunc);
    out << bytes;
}

// As start-up reads them: translation is on because both files are there.
void LoadTranslationFiles()
{
    Require(TranslationFilesPresent());
    g_TranslationActive = g_TranslateForms = -1;
    LoadTranslationTables();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = PrepareProgramFolder("translation");
    (void)prepared;
    StartInput();
    const TranslationInput input = SplitTranslationInput(data, size);
    WriteFile("PText.lng", input.texts);
    WriteFile("PForms.lng", input.forms);
    LoadTranslationFiles();
    RequireTextsTranslate();
    const std::set<std::string> windows = TranslateNamedWindows();
    const auto texts = g_TextTranslations;
    const auto messages = g_MessageTranslations;
    const auto formLines = g_FormTranslationLines;
    WriteFile("PText.lng", TextFileOfTables());
    WriteFile("PForms.lng", FormsFileOfLines());
    LoadTranslationFiles();
    Require(g_TextTranslations == texts);
    Require(g_MessageTranslations == messages);
    Require(g_FormTranslationLines == formLines);
    ReleaseTranslation(windows);
    return 0;
}
