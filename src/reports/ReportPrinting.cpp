#include "reports/ReportPrinting.h"

#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "reports/PageWriters.h"
#include "reports/PrinterLists.h"
#include "reports/ReportBands.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportGeneratorControls.h"
#include "reports/ReportPageView.h"
#include "reports/ReportRows.h"
#include "reports/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr double kTwipsPerHundredth = 14.4;
constexpr int kThickLine = 4, kThinLine = 1;   // pixels

struct PaperEntry {
    int code, width, height;   // hundredths of an inch, portrait
};
constexpr PaperEntry kPapers[] = {
    // paper code, width, height
    {kPaperLetter, 850, 1100}, {kPaperLetterSmall, 850, 1100}, {kPaperTabloid, 1100, 1700},
    {kPaperLegal, 850, 1400},  {kPaperA3, 1169, 1654},         {kPaperA4, 827, 1169},
    {kPaper11x17, 1100, 1700}, {kPaperCSheet, 1700, 2200},     {kPaperDSheet, 2200, 3400},
    {kPaperESheet, 3400, 4400},
};

struct Margins {
    int32_t top = 100, bottom = 100, left = 125, right = 125;
};

Margins CurrentMargins() { return {g_MarginTop, g_MarginBottom, g_MarginLeft, g_MarginRight}; }

// Stored margins that leave no room on the paper give way to the usual ones.
Margins MarginsFor(int width, int height)
{
    Margins margins = CurrentMargins();
    if (MarginsFitPaper(margins.top, margins.bottom, margins.left, margins.right, width, height)) return margins;
    return Margins{};
}

// Text heights of the four styles in the page's units; 0 for a band the page leaves out.
struct PageBands {
    ReportBands texts;
    double title = 0, header = 0, footer = 0, body = 0;
    double Top() const { return 1.2 * title + 1.2 * header * static_cast<double>(texts.header.size()); }
    double FooterTop() const { return 60 - 1.2 * footer * static_cast<double>(texts.footer.size()); }
    // The last row of the page; rows 0 to 2 hold the heading, body rows start at 3.
    int LastRow() const { return LastReportRow(Top(), FooterTop(), body); }
};

double StyleHeight(Surface& surface, const TextStyleRecord& style)
{
    surface.fontName = style.FontName;
    surface.fontSize = style.FontSize;
    surface.fontBold = style.FontBold != 0;
    surface.fontItalic = style.FontItalic != 0;
    return surface.TextHeight("Ag");
}

// Measures the bands of a page on a surface whose units are the page's.
PageBands MeasureBands(Surface& surface, int page, double unitsPerTwip)
{
    PageBands bands;
    bands.texts = BandsOfPage(page);
    const bool twips = unitsPerTwip > 0;
    auto height = [&](const TextStyleRecord& style) {
        return twips ? StyleHeight(surface, style) * unitsPerTwip : StyleHeight(surface, style);
    };
    if (!bands.texts.title.empty()) bands.title = height(g_StyleTitle);
    if (!bands.texts.header.empty()) bands.header = height(g_StyleHeader);
    if (!bands.texts.footer.empty()) bands.footer = height(g_StyleFooter);
    bands.body = height(g_StyleDataScreen);
    return bands;
}

// Whether every page has a body row, measured before anything goes to the printer.
bool HasRoomForBody(int paperCode)
{
    int width = 850, height = 1100;
    PaperHundredths(paperCode, width, height);
    const Margins margins = MarginsFor(width, height);
    if (!MarginsFitPaper(margins.top, margins.bottom, margins.left, margins.right, width, height)) return false;
    Surface& measure = CurrentServices().ControlSurface(kReportForm, kPageView);
    measure.ScaleTwips();
    const double unitsPerTwip = 60.0 / ((height - margins.top - margins.bottom) * kTwipsPerHundredth);
    for (int page = 0; page <= 1; ++page)   // the first page, and the pages after it
        if (MeasureBands(measure, page, unitsPerTwip).LastRow() < kReportHeadingLines) return false;
    return true;
}

void BoxLine(Surface& page, double x1, double y1, double x2, double y2)
{
    page.drawWidth = kThickLine;
    page.Line(x1, y1, x2, y2, -1, LineKind::Box);
    page.drawWidth = kThinLine;
}

void PrintAt(Surface& page, double x, double y, const std::string& text)
{
    page.currentX = x;
    page.currentY = y;
    page.Print(text, false);
}

// The longest beginning of the text that ends inside its frame cell, `room` page units wide.
std::string FittedText(Surface& page, std::string text, double room)
{
    while (!text.empty() && page.TextWidth(text) > room) text.pop_back();
    return text;
}

// "Date: " and today's date in the date cell; in a large font the date alone, cut only if it must be.
std::string FittedDateText(Surface& page, double room)
{
    const std::string date = ShortDateText(Today());
    const std::string labelled = "Date: " + date;
    return page.TextWidth(labelled) <= room ? labelled : FittedText(page, date, room);
}

// Each text starts one unit right of its cell's left line and stops a unit short of the right one.
void PrintBands(Printer& printer, Surface& page, const PageBands& bands)
{
    if (!bands.texts.title.empty()) {
        SetPrinterTextStyle(printer, page, g_StyleTitle);
        PrintAt(page, 1, 0.1 * bands.title, FittedText(page, bands.texts.title, 58));
        BoxLine(page, 0, 0, 60, 1.2 * bands.title);
        BoxLine(page, 60, 0, 80, 1.2 * bands.title);
        PrintAt(page, 61, 0.1 * bands.title, FittedDateText(page, 18));
    }
    const double headerTop = 1.2 * bands.title;
    if (!bands.texts.header.empty()) {
        SetPrinterTextStyle(printer, page, g_StyleHeader);
        for (size_t l = 0; l < bands.texts.header.size(); ++l)
            PrintAt(page, 1, headerTop + 1.2 * bands.header * l + 0.1 * bands.header,
                    FittedText(page, bands.texts.header[l], 78));
        BoxLine(page, 0, headerTop, 80, bands.Top());
    }
    if (!bands.texts.footer.empty()) {
        SetPrinterTextStyle(printer, page, g_StyleFooter);
        const size_t count = bands.texts.footer.size();
        for (size_t l = 0; l < count; ++l)
            PrintAt(page, 1, 60 - 1.2 * bands.footer * (count - l) + 0.1 * bands.footer,
                    FittedText(page, " " + bands.texts.footer[l], 78));
        BoxLine(page, 0, bands.FooterTop(), 80, 60);
    }
    BoxLine(page, 0, bands.Top(), 80, bands.FooterTop());
}

// The margins are measured from the paper's edges, but the page begins at the
// printer's own edges: each margin leaves out what its edge already covers (a
// margin narrower than the printer's edge becomes that edge).
void ScalePage(Surface& page, const Margins& margins, const PaperEdges& edges)
{
    auto inside = [](int32_t margin, double edge) {
        return static_cast<int32_t>(std::lround(std::max(0.0, margin - edge)));
    };
    page.ScaleTwips();
    const ReportPageScale scale = ScaleInsideMargins(
        page.ScaleWidth() / kTwipsPerHundredth, page.ScaleHeight() / kTwipsPerHundredth, inside(margins.top, edges.top),
        inside(margins.bottom, edges.bottom), inside(margins.left, edges.left), inside(margins.right, edges.right));
    page.Scale(scale.x1, scale.y1, scale.x2, scale.y2);
}

// Prints the pages, each on the page the run gives; the run ends the document.
void PrintPages(PageRun& run)
{
    Printer& printer = CurrentPrinter();
    ReportReader reader(true, LastColumnRoom::ToLineEnd);
    const std::vector<ReportRow> heading = reader.Heading();
    const bool gridLines = Form(kReportForm)[kGridLinesBox].checked;
    int paperWidth = 850, paperHeight = 1100;
    PaperHundredths(printer.PaperSize(), paperWidth, paperHeight);
    const Margins margins = MarginsFor(paperWidth, paperHeight);
    for (int pageNumber = 0; pageNumber == 0 || !reader.AtEnd(); ++pageNumber) {
        Surface* page = run.NextPage();
        if (!page) return;
        ScalePage(*page, margins, printer.PageEdges());
        CurrentServices().Yield();
        const PageBands bands = MeasureBands(*page, pageNumber, 0);
        PrintBands(printer, *page, bands);
        SetPrinterTextStyle(printer, *page, g_StyleDataScreen);
        // The page's units are the cells: 80 across the margins.
        DrawReportRows(*page, {bands.Top(), 1, bands.body, bands.LastRow(), gridLines}, heading, reader);
    }
}

std::string ReportPrintFailure()
{
    const Printer& printer = CurrentPrinter();
    const std::string& file = printer.DocumentFile();   // the PDF printer's
    return file.empty() ? "The report could not be printed on " + printer.DeviceName() + "."
                        : UnwrittenDocumentText("report", file);
}

}  // namespace

int LastReportRow(double top, double footerTop, double bodyHeight)
{
    if (bodyHeight <= 0) return 0;
    return static_cast<int>(std::floor((footerTop - top) / (1.2 * bodyHeight))) - 1;
}

bool PaperHundredths(int paperCode, int& width, int& height)
{
    for (const PaperEntry& paper : kPapers) {
        if (paper.code != paperCode) continue;
        width = paper.width;
        height = paper.height;
        return true;
    }
    return false;
}

bool MarginsFitPaper(int32_t top, int32_t bottom, int32_t left, int32_t right, int width, int height)
{
    if (top < 0 || bottom < 0 || left < 0 || right < 0) return false;
    return static_cast<int64_t>(left) + right < width && static_cast<int64_t>(top) + bottom < height;
}

ReportPageScale ScaleInsideMargins(double width, double height, int32_t top, int32_t bottom, int32_t left,
                                   int32_t right)
{
    const double across = width - left - right, down = height - top - bottom;
    ReportPageScale scale;
    if (across <= 0 || down <= 0) return scale;
    // Not rounded to whole units: a corner rounded moved the frame off the
    // margins by up to half a unit (a top margin of 1.10" printed at 1.04").
    scale.x1 = -80.0 * left / across;
    scale.y1 = -60.0 * top / down;
    scale.x2 = 80 + 80.0 * right / across;
    scale.y2 = 60 + 60.0 * bottom / down;
    return scale;
}

void PrintReport()
{
    if (g_ReportBufferOpen == 0 || !ConfirmCurrentPrinter()) return;
    Printer& printer = CurrentPrinter();
    if (!HasRoomForBody(printer.PaperSize())) {
        ShowMessage("The margins and text sizes leave no room for the report on the page.", kOkOnly, "Error");
        return;
    }
    RunPrintedDocument({ReportPrintFailure}, [](PageRun& run) {
        BeginReportProgress("Printing Report");
        run.RestoreAtEnd(EndReportProgress);   // before the run says "Error"
        Printer& printer = CurrentPrinter();
        run.RestoreAtEnd([&printer] { printer.SetWholeSheet(false); });
        printer.SetOrientation(kPortrait);
        printer.SetWholeSheet(true);
        PrintPages(run);
        return true;
    });
}

}  // namespace tw
