/*
 * Builds the print dialog's form from a design table, fills its target, paper and font lists
 * through the printer-list helpers, and wires its click handlers. OpenTimeSheetPrintDialog shows
 * the dialog over whichever of the main and Timeline windows are visible. It fills the lists only
 * on the first opening in a run, as tracked by g_PrintDialogPrepared, and every time sets the
 * range, orientation and task-list box for the current view. Print locks the dialog, shows the
 * progress frame and hands the view, target, scale and settings read back from the controls to
 * RunPageWriter. While a list is refilled, g_SuppressEvents is -1, which makes the list handlers
 * ignore the clicks that refilling causes.
 */
#include "reports/PrintDialog.h"

#include "app/Options.h"
#include "start/Preferences.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "mainwindow/MainControls.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "reports/PageWriters.h"
#include "reports/Preview.h"
#include "reports/PrintDialogControls.h"
#include "reports/PrinterLists.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"

#include <algorithm>
#include <vector>

namespace tw {

// Becomes true after the first OpenTimeSheetPrintDialog; ResetPrintDialogState clears it, so the
// next opening fills the lists again.
bool g_PrintDialogPrepared = false;

namespace {

// LoadPrintDialog centres the form with these sizes, so DesignPrintDialog must set them before it
// runs the load steps.
constexpr int kDialogWidth = 6615, kDialogHeight = 5055;   // twips, inner size

// Controls inside a frame are placed in the frame.
constexpr DesignedControl kDesign[] = {
    // name, left, top, width, height, caption
    {kSettingsFrame, 120, 120, 6375, 2895, "Printer"},
    {kTargetList, 120, 300, 6135, 315, nullptr},
    {kPaperCaption, 120, 720, 1335, 255, "Page Size"},
    {kPaperList, 120, 975, 2535, 315, nullptr},
    {kOrientationCaption, 2880, 720, 1455, 255, "Orientation"},
    {kPortraitButton, 2880, 975, 1455, 285, "Portrait"},
    {kLandscapeButton, 2880, 1275, 1455, 285, "Landscape"},
    {kSizeCaption, 4560, 720, 735, 255, "Size"},
    {kSizeList, 4560, 975, 855, 315, nullptr},
    {kFontCaption, 120, 1440, 1335, 255, "Font"},
    {kFontList, 120, 1695, 2535, 315, nullptr},
    {kFontSample, 2880, 1650, 855, 405, "Aa"},
    {kTaskListOnlyBox, 120, 2280, 3255, 315, "Print Task List Only"},
    {kRangeFrame, 120, 3135, 4335, 1695, "Date Range"},
    {kRangeAll, 120, 330, 855, 285, "All"},
    {kRangeCurrent, 1020, 330, 1215, 285, "Current"},
    {kRangeSelect, 2280, 330, 1095, 285, "Select"},
    {kFromCaption, 120, 840, 615, 255, "From"},
    {kFromBox, 780, 795, 1335, 315, nullptr},
    {kToCaption, 2280, 840, 375, 255, "To"},
    {kToBox, 2700, 795, 1335, 315, nullptr},
    {kProgressFrame, 120, 3135, 4335, 1695, "Now Printing"},
    {kPageLabel, 240, 450, 615, 255, "Page"},
    {kPageNumberLabel, 900, 450, 855, 255, ""},
    {kOfLabel, 1860, 450, 375, 255, "Of"},
    {kPageCountLabel, 2280, 450, 1095, 255, ""},
    {kCancelButton, 1380, 1020, 1575, 435, "Cancel"},
    {kPrintButton, 4680, 3240, 1815, 435, "Print"},
    {kPreviewButton, 4680, 3780, 1815, 435, "Preview"},
    {kDoneButton, 4680, 4320, 1815, 435, "Done"},
};

// FillFontSizeList selects index 1, which is "8".
constexpr const char* kSizes[] = {"6", "8", "10"};

FormState& Dialog() { return Form(kPrintDialog); }

// "entry" is the Planning View's key; Print treats every other view key as a timeline.
bool IsPlanningView() { return g_CurrentView == "entry"; }

// The form's load steps, run when the dialog is first referenced in a run.
void LoadPrintDialog(FormState& form)
{
    // Centres the dialog on the screen: for a screen 19200 twips wide, left = (19200 - 6615) / 2 =
    // 6292.
    Services& services = CurrentServices();
    form.left = (services.ScreenWidthTwips() - form.width) / 2;
    form.top = (services.ScreenHeightTwips() - form.height) / 2;
    form[kFromBox].text = form[kToBox].text = ShortDateText(g_TimelineStartDate);
    // Any orientation other than "portrait" checks Landscape.
    bool portrait = g_PageOrientation == "portrait";
    form[kPortraitButton].checked = portrait;
    form[kLandscapeButton].checked = !portrait;
    FillFontSizeList();
    g_PrintCancelled = 0;
    TranslateForm(kPrintDialog);
}

void DesignPrintDialog(FormState& form)
{
    form.caption = "Print";
    form.width = kDialogWidth;
    form.height = kDialogHeight;
    form.controlBox = false;
    PlaceDesignedControls(form, kDesign);
    // The range starts at "Current", so the From and To controls start disabled; only "Select"
    // enables them.
    form[kRangeCurrent].checked = true;
    for (const char* control : {kFromCaption, kFromBox, kToCaption, kToBox}) form[control].enabled = false;
    // The progress frame has the same rectangle as the date-range frame and stays hidden until
    // BeginPrintRun shows it in its place.
    form[kProgressFrame].visible = false;
    LoadPrintDialog(form);
}

// Only the main and Timeline windows that are visible at opening become the dialog's callers; a
// hidden one is left out.
std::vector<std::string> VisibleCallers()
{
    std::vector<std::string> callers;
    for (const char* window : {kMainForm, kTimelineForm})
        if (Form(window).visible) callers.push_back(window);
    return callers;
}

// The work outline prints in portrait only. Landscape is unchecked and disabled, and the
// orientation click with index 0 stores "portrait" in g_PageOrientation.
void SelectPortraitOnly(FormState& form)
{
    form[kPortraitButton].enabled = true;
    form[kPortraitButton].checked = true;
    form[kLandscapeButton].checked = false;
    form[kLandscapeButton].enabled = false;
    PrintDialogOrientationClick(0);
}

// Each opening sets the dialog up for the view it prints; a date box that is
// empty (the work outline emptied it) takes the timeline's start date again.
void PrepareForView(bool firstOpening)
{
    FormState& form = Dialog();
    form[kSettingsFrame].enabled = true;
    form[kProgressFrame].visible = false;
    // Only the work outline has task lists apart from its chart.
    form[kTaskListOnlyBox].enabled = IsPlanningView();
    // In the Planning View the range frame is disabled; on the first opening the date boxes are
    // emptied, and the timeline branch below later refills them.
    if (IsPlanningView()) {
        form[kRangeFrame].enabled = false;
        if (firstOpening) form[kFromBox].text = form[kToBox].text = "";
        SelectPortraitOnly(form);
        return;
    }
    form[kRangeFrame].enabled = true;
    // After the outline has emptied a box, a timeline opening finds its trimmed text empty and
    // writes the timeline's start date back into it.
    for (const char* box : {kFromBox, kToBox})
        if (firstOpening || Trim(form[box].text).empty()) form[box].text = ShortDateText(g_TimelineStartDate);
    // Re-enables Landscape after the outline disabled it; which orientation is checked stays as it
    // was.
    form[kLandscapeButton].enabled = true;
    // The "All" range is not offered for the day time sheet.
    form[kRangeAll].enabled = g_CurrentView != "TimeSheet-Day";
    g_PrintCancelled = 0;
}

void FillPrintDialogLists()
{
    // The probe shows the announce box and disables the dialog until the end of this function.
    PrinterProbe probe(kPrintDialog);
    // Refilling the target list raises clicks; with the flag at -1 PrintDialogTargetClick returns
    // at once. The BMP entry is selected when the saved destination is "file", otherwise the
    // current printer is.
    g_SuppressEvents = -1;
    FillTargetEntries(Dialog()[kTargetList], true, g_PrintDestination == "file");
    g_SuppressEvents = 0;
    FillPaperSizeList();
    FillPrinterFontList();
}

// The "Aa" label takes the selected font's name, or an empty name when the list has no valid
// selection.
void ShowFontSample()
{
    FormState& form = Dialog();
    const ControlState& fonts = form[kFontList];
    bool chosen = fonts.listIndex >= 0 && static_cast<size_t>(fonts.listIndex) < fonts.items.size();
    form[kFontSample].fontName = chosen ? fonts.items[static_cast<size_t>(fonts.listIndex)] : "";
}

// The end of every Print: the dialog ready for the next one.
void EndPrintRun()
{
    FormState& form = Dialog();
    g_PrintCancelled = 0;
    // The range frame is enabled only outside the Planning View, as PrepareForView leaves it.
    form[kRangeFrame].enabled = !IsPlanningView();
    form[kSettingsFrame].enabled = true;
    form[kProgressFrame].visible = false;
    for (const char* button : {kPrintButton, kDoneButton, kPreviewButton}) form[button].enabled = true;
}

void BeginPrintRun()
{
    FormState& form = Dialog();
    // Locks the settings and range so the choices cannot change while the pages are made.
    form[kRangeFrame].enabled = form[kSettingsFrame].enabled = false;
    // One run at a time: the buttons wait while the pages are made.
    for (const char* button : {kPrintButton, kDoneButton, kPreviewButton}) form[button].enabled = false;
    form[kProgressFrame].visible = true;
    // The page labels start empty for the run to fill.
    form[kPageNumberLabel].caption = form[kPageCountLabel].caption = "";
    g_PrintCancelled = 0;
    // Yields so the window repaints with the progress frame before the page writer runs.
    CurrentServices().Yield();
}

void RegisterPrintDialogHandlers()
{
    // Wraps a handler that takes no arguments; the two option arrays below instead pass the
    // clicked element's index.
    auto on = [](const char* control, void (*handler)()) {
        SetEventHandler(kPrintDialog, control, EventKind::Click, [handler](ControlEvent&) { handler(); });
    };
    on(kTargetList, PrintDialogTargetClick);
    on(kPaperList, PrintDialogPaperClick);
    on(kFontList, PrintDialogFontClick);
    on(kPrintButton, PrintDialogPrintClick);
    on(kDoneButton, PrintDialogDoneClick);
    on(kCancelButton, PrintDialogCancelClick);
    on(kPreviewButton, PrintDialogPreviewClick);
    SetEventHandler(kPrintDialog, kRangeOption, EventKind::Click,
                    [](ControlEvent& event) { PrintDialogRangeClick(event.index); });
    SetEventHandler(kPrintDialog, kOrientationOption, EventKind::Click,
                    [](ControlEvent& event) { PrintDialogOrientationClick(event.index); });
}

// The dialog's choices as a job takes them; a control the form lacks keeps the record's default.
void ReadPrintDialogChoices(const FormState& form, PageSettings& settings)
{
    // A control missing from the form reads as unchecked.
    auto checked = [&form](const char* control) { return form.Has(control) && form.controls.at(control).checked; };
    auto text = [&form](const char* control, std::string& into) {
        if (form.Has(control)) into = form.controls.at(control).text;
    };
    // Select wins over All, and Current is taken when neither is checked.
    settings.range = checked(kRangeSelect) ? PageRange::Select : checked(kRangeAll) ? PageRange::All : PageRange::Current;
    text(kFromBox, settings.fromText);
    text(kToBox, settings.toText);
    text(kSizeList, settings.sizeText);
    if (form.Has(kFontList)) {
        const ControlState& fonts = form.controls.at(kFontList);
        // The font name is taken only for a valid selection; otherwise the record keeps its
        // default.
        if (fonts.listIndex >= 0 && static_cast<size_t>(fonts.listIndex) < fonts.items.size())
            settings.fontName = fonts.items[static_cast<size_t>(fonts.listIndex)];
    }
    // Both flags are read, so both are false when the form lacks the option buttons.
    settings.portrait = checked(kPortraitButton);
    settings.landscape = checked(kLandscapeButton);
    settings.taskListOnly = checked(kTaskListOnlyBox);
}

}  // namespace

void OpenTimeSheetPrintDialog()
{
    // The lists are filled before PrepareForView, which calls the orientation handler. The flag is
    // set last, so only the first call in a run counts as a first opening.
    ShowChildWindow(kPrintDialog, VisibleCallers());
    bool firstOpening = !g_PrintDialogPrepared;
    if (firstOpening) FillPrintDialogLists();
    PrepareForView(firstOpening);
    g_PrintDialogPrepared = true;
}

// The Timeline window's print command takes the same path as the main window's.
void PrintTimeline() { OpenTimeSheetPrintDialog(); }

void FillPaperSizeList()
{
    g_SuppressEvents = -1;
    FormState& form = Dialog();
    // The paper list comes from the BMP page classes or the printer's sizes, depending on the
    // target selection. The false argument means that when g_PageSize matches no class, no entry
    // is selected.
    FillPaperEntries(form[kPaperList], IsBmpEntrySelected(form[kTargetList]), false);
    g_SuppressEvents = 0;
}

void FillPrinterFontList()
{
    g_SuppressEvents = -1;
    ControlState& list = Dialog()[kFontList];
    list.items.clear();
    list.itemData.clear();
    list.listIndex = 0;
    // BMP pages offer only "Arial", which stays at index 0.
    if (IsBmpEntrySelected(Dialog()[kTargetList])) {
        list.items.push_back("Arial");
    } else {
        Printer& printer = CurrentPrinter();
        list.items = printer.Fonts();
        // Index of the printer's current font; it stays 0 when that font is not in the list, and
        // the last match wins for duplicates.
        int own = 0;
        for (size_t i = 0; i < list.items.size(); ++i)
            if (list.items[i] == printer.FontName()) own = static_cast<int>(i);
        int count = static_cast<int>(list.items.size());
        // A saved choice of 0 counts as none: the printer's own font is taken and saved.
        if (g_PrinterFontIndex > 0 && g_PrinterFontIndex <= count - 1) {
            list.listIndex = g_PrinterFontIndex;
        } else {
            // With no fonts, nothing is selected and 0 is saved.
            list.listIndex = count > 0 ? own : -1;
            g_PrinterFontIndex = static_cast<int16_t>(own);
            SavePreferences();
        }
    }
    g_SuppressEvents = 0;
    ShowFontSample();
}

void FillFontSizeList()
{
    ControlState& list = Dialog()[kSizeList];
    list.items.assign(std::begin(kSizes), std::end(kSizes));
    // The index and the text are set together, so both show "8".
    list.listIndex = 1;
    list.text = "8";
}

void PrintDialogTargetClick()
{
    // Ignores the clicks raised while the lists are being refilled.
    if (g_SuppressEvents == -1) return;
    // When the printer cannot be selected a message shows, but the lists are still refilled for
    // whichever printer is current.
    if (!TakeTargetChoice(Dialog()[kTargetList])) ShowPrinterNotAccessible();
    CurrentServices().Yield();
    {
        // The probe's scope covers only the refilling; leaving the block hides the announce box
        // and enables the dialog again.
        PrinterProbe probe(kPrintDialog);
        FillPaperSizeList();
        FillPrinterFontList();
    }
    CurrentServices().Yield();
}

void PrintDialogPaperClick()
{
    if (g_SuppressEvents == -1) return;
    // For BMP pages the chosen position becomes g_PageSize; otherwise the printer's paper size is
    // set.
    TakePaperChoice(Dialog()[kTargetList], Dialog()[kPaperList]);
}

void PrintDialogFontClick()
{
    if (g_SuppressEvents == -1) return;
    ShowFontSample();
    // The font choice is saved at once, so the next run starts with it.
    g_PrinterFontIndex = static_cast<int16_t>(Dialog()[kFontList].listIndex);
    SavePreferences();
}

void PrintDialogRangeClick(int index)
{
    FormState& form = Dialog();
    // Keeps the three range options exclusive; the date boxes are enabled only for index 2,
    // "Select".
    for (int k = 0; k < 3; ++k) form[ControlName(kRangeOption, k)].checked = k == index;
    bool select = index == 2;
    for (const char* control : {kFromCaption, kFromBox, kToCaption, kToBox}) form[control].enabled = select;
}

void PrintDialogOrientationClick(int index)
{
    TakeOrientationChoice(Dialog()[kPortraitButton], Dialog()[kLandscapeButton], index);
}

void PrintDialogPrintClick()
{
    // A second click during a page run is ignored.
    if (IsPageRunActive()) return;
    // A BMP target always passes; a printer must be selectable and still installed.
    if (!ConfirmChosenTarget(Dialog()[kTargetList])) return;
    BeginPrintRun();
    bool bmp = IsBmpEntrySelected(Dialog()[kTargetList]);
    PageView view = IsPlanningView() ? PageView::WorkOutline : PageView::Timeline;
    // Only BMP pages of a timeline are scaled, by the page-class factor of g_PageSize; every other
    // case uses a scale of 1.
    double scale = view == PageView::Timeline && bmp ? PageClassFactor(g_PageSize) : 1;
    PageRunEnd end = RunPageWriter(view, bmp ? PageTarget::BmpFile : PageTarget::Printer, scale, ReadPageSettings(view));
    // A refused run shows the invalid-date message and leaves the dialog open and unlocked; every
    // other end goes through Done, which hides it.
    if (end == PageRunEnd::Refused) {
        ShowInvalidDateEntry();
        EndPrintRun();
        return;
    }
    PrintDialogDoneClick();
}

void PrintDialogDoneClick()
{
    if (IsPageRunActive()) return;
    // In the Planning View the main window is made visible again; the key is compared in lower
    // case.
    if (LowerCase(g_CurrentView) == "entry") Form(kMainForm).visible = true;
    HideChildWindow(kPrintDialog);
    EndPrintRun();
}

// Cancel only sets the flag to -1; BeginPrintRun and EndPrintRun set it back to 0.
void PrintDialogCancelClick() { g_PrintCancelled = -1; }

void PrintDialogPreviewClick()
{
    if (IsPageRunActive()) return;
    // The preview opens over this dialog and is blocked while pages are being made.
    OpenPreview(kPrintDialog);
}

PageSettings ReadPageSettings(PageView view)
{
    PageSettings settings;
    switch (view) {
    case PageView::Timeline: ReadPrintDialogChoices(Dialog(), settings); break;
    case PageView::WorkOutline:
        // The outline's pages take the dialog's own choices until the dialog is first loaded.
        if (const FormState* form = FindForm(kPrintDialog)) ReadPrintDialogChoices(*form, settings);
        break;
    // The Gantt chart's row-title columns are clamped to 3..20: a value of 25 gives 20, and 1
    // gives 3.
    case PageView::Gantt: settings.titleColumns = std::clamp(Form(kMainForm)[kGanttTitleColumns].value, 3, 20); break;
    case PageView::Pert: break;
    }
    return settings;
}

void ShowInvalidDateEntry()
{
    ShowMessage("Invaid Date Entry", kOkCancel, "Error");   // the program's own text, typo and all
}

void RegisterPrintDialog()
{
    // The design is registered before the handlers, which attach to its controls.
    RegisterFormDesign(kPrintDialog, DesignPrintDialog);
    RegisterPrintDialogHandlers();
}

void ResetPrintDialogState() { g_PrintDialogPrepared = false; }

}  // namespace tw
