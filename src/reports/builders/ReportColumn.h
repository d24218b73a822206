// The columns of report lines, declared once by each report and read by every
// line that uses them: the Report Generator's reports and the text reports put
// their items, headings and rules through them. Entry points: PlaceItem, Rule,
// ItemsLine, AmountItem, PlaceAmount, HeadingLine.
#pragma once

#include "costs/Money.h"   // AmountForm: how an amount column shows its amounts

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tw {

// A column of a report line: the 1-based position its items start at, their
// width (0: each item as wide as its own text, as labels are), the side a
// shorter item keeps to (a right-aligned item is trimmed first) and what its
// items are. A report declares its columns once, as named constants, and each
// line shape as the list of its columns; the layout line and every placed item
// read them, so a column moved in its declaration moves everywhere.
enum class ColumnAlign : uint8_t { Left, Right };
// A text column cuts what is too wide. A figure column holds the number texts
// of figures that are not money (quantities, hours, durations, percents,
// counts) and fits each by FitFigure, never cutting one to its leading digits;
// money goes through AmountItem and PlaceAmount, whatever the column says.
enum class ColumnKind : uint8_t { Text, Figure };
struct ReportColumn {
    int start = 1;
    int width = 0;
    ColumnAlign align = ColumnAlign::Left;
    ColumnKind kind = ColumnKind::Text;
};
// Every layout line starts a column at position 1.
constexpr ReportColumn kLineStartColumn{1};
// The column's start, for a heading or rule as wide as its own text.
constexpr ReportColumn HeadingOf(const ReportColumn& column) { return {column.start}; }

// Puts the text into the column: aligned, cut to its width or padded with
// blanks to it; the line grows when it is too short. A figure column's text
// that does not fit as it is goes in as FitFigure fits it, and where it would
// then run on from a digit just before the column it gets one place less (see
// PlaceAmount); place the text before it first.
void PlaceItem(std::string& line, const ReportColumn& column, std::string_view text);
// A run of dashes as wide as the column.
std::string Rule(const ReportColumn& column);
// Items in their columns.
using ReportItem = std::pair<ReportColumn, std::string>;
using ReportItems = std::initializer_list<ReportItem>;
// The column's rule, as an item.
ReportItem RuleItem(const ReportColumn& column);
void PlaceItem(std::string& line, const ReportItem& item);
// A line of `width` blanks with the items put in, in order; with width 0 the
// line is just as long as the items make it.
std::string ItemsLine(size_t width, ReportItems items);
// An amount as an item of a column with room before it: fitted to the
// column's width by FitAmount, so a wide amount loses its cents, then its
// symbol, and is never cut.
ReportItem AmountItem(const ReportColumn& column, double amount, AmountForm form);
// Puts an amount into a column that starts right where other text may end (a
// net cost after its cost each, amounts after a name): fitted as AmountItem,
// but a figure that has given something up and would fill the column from a
// digit just before it gets one place less, so that two figures never read
// as one. Place the text before it first.
void PlaceAmount(std::string& line, const ReportColumn& column, double amount, AmountForm form);

// A column of a text report with its heading: the box every row's item goes
// in, the heading text over it (and a line above that, where the heading takes
// two), and the rule under the heading. Heading and rule sit where the report
// has always printed them, often a place or two right of the item; they are
// held as shifts from the item's start, so that moving the column moves them.
struct HeadedColumn {
    ReportColumn item;
    const char* heading = "";
    const char* over = "";     // the heading's first line when it has two
    int headingShift = 0;      // heading and `over` start this far right of the item
    int ruleShift = 0;         // the rule starts this far right of the item
    int ruleWidth = 0;         // 0: the item's width
    constexpr ReportColumn HeadingColumn() const { return {item.start + headingShift}; }
    constexpr ReportColumn RuleColumn() const { return {item.start + ruleShift, ruleWidth > 0 ? ruleWidth : item.width}; }
};
enum class HeadingPart : uint8_t { Over, Heading, Rule };
// One line of the columns' headings: `width` blanks (0: as long as the parts
// make it) with each column's part in place; a column without that part adds nothing.
std::string HeadingLine(std::span<const HeadedColumn> columns, HeadingPart part, size_t width);

}  // namespace tw
