#include "app/Options.h"
#include "mainwindow/OptionsMenu.h"
#include "costs/Money.h"
#include "platform/Events.h"

#include "TestSupport.h"

namespace tw {
namespace {

class CurrencyMenusTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        for (const char* window : {"F_Summary", "F_MAIN1", "F_Timeline2"}) Form(window).visible = true;
    }
};

// The currency entries of the three windows, by choice.
struct WindowEntries {
    const char* form;
    const char* entries[7];   // Dollars, Euro, Pounds, Character, None, Before, After
};
constexpr WindowEntries kWindows[] = {
    {"F_Summary", {"m2_DollarSign", "m2_Euro", "m2_Pounds", "m2_CurrencySymbolCharacter", "m2_NoCurrency",
                   "m2_CurrencySymbolBefore", "m2_CurrencySymbolAfterValue"}},
    {"F_MAIN1", {"m1_DollarSign", "m1_Euro", "m1_Pounds", "m1_CurrencySymbolCharacter", "m1_NoCurrency",
                 "m1_CurrencySymbolBefore", "m1_CurrencySymbolAfterValue"}},
    {"F_Timeline2", {"m3_Dollarsign", "m3_Euro", "m3_Pounds", "m3_CurrencySymbolCharacter", "m3_NoCurrency",
                     "m3_CurrencySymbolBefore", "m3_CurrencySymbolAfterValue"}},
};

TEST_F(CurrencyMenusTest, EveryWindowsChoiceChecksTheSameEntryInAllThree)
{
    const std::string symbols[] = {"$", "\x80", "\xA3", "", " "};
    for (const WindowEntries& from : kWindows) {
        for (int choice : {1, 2, 4, 0}) {
            SCOPED_TRACE(std::string(from.form) + " " + from.entries[choice]);
            FireEvent(from.form, from.entries[choice], EventKind::Click);
            EXPECT_EQ(symbols[choice], g_CurrencySymbol);
            for (const WindowEntries& shown : kWindows)
                for (int c = 0; c < 5; ++c)
                    EXPECT_EQ(c == choice, Form(shown.form)[shown.entries[c]].checked) << shown.entries[c];
        }
        FireEvent(from.form, from.entries[6], EventKind::Click);
        EXPECT_EQ("12.05 $", FormatCurrencyAmount(12.05, -1));
        for (const WindowEntries& shown : kWindows) {
            EXPECT_TRUE(Form(shown.form)[shown.entries[6]].checked);
            EXPECT_FALSE(Form(shown.form)[shown.entries[5]].checked);
        }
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
            ASSERT_TRUE(Form("F_IOBOX1").visible);
            EXPECT_FALSE(Form(from.form).enabled);
            Form("F_IOBOX1")["Text1"].text = "eu";
            Form("F_IOBOX1")["Check1(0)"].checked = false;
            Form("F_IOBOX1")["Check2"].checked = true;
            ControlEvent close;
            close.kind = EventKind::QueryUnload;
            if (byFrame) FireEvent("F_IOBOX1", "", close);
            else FireEvent("F_IOBOX1", "Command1", EventKind::Click);
            EXPECT_FALSE(Form("F_IOBOX1").visible);
            for (const WindowEntries& shown : kWindows) EXPECT_TRUE(Form(shown.form).enabled) << shown.form;
            if (byFrame) continue;
            EXPECT_EQ("12.05 eu", FormatCurrencyAmount(12.05, -1));
            for (const WindowEntries& shown : kWindows)
                EXPECT_EQ("Character - eu", Form(shown.form)[shown.entries[3]].caption);
            FireEvent(from.form, from.entries[5], EventKind::Click);
        }
    }
}

}  // namespace
}  // namespace tw
