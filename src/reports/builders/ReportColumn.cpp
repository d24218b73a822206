#include "reports/builders/ReportColumn.h"

#include "app/Values.h"
#include "costs/Money.h"

#include <algorithm>

namespace tw {

namespace {

void PlaceText(std::string& line, int at, int width, std::string_view text)
{
    const size_t from = static_cast<size_t>(at - 1), size = static_cast<size_t>(width);
    if (line.size() < from + size) line.resize(from + size, ' ');
    line.replace(from, size, FixedText(text, size));
}

}  // namespace

void PlaceItem(std::string& line, const ReportColumn& column, std::string_view text)
{
    if (column.width == 0) return PlaceText(line, column.start, static_cast<int>(text.size()), text);
    if (column.align == ColumnAlign::Left) return PlaceText(line, column.start, column.width, text);
    PlaceText(line, column.start, column.width, FormatRightAligned(std::string(text), static_cast<int16_t>(column.width)));
}

std::string Rule(const ReportColumn& column) { return std::string(static_cast<size_t>(std::max(column.width, 0)), '-'); }

ReportItem RuleItem(const ReportColumn& column) { return {column, Rule(column)}; }

std::string ItemsLine(size_t width, ReportItems items)
{
    std::string line(width, ' ');
    for (const auto& [column, text] : items) PlaceItem(line, column, text);
    return line;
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
