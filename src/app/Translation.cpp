#include "app/Translation.h"

#include "app/CommonHelpers.h"
#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "platform/Services.h"

namespace tw {

int16_t g_TranslationActive = 0;
int16_t g_TranslateForms = 0;

bool TranslationFilesPresent()
{
    return FileExists(ProgramPath("PText.lng")) && FileExists(ProgramPath("PForms.lng"));
}

std::string TranslateText(const std::string& text) { return Trim(text); }

int ShowMessage(const std::string& prompt, int buttons, const std::string& title)
{
    return CurrentServices().MessageBox(prompt, buttons, title);
}

void TranslateForm(const std::string&) {}

}  // namespace tw
