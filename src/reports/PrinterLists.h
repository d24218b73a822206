// The lists both print dialogs fill: the output targets (the installed
// printers in the system's order, the PDF printer among them, and the BMP
// entry), the paper sizes the chosen printer accepts or the three BMP page
// classes, and the progress window shown while the printer is probed.
// Entry points: FillTargetEntries, FillPaperEntries, PrinterProbe.
#pragma once

#include <string>

namespace tw {

struct ControlState;

// Item data of a target list entry: the BMP entry is marked, whatever its place.
constexpr long kPrinterEntry = 0;
constexpr long kBmpEntry = 1;

// Refills a target list with the installed printers, then the BMP entry when
// asked for; selects the BMP entry when bmpSelected, else the current printer
// (the first entry when it is not listed).
void FillTargetEntries(ControlState& list, bool withBmpEntry, bool bmpSelected);
// True when the selected entry of a target list is the BMP entry.
bool IsBmpEntrySelected(const ControlState& list);
// The printer device name of the selected entry; "" for the BMP entry or none.
std::string SelectedPrinterName(const ControlState& list);

// A target chosen in a dialog's list: BMP pages (g_PrintDestination "file"),
// or the printer of the entry made the current printer ("printer"). False when
// that printer is no longer installed: the current printer then stays.
bool TakeTargetChoice(const ControlState& targets);
// Before a print: the dialog's chosen printer is the current one and still
// installed (BMP pages need no printer). Else "Printer Not Accessible" and
// false, so that no job goes to another printer than the one chosen.
bool ConfirmChosenTarget(const ControlState& targets);
// Before a print on the current printer: it is still installed; else
// "Printer Not Accessible" and false.
bool ConfirmCurrentPrinter();
// "Printer Not Accessible", untitled, with an OK button.
void ShowPrinterNotAccessible();
// A paper chosen: the page class of BMP pages, or the printer's paper size.
void TakePaperChoice(const ControlState& targets, const ControlState& papers);
// An orientation chosen: 0 "Portrait", 1 "Landscape", in the buttons and g_PageOrientation.
void TakeOrientationChoice(ControlState& portrait, ControlState& landscape, int index);

// Refills a paper list: for BMP pages "Letter, 8.5x11", "B - 11x17", "C - 17x22"
// (page classes "A", "B", "C"), selected by the page class (none, or "A" with
// classAFallback, for another value); for the current printer the sizes it
// accepts among the eight the program knows, each with its paper-size code as
// item data, the printer's own paper selected (else the first), and its paper
// left as it was. Returns the position of the last entry, -1 when there is none.
int FillPaperEntries(ControlState& list, bool bmpPages, bool classAFallback);
// The page class of a BMP paper entry position: "A", "B", "C"; "" for another.
std::string PageClassOfEntry(int position);

// The progress window "Printer" / "Determining Printer Characteristics" over a
// dialog disabled meanwhile; both put back when the probe ends.
class PrinterProbe {
public:
    explicit PrinterProbe(const std::string& dialog);
    ~PrinterProbe();
    PrinterProbe(const PrinterProbe&) = delete;
    PrinterProbe& operator=(const PrinterProbe&) = delete;

private:
    std::string dialog_;
};

}  // namespace tw
