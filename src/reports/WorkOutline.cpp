#include "reports/WorkOutline.h"

#include "app/Options.h"
#include "app/Values.h"
#include "planning/PlanningGrid.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "reports/WorkOutlineLayout.h"
#include "reports/WorkOutlinePainters.h"
#include "store/Workspace.h"

#include <cmath>

namespace tw {

namespace {

constexpr int kPageWidthTwips = 8500;    // a picture page: 8.5 by 11
constexpr int kPageHeightTwips = 11000;
constexpr const char* kDefaultSize = "8";   // the print dialog's own choice

struct PictureFont {
    const char* size;
    const char* name;
    double points;
};
constexpr PictureFont kPictureFonts[] = {
    // size text, font, points
    {"6", "Small Fonts", 6},
    {"8", "Arial", 8},
    {"10", "Arial", 10},
};
constexpr PictureFont kOtherPictureFont{"", "Arial", 8};

int ScaledTwips(double scale, int twips) { return static_cast<int>(std::lround(scale * twips)); }

void PreparePrinter(const OutlineFont& font)
{
    Printer& printer = CurrentPrinter();
    printer.SetOrientation(kPortrait);
    printer.SetFontSize(font.size);
    CurrentServices().Yield();
}

// The tile's sheets, each on the page the run gives; false once the run stops.
bool WriteTile(PageRun& run, const OutlineLayout& layout, const OutlineTile& tile, const OutlineFont& font)
{
    const OutlinePageStyle& style = run.ToPrinter() ? kPrinterOutlinePage : kPictureOutlinePage;
    for (size_t sheet = 0; sheet < tile.sheetStarts.size(); ++sheet) {
        Surface* page = run.NextPage(tile.pageRow, tile.pageColumn);
        if (!page) return false;
        if (!run.ToPrinter()) {
            page->fontName = font.name;
            page->fontSize = font.size;
        }
        DrawOutlineSheet(*page, style, layout, tile, sheet, run.PageNumber());
    }
    return true;
}

void RouteLinksForTheScreen()
{
    // The run routed the lanes for its tiles; the grid's own redraws and single
    // cells read them for its window. Another view routes for itself as it redraws.
    if (g_CurrentView == "entry") RoutePlanningViewLinks();
}

}  // namespace

OutlineFont OutlinePageFont(bool printer, const std::string& sizeText)
{
    if (printer) {
        double size = Val(sizeText);
        return {"", size > 0 ? size : Val(kDefaultSize)};
    }
    for (const PictureFont& font : kPictureFonts)
        if (sizeText == font.size) return {font.name, font.points};
    return {kOtherPictureFont.name, kOtherPictureFont.points};
}

bool PrintWorkOutline(PageRun& run)
{
    const std::string& sizeText = run.Settings().sizeText;
    run.RestoreAtEnd(RouteLinksForTheScreen);
    TakeOutlineListAllowance(sizeText);
    OutlineFont font = OutlinePageFont(run.ToPrinter(), sizeText);
    if (run.ToPrinter()) PreparePrinter(font);
    else run.SetPictureSize(ScaledTwips(run.Scale(), kPageWidthTwips), ScaledTwips(run.Scale(), kPageHeightTwips));
    OutlineLayout layout = LayOutWorkOutline(g_OutlinePrintHours != 0, run.Settings().taskListOnly);
    for (const OutlineTile& tile : layout.tiles)
        if (!WriteTile(run, layout, tile, font)) break;
    return true;
}

void RegisterWorkOutlineWriters()
{
    for (PageTarget target : {PageTarget::Printer, PageTarget::BmpFile, PageTarget::Preview})
        RegisterPageWriter(PageView::WorkOutline, target, PrintWorkOutline);
}

}  // namespace tw
