#include "reports/builders/ReportColumn.h"

#include "app/Values.h"
#include "costs/Money.h"

#include <algorithm>
#include <limits>

namespace tw {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void PlaceText(std::string& line, int at, int width, std::string_view text)
{
    const size_t from = static_cast<size_t>(at - 1), size = static_cast<size_t>(width);
    if (line.size() < from + size) line.resize(from + size, ' ');
    line.replace(from, size, FixedText(text, size));
}

void PlaceAligned(std::string& line, const ReportColumn& column, std::string_view text)
{
    if (column.align == ColumnAlign::Left) return PlaceText(line, column.start, column.width, text);
    PlaceText(line, column.start, column.width, FormatRightAligned(std::string(text), static_cast<int16_t>(column.width)));
}

// The text would start the column with a digit or a minus right after a digit
// of the line, so that two figures read as one.
bool RunsOnFromDigit(const std::string& line, const ReportColumn& column, std::string_view text)
{
    const auto before = static_cast<size_t>(column.start - 2);   // the place just left of the column
    const bool afterDigit = column.start > 1 && before < line.size() && IsDigit(line[before]);
    const bool startsColumn = column.align == ColumnAlign::Left || text.size() >= static_cast<size_t>(column.width);
    return afterDigit && startsColumn && !text.empty() && (IsDigit(text[0]) || text[0] == '-');
}

// The same column a place shorter on the left, a blank kept before its text.
ReportColumn AfterABlank(const ReportColumn& column) { return {column.start + 1, column.width - 1, column.align, column.kind}; }

bool FitsAsItIs(const ReportColumn& column, std::string_view text)
{
    const size_t places = static_cast<size_t>(column.width);
    return column.align == ColumnAlign::Left ? text.size() <= places : TrimmedView(text).size() <= places;
}

// A figure that does not fit as it is: fitted, and a place shorter after a digit.
void PlaceFittedFigure(std::string& line, const ReportColumn& column, std::string_view text)
{
    const std::string figure = FitFigure(text, static_cast<int16_t>(column.width));
    if (!RunsOnFromDigit(line, column, figure)) return PlaceAligned(line, column, figure);
    const ReportColumn shorter = AfterABlank(column);
    PlaceAligned(line, column, "");
    PlaceAligned(line, shorter, FitFigure(text, static_cast<int16_t>(shorter.width)));
}

}  // namespace

void PlaceItem(std::string& line, const ReportColumn& column, std::string_view text)
{
    if (column.width == 0) return PlaceText(line, column.start, static_cast<int>(text.size()), text);
    if (column.kind == ColumnKind::Figure && !FitsAsItIs(column, text)) return PlaceFittedFigure(line, column, text);
    PlaceAligned(line, column, text);
}

void PlaceItem(std::string& line, const ReportItem& item) { PlaceItem(line, item.first, item.second); }

std::string Rule(const ReportColumn& column) { return std::string(static_cast<size_t>(std::max(column.width, 0)), '-'); }

ReportItem RuleItem(const ReportColumn& column) { return {column, Rule(column)}; }

std::string ItemsLine(size_t width, ReportItems items)
{
    std::string line(width, ' ');
    for (const ReportItem& item : items) PlaceItem(line, item);
    return line;
}

ReportItem AmountItem(const ReportColumn& column, double amount, AmountForm form)
{
    return {column, FitAmount(amount, form, static_cast<int16_t>(column.width))};
}

void PlaceAmount(std::string& line, const ReportColumn& column, double amount, AmountForm form)
{
    const auto width = static_cast<int16_t>(column.width);
    std::string text = FitAmount(amount, form, width);
    // An amount shown as it always was stays so, even where it runs on; the
    // amount in full is built only for the rare one that would.
    if (RunsOnFromDigit(line, column, text) && text != FitAmount(amount, form, std::numeric_limits<int16_t>::max()))
        text = FitAmount(amount, form, static_cast<int16_t>(width - 1));
    PlaceItem(line, column, text);
}

std::string HeadingLine(std::span<const HeadedColumn> columns, HeadingPart part, size_t width)
{
    std::string line(width, ' ');
    for (const HeadedColumn& column : columns) {
        if (part == HeadingPart::Rule) {
            PlaceItem(line, column.RuleColumn(), Rule(column.RuleColumn()));
            continue;
        }
        const std::string_view text = part == HeadingPart::Over ? column.over : column.heading;
        if (!text.empty()) PlaceItem(line, column.HeadingColumn(), text);
    }
    return line;
}

}  // namespace tw
