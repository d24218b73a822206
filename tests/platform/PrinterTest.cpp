/*
 * Checks the recording printer that CurrentPrinter returns under the fixture. The tests cover how
 * printed lines fill pages, how a font set on the page outlasts EndDoc, and how refused printer
 * and paper choices leave the earlier settings in place.
 */
#include "platform/RecordingPrinter.h"

#include "TestSupport.h"

namespace tw {
namespace {

class PrinterTest : public test::ProgramFolderTest {
protected:
    // A reference dynamic_cast throws std::bad_cast if the current printer is not a
    // RecordingPrinter.
    RecordingPrinter& Printer() { return dynamic_cast<RecordingPrinter&>(CurrentPrinter()); }
};

// The printable area is 1008 pixels high and a 10-point line 16: 63 lines fill a page.
TEST_F(PrinterTest, LineBelowTheLastOnAPageStartsTheNextPage)
{
    for (int line = 1; line <= 64; ++line) ASSERT_TRUE(Printer().PrintLine("line " + std::to_string(line)));
    EXPECT_TRUE(Printer().EndDoc());
    ASSERT_EQ(2u, Printer().pages.size());
    EXPECT_EQ(63u, Printer().pages[0].size());
    ASSERT_EQ(1u, Printer().pages[1].size());
    // The 64th line opens page 2 at its top, 0,0, in the default Arial 10.
    EXPECT_EQ("text 0,0 'line 64' Arial 10 b0 i0 000000", Printer().pages[1][0]);
}

TEST_F(PrinterTest, FontSetOnThePageStaysThePrintersFont)
{
    Printer().SetFontName("Times New Roman");
    Printer().Page()->fontSize = 14;   // as chart printing sets it
    EXPECT_EQ(14, Printer().FontSize());
    EXPECT_TRUE(Printer().EndDoc());
    EXPECT_EQ("Times New Roman", Printer().FontName());
    EXPECT_EQ(14, Printer().FontSize());
    Printer().PrintLine("next document");
    // The next document's first recorded call carries the font left by the previous one.
    EXPECT_NE(std::string::npos, Printer().CurrentPage()->calls[0].find("Times New Roman 14"));
}

TEST_F(PrinterTest, RefusedChoicesLeaveThePrinterAsItWas)
{
    services->printers = {"Office", "PDF"};
    ResetPrinter();
    EXPECT_EQ("Office", CurrentPrinter().DeviceName());   // the first listed is the default
    EXPECT_FALSE(SelectPrinter("Basement"));
    EXPECT_EQ("Office", CurrentPrinter().DeviceName());
    EXPECT_TRUE(SelectPrinter("PDF"));
    EXPECT_EQ("PDF", CurrentPrinter().DeviceName());

    // After the E sheet is refused, Letter stays the paper size.
    EXPECT_FALSE(Printer().SetPaperSize(kPaperESheet));
    EXPECT_EQ(kPaperLetter, Printer().PaperSize());
    EXPECT_TRUE(Printer().SetPaperSize(kPaperA4));
    EXPECT_EQ(kPaperA4, Printer().PaperSize());
    EXPECT_TRUE(Printer().EndDoc());   // nothing printed: nothing to fail
    EXPECT_EQ(0, Printer().documents);
}

}  // namespace
}  // namespace tw
