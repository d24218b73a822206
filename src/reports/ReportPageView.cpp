#include "reports/ReportPageView.h"

#include "app/Options.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "reports/ReportGeneratorControls.h"
#include "reports/ReportRows.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cmath>

namespace tw {

int32_t g_ReportFirstLine = 1;
int16_t g_ReportPageLines = 13;

namespace {

// The page view's measures in the surface's units.
struct ScreenPage {
    double cell = 0;         // one of the 80 character positions
    double lineHeight = 0;   // 1.2 text heights
    double textHeight = 0;
    int lines = 0;           // rows that fit: L
};

ScreenPage MeasurePage(Surface& surface)
{
    ScreenPage page;
    page.textHeight = surface.TextHeight("Ag");
    page.cell = surface.ScaleWidth() / kReportLineWidth;
    page.lineHeight = 1.2 * page.textHeight;
    if (page.lineHeight > 0) page.lines = static_cast<int>(std::lround(surface.ScaleHeight() / page.lineHeight));
    return page;
}

void DrawAt(Surface& surface, const ScreenPage& page, int row, int position, const std::string& text)
{
    surface.currentX = page.cell * position;
    surface.currentY = page.lineHeight * row + 0.1 * page.textHeight;
    surface.Print(text, false);
}

void DrawRow(Surface& surface, const ScreenPage& page, int row, const ReportRow& content)
{
    for (const ReportPiece& piece : content.pieces) DrawAt(surface, page, row, piece.start, piece.text);
    for (const ReportColumnText& text : content.columnTexts)
        DrawAt(surface, page, row, text.start, FitToRoom(surface, text.text, text.room, page.cell));
}

void UseDataScreenStyle(Surface& surface)
{
    surface.fontName = g_StyleDataScreen.FontName;
    if (g_StyleDataScreen.FontSize > 0) surface.fontSize = g_StyleDataScreen.FontSize;
    surface.fontBold = g_StyleDataScreen.FontBold != 0;
    surface.fontItalic = g_StyleDataScreen.FontItalic != 0;
}

}  // namespace

void DrawReportPageOn(Surface& surface)
{
    surface.Cls();
    UseDataScreenStyle(surface);
    const ScreenPage page = MeasurePage(surface);
    ReportReader reader(true, LastColumnRoom::OwnLength);
    int row = 0;
    for (const ReportRow& heading : reader.Heading()) DrawRow(surface, page, row++, heading);
    // Rows 3 .. L: L - 2 body lines below the heading.
    reader.SeekBody(g_ReportFirstLine);
    ReportRow body;
    for (row = kReportHeadingLines; row <= page.lines && reader.NextBodyRow(body); ++row) DrawRow(surface, page, row, body);
}

void DrawReportPage()
{
    const FormState* window = FindForm(kReportForm);
    if (!window || !window->loaded) return;
    DrawReportPageOn(CurrentServices().ControlSurface(kReportForm, kPageView));
    Form(kReportForm);   // the window shows what was drawn when it next mirrors its model
}

int32_t ClampedFirstLine(int32_t value, int32_t lineCount, int32_t pageLines)
{
    int32_t first = value;
    if (first + pageLines - 1 > lineCount) first = lineCount - pageLines + 1;
    return std::max(first, 1);
}

void ScrollReportPage(int value)
{
    if (g_SuppressEvents == -1) return;
    g_ReportFirstLine = ClampedFirstLine(value, ReportLineCount(), g_ReportPageLines);
    DrawReportPage();
}

void ResetReportPageView()
{
    g_ReportFirstLine = 1;
    g_ReportPageLines = 13;
}

}  // namespace tw
