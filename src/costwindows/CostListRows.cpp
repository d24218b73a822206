/*
 * Builds fixed-width list rows by writing text into a row of blanks at 1-based columns, and gives
 * the lists the fixed-pitch font.
 */
#include "costwindows/CostListRows.h"

#include "windowmodels/Forms.h"

namespace tw {

void PutTextAt(std::string& row, const std::string& text, int column)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const long at = column - 1L + static_cast<long>(i);
        if (at >= 0 && at < static_cast<long>(row.size())) row[static_cast<size_t>(at)] = text[i];
    }
}

void PutTextEndingAt(std::string& row, const std::string& text, int lastColumn)
{
    // The start column is lastColumn minus the length plus one: "12.50" ending at column 10 starts
    // at column 6.
    PutTextAt(row, text, lastColumn - static_cast<int>(text.size()) + 1);
}

void UseListFont(FormState& form, std::span<const char* const> controls)
{
    for (const char* name : controls) {
        form[name].fontName = "Courier";
        form[name].fontSize = 9.75;
    }
}

}  // namespace tw
