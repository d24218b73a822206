// The papers the chart printers take: each chart keeps a table of rows
// {paper-size code, portrait size, landscape size}; a paper outside its table is
// refused with the message the program has always given.
#pragma once

#include "app/Translation.h"
#include "platform/Printer.h"
#include "platform/Services.h"

#include <string>

namespace tw {

// The row of the code, in the orientation; an empty size and the refusal for a paper not in the table.
template <typename Size, typename Row, size_t N>
Size ChartPaperSize(const Row (&table)[N], int paperCode, bool portrait, std::string& refusal)
{
    for (const Row& row : table)
        if (row.code == paperCode) return portrait ? row.portrait : row.landscape;
    refusal = paperCode == kPaperDSheet || paperCode == kPaperESheet ? "Maximum Page Size Supported is 'C'."
                                                                     : "This Page Size Not Supported.";
    return {};
}

// The current printer's paper, in its orientation, into paper; a paper not in
// the table is refused with its message and leaves paper as it was.
template <typename Size, typename Row, size_t N>
bool CheckChartPaper(const Row (&table)[N], Size& paper)
{
    Printer& printer = CurrentPrinter();
    std::string refusal;
    Size size = ChartPaperSize<Size>(table, printer.PaperSize(), printer.Orientation() == kPortrait, refusal);
    if (!refusal.empty()) {
        ShowMessage(refusal, kOkOnly, "");
        return false;
    }
    paper = size;
    return true;
}

}  // namespace tw
