// What a printed or filed page of a report carries besides the report: the
// title, the header lines and the footer lines, each on the first page and,
// where its "Include ... on Each Page" box is checked, on every page. Entry
// point: BandsOfPage.
#pragma once

#include <string>
#include <vector>

namespace tw {

struct ReportBands {
    std::string title;                  // trimmed; empty when the page has none
    std::vector<std::string> header;    // trimmed lines; none when the page has no header
    std::vector<std::string> footer;
};

// The bands of page p (0 the first) as the report generator's boxes stand.
ReportBands BandsOfPage(int page);

}  // namespace tw
