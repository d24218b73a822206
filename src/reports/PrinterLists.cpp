/*
 * Fills and reads the print dialogs' list controls: the target list of installed printers with an
 * optional BMP entry, and the paper list of either BMP page classes or the sizes the printer
 * accepts. Each list keeps items and itemData in parallel, with itemData holding the printer or
 * BMP marker or the paper code, and every reader checks listIndex against the list's size first.
 * The Take functions turn a selection into g_PrintDestination, g_PageSize, g_PageOrientation or
 * the printer's own state. PrinterProbe brackets slow printer queries with the announce box and a
 * disabled dialog.
 */
#include "reports/PrinterLists.h"

#include "start/InfoWindowControls.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "windowmodels/Forms.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "reports/PrintDialogControls.h"
#include "store/Workspace.h"

#include <algorithm>
#include <vector>

namespace tw {

namespace {

struct PaperEntry {
    const char* text;
    int code;            // the printer's paper-size code
    const char* pageClass;   // the BMP page class it stands for, or nullptr
};

// The table's order is the list order; its three BMP classes A, B and C come out at positions
// 0..2, which PageClassOfEntry relies on.
constexpr PaperEntry kPaperEntries[] = {
    // entry text, paper code, BMP page class
    {"Letter, 8.5x11", kPaperLetter, "A"},
    {"Small Letter, 8.5x11", kPaperLetterSmall, nullptr},
    {"Tabloid, 11x17", kPaperTabloid, nullptr},
    {"Legal, 8.5x14", kPaperLegal, nullptr},
    {"A3", kPaperA3, nullptr},
    {"A4", kPaperA4, nullptr},
    {"B - 11x17", kPaper11x17, "B"},
    {"C - 17x22", kPaperCSheet, "C"},
};

// Adds to items and itemData together, so they keep the same length.
void AddEntry(ControlState& list, const std::string& text, long data)
{
    list.items.push_back(text);
    list.itemData.push_back(data);
}

int FillBmpClasses(ControlState& list, bool classAFallback)
{
    for (const PaperEntry& paper : kPaperEntries) {
        if (!paper.pageClass) continue;
        // The entry whose class matches g_PageSize becomes the selection.
        if (paper.pageClass == g_PageSize) list.listIndex = static_cast<int>(list.items.size());
        AddEntry(list, paper.text, paper.code);
    }
    // With the fallback and no match, the first entry, class A, is selected; the function returns
    // the last index, or -1 for an empty list.
    if (list.listIndex < 0 && classAFallback) list.listIndex = 0;
    return static_cast<int>(list.items.size()) - 1;
}

// Every known size the printer takes, tried one by one; the printer keeps its own paper.
int FillPrinterSizes(ControlState& list)
{
    Printer& printer = CurrentPrinter();
    const int ownPaper = printer.PaperSize();
    int selection = 0;
    for (const PaperEntry& paper : kPaperEntries) {
        // Sizes the printer refuses are left out of the list.
        if (!printer.SetPaperSize(paper.code)) continue;
        // The printer's own paper is selected; when it is not in the table, the first accepted
        // size is selected.
        if (paper.code == ownPaper) selection = static_cast<int>(list.items.size());
        AddEntry(list, paper.text, paper.code);
    }
    // Sets the printer back to its own paper after the trials.
    printer.SetPaperSize(ownPaper);
    if (!list.items.empty()) list.listIndex = selection;
    return static_cast<int>(list.items.size()) - 1;
}

}  // namespace

void FillTargetEntries(ControlState& list, bool withBmpEntry, bool bmpSelected)
{
    list.items.clear();
    list.itemData.clear();
    list.listIndex = -1;
    const std::string current = CurrentPrinter().DeviceName();
    int selection = 0;
    // The current printer is selected, or the first name when it is not found.
    for (const std::string& name : CurrentServices().PrinterNames()) {
        if (name == current) selection = static_cast<int>(list.items.size());
        AddEntry(list, name, kPrinterEntry);
    }
    if (withBmpEntry) {
        // The BMP entry always comes last and is selected only when asked for.
        if (bmpSelected) selection = static_cast<int>(list.items.size());
        AddEntry(list, kBmpTargetEntry, kBmpEntry);
    }
    if (!list.items.empty()) list.listIndex = selection;
}

bool IsBmpEntrySelected(const ControlState& list)
{
    return list.listIndex >= 0 && static_cast<size_t>(list.listIndex) < list.itemData.size() &&
           list.itemData[static_cast<size_t>(list.listIndex)] == kBmpEntry;
}

std::string SelectedPrinterName(const ControlState& list)
{
    // The name is empty for no selection or for the BMP entry.
    if (list.listIndex < 0 || static_cast<size_t>(list.listIndex) >= list.items.size() || IsBmpEntrySelected(list))
        return "";
    return list.items[static_cast<size_t>(list.listIndex)];
}

bool TakeTargetChoice(const ControlState& targets)
{
    if (IsBmpEntrySelected(targets)) {
        g_PrintDestination = "file";
        return true;
    }
    g_PrintDestination = "printer";
    std::string name = SelectedPrinterName(targets);
    // Success when the chosen printer is already current or SelectPrinter accepts it.
    return name == CurrentPrinter().DeviceName() || SelectPrinter(name);
}

bool ConfirmChosenTarget(const ControlState& targets)
{
    if (IsBmpEntrySelected(targets)) return true;
    if (!TakeTargetChoice(targets)) {
        ShowPrinterNotAccessible();
        return false;
    }
    return ConfirmCurrentPrinter();
}

bool ConfirmCurrentPrinter()
{
    // A printer removed while the program runs is still the current one, and
    // the print system would hand its job to another printer.
    const std::vector<std::string> installed = CurrentServices().PrinterNames();
    // Succeeds only when the current printer's name is still among the installed printers.
    if (std::find(installed.begin(), installed.end(), CurrentPrinter().DeviceName()) != installed.end()) return true;
    ShowPrinterNotAccessible();
    return false;
}

void ShowPrinterNotAccessible() { ShowMessage("Printer Not Accessible", kOkOnly, ""); }

void TakePaperChoice(const ControlState& targets, const ControlState& papers)
{
    // An invalid selection changes nothing.
    if (papers.listIndex < 0 || static_cast<size_t>(papers.listIndex) >= papers.itemData.size()) return;
    // For BMP the position maps to a class: position 1 gives "B".
    if (IsBmpEntrySelected(targets)) g_PageSize = PageClassOfEntry(papers.listIndex);
    else CurrentPrinter().SetPaperSize(static_cast<int>(papers.itemData[static_cast<size_t>(papers.listIndex)]));
}

void TakeOrientationChoice(ControlState& portrait, ControlState& landscape, int index)
{
    portrait.checked = index == 0;
    // Index 0 means portrait; any other index means landscape.
    landscape.checked = index != 0;
    g_PageOrientation = index == 0 ? "portrait" : "landscape";
}

int FillPaperEntries(ControlState& list, bool bmpPages, bool classAFallback)
{
    list.items.clear();
    list.itemData.clear();
    list.listIndex = -1;
    return bmpPages ? FillBmpClasses(list, classAFallback) : FillPrinterSizes(list);
}

std::string PageClassOfEntry(int position)
{
    constexpr const char* kClasses[] = {"A", "B", "C"};
    // Any position outside 0..2 gives "".
    return position >= 0 && position < 3 ? kClasses[position] : "";
}

PrinterProbe::PrinterProbe(const std::string& dialog) : dialog_(dialog)
{
    FormState& box = Form(kAnnounceForm);
    box.caption = "Printer";
    box[kAnnounceText].caption = TranslateText("Determining Printer Characteristics");
    box[kAnnounceText].visible = true;
    box[kAnnounceCancelButton].visible = false;
    box.visible = true;
    // The dialog stays disabled until the destructor runs.
    Form(dialog_).enabled = false;
    // Yields so the announce box paints before the slow printer queries.
    CurrentServices().Yield();
}

PrinterProbe::~PrinterProbe()
{
    FormState& box = Form(kAnnounceForm);
    box.caption.clear();
    box[kAnnounceText].caption.clear();
    box.visible = false;
    // Reverses the constructor: the box is hidden and the dialog enabled again.
    Form(dialog_).enabled = true;
    CurrentServices().Yield();
}

}  // namespace tw
