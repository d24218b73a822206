// The print dialog F_PrinterDialog ("Print") of the Planning View's work
// outline and the timelines: output target (a printer or BMP pages), paper,
// orientation, font and size, the timeline's date range, a preview, and the
// "Now Printing" frame with Cancel while pages are made. It makes no page
// itself: Print runs the page writer of the view and target (reports/PageWriters.h),
// which takes the dialog's choices as ReadPageSettings reads them. Modeless; the main
// window and the Timeline window are disabled while it shows. Done hides it,
// and its lists and choices stay for the run.
// Owns g_PrintDialogPrepared. Entry points: OpenTimeSheetPrintDialog,
// PrintTimeline, FillPaperSizeList, FillPrinterFontList, FillFontSizeList and
// the handlers below.
#pragma once

#include "reports/PageWriters.h"

namespace tw {

extern bool g_PrintDialogPrepared;   // the target, paper and font lists have been filled this run

// The Print command of the main window in the Planning View or a TimeLine view:
// shows the dialog over its callers; the first time in a run it fills the
// lists under the progress window; every time it sets the dialog up for the
// view (the date range for a timeline, portrait only for the work outline).
void OpenTimeSheetPrintDialog();
// The Timeline window's print command (menu and tool button).
void PrintTimeline();

// The paper list for the selected target: the sizes the printer accepts, or the BMP page classes.
void FillPaperSizeList();
// The font list: the printer's fonts with the saved choice selected, or "Arial" for BMP pages.
void FillPrinterFontList();
// The size list "6", "8", "10" with "8" selected.
void FillFontSizeList();

// Handlers, by control.
void PrintDialogTargetClick();     // Combo1
void PrintDialogPaperClick();      // Combo2
void PrintDialogFontClick();       // Combo3
void PrintDialogRangeClick(int index);         // Option1(index)
void PrintDialogOrientationClick(int index);   // Option2(index)
void PrintDialogPrintClick();      // Command1(0)
void PrintDialogDoneClick();       // Command1(1)
void PrintDialogCancelClick();     // Command2
void PrintDialogPreviewClick();    // Command3

// The settings of a job of the view, read once from its windows: the work
// outline and the timeline from this dialog (loaded as it is when first
// referenced), the Gantt chart from the main window's row-title width.
PageSettings ReadPageSettings(PageView view);
// What Print and the preview say of a "Select" date range that is not two dates.
void ShowInvalidDateEntry();

void RegisterPrintDialog();
void ResetPrintDialogState();

}  // namespace tw
