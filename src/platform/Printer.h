// A printer with the old printer-object semantics: a device name, a paper size
// and orientation, the fonts it can print, a current font that stays from page to
// page and from document to document, and the page being printed as a Surface
// (twips from the top-left corner of the printable area until a user scale is set).
// The first drawing starts a document; NewPage ends a page and starts the next;
// EndDoc sends the document to the printer, or to its file for the PDF printer.
//
// g_Printer is the current printer, the one every print command uses; the print
// dialogs choose it with SelectPrinter. The window half opens real printers
// (QtPrinter), tests get a RecordingPrinter from FakeServices.
#pragma once

#include "platform/Surface.h"

#include <memory>
#include <string>
#include <vector>

namespace tw {

// The printer paper-size codes the program knows.
enum PaperSizeCode : int {
    kPaperLetter = 1,        // 8.5 x 11 in
    kPaperLetterSmall = 2,   // 8.5 x 11 in
    kPaperTabloid = 3,       // 11 x 17 in
    kPaperLegal = 5,         // 8.5 x 14 in
    kPaperA3 = 8,
    kPaperA4 = 9,
    kPaper11x17 = 17,
    kPaperCSheet = 24,       // 17 x 22 in
    kPaperDSheet = 25,       // 22 x 34 in
    kPaperESheet = 26,       // 34 x 44 in
};

// Orientation 1 is portrait; any other value is landscape.
enum PrinterOrientation : int { kPortrait = 1, kLandscape = 2 };

// A line width given in printer dots (600 to the inch, the printers the charts'
// widths were set for) in the page Surface's pixels (96 to the inch); at least 1.
constexpr int PrinterDotsToPixels(int dots) { return (dots * 96 + 300) / 600 < 1 ? 1 : (dots * 96 + 300) / 600; }

// The paper's edges outside a page, in hundredths of an inch.
struct PaperEdges {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The printer that is always there: it writes each document to a PDF file.
inline constexpr const char* kPdfPrinterName = "PDF";

class Printer {
public:
    explicit Printer(std::string deviceName);
    virtual ~Printer();

    const std::string& DeviceName() const { return deviceName_; }

    // False, with the paper unchanged, when the printer does not take the code.
    bool SetPaperSize(int code);
    int PaperSize() const { return paperSize_; }
    void SetOrientation(int orientation);
    int Orientation() const { return orientation_; }
    // The fonts the printer can print, in its own order.
    virtual std::vector<std::string> Fonts() = 0;

    // The current font (points); it carries over to every following page and document.
    std::string FontName() const;
    void SetFontName(const std::string& name);
    double FontSize() const;
    void SetFontSize(double points);

    // The page being printed; its first use starts a document. nullptr while the
    // document cannot be started (its file cannot be written): what is drawn then is lost.
    Surface* Page();
    // Prints a line at the pen and moves to the next line; a line that would pass
    // the bottom of the page goes to the top of a new page, as printers do.
    // False when the line was lost.
    bool PrintLine(const std::string& text);
    // Ends the page and starts the next one, with the pen at the top-left corner.
    void NewPage();
    // Ends the document: it goes to the printer or its file. False when it could
    // not be printed; true when nothing was printed.
    bool EndDoc();
    bool IsPrinting() const { return page_ != nullptr; }

    // Pages that place their own margins on the paper ask for the whole sheet:
    // a document started while this is set has pages reaching the edges the
    // printer cannot print on, and no further; other pages keep a quarter-inch edge.
    void SetWholeSheet(bool whole) { wholeSheet_ = whole; }
    bool WholeSheet() const { return wholeSheet_; }
    // How far the page being printed lies inside each edge of the paper, in
    // hundredths of an inch; all 0 between documents.
    virtual PaperEdges PageEdges() const { return {}; }

    // The file the PDF printer writes; when empty it asks for one at the start of a document.
    void SetOutputFile(const std::string& path) { outputFile_ = path; }
    const std::string& OutputFile() const { return outputFile_; }
    // The file the PDF printer's current or last document goes to; "" for
    // another printer, or when no file was chosen.
    const std::string& DocumentFile() const { return documentFile_; }
    // Why the PDF printer's current or last document could not be written to
    // its file, as the system said it; "" while nothing failed, for another
    // printer, or when the failure came with no reason of the system's.
    const std::string& FileFailure() const { return fileFailure_; }
    // True when the PDF printer's current or last document did not start
    // because the user chose no file for it: a cancel, not a failure.
    bool NoFileChosen() const { return noFileChosen_; }

protected:
    virtual bool AcceptsPaperSize(int code) const = 0;
    // Starts a document and returns its first page, or nullptr when it cannot start.
    virtual std::unique_ptr<Surface> StartDocument() = 0;
    // Ends the page on the surface and starts the next one on the same surface.
    virtual void StartNextPage(Surface& page) = 0;
    // Ends the last page and the document; the surface is given up.
    virtual bool FinishDocument(std::unique_ptr<Surface> page) = 0;
    void SetDocumentFile(const std::string& path) { documentFile_ = path; }
    void SetFileFailure(const std::string& reason) { fileFailure_ = reason; }
    void SetNoFileChosen() { noFileChosen_ = true; }

private:
    std::string deviceName_;
    std::string outputFile_;
    std::string documentFile_;
    std::string fileFailure_;
    bool noFileChosen_ = false;
    int paperSize_ = kPaperLetter;
    int orientation_ = kPortrait;
    bool wholeSheet_ = false;
    std::string fontName_ = "Arial";
    double fontSize_ = 10;
    std::unique_ptr<Surface> page_;
    bool documentFailed_ = false;   // the current document could not start; cleared by EndDoc
};

// The current printer; opened from the platform's default printer on first use.
extern std::unique_ptr<Printer> g_Printer;

Printer& CurrentPrinter();
// Makes the named installed printer current; false (and the current printer
// stays) when the platform has no printer of that name.
bool SelectPrinter(const std::string& name);
// Drops the current printer, ending any document it had open; the next use opens the default.
void ResetPrinter();

}  // namespace tw
