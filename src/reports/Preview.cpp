/*
 * Runs the print preview window. Opening it runs the current view's preview page writer, which
 * writes the pages as BMP files and fills the page-tile table; the window then shows one page at a
 * time. The position is g_PreviewRow and g_PreviewCol plus the tile table's g_PrintSheet. The
 * arrow handlers step that position, turn it into a page number, load that page's file and refresh
 * which arrows are live. Each call of ShowPreviewPage, whether at open, on a zoom switch or on a
 * fitted PERT resize, makes the pages again and resets the position to the first sheet of tile (1,
 * 1).
 */
#include "reports/Preview.h"

#include "start/InfoWindowControls.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "reports/PageTiles.h"
#include "reports/PrintDialog.h"
#include "reports/PrintDialogControls.h"
#include "store/Workspace.h"

#include <algorithm>

namespace tw {

// The page row and page column of the tile shown, both from 1.
int16_t g_PreviewRow = 1, g_PreviewCol = 1;

namespace {

// While this is empty, PreviewZoomRatio returns 1 and a resize never remakes pages.
PreviewCanvasMeasure g_PreviewCanvas;   // wiring from the PERT writer, not program state

// The design size. LayOutPreview later sizes the strip and the viewport from the window's actual
// size.
constexpr int kPreviewWidth = 12000, kPreviewHeight = 9000;   // twips, inner size
constexpr int kStripHeight = 600;
constexpr int kArrowLeft = 120, kArrowStep = 450, kArrowSize = 420;

constexpr DesignedControl kDesign[] = {
    // name, left, top, width, height, caption
    {kPreviewToolStrip, 0, 0, kPreviewWidth, kStripHeight, nullptr},
    {kPreviewFullSize, 2040, 90, 1335, kArrowSize, "Full Size"},
    {kPreviewFitPage, 2040, 90, 1335, kArrowSize, "Fit Page"},
    {kPreviewPosition, 3480, 165, 6600, 285, ""},
    {"Command1(0)", 0, 0, 0, 0, ""},
    {"Command1(1)", 0, 0, 0, 0, "Right ->"},
    {"Command1(2)", 0, 0, 0, 0, "^ - Up - ^"},
    {"Command1(3)", 0, 0, 0, 0, "v - Down - v"},
    {kPreviewClose, kPreviewWidth - 1335, 90, 1215, kArrowSize, "Close"},
    {kPreviewViewport, 0, kStripHeight, kPreviewWidth, kPreviewHeight - kStripHeight, nullptr},
};

std::string ArrowName(PreviewMove move, bool active)
{
    // The inactive arrows take indices 0 to 3 by the move's value, and their active twins take 4
    // to 7.
    return ControlName(kPreviewArrow, static_cast<int>(move) + (active ? 4 : 0));
}

void DesignPreview(FormState& form)
{
    form.caption = "Print Preview";
    form.width = kPreviewWidth;
    form.height = kPreviewHeight;
    PlaceDesignedControls(form, kDesign);
    for (int k = 0; k < 8; ++k) {
        ControlState& arrow = form[ControlName(kPreviewArrow, k)];
        // Each active twin sits on its inactive one, because k and k + 4 share a left edge. For
        // example, k = 2 and k = 6 both sit at 120 + 2 * 450 = 1020.
        arrow.left = kArrowLeft + (k % 4) * kArrowStep;
        arrow.top = 90;
        arrow.width = arrow.height = kArrowSize;
        arrow.enabled = k >= 4;   // the inactive twins only show where a move is not possible
    }
    // The move buttons stay hidden, but they keep click handlers that move without refreshing the
    // arrows.
    for (int k = 0; k < 4; ++k) form[ControlName(kPreviewMoveButton, k)].visible = false;
    // The visibility of Fit Page is the full-size flag: hidden means the pages are fitted.
    form[kPreviewFitPage].visible = form[kPreviewFitPage].enabled = false;
}

// The viewport fills the window below the tool strip.
void LayOutPreview()
{
    FormState& form = Form(kPreviewForm);
    form[kPreviewToolStrip].width = form.width;
    // Close stays 1335 twips from the right edge and is clamped at 0 in a narrow window.
    form[kPreviewClose].left = std::max(0, form.width - 1335);
    ControlState& viewport = form[kPreviewViewport];
    viewport.width = form.width;
    viewport.height = std::max(0, form.height - kStripHeight);
}

bool IsFullSize() { return Form(kPreviewForm)[kPreviewFitPage].visible; }

// A tile the table does not hold counts as one sheet for stepping and for the position text.
int SheetsShown() { return std::max(1, TileSheets(g_PreviewRow, g_PreviewCol)); }

void LoadShownPage()
{
    PageView view = PreviewView();
    std::string path = PreviewPagePath(view, PreviewPageNumber(view, g_PreviewRow, g_PreviewCol, g_PrintSheet));
    int width = 0, height = 0;
    ControlState& page = Form(kPreviewForm)[kPreviewPage];
    // A page that cannot be read (a writer cancelled, failed or made none) shows empty.
    page.picture = CurrentServices().PictureFileSize(path, width, height) ? path : "";
    // This value changes on every load, even when the path is the same.
    ++page.value;
}

void ShowPosition() { Form(kPreviewForm)[kPreviewPosition].caption = PreviewPositionText(); }

void RefreshArrows()
{
    FormState& form = Form(kPreviewForm);
    form[ArrowName(PreviewMove::Left, true)].visible = g_PreviewCol >= 2;
    form[ArrowName(PreviewMove::Right, true)].visible = g_PreviewCol < g_PrintTileCols;
    // Up is live everywhere except the first sheet of the first row, and Down everywhere except
    // the last sheet of the last row. Left and Right look at the column only.
    form[ArrowName(PreviewMove::Up, true)].visible = !(g_PreviewRow == 1 && g_PrintSheet == 1);
    form[ArrowName(PreviewMove::Down, true)].visible = !(g_PrintSheet >= SheetsShown() && g_PreviewRow >= g_PrintTileRows);
}

// Up and Down step through the sheets of a tile, then on to the tile above or
// below; at the first and the last sheet of the run they do nothing.
bool StepUp()
{
    if (g_PrintSheet > 1) {
        --g_PrintSheet;
        return true;
    }
    if (g_PreviewRow <= 1) return false;
    --g_PreviewRow;
    // The tile above is entered at its last sheet. For example, from row 3 sheet 1, with tile (2,
    // column) holding 3 sheets, the position becomes row 2 sheet 3.
    g_PrintSheet = static_cast<int16_t>(SheetsShown());
    return true;
}

bool StepDown()
{
    if (g_PrintSheet < SheetsShown()) {
        ++g_PrintSheet;
        return true;
    }
    if (g_PreviewRow >= g_PrintTileRows) return false;
    ++g_PreviewRow;
    // The tile below is entered at its first sheet.
    g_PrintSheet = 1;
    return true;
}

bool StepAcross(int step)
{
    int column = g_PreviewCol + step;
    if (column < 1 || column > g_PrintTileCols) return false;
    g_PreviewCol = static_cast<int16_t>(column);
    // The row stays the same, and the sheet restarts at 1 in the new column.
    g_PrintSheet = 1;
    return true;
}

bool Step(PreviewMove move)
{
    switch (move) {
    case PreviewMove::Left: return StepAcross(-1);
    case PreviewMove::Right: return StepAcross(1);
    case PreviewMove::Up: return StepUp();
    case PreviewMove::Down: return StepDown();
    }
    return false;
}

double PreviewScale(PageView view)
{
    // Timeline pages take the page class of g_PageSize. PERT pages fit the viewport unless shown
    // full size. Work outline pages are full size.
    if (view == PageView::Timeline) return PageClassFactor(g_PageSize);
    if (view == PageView::Pert) return PreviewZoomRatio(1);
    return 1;
}

void ShowPreparing(bool shown)
{
    FormState& box = Form(kAnnounceForm);
    box.caption = shown ? "Preview" : "";
    box[kAnnounceText].caption = shown ? TranslateText("Preparing Preview") : "";
    box[kAnnounceText].visible = shown;
    // The announcement never offers Cancel here.
    box[kAnnounceCancelButton].visible = false;
    box.visible = shown;
}

void ShowZoomSwitch(bool fullSize)
{
    FormState& form = Form(kPreviewForm);
    form[kPreviewFitPage].visible = form[kPreviewFitPage].enabled = fullSize;
    // The PERT scale depends on this switch through PreviewZoomRatio, so the pages are made again.
    ShowPreviewPage();
}

void RegisterPreviewHandlers()
{
    for (int k = 0; k < 4; ++k) {
        PreviewMove move = static_cast<PreviewMove>(k);
        // An active arrow moves and refreshes the arrows. A hidden move button only moves.
        SetEventHandler(kPreviewForm, ControlName(kPreviewArrow, k + 4), EventKind::Click,
                        [move](ControlEvent&) { MovePreview(move, true); });
        SetEventHandler(kPreviewForm, ControlName(kPreviewMoveButton, k), EventKind::Click,
                        [move](ControlEvent&) { MovePreview(move, false); });
    }
    SetEventHandler(kPreviewForm, kPreviewFullSize, EventKind::Click, [](ControlEvent&) { ShowZoomSwitch(true); });
    SetEventHandler(kPreviewForm, kPreviewFitPage, EventKind::Click, [](ControlEvent&) { ShowZoomSwitch(false); });
    SetEventHandler(kPreviewForm, kPreviewClose, EventKind::Click, [](ControlEvent&) { ClosePreview(); });
    SetEventHandler(kPreviewForm, "", EventKind::Resize, [](ControlEvent&) { PreviewResized(); });
    SetEventHandler(kPreviewForm, "", EventKind::Unload, [](ControlEvent& event) {
        event.cancel = true;   // the window unloads through Close's steps
        ClosePreview();
    });
}

}  // namespace

PageView PreviewView()
{
    // A current view name containing "timesheet" in any case previews as a timeline. Any name
    // other than that or an exact "pert" previews the work outline.
    if (ContainsNoCase(g_CurrentView, "timesheet")) return PageView::Timeline;
    if (g_CurrentView == "pert") return PageView::Pert;
    return PageView::WorkOutline;
}

int PreviewPageNumber(PageView view, int row, int column, int sheet)
{
    // Timeline pages run down each column. With 3 page rows, tile (2, 2) is page (2 - 1) * 3 + 2 =
    // 5. The sheet is ignored.
    if (view == PageView::Timeline) return (column - 1) * g_PrintTileRows + row;
    // PERT pages run across each row. With 4 page columns, tile (2, 3) is page 4 + 3 = 7.
    if (view == PageView::Pert) return (row - 1) * g_PrintTileCols + column;
    // Work outline pages count every sheet that comes before. With 2 rows whose column-1 tiles
    // hold 2 and 1 sheets, sheet 1 of tile (1, 2) is page 1 + 3 = 4.
    int page = sheet;
    for (int c = 1; c < column; ++c)
        for (int r = 1; r <= g_PrintTileRows; ++r) page += TileSheets(r, c);
    for (int r = 1; r < row; ++r) page += TileSheets(r, column);
    return page;
}

std::string PreviewPositionText()
{
    return "Row " + StrInt(g_PreviewRow) + " /" + StrInt(g_PrintTileRows) + ",  Column " + StrInt(g_PreviewCol) + " /" +
           StrInt(g_PrintTileCols) + ",  Sheet " + StrInt(g_PrintSheet) + " / " + StrInt(SheetsShown());
}

void OpenPreview(const std::string& dialog)
{
    UnloadForm(kPreviewForm);   // loaded afresh every time
    FormState& form = Form(kPreviewForm);
    Services& services = CurrentServices();
    // The window is centred on the screen by its design size.
    form.left = (services.ScreenWidthTwips() - form.width) / 2;
    form.top = (services.ScreenHeightTwips() - form.height) / 2;
    bool pert = PreviewView() == PageView::Pert;
    // The zoom switch is offered for the PERT chart only.
    form[kPreviewFullSize].visible = form[kPreviewFullSize].enabled = pert;
    TranslateForm(kPreviewForm);
    ShowChildWindow(kPreviewForm, {dialog});
    LayOutPreview();
    ShowPreviewPage();
}

void ShowPreviewPage()
{
    // The window is disabled and the event loop given a turn before the writer runs, so the
    // announcement paints and the window takes no clicks meanwhile.
    ShowPreparing(true);
    Form(kPreviewForm).enabled = false;
    CurrentServices().Yield();
    PageView view = PreviewView();
    // Only Refused closes the window. Any other end still shows the first page, which is empty
    // when its file cannot be read.
    if (RunPageWriter(view, PageTarget::Preview, PreviewScale(view)) == PageRunEnd::Refused) {
        // No page was made: the preview shows nothing and says why, as Print does.
        ShowPreparing(false);
        ClosePreview();
        ShowInvalidDateEntry();
        return;
    }
    // Every new set of pages starts at the first sheet of tile (1, 1).
    g_PreviewRow = g_PreviewCol = g_PrintSheet = 1;
    LoadShownPage();
    ShowPosition();
    RefreshArrows();
    ShowPreparing(false);
    Form(kPreviewForm).enabled = true;
    SetFocusTo(kPreviewForm, kPreviewViewport);
    CurrentServices().Yield();
}

void MovePreview(PreviewMove move, bool refreshArrows)
{
    // A move that is not possible changes nothing, not even the position text.
    if (!Step(move)) return;
    ShowPosition();
    LoadShownPage();
    if (refreshArrows) RefreshArrows();
}

double PreviewZoomRatio(int flag)
{
    if (IsFullSize() || !g_PreviewCanvas) return 1;
    double canvasWidth = 0, canvasHeight = 0;
    // The ratio falls back to 1 when the measure fails or gives a size that is not positive.
    if (!g_PreviewCanvas(flag, canvasWidth, canvasHeight) || canvasWidth <= 0 || canvasHeight <= 0) return 1;
    const ControlState& viewport = Form(kPreviewForm)[kPreviewViewport];
    double heights = viewport.height / canvasHeight, widths = viewport.width / canvasWidth;
    // The smaller ratio fits the whole canvas. For example, a viewport of 12000 x 8400 and a
    // canvas of 24000 x 8400 give min(1, 0.5) = 0.5, which is then rounded to float.
    return static_cast<float>(std::min(heights, widths));
}

void RegisterPreviewCanvas(PreviewCanvasMeasure measure) { g_PreviewCanvas = std::move(measure); }

void ClosePreview()
{
    if (!FindForm(kPreviewForm)) return;
    UnloadForm(kPreviewForm);
    // Each print dialog that is shown is enabled again, and its Print button takes the focus.
    for (const char* dialog : {kChartPrintDialog, kPrintDialog}) {
        const FormState* shown = FindForm(dialog);
        if (!shown || !shown->visible) continue;
        Form(dialog).enabled = true;
        SetFocusTo(dialog, kPrintButton);
    }
}

void PreviewResized()
{
    LayOutPreview();
    FormState& form = Form(kPreviewForm);
    // Fitted PERT pages take the viewport's size: they are made again for the new size.
    if (PreviewView() == PageView::Pert && form[kPreviewFullSize].visible && !IsFullSize() && form.enabled &&
        !IsPageRunActive() && g_PreviewCanvas)
        ShowPreviewPage();
}

void RegisterPreviewWindow()
{
    RegisterFormDesign(kPreviewForm, DesignPreview);
    RegisterPreviewHandlers();
}

void ResetPreviewState()
{
    // g_PrintSheet belongs to the page-tile table and is reset there.
    g_PreviewRow = g_PreviewCol = 1;
}

}  // namespace tw
