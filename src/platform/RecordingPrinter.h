// A Printer for tests: it records what each page drew (RecordingSurface calls)
// and how many documents were ended, and answers its fonts and paper sizes from
// lists a test may change. FakeServices opens one for every printer name it lists.
#pragma once

#include "platform/Printer.h"
#include "platform/RecordingSurface.h"

#include <string>
#include <vector>

namespace tw {

class RecordingPrinter : public Printer {
public:
    explicit RecordingPrinter(const std::string& deviceName) : Printer(deviceName) {}

    std::vector<std::string> Fonts() override { return fonts; }
    // The page being drawn, or nullptr between documents.
    const RecordingSurface* CurrentPage() const { return current_; }

    std::vector<std::string> fonts{"Arial", "Courier", "Times New Roman"};
    std::vector<int> paperSizes{kPaperLetter, kPaperLegal, kPaperA4};   // codes the printer takes
    bool failToStart = false;                    // documents cannot start (their file cannot be written)
    int failOnPage = 0;                          // starting this page (counted over all documents) throws: a jammed printer
    std::vector<std::vector<std::string>> pages; // every finished page's calls, in order
    int documents = 0;                           // documents ended

protected:
    bool AcceptsPaperSize(int code) const override;
    std::unique_ptr<Surface> StartDocument() override;
    void StartNextPage(Surface& page) override;
    bool FinishDocument(std::unique_ptr<Surface> page) override;

private:
    RecordingSurface* current_ = nullptr;
};

}  // namespace tw
