/*
 * Checks that the currency commands of the summary, main and timeline windows share one state: a
 * choice in any window sets g_CurrencySymbol and the check marks in all three, and the two
 * position entries decide which side of the amount FormatCurrencyAmount puts the symbol. The
 * character box is opened from each window, filled in, and closed by Done, by its frame or by
 * Enter, and every way must enable again the windows it disabled. Within each test the iterations
 * reset the position to Before where a later check depends on it.
 */
#include "app/Options.h"
#include "mainwindow/OptionsMenu.h"
#include "costs/Money.h"
#include "windowmodels/Events.h"

#include "TestSupport.h"
#include "app/WindowNames.h"
#include "start/CurrencySymbol.h"

namespace tw {
namespace {

class CurrencyMenusTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        for (const char* window : {kSummaryForm, kMainForm, kTimelineForm}) Form(window).visible = true;
    }
};

// The currency entries of the three windows, by choice.
struct WindowEntries {
    const char* form;
    // Indexes 0 to 4 are the symbol choices, of which one at a time is checked; 5 and 6 are the
    // two positions.
    const char* entries[7];   // Dollars, Euro, Pounds, Character, None, Before, After
};
// The entry names differ by more than their window prefix (the timeline's dollar entry is
// "m3_Dollarsign"), so they are written out whole rather than built.
constexpr WindowEntries kWindows[] = {
    {kSummaryForm, {"m2_DollarSign", "m2_Euro", "m2_Pounds", "m2_CurrencySymbolCharacter", "m2_NoCurrency",
                   "m2_CurrencySymbolBefore", "m2_CurrencySymbolAfterValue"}},
    {kMainForm, {"m1_DollarSign", "m1_Euro", "m1_Pounds", "m1_CurrencySymbolCharacter", "m1_NoCurrency",
                 "m1_CurrencySymbolBefore", "m1_CurrencySymbolAfterValue"}},
    {kTimelineForm, {"m3_Dollarsign", "m3_Euro", "m3_Pounds", "m3_CurrencySymbolCharacter", "m3_NoCurrency",
                     "m3_CurrencySymbolBefore", "m3_CurrencySymbolAfterValue"}},
};

TEST_F(CurrencyMenusTest, EveryWindowsChoiceChecksTheSameEntryInAllThree)
{
    const std::string symbols[] = {"$", "\x80", "\xA3", "", " "};
    for (const WindowEntries& from : kWindows) {
        // Character (3) is left out, since it opens the box; the order ends on Dollars (0), so the
        // position checks below see "$".
        for (int choice : {1, 2, 4, 0}) {
            SCOPED_TRACE(std::string(from.form) + " " + from.entries[choice]);
            FireEvent(from.form, from.entries[choice], EventKind::Click);
            EXPECT_EQ(symbols[choice], g_CurrencySymbol);
            // In every window, exactly the entry just chosen among the first five is checked.
            for (const WindowEntries& shown : kWindows)
                for (int c = 0; c < 5; ++c)
                    EXPECT_EQ(c == choice, Form(shown.form)[shown.entries[c]].checked) << shown.entries[c];
        }
        // After puts the symbol behind the amount with one space: 12.05 becomes "12.05 $", and
        // Before below gives "$ 12.05".
        FireEvent(from.form, from.entries[6], EventKind::Click);
        EXPECT_EQ("12.05 $", FormatCurrencyAmount(12.05, -1));
        for (const WindowEntries& shown : kWindows) {
            EXPECT_TRUE(Form(shown.form)[shown.entries[6]].checked);
            // The two position entries exclude each other in every window.
            EXPECT_FALSE(Form(shown.form)[shown.entries[5]].checked);
        }
        // Before is restored so the next window's choices start from the same position.
        FireEvent(from.form, from.entries[5], EventKind::Click);
        EXPECT_EQ("$ 12.05", FormatCurrencyAmount(12.05, -1));
    }
}

// A typed symbol from any window; the box closed by Done or by its frame
// gives back every window it held.
TEST_F(CurrencyMenusTest, TheCharacterBoxHandsBackItsCallersHoweverItCloses)
{
    for (const WindowEntries& from : kWindows) {
        for (bool byFrame : {false, true}) {
            SCOPED_TRACE(std::string(from.form) + (byFrame ? " frame" : " done"));
            FireEvent(from.form, from.entries[3], EventKind::Click);
            ASSERT_TRUE(Form(kCurrencyBoxForm).visible);
            // The box disables the window it was opened from until it closes.
            EXPECT_FALSE(Form(from.form).enabled);
            // The typed symbol and the After place box are set straight on the controls before the
            // box closes.
            Form(kCurrencyBoxForm)["Text1"].text = "eu";
            Form(kCurrencyBoxForm)["Check1(0)"].checked = false;
            Form(kCurrencyBoxForm)["Check2"].checked = true;
            // A close by the frame arrives as a QueryUnload on the form itself, with no control
            // name.
            ControlEvent close;
            close.kind = EventKind::QueryUnload;
            if (byFrame) FireEvent(kCurrencyBoxForm, "", close);
            else FireEvent(kCurrencyBoxForm, "Command1", EventKind::Click);
            EXPECT_FALSE(Form(kCurrencyBoxForm).visible);
            for (const WindowEntries& shown : kWindows) EXPECT_TRUE(Form(shown.form).enabled) << shown.form;
            // Only the close by Done is checked for the typed symbol and place; the frame close is
            // checked only for handing the windows back.
            if (byFrame) continue;
            EXPECT_EQ("12.05 eu", FormatCurrencyAmount(12.05, -1));
            for (const WindowEntries& shown : kWindows)
                EXPECT_EQ("Character - eu", Form(shown.form)[shown.entries[3]].caption);
            FireEvent(from.form, from.entries[5], EventKind::Click);
        }
    }
}

// The box opens on the place in use, its two place boxes show one place at a
// time, and Enter in the text box does what Done does.
TEST_F(CurrencyMenusTest, TheCharacterBoxShowsThePlaceInUseAndTakesEnter)
{
    FormState& box = Form(kCurrencyBoxForm);
    EXPECT_EQ("Use this form to specify 1 or 2 Alphabetic Characters to be used as a Currency Symbol.",
              box["Label3"].caption);
    EXPECT_EQ("Enter 1 or 2 Characters  (A-Z) ;", box["Label1"].caption);
    EXPECT_EQ("Position : ", box["Label2"].caption);
    struct Row {
        const char* name;
        bool before;          // the place in use when the box opens
        const char* clicked;  // the place box the user ticks; nullptr for none
        const char* shown;    // 12.05 after Enter
    } const rows[] = {
        {"BeforeKept", true, nullptr, "eu 12.05"},
        {"AfterKept", false, nullptr, "12.05 eu"},
        {"AfterTicked", true, "Check2", "12.05 eu"},
        {"BeforeTicked", false, "Check1(0)", "eu 12.05"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // -1 stands for Before and 0 for After.
        g_CurrencyBefore = row.before ? -1 : 0;
        FireEvent(kMainForm, "m1_CurrencySymbolCharacter", EventKind::Click);
        ASSERT_TRUE(box.visible);
        // The box opens with only the place box of the position in use ticked.
        EXPECT_EQ(row.before, box["Check1(0)"].checked);
        EXPECT_EQ(!row.before, box["Check2"].checked);
        if (row.clicked) {
            box[row.clicked].checked = true;   // as the check box sets itself when clicked
            FireEvent(kCurrencyBoxForm, row.clicked, EventKind::Click);
            const char* other = std::string(row.clicked) == "Check2" ? "Check1(0)" : "Check2";
            // Ticking one place box clears the other, so only one place is ever shown ticked.
            EXPECT_FALSE(box[other].checked);
        }
        box["Text1"].text = "eu";
        // Enter is a KeyUp of kKeyReturn on the text box; it must close the box and apply the
        // symbol as Done does.
        ControlEvent enter;
        enter.kind = EventKind::KeyUp;
        enter.keyCode = kKeyReturn;
        FireEvent(kCurrencyBoxForm, "Text1", enter);
        EXPECT_FALSE(box.visible);
        EXPECT_TRUE(Form(kMainForm).enabled);
        EXPECT_EQ(row.shown, FormatCurrencyAmount(12.05, -1));
        // The expected text starts with 'e' only when the symbol comes first, so the main window's
        // Before entry must be checked exactly then.
        EXPECT_EQ(std::string(row.shown).front() == 'e', Form(kMainForm)["m1_CurrencySymbolBefore"].checked);
    }
}

}  // namespace
}  // namespace tw
