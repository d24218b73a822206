/*
 * Tests the translation read from PText.lng and PForms.lng in the program folder when
 * InitializeModelGlobals runs. Translation is active (-1) only where both files are found.
 * TranslateText uses the text file's first exact match before the end marker. LookupMessageText,
 * which ShowMessage uses for prompts and titles, takes the last match anywhere in the file,
 * ignoring case, and gives it in lower case. TranslateForm fills captions and tooltips from the
 * named window's block in the forms file. Damaged or oversized files leave everything English.
 */
#include "app/Translation.h"

#include "windowmodels/Forms.h"
#include "project/ModelReset.h"

#include "LargeFiles.h"
#include "TestSupport.h"

namespace tw {
namespace {

// English fields: "Open" three times (before and after the end marker), a text
// only the message boxes see, an empty translation, a blank English field.
// Translations are Windows-1252: \xD6 is O with diaeresis, \xC4 A with diaeresis.
const std::string kTextFile =
    "1\tSaving Project as \t Speichere Projekt als \r\n"
    "2\tOpen\t\xD6""ffnen\r\n"
    "\tOpen\tZweites \xD6""ffnen\r\n"
    "a line without fields\r\n"
    "3\tsave changes?\t\xC4nderungen SPEICHERN?\r\n"
    "4\tEmpty\t\r\n"
    "5\t \tTitel\r\n"
    "--- End Text Translation ---\r\n"
    "6\tOnly Messages\tNur Meldungen\n"
    "7\tOPEN\tLetztes \xD6""ffnen\r";

class TranslationTest : public test::ProgramFolderTest {
protected:
    // Both files must be written before the globals are initialized, since that is when they are
    // read.
    void Activate(const std::string& textFile, const std::string& formsFile)
    {
        WriteBytes(Path("PText.lng"), textFile);
        WriteBytes(Path("PForms.lng"), formsFile);
        InitializeModelGlobals();
    }
};

TEST_F(TranslationTest, InactiveTranslationOnlyTrimsAndShowsMessagesAsGiven)
{
    WriteBytes(Path("PText.lng"), kTextFile);   // PForms.lng is missing: nothing is translated
    InitializeModelGlobals();
    ASSERT_EQ(0, g_TranslationActive);
    // Even when inactive, the text is trimmed.
    EXPECT_EQ("Saving Project as", TranslateText("Saving Project as "));
    EXPECT_EQ("Open", TranslateText("Open"));
    services->answers = {kAnswerNo};
    EXPECT_EQ(kAnswerNo, ShowMessage("Open", kYesNo, "Open"));
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Open", services->messages[0].prompt);
    EXPECT_EQ(kYesNo, services->messages[0].buttons);
    EXPECT_EQ("Open", services->messages[0].title);
}

TEST_F(TranslationTest, FilesAreFoundWhateverTheCaseOfTheirNames)
{
    // Names in other capitals are still found, and an empty forms file is enough to make the
    // translation active.
    WriteBytes(Path("ptext.lng"), kTextFile);
    WriteBytes(Path("PFORMS.LNG"), "");
    InitializeModelGlobals();
    ASSERT_EQ(-1, g_TranslationActive);
    EXPECT_EQ("\xD6""ffnen", TranslateText("Open"));
}

TEST_F(TranslationTest, TranslateTextTakesTheFirstExactMatchBeforeTheEndMarker)
{
    Activate(kTextFile, "");
    ASSERT_EQ(-1, g_TranslationActive);
    struct Row { const char* name; std::string text; std::string expected; };
    const Row rows[] = {
        {"trimmed both ways", "  Saving Project as ", "Speichere Projekt als"},
        {"first of two lines wins", "Open", "\xD6""ffnen"},
        {"case counts", "Save Changes?", "Save Changes?"},
        {"empty translation gives empty", "Empty", ""},
        {"after the end marker unused", "Only Messages", "Only Messages"},
        {"unknown text trimmed", " Close ", "Close"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.expected, TranslateText(row.text)) << row.name;
}

TEST_F(TranslationTest, LookupMessageTextTakesTheLastMatchInLowerCase)
{
    Activate(kTextFile, "");
    struct Row { const char* name; std::string text; std::string expected; };
    const Row rows[] = {
        {"last line of the file wins, lower case", "Open", "letztes \xF6""ffnen"},
        {"case ignored, umlaut lowered", "SAVE CHANGES? ", "\xE4nderungen speichern?"},
        {"after the end marker used", "Only Messages", "nur meldungen"},
        {"blank English field matches an empty title", "", "titel"},
        {"unknown text kept as given", " Close ", " Close "},
    };
    for (const Row& row : rows) EXPECT_EQ(row.expected, LookupMessageText(row.text)) << row.name;
}

TEST_F(TranslationTest, ShowMessageTranslatesThroughTheServices)
{
    Activate(kTextFile, "");
    // Answers are handed out in order, one per message box.
    services->answers = {kAnswerYes, kAnswerCancel, kAnswerOk};
    EXPECT_EQ(kAnswerYes, ShowMessage("Save Changes?", kYesNoCancel, ""));
    EXPECT_EQ(kAnswerCancel, ShowMessage("Open\r\nthe file?", kOkCancel, "Open"));
    EXPECT_EQ(kAnswerOk, ShowMessage("Empty", kOkOnly, "Empty"));
    ASSERT_EQ(3u, services->messages.size());
    EXPECT_EQ("\xE4nderungen speichern?", services->messages[0].prompt);
    EXPECT_EQ("titel", services->messages[0].title);
    EXPECT_EQ(kYesNoCancel, services->messages[0].buttons);
    EXPECT_EQ("Open\r\nthe file?", services->messages[1].prompt) << "a prompt of several lines stays";
    EXPECT_EQ("letztes \xF6""ffnen", services->messages[1].title);
    EXPECT_EQ("Empty", services->messages[2].prompt) << "an empty translation falls back";
    EXPECT_EQ("Empty", services->messages[2].title);
}

// The block of F_PrinterDialog2 comes first and would be taken by a name
// compared as a substring; the block after F_PrinterDialog must stay unread.
const std::string kFormsFile =
    "------------------------------------\r\n"
    "Begin Form = F_PrinterDialog2\r\n"
    "------------------------------------\r\n"
    "Begin Menus\r\nBegin Labels\r\n"
    "Label1\tPaper\tFALSCH\r\n"
    "Begin Pictures\r\nBegin Commands\r\nBegin Command ToolTips\r\n"
    "------------------------------------\r\n"
    "Begin Form = F_PrinterDialog\r\n"
    "------------------------------------\r\n"
    "Begin Menus\r\n"
    "m4_File\tFile\tDatei\r\n"
    "Begin Labels\r\n"
    "Label1\t Paper \t Papier \r\n"
    "Label2\tshort line\r\n"
    "Begin Pictures\r\n"
    "Picture1\tPreview\tVorschau\r\n"
    "Begin Commands\r\n"
    "Command1\tOK\tJa\r\n"
    "Command1\tCancel\tAbbrechen\r\n"
    "Begin Command ToolTips\r\n"
    "Command1\tPrint now\tJetzt drucken\r\n"
    "------------------------------------\r\n"
    "Begin Form = F_Other\r\n"
    "------------------------------------\r\n"
    "Begin Menus\r\nBegin Labels\r\nBegin Pictures\r\nBegin Commands\r\n"
    "Command1\tJa\tFALSCH\r\n"
    "Begin Command ToolTips\r\n"
    "Command1\tJetzt drucken\tFALSCH\r\n";

// The block is found by its whole name, so F_PrinterDialog2's block, which comes first, is passed
// over. The trailing blank in the name passed is not held against it.
TEST_F(TranslationTest, FormControlsTakeTheirWindowsBlockByWholeName)
{
    Activate(kTextFile, kFormsFile);
    FormState& form = Form("F_PrinterDialog");
    form.caption = "Print";
    form["m4_File"].caption = "File";
    form["Label1"].caption = "Paper";
    form["Label2"].caption = "short line";
    form["Picture1"].toolTip = "Preview";
    // Command1(0) to (2) are one control array. Each element is translated by its own caption, so
    // OK gives Ja and Cancel gives Abbrechen, while all share one tooltip line.
    for (int i = 0; i < 3; ++i) {
        form[ControlName("Command1", i)].caption = i < 2 ? "OK" : "Cancel";
        form[ControlName("Command1", i)].toolTip = "Print now";
    }
    form["Command12"].caption = "OK";   // another control whose name starts alike
    // If reading went past this window's block into F_Other, Ja and "Jetzt drucken" would become
    // FALSCH. Label2's line has a single tab, so it leaves the caption as it is.
    TranslateForm("F_PrinterDialog ");

    EXPECT_EQ("Print", form.caption) << "the window's own caption stays";
    EXPECT_EQ("Datei", form["m4_File"].caption);
    EXPECT_EQ("Papier", form["Label1"].caption);
    EXPECT_EQ("short line", form["Label2"].caption);
    EXPECT_EQ("Vorschau", form["Picture1"].toolTip);
    EXPECT_EQ("Ja", form["Command1(0)"].caption);
    EXPECT_EQ("Ja", form["Command1(1)"].caption);
    EXPECT_EQ("Abbrechen", form["Command1(2)"].caption);
    for (int i = 0; i < 3; ++i) EXPECT_EQ("Jetzt drucken", form[ControlName("Command1", i)].toolTip) << i;
    EXPECT_EQ("OK", form["Command12"].caption);
}

TEST_F(TranslationTest, WindowWithoutBlockOrSwitchOffKeepsEnglish)
{
    Activate(kTextFile, kFormsFile);
    Form("F_Sort")["Label1"].caption = "Paper";
    // F_Sort has no block in the forms file; below, setting g_TranslateForms to 0 turns form
    // translation off.
    TranslateForm("F_Sort");
    EXPECT_EQ("Paper", Form("F_Sort")["Label1"].caption);

    g_TranslateForms = 0;
    Form("F_PrinterDialog")["Label1"].caption = "Paper";
    TranslateForm("F_PrinterDialog");
    EXPECT_EQ("Paper", Form("F_PrinterDialog")["Label1"].caption);
}

// Damaged files: cut short, sections missing, any bytes. Whatever was not read
// stays English; nothing stops.
TEST_F(TranslationTest, DamagedFilesLeaveEnglishAndNeverStop)
{
    std::string noise;
    uint32_t seed = 12345;
    // Uses a fixed-seed linear congruential sequence, so every run sees the same 4000 bytes, taken
    // from each value's top byte.
    for (int i = 0; i < 4000; ++i) {
        seed = seed * 1103515245u + 12345u;
        noise += static_cast<char>(seed >> 24);
    }
    size_t ownBlock = kFormsFile.find("Begin Form = F_PrinterDialog\r");
    // Cuts the forms file just before F_PrinterDialog's Pictures section, so its Commands section
    // is missing.
    std::string labelsOnly = kFormsFile.substr(0, kFormsFile.find("Begin Pictures", ownBlock));
    struct Row { const char* name; std::string text; std::string forms; };
    const Row rows[] = {
        {"empty files", "", ""},
        {"only a lone CR and NULs", std::string("\r\0\0\t", 4), std::string("\0", 1)},
        {"block cut after its name", "x\tOpen", "Begin Form = F_PrinterDialog\r\n"},
        {"sections missing", "\t\t", labelsOnly},
        {"random bytes", noise, noise},
    };
    for (const Row& row : rows) {
        Activate(row.text, row.forms);
        // Translation stays switched on, so the English that remains comes from the lookups
        // finding nothing, not from a switch.
        ASSERT_EQ(-1, g_TranslateForms) << row.name;
        Form("F_PrinterDialog")["Command1(0)"].caption = "OK";
        TranslateForm("F_PrinterDialog");
        EXPECT_EQ("OK", Form("F_PrinterDialog")["Command1(0)"].caption) << row.name;
        EXPECT_EQ("Open", TranslateText("Open")) << row.name;
        EXPECT_EQ(kAnswerOk, ShowMessage("Open", kOkOnly, "Title")) << row.name;
    }
}

// Files far larger than any translation file are passed over from their size,
// unread, as missing ones are, whatever they begin with: everything stays
// English.
TEST_F(TranslationTest, FilesFarLargerThanAnyTranslationLeaveEnglish)
{
    struct Row {
        const char* name;
        test::LargeFileRecord text, forms;
    } const rows[] = {
        {"GigabytesOfZeros", {"", test::kGigabyte, '\0'}, {"", test::kGigabyte, '\0'}},
        {"TranslationsThenAHole", {kTextFile, test::kGigabyte, '\0'}, {kFormsFile, test::kGigabyte, '\0'}},
        {"TranslationsThenAnEndlessLine", {kTextFile, 8 * test::kMegabyte, 'x'}, {kFormsFile, 8 * test::kMegabyte, 'x'}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The last two rows begin with the real translations, yet the files are still passed over
        // because of their size.
        test::WriteLargeFile(Path("PText.lng"), row.text);
        test::WriteLargeFile(Path("PForms.lng"), row.forms);
        InitializeModelGlobals();
        ASSERT_EQ(-1, g_TranslateForms);
        Form("F_PrinterDialog")["Label1"].caption = "Paper";
        TranslateForm("F_PrinterDialog");
        EXPECT_EQ("Paper", Form("F_PrinterDialog")["Label1"].caption);
        EXPECT_EQ("Open", TranslateText("Open"));
    }
}

TEST(FindTabFields, CountsAndPlacesUpToTwoTabs)
{
    // Up to two tabs are counted, and each position is the index just after a tab, 0 where there
    // is none. For example, "\tb\tc" has tabs at 0 and 2, giving 1 and 3; in "a\t\t\tb" the third
    // tab is not counted.
    struct Row { const char* name; std::string line; int count; size_t first, second; };
    const Row rows[] = {
        {"none", "abc", 0, 0, 0},
        {"one", "a\tb", 1, 2, 0},
        {"two", "\tb\tc", 2, 1, 3},
        {"stops at the second", "a\t\t\tb", 2, 2, 3},
    };
    for (const Row& row : rows) {
        TabFields tabs = FindTabFields(row.line);
        EXPECT_EQ(row.count, tabs.count) << row.name;
        EXPECT_EQ(row.first, tabs.first) << row.name;
        EXPECT_EQ(row.second, tabs.second) << row.name;
    }
}

}  // namespace
}  // namespace tw
