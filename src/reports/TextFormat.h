// The four report text styles ("datascreen" for the page view and the printed
// body, "title", "header" and "footer") and the Format Text dialog F_TextFormat
// that edits one of them at a time: the report generator window names the
// style being edited (g_EditStyleKey) as its boxes get the focus, and the
// dialog's OK writes the choice into that style. Also the header and footer
// lines of printed and filed reports. Owns g_EditStyleKey; the styles are
// options (app/Options.h). Entry points: the routines below.
#pragma once

#include "app/Options.h"

#include <array>
#include <string>
#include <vector>

namespace tw {

class Printer;
class Surface;

// "datascreen", "title", "header", "footer", or another key that names no style
// ("filter_tab"); compared trimmed and in lower case.
extern std::string g_EditStyleKey;

// The dialog's lists: the installed screen fonts sorted without regard to
// case, the sizes 8 to 14 and the four styles; the working copy preselected.
void FillTextFormatLists();
// Selects g_EditStyle in the lists: its font (any case), else the installed face
// the platform draws for it, else "arial", else the first font with "Regular".
void PreselectTextStyle();
// The sample label in the chosen font, size and style.
void ShowTextFormatSample();
// A list box released by the mouse: its label shows the choice and the sample follows.
void TextFormatListMouseUp(const std::string& list);
// OK (0), Set As Default (1), Cancel (2).
void TextFormatButtonClick(int index);
// Shows the dialog over the report generator, which stays enabled.
void ShowTextFormatDialog();
// Hides the dialog (the report generator's Done).
void HideTextFormatDialog();

// g_EditStyle into the keyed style; the box or page view showing it follows
// while the report generator is open.
void ApplyTextStyle();
// The font of the report generator box that shows the keyed style into g_EditStyle.
void ReadTextStyleFromBox();
// The four styles onto the report generator's boxes, the margins onto its spinners.
void ApplyTextStylesToReportWindow();
// The report generator's box of a style key got the focus: it becomes the style edited.
void EditStyleOfBox(const std::string& key);
// The style's font on the printer and its page.
void SetPrinterTextStyle(Printer& printer, Surface& page, const TextStyleRecord& style);

// The header box's lines into lines[1..], the footer box's into lines[11..], at
// most five each, cut at CR LF (a lone CR or LF is part of its line); every
// other element is emptied. The counts are the lines the boxes show (an empty
// box shows one).
void SplitTextLines(std::array<std::string, 21>& lines, int& headerCount, int& footerCount);

void RegisterTextFormatDialog();
void ResetTextFormatState();

}  // namespace tw
