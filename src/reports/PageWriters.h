// Where every printed and picture page goes through: the page writers of the
// views plug in here, and the print dialogs and the preview run them.
//
// A page writer makes the pages of one view for one target and registers once,
// with the window designs (RegisterAllFormDesigns):
//
//     RegisterPageWriter(PageView::Pert, PageTarget::Printer, PrintPertChart);
//
// The dialogs' Print reads the dialog's choices once into a PageSettings record
// (ReadPageSettings, reports/PrintDialog.h) and calls RunPageWriter(view,
// target, scale, settings); the preview and the menus call it without settings,
// which reads them the same way. It makes a PageRun with them and hands it to
// the writer; a view and target without a writer shows its stand-in text
// instead ("... is not available in this version."). The writer takes its
// choices from run.Settings(), never from a window, and draws each page on the
// Surface that NextPage gives, nothing else; it lays each page out in a record
// of its own and hands that to the screen's painters, so it never rewrites a
// screen global to steer them:
//
//     bool PrintPertChart(PageRun& run)
//     {
//         run.RestoreAtEnd(ShowChartFromItsStart);              // the screen's chart redrawn whatever ends the run
//         CurrentPrinter().SetOrientation(g_ChartPrintOrientation);  // printer settings go back at the end too
//         run.SetPageCount(rows * columns);                     // "Of" in the dialog's progress frame
//         for (each page, in the preview's order)
//             if (Surface* page = run.NextPage(pageRow, pageColumn))
//                 DrawPertWindowCells(*page, {firstCol, firstRow, tile.cols, tile.rows}, ...);   // the page's own window
//             else break;                                       // cancelled or failed: stop at once
//         return true;
//     }
//
// What the run does, so that no writer does it: it asks for the page file or
// the PDF file at the first page (never when the writer makes no page),
// refuses there a page of an earlier run whose write would be refused (the
// open project's own file), else asks once whether existing pages may be
// replaced, starts one printer document, puts a page break between pages and
// none after the last, saves each BMP page
// when the next one begins (and the last at the end), names the preview pages
// and records every page in the page-tile table (reports/PageTiles.h), shows
// the page number in the dialog's "Now Printing" frame, gives the event loop a
// turn between pages and stops at the next page when the dialog's Cancel was
// pressed (g_PrintCancelled, g_ChartPrintCancelled). At the end, also after a
// cancel, a failure or an exception, it ends the document, puts back the
// printer's font, orientation and paper and runs the writer's RestoreAtEnd
// steps, last first; a failed page, file or document is reported once, titled
// "Error", naming the file or printer.
//
// The writer's part: pages in the order the preview numbers them (timeline:
// down each page column; PERT: across each page row; work outline: down each
// page column, tile by tile with its continuation sheets), the picture size of
// BMP and preview pages before the first page (SetPictureSize), and false only
// when it refuses to start (a timeline's "Select" range that is not two dates),
// before any page. A timeline writer copies the Timeline window's geometry
// first when that window is visible.
//
// The report generator, the text reports and the project summary print their
// documents through a run of their own (PrintedDocument, RunPrintedDocument).
//
// Entry points: RegisterPageWriter, RunPageWriter, RunPrintedDocument, PageRun.
// Owns g_PrintCancelled, g_ChartPrintCancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tw {

class Surface;

extern int16_t g_PrintCancelled;        // -1 after Cancel of the Planning View and timeline dialog
extern int16_t g_ChartPrintCancelled;   // -1 after Cancel of the PERT and Gantt dialog

// The views that print: the Planning View's work outline, a timeline (either
// window), the PERT chart and the Gantt chart.
enum class PageView { WorkOutline, Timeline, Pert, Gantt };
// The printer chosen in the dialog, BMP pages under a name the user picks, or
// the preview's pages in the program's graphics folder.
enum class PageTarget { Printer, BmpFile, Preview };

// How a run ended.
enum class PageRunEnd {
    Done,        // every page made (also a stand-in message shown)
    Cancelled,   // the user cancelled: a file dialog, the replace question or Cancel
    Failed,      // a page, file or document could not be written; "Error" was shown
    Refused,     // the writer refused to start (the timeline's "Select" range)
};

// The timeline's "Date Range" buttons.
enum class PageRange { All, Current, Select };

// What the print dialog and the window said when the job began. A writer reads
// its choices here only, so that a job runs from a record alone.
struct PageSettings {
    PageRange range = PageRange::Current;
    std::string fromText, toText;               // "Select"'s From and To boxes, as typed
    std::string sizeText = "8";                 // the size list's text: "6", "8", "10"
    std::string fontName;                       // the font list's chosen font; "" when none is chosen
    bool portrait = true, landscape = false;    // the orientation buttons, each as it is checked
    bool taskListOnly = false;                  // work outline: "Print Task List Only"
    int titleColumns = 5;                       // Gantt: the row titles' width in period columns, 3..20
};

// A printed document that is no view's pages: the report generator's report, a
// text report, the project summary. Its run goes to the current printer, whose
// PDF printer asks for its own file (a cancel there ends the run Cancelled,
// with nothing said); it shows no page number, has no Cancel and
// leaves the page-tile table and the event loop alone. `failure` makes its one
// "Error" text when the printer or its file fails; a failure the caller caught
// adds its reason on a second line.
struct PrintedDocument {
    std::function<std::string()> failure;
};

class PageRun {
public:
    // scale: the size factor of BMP and preview pages the caller asks for (1 for
    // full size); the writer applies it to its picture size.
    PageRun(PageView view, PageTarget target, double scale, PageSettings settings = {});
    explicit PageRun(PrintedDocument document);
    ~PageRun();
    PageRun(const PageRun&) = delete;
    PageRun& operator=(const PageRun&) = delete;

    PageView View() const { return view_; }
    PageTarget Target() const { return target_; }
    double Scale() const { return scale_; }
    bool ToPrinter() const { return target_ == PageTarget::Printer; }
    const PageSettings& Settings() const { return settings_; }

    // BMP and preview pages: the size of every page, twips (8500 x 11000 unless set).
    void SetPictureSize(int widthTwips, int heightTwips);
    // The page count the dialog shows beside the page number; 0 shows none.
    // Given before the first page, a page file past it that the run would
    // refuse stops nothing: the run never writes it.
    void SetPageCount(int pages);
    // A step that puts back something the writer changed; run at the end of the
    // run whatever ends it, the last given first.
    void RestoreAtEnd(std::function<void()> restore);
    // The surface of the next page, which lies on tile (page row, page column)
    // of the page-tile table (a tile's further sheets give the same tile again).
    // The previous page is finished first. nullptr when the run ends here:
    // cancelled or failed; the writer stops drawing and returns.
    Surface* NextPage(int pageRow = 1, int pageColumn = 1);
    // A document printed as text lines: the line at the printer's pen, on the top
    // of a new page when it would pass the bottom; the first line begins the
    // first page. False when the line was lost.
    bool PrintLine(const std::string& text);
    // Pages begun so far.
    int PageNumber() const { return pageNumber_; }
    // True once NextPage has returned nullptr.
    bool Stopped() const { return end_ != PageRunEnd::Done; }

    // Ends the run: the last page out, the document ended, everything put back,
    // a failure shown. The writer's answer decides Refused. Runs once.
    PageRunEnd Finish(bool writerAnswer);
    // A failure the caller caught (an exception out of the writer).
    void Fail(const std::string& reason);

private:
    bool BeginTarget();
    bool BeginPrinterDocument();
    bool ChoosePageFile();
    bool ChoosePdfFile();
    bool BeginPageFiles();
    bool RefusesStandingPage(const std::vector<std::string>& numbers);
    bool MayReplaceExistingPages(const std::vector<std::string>& numbers);
    Surface* StartPrinterPage();
    Surface* StartPicturePage();
    bool SaveCurrentPicture();
    std::string PageFilePath(int page) const;
    void ShowPageNumber();
    bool CancelPressed() const;
    void Stop(PageRunEnd end);
    void FailWith(const std::string& message);
    std::string PrinterFailure() const;
    void StopWithoutPage();
    void EndPrinterDocument();
    void RestoreState();

    struct PrinterState;

    PageView view_;
    PageTarget target_;
    double scale_;
    PageSettings settings_;
    PageRunEnd end_ = PageRunEnd::Done;
    bool begun_ = false;
    bool finished_ = false;
    int pageNumber_ = 0;
    int pageCount_ = 0;                                 // the pages the writer said it makes; 0 when it did not
    int tileRow_ = 0, tileColumn_ = 0, tileSheet_ = 0;
    int pictureWidth_ = 8500, pictureHeight_ = 11000;   // twips
    std::string folder_, name_, extension_;             // where the page files go
    std::string failure_;                                // the message shown for a failure
    std::unique_ptr<Surface> picture_;
    std::unique_ptr<PrinterState> printerState_;
    std::vector<std::function<void()>> restores_;
    std::function<std::string()> documentFailure_;       // set for a printed document only
};

using PageWriter = std::function<bool(PageRun&)>;

// Registers (or, with an empty writer, removes) the writer of a view and target.
void RegisterPageWriter(PageView view, PageTarget target, PageWriter writer);
bool HasPageWriter(PageView view, PageTarget target);
// Whether the view prints to the target at all: the Gantt chart prints to the
// printer only; every other view to all three targets.
bool ViewHasTarget(PageView view, PageTarget target);
// Runs the writer of a printed document on the current printer.
PageRunEnd RunPrintedDocument(PrintedDocument document, const PageWriter& writer);
// Runs the view's writer for the target with the given settings; its stand-in
// text when it has none. Refuses (Cancelled) while another run is going on.
PageRunEnd RunPageWriter(PageView view, PageTarget target, double scale, const PageSettings& settings);
// The same with the settings the view's windows hold now (ReadPageSettings).
PageRunEnd RunPageWriter(PageView view, PageTarget target, double scale);
bool IsPageRunActive();

// What a document the PDF printer could not write to its file says: "The
// <what> could not be written to <file>", with the system's reason and that
// the file there is unchanged as every failed write of a file says them, or
// without them where the printer gave no reason.
std::string UnwrittenDocumentText(const std::string& what, const std::string& file);

// The stand-in text of a view and target without a writer.
std::string PageWriterStandIn(PageView view, PageTarget target);
// What the preview pages of a view are named from: "time", "pert" or "outl".
std::string PreviewPageName(PageView view);
// The preview page file of page n of a view: the program folder's
// "graphics/", the view's page name, then n and ".bmp".
std::string PreviewPagePath(PageView view, int page);
// The page-class factor of BMP pages: 1 for "A", 17 / 11.5 for "B", 22 / 11.5 for "C", else 1.
double PageClassFactor(const std::string& pageClass);

// The module's globals back to their start values (InitializeGlobals); the
// registered writers are wiring, not program state, and stay.
void ResetPageWriters();

}  // namespace tw
