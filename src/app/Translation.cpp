#include "app/Translation.h"

#include "app/FileNames.h"
#include "app/ProgramFolder.h"
#include "platform/TextFiles.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace tw {

int16_t g_TranslationActive = 0;
int16_t g_TranslateForms = 0;
std::map<std::string, std::string> g_TextTranslations;
std::map<std::string, std::string> g_MessageTranslations;
std::vector<std::string> g_FormTranslationLines;

namespace {

constexpr std::string_view kEndTextMarker = "End Text Translation";
constexpr std::string_view kBeginFormMarker = "Begin Form = ";

// One section of a window's block in PForms.lng. The section names the control
// kind; controls are found by their names, which are unique within a window.
struct FormTranslationSection {
    std::string_view marker;
    std::string_view endMarker;
    std::string ControlState::*property;
};

// marker, end marker (the next section's marker; 15 dashes after the last), property
constexpr FormTranslationSection kFormTranslationSections[] = {
    {"Begin Menus", "Begin Labels", &ControlState::caption},
    {"Begin Labels", "Begin Pictures", &ControlState::caption},
    {"Begin Pictures", "Begin Commands", &ControlState::toolTip},
    {"Begin Commands", "Begin Command ToolTips", &ControlState::caption},
    {"Begin Command ToolTips", "---------------", &ControlState::toolTip},
};

// Lower case in the Windows-1252 code page the files are written in.
std::string LowerCase1252(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) byte += 0x20;
        else if (byte == 0x8A || byte == 0x8C || byte == 0x8E) byte += 0x10;   // S, OE, Z with caron/ligature
        else if (byte == 0x9F) byte = 0xFF;                                    // Y with diaeresis
        c = static_cast<char>(byte);
    }
    return out;
}

// The lines of a text; CR LF, LF and a lone CR all end a line.
std::vector<std::string> TextLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    for (std::string_view line : SplitTextLines(bytes)) lines.emplace_back(line);
    return lines;
}

// A translation file holds a line or two for each text and control of the
// program, some hundreds of KB: a file many times larger is none, and is
// passed over as an unreadable one is, from its size, unread.
constexpr TextBoundsRecord kTranslationFileBounds = {4 * 1024 * 1024, 4 * 1024 * 1024};

// The bytes of a file; empty when unreadable.
std::string FileBytes(const std::string& path)
{
    std::string bytes;
    if (ReadBoundedFile(path, kTranslationFileBounds, bytes).outcome != BoundedReadRecord::Read) bytes.clear();
    return bytes;
}

// The three fields of a line, trimmed views of the line's bytes; the third runs
// to the end of the line.
struct TranslationLine {
    std::string_view name;          // PText.lng does not read it; PForms.lng: the control
    std::string_view english;
    std::string_view translation;
};

// False for a line with fewer than two TABs, which is ignored.
bool SplitTranslationLine(std::string_view line, TranslationLine& out)
{
    TabFields tabs = FindTabFields(line);
    if (tabs.count < 2) return false;
    out.name = TrimmedView(line.substr(0, tabs.first - 1));
    out.english = TrimmedView(line.substr(tabs.first, tabs.second - tabs.first - 1));
    out.translation = TrimmedView(line.substr(tabs.second));
    return true;
}

// Lower case changes no blank, so trimming first gives the same text.
void LoadTextTranslations(std::string_view texts)
{
    bool beforeEndMarker = true;
    TranslationLine entry;
    for (std::string_view line : SplitTextLines(texts)) {
        if (line.find(kEndTextMarker) != std::string_view::npos) beforeEndMarker = false;
        if (!SplitTranslationLine(line, entry)) continue;
        if (beforeEndMarker) g_TextTranslations.try_emplace(std::string(entry.english), entry.translation);   // first wins
        g_MessageTranslations[LowerCase1252(entry.english)] = LowerCase1252(entry.translation);   // last wins
    }
}

// The translated prompt or title, or the given one when there is none or it is blank.
std::string MessageText(const std::string& text)
{
    std::string translated = LookupMessageText(text);
    return Trim(translated).empty() ? text : translated;
}

// Index of the "Begin Form = " line that names exactly this window, or the line count.
size_t FindFormBlock(const std::string& formName)
{
    for (size_t i = 0; i < g_FormTranslationLines.size(); ++i) {
        std::string_view line = TrimmedView(g_FormTranslationLines[i]);
        size_t at = line.find(kBeginFormMarker);
        if (at != std::string_view::npos && TrimmedView(line.substr(at + kBeginFormMarker.size())) == formName)
            return i;
    }
    return g_FormTranslationLines.size();
}

// "Command1" names the control Command1 and every member Command1(n) of its array.
bool IsControlNamed(const std::string& controlName, std::string_view name)
{
    if (controlName == name) return true;
    if (controlName.size() < name.size() + 3 || controlName.compare(0, name.size(), name) != 0) return false;
    if (controlName[name.size()] != '(' || controlName.back() != ')') return false;
    for (size_t i = name.size() + 1; i + 1 < controlName.size(); ++i)
        if (controlName[i] < '0' || controlName[i] > '9') return false;
    return true;
}

// One entry line: every control of that name whose property reads the English value.
void ApplyFormEntry(FormState& form, const std::string& line, const FormTranslationSection& section)
{
    TranslationLine entry;
    if (!SplitTranslationLine(line, entry)) return;
    for (auto& [controlName, control] : form.controls) {
        std::string& value = control.*section.property;
        if (IsControlNamed(controlName, entry.name) && TrimmedView(value) == entry.english) value = entry.translation;
    }
}

// Applies one section of the window's block; false when the file ends first,
// which ends the translation of this window.
bool ApplyFormSection(FormState& form, const FormTranslationSection& section)
{
    const std::vector<std::string>& lines = g_FormTranslationLines;
    size_t i = FindFormBlock(form.name) + 2;   // the line after the block's opening is skipped unread
    while (i < lines.size() && TrimmedView(lines[i]).find(section.marker) == std::string_view::npos) ++i;
    for (++i; i < lines.size(); ++i) {
        if (lines[i].find(section.endMarker) != std::string::npos) return true;
        ApplyFormEntry(form, lines[i], section);
    }
    return false;
}

}  // namespace

TabFields FindTabFields(std::string_view line)
{
    TabFields tabs;
    for (size_t i = 0; i < line.size() && tabs.count < 2; ++i) {
        if (line[i] != '\t') continue;
        if (++tabs.count == 1) tabs.first = i + 1;
        else tabs.second = i + 1;
    }
    return tabs;
}

bool TranslationFilesPresent()
{
    return CanReadFile(ProgramFileAnyCase("PForms.lng")) && CanReadFile(ProgramFileAnyCase("PText.lng"));
}

void LoadTranslationTables()
{
    const std::string texts = g_TranslationActive != 0 ? FileBytes(ProgramFileAnyCase("PText.lng")) : "";
    const std::string forms = g_TranslateForms != 0 ? FileBytes(ProgramFileAnyCase("PForms.lng")) : "";
    LoadTranslationTablesFromText(texts, forms);
}

void LoadTranslationTablesFromText(std::string_view texts, std::string_view forms)
{
    g_TextTranslations.clear();
    g_MessageTranslations.clear();
    g_FormTranslationLines.clear();
    if (g_TranslationActive != 0) LoadTextTranslations(texts);
    if (g_TranslateForms != 0) g_FormTranslationLines = TextLines(forms);
}

std::string TranslateText(const std::string& text)
{
    std::string result = Trim(text);
    if (g_TranslationActive == 0) return result;
    auto found = g_TextTranslations.find(result);
    return found == g_TextTranslations.end() ? result : found->second;
}

std::string LookupMessageText(const std::string& text)
{
    auto found = g_MessageTranslations.find(Trim(LowerCase1252(text)));
    return found == g_MessageTranslations.end() ? text : found->second;
}

int ShowMessage(const std::string& prompt, int buttons, const std::string& title)
{
    std::string shownPrompt = prompt;
    std::string shownTitle = title;
    if (g_TranslationActive != 0) {
        // A prompt assembled from several lines is never translated.
        if (prompt.find_first_of("\r\n") == std::string::npos) shownPrompt = MessageText(prompt);
        shownTitle = MessageText(title);
    }
    return CurrentServices().MessageBox(shownPrompt, buttons, shownTitle);
}

void TranslateForm(const std::string& formName)
{
    if (g_TranslateForms != 0) TranslateFormControls(formName);
}

void TranslateFormControls(const std::string& formName)
{
    FormState& form = Form(Trim(formName));
    for (const FormTranslationSection& section : kFormTranslationSections)
        if (!ApplyFormSection(form, section)) return;
}

}  // namespace tw
