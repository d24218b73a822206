// The printers of the window system: an installed printer (through CUPS) or the
// PDF printer, which writes each document to a file. Pages are painted with a
// QtSurface at 96 dots an inch, so the surface's twips are real twips on paper.
#pragma once

#include "platform/Printer.h"

#include <QList>
#include <QPageSize>
#include <QString>
#include <memory>

class QPagedPaintDevice;

namespace tw {

class PdfFileDevice;

class QtPrinter : public Printer {
public:
    // "PDF" or the name of an installed printer.
    explicit QtPrinter(const std::string& deviceName);
    ~QtPrinter() override;

    std::vector<std::string> Fonts() override;
    PaperEdges PageEdges() const override;

protected:
    bool AcceptsPaperSize(int code) const override;
    std::unique_ptr<Surface> StartDocument() override;
    void StartNextPage(Surface& page) override;
    bool FinishDocument(std::unique_ptr<Surface> page) override;

private:
    bool IsPdf() const;
    std::unique_ptr<QPagedPaintDevice> OpenPdfDevice();
    std::unique_ptr<QPagedPaintDevice> OpenPrinterDevice();

    // The page sizes the print service offers for the printer, asked once: a
    // probe of every paper code would otherwise ask it again each time.
    const QList<QPageSize>& SupportedPageSizes() const;

    std::unique_ptr<PdfFileDevice> pdfFile_;      // where the PDF writer's bytes go; outlives device_
    std::unique_ptr<QPagedPaintDevice> device_;   // open while a document is printed
    mutable QList<QPageSize> supportedSizes_;
    mutable bool supportedSizesRead_ = false;
};

}  // namespace tw
