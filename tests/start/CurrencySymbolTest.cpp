/*
 * Tests SetCurrencySymbol: each choice sets g_CurrencySymbol, checks the matching menu item on one
 * of the forms, unchecks the character item and resets its caption, and saves the options file.
 * FirstLine reads the first line of that file. "Select" only opens the character box, leaving the
 * symbol as it was and writing no file.
 */
#include "start/CurrencySymbol.h"

#include "app/Options.h"
#include "costs/Costs.h"
#include "windowmodels/Forms.h"

#include "TestSupport.h"
#include "start/OptionChecks.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

class CurrencySymbolTest : public test::ProgramFolderTest {
protected:
    // Returns the text before the first CRLF, or the whole file if there is none.
    std::string FirstLine() const
    {
        std::string file = ReadBytes(Path("pelgor.prf"));
        return file.substr(0, file.find("\r\n"));
    }
};

TEST_F(CurrencySymbolTest, ChoiceSetsTheSymbolMirrorsTheMenusAndSaves)
{
    struct Case {
        const char* choice;
        std::string symbol;
        const char* form;
        const char* item;
        std::string line;
    };
    // "yen" is no known choice and gives the dollar sign, so unknown choices fall back to dollars.
    // The euro is written to the file as the letters EUR, not as its byte.
    const Case cases[] = {
        {"Dollars", "$", kMainForm, "m1_DollarSign", "Currency =$"},
        {"EURO", "\x80", kTimelineForm, "m3_Euro", "Currency =EUR"},
        {"pounds", "\xA3", kSummaryForm, "m2_Pounds", "Currency =\xA3"},
        {"none", " ", kTimelineForm, "m3_NoCurrency", "Currency = "},
        {"yen", "$", kTimelineForm, "m3_Dollarsign", "Currency =$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // Starting each case from a chosen character lets the checks below show that the choice
        // replaced it.
        g_CurrencySymbol = "E";   // a chosen character before
        ShowCurrencyChecks();
        SetCurrencySymbol(c.choice);
        EXPECT_EQ(c.symbol, g_CurrencySymbol);
        EXPECT_TRUE(Form(c.form)[c.item].checked);
        // A named choice always unchecks the character item and restores its caption.
        EXPECT_FALSE(Form(kSummaryForm)["m2_CurrencySymbolCharacter"].checked);
        EXPECT_EQ("Select A Character", Form(kMainForm)["m1_CurrencySymbolCharacter"].caption);
        EXPECT_EQ(c.line, FirstLine());
    }
    // Messages are kept across all five cases, and only the euro choice added one.
    ASSERT_EQ(1u, services->messages.size());   // only the euro has a notice
    EXPECT_EQ("Some Computers or Printers may not display the EUR Symbol (\x80) Properly.\r\n"
              "Even if the current screen is correct, others may be wrong.\r\n"
              "You may see a solid box instead of a proper symbol.\r\n"
              "\r\n"
              "If so, we recommend that you use the choice for\r\n"
              "'Select A Character' and use 'E' or something similar.",
              services->messages[0].prompt);
    EXPECT_EQ("Notice", services->messages[0].title);
}

TEST_F(CurrencySymbolTest, SelectOpensTheCharacterBoxAndLeavesTheSymbol)
{
    SetCurrencySymbol("Select");
    EXPECT_TRUE(Form(kCurrencyBoxForm).visible);
    EXPECT_FALSE(Form(kMainForm).enabled);
    EXPECT_EQ("$", g_CurrencySymbol);
    // The symbol stays at its default "$" and no options file is written yet.
    EXPECT_FALSE(std::filesystem::exists(Path("pelgor.prf")));   // the box saves when it is done
}

}  // namespace
}  // namespace tw
