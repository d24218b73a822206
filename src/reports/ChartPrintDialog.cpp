/*
 * Designs and runs the chart print dialog. Registration hooks a design function and the click
 * handlers. An opener shows the dialog and fills its target and paper lists. Print hands the
 * chosen paper, orientation and font to the page writer, then closes the dialog through Done.
 * g_SuppressEvents mutes the list handlers while lists are refilled. g_LastPaperListPrinter lets a
 * refill skip the paper list for an unchanged printer, and g_ChartPrintDialogPrepared lets the
 * PERT opener skip filling.
 */
#include "reports/ChartPrintDialog.h"

#include "app/Options.h"
#include "app/Translation.h"
#include "charts/GanttControls.h"
#include "mainwindow/MainControls.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "reports/PageWriters.h"
#include "reports/Preview.h"
#include "reports/PrintDialog.h"
#include "reports/PrintDialogControls.h"
#include "reports/PrinterLists.h"
#include "reports/ReportChannel.h"
#include "store/Workspace.h"

namespace tw {

bool g_ChartPrintDialogPrepared = false;
std::string g_LastPaperListPrinter, g_ChartPrintFontName;
float g_ChartPrintFontSize = 8;
int g_ChartPrintOrientation = kPortrait;

namespace {

constexpr int kDialogWidth = 5415, kDialogHeight = 2775;   // twips, inner size

// Controls inside a frame are placed in the frame.
constexpr DesignedControl kDesign[] = {
    // name, left, top, width, height, caption
    {kChartTargetFrame, 120, 120, 5175, 795, "Printer"},
    {kChartTargetList, 120, 330, 4935, 315, nullptr},
    {kChartPaperFrame, 120, 1020, 2955, 1035, "Paper Size"},
    {kChartPaperList, 120, 390, 2715, 315, nullptr},
    {kChartOptionsFrame, 3180, 1020, 2115, 1035, "Printer Options"},
    {kPortraitButton, 120, 300, 1815, 285, "Portrait"},
    {kLandscapeButton, 120, 630, 1815, 285, "Landscape"},
    {kPrintButton, 120, 2160, 1635, 435, "Print"},
    {kPreviewButton, 1890, 2160, 1635, 435, "Preview"},
    {kDoneButton, 3660, 2160, 1635, 435, "Done"},
    {kProgressFrame, 120, 1020, 5175, 1035, "Now Printing"},   // over the paper and options, disabled meanwhile
    {kPageLabel, 240, 480, 615, 255, "Page"},
    {kPageNumberLabel, 900, 480, 855, 255, ""},
    {kOfLabel, 1860, 480, 375, 255, "Of"},
    {kPageCountLabel, 2280, 480, 1095, 255, ""},
    {kCancelButton, 3480, 390, 1455, 435, "Cancel"},
};

// The controls disabled during a print run; Cancel and the progress frame are left out so that
// Cancel stays usable meanwhile.
constexpr const char* kChartControls[] = {kChartTargetFrame, kChartPaperFrame, kChartOptionsFrame,
                                          kPrintButton,      kDoneButton,      kPreviewButton};

FormState& Dialog() { return Form(kChartPrintDialog); }

// Any view other than "pert" is printed as the Gantt chart.
PageView ChartView() { return g_CurrentView == "pert" ? PageView::Pert : PageView::Gantt; }

void DesignChartPrintDialog(FormState& form)
{
    form.caption = "Print";
    form.width = kDialogWidth;
    form.height = kDialogHeight;
    form.controlBox = false;
    PlaceDesignedControls(form, kDesign);
    form[kPortraitButton].checked = true;   // whatever the preference holds
    form[kProgressFrame].visible = false;
    // The form's load steps, run when the dialog is first referenced in a run.
    Services& services = CurrentServices();
    // Centred on the screen: for a screen 19200 twips wide, left is (19200 - 5415) / 2 = 6892
    // after integer division.
    form.left = (services.ScreenWidthTwips() - form.width) / 2;
    form.top = (services.ScreenHeightTwips() - form.height) / 2;
    g_ChartPrintCancelled = 0;
    TranslateForm(kChartPrintDialog);
}

// Over the main window, or over the Gantt chart's navigator, which keeps the
// main window disabled itself until it closes.
void ShowChartDialog()
{
    // Cleared so that a Cancel pressed in an earlier run does not stop the next run at its first
    // page.
    g_ChartPrintCancelled = 0;
    const FormState* navigator = FindForm(kGanttNavigator);
    ShowChildWindow(kChartPrintDialog, {navigator && navigator->visible ? kGanttNavigator : kMainForm});
    FormState& form = Dialog();
    // Blanks the counter left from the previous run.
    form[kPageNumberLabel].caption = form[kPageCountLabel].caption = "";
    // The Gantt chart has no pages of its own to preview.
    form[kPreviewButton].visible = ViewHasTarget(ChartView(), PageTarget::Preview);
    CurrentServices().Yield();
}

// The target list and, for another printer than last time, its paper list;
// false when the printer lists no paper.
bool FillChartLists(bool withBmpEntry)
{
    PrinterProbe probe(kChartPrintDialog);
    // At -1 the target and paper click handlers return at once, so filling the lists from code
    // does not run their choice logic. FillPaperSizeNames also sets it back to 0 itself.
    g_SuppressEvents = -1;
    // The BMP entry is offered only when asked for, and the third argument is true only when it is
    // offered and the print destination is "file".
    FillTargetEntries(Dialog()[kChartTargetList], withBmpEntry, withBmpEntry && g_PrintDestination == "file");
    bool listed = true;
    // Example: with the same printer as last time and no BMP entry selected, the paper list is
    // kept and listed stays true. After BMP pages the remembered printer is "", so the next call
    // refills.
    if (CurrentPrinter().DeviceName() != g_LastPaperListPrinter || IsBmpEntrySelected(Dialog()[kChartTargetList]))
        listed = FillPaperSizeNames() >= 0;
    g_SuppressEvents = 0;
    return listed;
}

void ReportPrinterNotAccessible()
{
    ShowMessage("Printer Not Accessible", kOkOnly, "");
    HideChildWindow(kChartPrintDialog);
    // Forgetting the printer makes the next opener refill the paper list.
    g_LastPaperListPrinter.clear();
}

// The printer takes the dialog's paper and orientation and the chart font, so
// that the document starts in them.
void SetUpChartPrinter()
{
    FormState& form = Dialog();
    Printer& printer = CurrentPrinter();
    const ControlState& papers = form[kChartPaperList];
    // Only an index inside itemData is applied; otherwise the printer keeps its current paper
    // size.
    if (papers.listIndex >= 0 && static_cast<size_t>(papers.listIndex) < papers.itemData.size())
        printer.SetPaperSize(static_cast<int>(papers.itemData[static_cast<size_t>(papers.listIndex)]));
    printer.SetOrientation(form[kPortraitButton].checked ? kPortrait : kLandscape);
    CurrentServices().Yield();
    // Read back from the printer after the change, not copied from the option button.
    g_ChartPrintOrientation = printer.Orientation();
    g_ChartPrintFontName = MapPrinterFontName(printer.Fonts(), printer.FontName());
    // The size is set back to 8 at every Print.
    g_ChartPrintFontSize = 8;
    printer.SetFontName(g_ChartPrintFontName);
    printer.SetFontSize(g_ChartPrintFontSize);
}

void EnableChartControls(bool enabled)
{
    FormState& form = Dialog();
    for (const char* control : kChartControls) form[control].enabled = enabled;
}

void RegisterChartPrintHandlers()
{
    // Wraps each parameterless handler as a click handler; only the orientation option passes the
    // event's index.
    auto on = [](const char* control, void (*handler)()) {
        SetEventHandler(kChartPrintDialog, control, EventKind::Click, [handler](ControlEvent&) { handler(); });
    };
    on(kChartTargetList, ChartPrintTargetClick);
    on(kChartPaperList, ChartPrintPaperClick);
    on(kPrintButton, ChartPrintPrintClick);
    on(kDoneButton, ChartPrintDoneClick);
    on(kCancelButton, ChartPrintCancelClick);
    on(kPreviewButton, ChartPrintPreviewClick);
    SetEventHandler(kChartPrintDialog, kOrientationOption, EventKind::Click,
                    [](ControlEvent& event) { ChartPrintOrientationClick(event.index); });
}

}  // namespace

void FillPertPrinterList()
{
    ShowChartDialog();
    // Shown at every use, but filled only once until the Gantt opener or a reset clears the flag.
    if (g_ChartPrintDialogPrepared) return;
    if (!FillChartLists(true)) return ReportPrinterNotAccessible();
    g_ChartPrintDialogPrepared = true;   // only once the lists are whole
}

void FillGanttPrinterList()
{
    ShowChartDialog();
    g_ChartPrintDialogPrepared = false;   // its list has no BMP entry: the PERT opener fills its own again
    if (!FillChartLists(false)) ReportPrinterNotAccessible();
}

int FillPaperSizeNames()
{
    g_SuppressEvents = -1;
    bool bmpPages = IsBmpEntrySelected(Dialog()[kChartTargetList]);
    int last = FillPaperEntries(Dialog()[kChartPaperList], bmpPages, true);
    // The list now holds this printer's sizes, or none of a printer's.
    g_LastPaperListPrinter = bmpPages ? "" : CurrentPrinter().DeviceName();
    g_SuppressEvents = 0;
    return last;
}

void ChartPrintTargetClick()
{
    // Ignored while the lists are filled from code.
    if (g_SuppressEvents == -1) return;
    if (!TakeTargetChoice(Dialog()[kChartTargetList])) ShowPrinterNotAccessible();
    CurrentServices().Yield();
    {
        PrinterProbe probe(kChartPrintDialog);
        // Refills the paper list for the newly chosen target; the probe ends with the block,
        // before the second Yield.
        FillPaperSizeNames();
    }
    CurrentServices().Yield();
}

void ChartPrintPaperClick()
{
    if (g_SuppressEvents == -1) return;
    TakePaperChoice(Dialog()[kChartTargetList], Dialog()[kChartPaperList]);
}

void ChartPrintOrientationClick(int index)
{
    TakeOrientationChoice(Dialog()[kPortraitButton], Dialog()[kLandscapeButton], index);
}

void ChartPrintPrintClick()
{
    // Nothing starts while a page run is active or the chosen target is not confirmed.
    if (IsPageRunActive() || !ConfirmChosenTarget(Dialog()[kChartTargetList])) return;
    EnableChartControls(false);
    CurrentServices().Yield();
    FormState& form = Dialog();
    bool bmp = IsBmpEntrySelected(form[kChartTargetList]);
    // BMP pages leave the printer alone and take the orientation as text instead.
    if (bmp) g_PageOrientation = form[kPortraitButton].checked ? "portrait" : "landscape";
    else SetUpChartPrinter();
    form[kProgressFrame].visible = true;
    // A Cancel pressed before this Print must not stop the new run.
    g_ChartPrintCancelled = 0;
    // Runs the current view's page writer at scale 1 with its stored page settings.
    RunPageWriter(ChartView(), bmp ? PageTarget::BmpFile : PageTarget::Printer, 1, ReadPageSettings(ChartView()));
    EnableChartControls(true);
    CurrentServices().Yield();
    form[kProgressFrame].visible = false;
    // Every Print ends by closing the dialog through Done, so the controls and the progress frame
    // are reset first.
    ChartPrintDoneClick();
}

void ChartPrintDoneClick()
{
    // Done does nothing while pages are being made.
    if (IsPageRunActive()) return;
    EnableChartControls(true);
    CurrentServices().Yield();
    Form(kMainForm).visible = true;
    HideChildWindow(kChartPrintDialog);   // the windows it held are enabled again
    CurrentServices().Yield();
}

// The page run checks for -1 before each page and then stops as cancelled.
void ChartPrintCancelClick() { g_ChartPrintCancelled = -1; }

void ChartPrintPreviewClick()
{
    // Only views that have a preview target can open the preview.
    if (IsPageRunActive() || !ViewHasTarget(ChartView(), PageTarget::Preview)) return;
    OpenPreview(kChartPrintDialog);
}

void RegisterChartPrintDialog()
{
    RegisterFormDesign(kChartPrintDialog, DesignChartPrintDialog);
    RegisterChartPrintHandlers();
}

void ResetChartPrintDialogState()
{
    // Back to the values the globals start with.
    g_ChartPrintDialogPrepared = false;
    g_LastPaperListPrinter.clear();
    g_ChartPrintFontName.clear();
    g_ChartPrintFontSize = 8;
    g_ChartPrintOrientation = kPortrait;
}

}  // namespace tw
