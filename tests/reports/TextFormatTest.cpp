/*
 * Drives the text format dialog through its controls and events. The tests check which font, style
 * and size it preselects from the working copy, and which style OK changes depending on the
 * focused box. They also cover Set As Default, and OK after the report generator has closed. Other
 * tests cover how header and footer box text is split into numbered lines, and how saved lines
 * fill the boxes.
 */
#include "reports/TextFormat.h"

#include "reports/ReportGeneratorLayout.h"

#include "ReportGeneratorFixture.h"
#include "reports/ReportGeneratorControls.h"

namespace tw {
namespace {

using test::ReportGeneratorTest;

class TextFormatTest : public ReportGeneratorTest {
protected:
    static ControlState& Dialog(const char* control) { return Form(kTextFormatForm)[control]; }
    static std::string Selected(const char* list)
    {
        const ControlState& box = Dialog(list);
        // An empty string stands for no selection (index below 0).
        return box.listIndex < 0 ? "" : box.items[static_cast<size_t>(box.listIndex)];
    }
    static void Select(const char* list, const std::string& entry)
    {
        ControlState& box = Dialog(list);
        // The MouseUp event is fired after the index is set, as a user's click would, so the
        // dialog reacts to the new choice.
        box.listIndex = static_cast<int>(std::find(box.items.begin(), box.items.end(), entry) - box.items.begin());
        FireEvent(kTextFormatForm, list, EventKind::MouseUp);
    }
    // In these tests button 0 acts as OK and button 1 as Set As Default.
    static void Button(int index) { FireEvent(kTextFormatForm, ControlName(kFormatButton, index), EventKind::Click); }
};

// The fonts sorted without regard to case; the working copy preselected by its
// font (any case), else the face drawn for it, else "arial", else the first font.
TEST_F(TextFormatTest, PreselectionOfTheWorkingCopy)
{
    // The mixed-case names make the expected order depend on a sort that ignores case.
    services->screenFonts = {"times New Roman", "Arial", "arial Narrow", "Courier New", "DejaVu Sans"};
    struct Case {
        const char* name;
        const char* fontName;
        int16_t bold;
        int16_t italic;
        int16_t fontSize;
        std::vector<std::string> fonts;
        const char* font;
        const char* shownStyle;
        const char* size;
    };
    const std::vector<std::string> all = services->screenFonts;
    const std::vector<std::string> noArial = {"Courier New", "DejaVu Sans"};
    const Case cases[] = {
        {"NameInAnyCase", "  COURIER new ", -1, 0, 10, all, "Courier New", "Bold", "10"},
        {"ItalicBold", "arial", -1, -1, 14, all, "Arial", "BoldItalic", "14"},
        {"FaceDrawnForIt", "dejavu", 0, -1, 12, all, "DejaVu Sans", "Italic", "12"},
        {"UnknownFontTakesArial", "wingdings", 0, -1, 8, all, "Arial", "Italic", "8"},
        {"WithoutArialTheFirst", "wingdings", -1, 0, 8, noArial, "Courier New", "Regular", "8"},
        {"SizeNotOffered", "arial", 0, 0, 9, all, "Arial", "Regular", "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->screenFonts = c.fonts;
        // Unloading and loading again reruns the preselection with this case's fonts and style.
        // For example, "  COURIER new " matches "Courier New" despite its blanks and case, and
        // size 9, which is not offered, falls back to "8".
        UnloadForm(kTextFormatForm);
        g_EditStyle = TextStyleRecord{c.fontName, c.bold, c.italic, c.fontSize};
        Form(kTextFormatForm);
        EXPECT_EQ(c.font, Selected(kFontList));
        EXPECT_EQ(c.font, Dialog(kChosenFont).caption);
        EXPECT_EQ(c.shownStyle, Selected(kStyleList));
        EXPECT_EQ(c.size, Selected(kSizeList));
        EXPECT_EQ(c.font, Dialog(kFormatSample).fontName);
    }
    // Sorted without regard to case, "arial Narrow" follows "Arial" and "times New Roman" comes
    // last.
    services->screenFonts = all;
    UnloadForm(kTextFormatForm);
    Form(kTextFormatForm);
    EXPECT_EQ((std::vector<std::string>{"Arial", "arial Narrow", "Courier New", "DejaVu Sans", "times New Roman"}),
              Dialog(kFontList).items);
}

// OK applies the lists to the style being edited, which its box or the page view shows at once.
TEST_F(TextFormatTest, OkAppliesToTheStyleBeingEdited)
{
    OpenFromMainWindow();
    // Focusing the header box makes the header style the one the dialog edits.
    FireEvent(kReportForm, kHeaderBox, EventKind::GotFocus);
    Click(kFormatTextButton);
    EXPECT_TRUE(Form(kTextFormatForm).visible);
    // The report form stays enabled, so the dialog is not modal.
    EXPECT_TRUE(Form(kReportForm).enabled) << "the dialog holds nothing";
    Select(kFontList, "Courier New");
    Select(kStyleList, "Bold");
    Select(kSizeList, "12");
    EXPECT_TRUE(Dialog(kFormatSample).fontBold == 1);
    Button(0);
    EXPECT_FALSE(Form(kTextFormatForm).visible);
    // The chosen font is stored in lower case.
    EXPECT_EQ("courier new", g_StyleHeader.FontName);
    EXPECT_EQ(-1, g_StyleHeader.FontBold);
    EXPECT_EQ(12, g_StyleHeader.FontSize);
    EXPECT_EQ("courier new", Control(kHeaderBox).fontName);
    EXPECT_EQ(kHeaderBox, Form(kReportForm).activeControl);
    EXPECT_EQ("arial", g_StyleTitle.FontName) << "the other styles stay";
}

TEST_F(TextFormatTest, KeysThatNameNoStyle)
{
    OpenFromMainWindow();
    // On the filters tab no style box is focused, so OK changes only g_EditStyle and the other
    // styles keep size 8.
    Control(kReportTabs).value = kFiltersTab;
    Click(kReportTabs);
    Click(kFormatTextButton);
    Select(kSizeList, "14");
    Button(0);
    EXPECT_EQ(14, g_EditStyle.FontSize) << "only the working copy";
    for (const TextStyleRecord* style : {&g_StyleDataScreen, &g_StyleTitle, &g_StyleHeader, &g_StyleFooter})
        EXPECT_EQ(8, style->FontSize);
    Click(kFormatTextButton);
    Select(kSizeList, "12");
    // Set As Default writes g_DefaultStyle and leaves the title style alone.
    Button(1);
    EXPECT_EQ(12, g_DefaultStyle.FontSize) << "Set As Default";
    EXPECT_EQ(8, g_StyleTitle.FontSize);
}

// With the report generator closed, OK keeps the style for its next opening.
TEST_F(TextFormatTest, OkWithTheWindowClosed)
{
    OpenFromMainWindow();
    FireEvent(kReportForm, kReportTitleBox, EventKind::GotFocus);
    Click(kFormatTextButton);
    // Done hides the dialog; it is then made visible again by hand so that OK can be pressed with
    // the report form gone.
    ReportGeneratorDone();
    EXPECT_FALSE(Form(kTextFormatForm).visible) << "Done hides it";
    Form(kTextFormatForm).visible = true;
    Select(kSizeList, "14");
    Button(0);
    EXPECT_EQ(14, g_StyleTitle.FontSize);
    EXPECT_FALSE(FindForm(kReportForm) && FindForm(kReportForm)->loaded) << "nothing reopened";
    OpenFromMainWindow();
    EXPECT_EQ(14, Control(kReportTitleBox).fontSize);
}

TEST_F(TextFormatTest, HeaderAndFooterLines)
{
    OpenFromMainWindow();
    struct Case {
        const char* name;
        std::string header;
        int count;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"OneLineWithoutBreak", "Acme Ltd  -  Plan", 1, {"Acme Ltd  -  Plan"}},
        {"EmptyBoxShowsOneLine", "", 1, {""}},
        {"BreakAtTheEnd", "Acme\r\n", 2, {"Acme", ""}},
        {"EmptyLineBetween", "A\r\n\r\nC", 3, {"A", "", "C"}},
        {"BlanksKept", "  A  \r\nB", 2, {"  A  ", "B"}},
        {"LoneLineFeedIsPartOfItsLine", "A\nB", 1, {"A\nB"}},
        {"AtMostFive", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7", 5, {"1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Control(kHeaderBox).text = c.header;
        Control(kFooterBox).text = "Page footer";
        // Slot 0 is unused: headers fill from slot 1, and the footer follows at slot 11. Filling
        // with "old" shows that unused slots are cleared. For example, seven header lines keep
        // only five.
        std::array<std::string, 21> lines;
        lines.fill("old");
        int headers = 0, footers = 0;
        SplitTextLines(lines, headers, footers);
        EXPECT_EQ(c.count, headers);
        EXPECT_EQ(1, footers);
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(i <= c.count ? c.lines[static_cast<size_t>(i - 1)] : "", lines[static_cast<size_t>(i)]) << i;
        EXPECT_EQ("Page footer", lines[11]);
        EXPECT_EQ("", lines[12]);
    }
}

TEST_F(TextFormatTest, BoxesFromTheSavedLines)
{
    // The box shows the set lines trimmed and joined by CRLF. With no footer saved, the footer box
    // shows its prompt text.
    g_ReportHeaderFooter[1] = " Acme ";
    g_ReportHeaderFooter[3] = "Plan";
    OpenFromMainWindow();
    EXPECT_EQ("Acme\r\nPlan", Control(kHeaderBox).text);
    EXPECT_EQ("Enter Footer Text Here", Control(kFooterBox).text);
}

}  // namespace
}  // namespace tw
