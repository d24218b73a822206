// Any bytes as the two translation files: PText.lng up to the first NUL byte and
// PForms.lng after it (without one, both files hold the input). Every window
// translates from them, every text finds its translation, and the tables written
// out again in the files' own layout read back as the same tables.
#include "FuzzSupport.h"

#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "platform/FakeServices.h"
#include "platform/Forms.h"
#include "store/Workspace.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace tw;
using fuzz::Require;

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

void RequireTextsTranslate()
{
    for (const auto& [english, translation] : g_TextTranslations) Require(TranslateText(english) == translation);
    for (const auto& [english, translation] : g_MessageTranslations) Require(LookupMessageText(english) == translation);
    ShowMessage("Save Changes to plan", 3, "Save?");
}

void TranslateEveryWindow()
{
    for (const auto& [name, design] : g_FormDesigns) {
        UnloadForm(name);
        TranslateForm(name);
    }
}

// The text lines (before the end marker), the marker, then the message lines,
// which come last so that theirs is the message translation that stands.
std::string TextFileOfTables()
{
    std::string bytes;
    for (const auto& [english, translation] : g_TextTranslations) bytes += "\t" + english + "\t" + translation + "\r\n";
    bytes += "End Text Translation\r\n";
    for (const auto& [english, translation] : g_MessageTranslations) bytes += "\t" + english + "\t" + translation + "\r\n";
    return bytes;
}

std::string FormsFileOfLines()
{
    std::string bytes;
    for (const std::string& line : g_FormTranslationLines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = fuzz::PrepareProgramFolder("translation");
    (void)prepared;
    InstallFakeServices();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    WriteFile("PText.lng", input.substr(0, split));
    WriteFile("PForms.lng", split == std::string::npos ? input : input.substr(split + 1));
    LoadTranslationFiles();
    RequireTextsTranslate();
    TranslateEveryWindow();
    const auto texts = g_TextTranslations;
    const auto messages = g_MessageTranslations;
    const auto formLines = g_FormTranslationLines;
    WriteFile("PText.lng", TextFileOfTables());
    WriteFile("PForms.lng", FormsFileOfLines());
    LoadTranslationFiles();
    Require(g_TextTranslations == texts);
    Require(g_MessageTranslations == messages);
    Require(g_FormTranslationLines == formLines);
    return 0;
}
