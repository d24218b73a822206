/*
 * Implements the part of Printer shared by every device: paper, orientation and font settings,
 * starting a document on first use of Page, printing lines that spill onto a new page, and ending
 * the document. The device work goes through the subclass's StartDocument, StartNextPage and
 * FinishDocument. While a document is open the page's font is the one in force, and EndDoc copies
 * it back into the printer. g_Printer is opened on demand by CurrentPrinter and is replaced only
 * through SelectPrinter and ResetPrinter.
 */
#include "platform/Printer.h"

#include "platform/Services.h"

namespace tw {

std::unique_ptr<Printer> g_Printer;

Printer::Printer(std::string deviceName) : deviceName_(std::move(deviceName)) {}

Printer::~Printer() = default;

bool Printer::SetPaperSize(int code)
{
    if (!AcceptsPaperSize(code)) return false;
    paperSize_ = code;
    return true;
}

// Any value but kPortrait becomes kLandscape, so 0 or 3 is stored as 2.
void Printer::SetOrientation(int orientation) { orientation_ = orientation == kPortrait ? kPortrait : kLandscape; }

// Drawing code may set the font on the page directly, so the page's font wins while a document is
// open.
std::string Printer::FontName() const { return page_ ? page_->fontName : fontName_; }

void Printer::SetFontName(const std::string& name)
{
    fontName_ = name;
    if (page_) page_->fontName = name;
}

double Printer::FontSize() const { return page_ ? page_->fontSize : fontSize_; }

void Printer::SetFontSize(double points)
{
    fontSize_ = points;
    if (page_) page_->fontSize = points;
}

Surface* Printer::Page()
{
    // After a failed start, later calls return nullptr without retrying until EndDoc clears
    // documentFailed_.
    if (page_ || documentFailed_) return page_.get();
    // Cleared before StartDocument, which may set them again for this document.
    fileFailure_.clear();
    noFileChosen_ = false;
    page_ = StartDocument();
    if (!page_) {
        documentFailed_ = true;
        return nullptr;
    }
    // Carries the current font over to the new document.
    page_->fontName = fontName_;
    page_->fontSize = fontSize_;
    return page_.get();
}

bool Printer::PrintLine(const std::string& text)
{
    Surface* page = Page();
    if (!page) return false;
    double bottom = page->ScaleTop() + page->ScaleHeight();
    bool lineOnPage = page->currentY > page->ScaleTop();
    if (page->ScaleHeight() > 0 && lineOnPage && page->currentY + page->TextHeight(text) > bottom) NewPage();
    page->Print(text);
    return true;
}

void Printer::NewPage()
{
    Surface* page = Page();
    if (!page) return;
    StartNextPage(*page);
    page->currentX = page->ScaleLeft();
    page->currentY = page->ScaleTop();
}

bool Printer::EndDoc()
{
    if (!page_) {
        // Without a page, a failed start reports false; a document where nothing was drawn reports
        // true. Either way the flag is cleared so the next document tries again.
        bool printed = !documentFailed_;
        documentFailed_ = false;
        return printed;
    }
    // Fonts set on the page directly stay the printer's font, as they always did.
    fontName_ = page_->fontName;
    fontSize_ = page_->fontSize;
    // Moving page_ out makes IsPrinting false afterwards.
    return FinishDocument(std::move(page_));
}

Printer& CurrentPrinter()
{
    // The empty name opens the default printer, which OpenPrinter never refuses.
    if (!g_Printer) g_Printer = CurrentServices().OpenPrinter("");
    return *g_Printer;
}

bool SelectPrinter(const std::string& name)
{
    // The new printer opens before the old one is dropped, so an unknown name leaves the current
    // printer as it was.
    std::unique_ptr<Printer> printer = CurrentServices().OpenPrinter(name);
    if (!printer) return false;
    ResetPrinter();
    g_Printer = std::move(printer);
    return true;
}

void ResetPrinter()
{
    // Ends an open document before the printer is destroyed.
    if (g_Printer && g_Printer->IsPrinting()) g_Printer->EndDoc();
    g_Printer.reset();
}

}  // namespace tw
