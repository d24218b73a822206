/*
 * A test Printer that takes its paper sizes from a list. Each page is a RecordingSurface the size
 * of a letter sheet's printable area, with its sides swapped for landscape. Each finished page's
 * calls are appended to pages, and failToStart and failOnPage stand in for device failures.
 */
#include "platform/RecordingPrinter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tw {

namespace {

// The printable area of a letter sheet with quarter-inch margins, at 96 pixels an inch.
constexpr int kPageWidthPixels = 768;
constexpr int kPageHeightPixels = 1008;

}  // namespace

bool RecordingPrinter::AcceptsPaperSize(int code) const
{
    return std::find(paperSizes.begin(), paperSizes.end(), code) != paperSizes.end();
}

std::unique_ptr<Surface> RecordingPrinter::StartDocument()
{
    if (failToStart) return nullptr;
    bool portrait = Orientation() == kPortrait;
    auto page = std::make_unique<RecordingSurface>(portrait ? kPageWidthPixels : kPageHeightPixels,
                                                   portrait ? kPageHeightPixels : kPageWidthPixels);
    // The surface is owned by Printer's page_. current_ only reads its calls until FinishDocument.
    current_ = page.get();
    return page;
}

void RecordingPrinter::StartNextPage(Surface&)
{
    // pages.size() counts finished pages across all documents, so the page being ended is size+1
    // and the one about to start is size+2. With failOnPage 3 and one page recorded, ending page 2
    // throws before page 2 is recorded.
    if (failOnPage > 0 && static_cast<int>(pages.size()) + 2 == failOnPage)
        throw std::runtime_error("The printer stopped on page " + std::to_string(failOnPage) + ".");
    pages.push_back(current_->calls);
    current_->calls.clear();
}

bool RecordingPrinter::FinishDocument(std::unique_ptr<Surface>)
{
    // The surface passed in is released when this returns.
    pages.push_back(current_->calls);
    current_ = nullptr;
    ++documents;
    return true;
}

}  // namespace tw
