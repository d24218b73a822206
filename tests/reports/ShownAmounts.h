// Reading a report's amounts back from their columns, so that a test can check
// that what a report shows adds up. A figure is the number a column shows,
// its currency symbol dropped; a column of "*" shows none (nullopt), and a sum
// that takes one in is unknown (nullopt) too: its total must show "*" as well.
#pragma once

#include "app/Values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace tw::test {

using Figure = std::optional<double>;

struct AmountColumn {
    int start;   // 1-based, as the report declares it
    int width;
};

inline std::string ColumnText(const std::string& line, AmountColumn column)
{
    const auto from = static_cast<size_t>(column.start - 1);
    return from < line.size() ? Trim(line.substr(from, static_cast<size_t>(column.width))) : std::string();
}

// A column that holds something a figure could be read from (not a heading, rule or blank).
inline bool HoldsAmount(const std::string& line, AmountColumn column)
{
    return ColumnText(line, column).find_first_of("0123456789*") != std::string::npos;
}

// The figure of the column; anything but a number, with or without "$", or a run of "*" fails the test.
inline Figure ShownFigure(const std::string& line, AmountColumn column)
{
    std::string text = ColumnText(line, column);
    if (!text.empty() && text.find_first_not_of('*') == std::string::npos) return std::nullopt;
    if (text.rfind("$ ", 0) == 0) text.erase(0, 2);
    if (!std::regex_match(text, std::regex("-?[0-9]+(\\.[0-9][0-9])?"))) {
        ADD_FAILURE() << "no figure at " << column.start << " in: " << line;
        return 0.0;
    }
    return std::stod(text);
}

inline Figure Plus(Figure a, Figure b) { return a && b ? Figure(*a + *b) : std::nullopt; }

// The column shows the sum: its number, or "*" where the sum is unknown or
// too wide for the column even as a bare whole number.
inline void ExpectShowsSum(const std::string& line, AmountColumn column, Figure sum)
{
    const Figure shown = ShownFigure(line, column);
    const bool tooWide = sum && std::to_string(std::llround(*sum)).size() > static_cast<size_t>(column.width);
    if (sum && !tooWide) {
        EXPECT_EQ(shown, sum) << "at " << column.start << " in: " << line;
    } else {
        EXPECT_FALSE(shown) << "stars expected at " << column.start << " in: " << line;
    }
}

// Sums of a report's item lines in each amount column: a line captioned
// `total` shows the sums of the items since the previous such line, a line
// captioned `grand` the sums of every item so far. Every other line with an
// amount in the first column is an item.
inline void ExpectColumnsAddUp(const std::vector<std::string>& lines, const std::vector<AmountColumn>& columns,
                               const std::string& total, const std::string& grand)
{
    std::vector<Figure> section(columns.size(), 0.0), all(columns.size(), 0.0);
    for (const std::string& line : lines) {
        const bool isGrand = line.find(grand) != std::string::npos;
        const bool isTotal = !isGrand && line.find(total) != std::string::npos;
        if (!isGrand && !isTotal && !HoldsAmount(line, columns[0])) continue;
        for (size_t k = 0; k < columns.size(); ++k) {
            if (isGrand) ExpectShowsSum(line, columns[k], all[k]);
            if (isTotal) ExpectShowsSum(line, columns[k], section[k]);
            if (isTotal) section[k] = 0.0;
            if (isGrand || isTotal) continue;
            const Figure figure = ShownFigure(line, columns[k]);
            section[k] = Plus(section[k], figure);
            all[k] = Plus(all[k], figure);
        }
    }
}

// A report of tasks with their costed headcount and expenditures under them
// (Customized Expense, Cost By Task): each list's total shows the sum of its
// lines, a task's total the sum of its two lists' totals, and the overall
// lines (in `overall`) the sums of all headcount lines, of all expenditure
// lines and of both. A list runs from its heading ("Cost/Hr" or "Cost Ea")
// to its total.
inline void ExpectTaskCostsAddUp(const std::vector<std::string>& lines, AmountColumn cost, AmountColumn overall)
{
    Figure list = 0.0, taskHeadcount = 0.0, taskExpenses = 0.0, headcount = 0.0, expenses = 0.0;
    bool inList = false, inHeadcount = false;
    auto has = [](const std::string& line, const char* text) { return line.find(text) != std::string::npos; };
    for (const std::string& line : lines) {
        if (has(line, "Cost/Hr") || has(line, "Cost Ea")) {
            inList = true;
            inHeadcount = has(line, "Cost/Hr");
            list = 0.0;
        } else if (has(line, "Total Headcount Cost =") || has(line, "Total Expenses Cost =")) {
            ExpectShowsSum(line, cost, list);
            (inHeadcount ? taskHeadcount : taskExpenses) = list;
            inList = false;
        } else if (has(line, "Total Task Costs =")) {
            ExpectShowsSum(line, cost, Plus(taskHeadcount, taskExpenses));
            taskHeadcount = taskExpenses = 0.0;
        } else if (has(line, "Project Headcount Cost =")) {
            ExpectShowsSum(line, overall, headcount);
        } else if (has(line, "Project Task Cost =")) {
            ExpectShowsSum(line, overall, expenses);
        } else if (has(line, "Project Cost =")) {
            ExpectShowsSum(line, overall, Plus(headcount, expenses));
        } else if (inList && HoldsAmount(line, cost)) {
            const Figure figure = ShownFigure(line, cost);
            list = Plus(list, figure);
            (inHeadcount ? headcount : expenses) = Plus(inHeadcount ? headcount : expenses, figure);
        }
    }
}

// The lines of a text, without their line ends.
inline std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t from = 0; from < text.size();) {
        const size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

}  // namespace tw::test
