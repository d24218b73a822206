/*
 * Draws one screen page of the report buffer: the heading rows, then body rows from
 * g_ReportFirstLine until the measured page is full or the body runs out. DrawReportPage draws
 * onto the report window's page view, and only while that window is loaded. ScrollReportPage turns
 * a scroll value into a first line and redraws. DrawReportPageOn sets the data-screen font before
 * MeasurePage reads the text height, so the row spacing matches the font the rows are printed in.
 */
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

// The page view's rows: from the top of the surface, 80 cells across its width,
// as many rows as its height holds (rounded), no grid lines.
ReportRowsLayout MeasurePage(Surface& surface)
{
    ReportRowsLayout layout;
    layout.textHeight = surface.TextHeight("Ag");
    layout.cell = surface.ScaleWidth() / kReportLineWidth;
    const double lineHeight = 1.2 * layout.textHeight;
    // With a zero text height lastRow stays 0. Otherwise the row count is rounded, not floored: a
    // 600-unit height with a 20-unit text height gives 24-unit rows and lastRow 25.
    if (lineHeight > 0) layout.lastRow = static_cast<int>(std::lround(surface.ScaleHeight() / lineHeight));
    return layout;
}

void DrawAt(Surface& surface, const ReportRowsLayout& layout, int row, int position, const std::string& text)
{
    surface.currentX = layout.cell * position;
    surface.currentY = layout.top + 1.2 * layout.textHeight * row + 0.1 * layout.textHeight;
    surface.Print(text, false);
}

void DrawRow(Surface& surface, const ReportRowsLayout& layout, int row, const ReportRow& content)
{
    // Grid lines run the full 80 cells at the top of body rows only; the heading rows never get
    // one.
    if (layout.gridLines && row >= kReportHeadingLines) {
        const double top = layout.top + 1.2 * layout.textHeight * row;
        surface.Line(0, top, layout.cell * kReportLineWidth, top);
    }
    for (const ReportPiece& piece : content.pieces) DrawAt(surface, layout, row, piece.start, piece.text);
    for (const ReportColumnText& text : content.columnTexts)
        DrawAt(surface, layout, row, text.start, FitToRoom(surface, text.text, text.room, layout.cell));
}

void UseDataScreenStyle(Surface& surface)
{
    surface.fontName = g_StyleDataScreen.FontName;
    // A font size of 0 or less leaves the surface's current size in place.
    if (g_StyleDataScreen.FontSize > 0) surface.fontSize = g_StyleDataScreen.FontSize;
    surface.fontBold = g_StyleDataScreen.FontBold != 0;
    surface.fontItalic = g_StyleDataScreen.FontItalic != 0;
}

}  // namespace

void DrawReportRows(Surface& surface, const ReportRowsLayout& layout, const std::vector<ReportRow>& heading,
                    ReportReader& reader)
{
    int row = 0;
    for (const ReportRow& line : heading) DrawRow(surface, layout, row++, line);
    ReportRow body;
    // Body rows always start at row kReportHeadingLines, however many heading rows were drawn.
    // lastRow is inclusive.
    for (row = kReportHeadingLines; row <= layout.lastRow && reader.NextBodyRow(body); ++row)
        DrawRow(surface, layout, row, body);
}

void DrawReportPageOn(Surface& surface)
{
    surface.Cls();
    UseDataScreenStyle(surface);
    // On screen, the last column's room is its own character count, and rows use the single-dot
    // rule.
    ReportReader reader(true, LastColumnRoom::OwnLength);
    // The body below the heading, from the line scrolled to.
    reader.SeekBody(g_ReportFirstLine);
    DrawReportRows(surface, MeasurePage(surface), reader.Heading(), reader);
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
    // With 50 lines and 13-line pages, a value of 45 becomes 38, so the last page is full. With
    // only 5 lines, -7 is raised to 1 by the max.
    if (first + pageLines - 1 > lineCount) first = lineCount - pageLines + 1;
    return std::max(first, 1);
}

void ScrollReportPage(int value)
{
    // SetUpScrollBar holds g_SuppressEvents at -1 while it sets the bar, so those programmatic
    // changes neither move the page nor redraw it.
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
