#include "platform/qt/QtPrinter.h"

#include "platform/Services.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/Text.h"
#include "platform/TextFiles.h"

#include <QFontDatabase>
#include <QIODevice>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tw {

namespace {

// Paper-size code, page size.
struct PaperEntry {
    int code;
    QPageSize::PageSizeId id;
};
constexpr PaperEntry kPapers[] = {
    {kPaperLetter, QPageSize::Letter}, {kPaperLetterSmall, QPageSize::Letter}, {kPaperTabloid, QPageSize::Tabloid},
    {kPaperLegal, QPageSize::Legal},   {kPaperA3, QPageSize::A3},              {kPaperA4, QPageSize::A4},
    {kPaper11x17, QPageSize::Tabloid}, {kPaperCSheet, QPageSize::AnsiC},       {kPaperDSheet, QPageSize::AnsiD},
    {kPaperESheet, QPageSize::AnsiE},
};

// Standard printer fonts that fontconfig always resolves to a face of their kind
// (a monospace one for Courier), so a printer can always print them; Arial is
// every printer's font at the start.
constexpr const char* kResidentFonts[] = {"Arial", "Courier", "Helvetica", "Times"};

constexpr int kDotsPerInch = 96;               // 15 twips a dot, the Surface's pixel
constexpr double kMarginPoints = 18;           // a quarter inch, the usual unprintable edge

const PaperEntry* FindPaper(int code)
{
    for (const PaperEntry& paper : kPapers)
        if (paper.code == code) return &paper;
    return nullptr;
}

int PaperCodeOf(const QPageSize& size)
{
    for (const PaperEntry& paper : kPapers)
        if (paper.id == size.id()) return paper.code;
    return kPaperLetter;
}

QPageLayout LayoutFor(int paperCode, int orientation, double marginPoints)
{
    const PaperEntry* paper = FindPaper(paperCode);
    return QPageLayout(QPageSize(paper ? paper->id : QPageSize::Letter),
                       orientation == kPortrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(marginPoints, marginPoints, marginPoints, marginPoints), QPageLayout::Point);
}

bool ContainsNoCase(const QStringList& list, const QString& name)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const QString& entry) { return entry.compare(name, Qt::CaseInsensitive) == 0; });
}

// Qt's PDF writer takes two buffers of ten megabytes for every page it
// compresses and frees them again. Left to itself the C library hands that
// memory back to the system after each page and faults it in afresh for the
// next, which costs more than drawing the page. From the first document on,
// blocks below the library's largest self-tuned limit come from the heap and
// the heap keeps twice that free, as the library's own tuning ends up doing
// (setting a limit once ends its tuning, so the limits are not set back);
// after each document the heap gives back what the document held.
constexpr int kHeapBlockLimit = 32 * 1024 * 1024;   // the library's own largest
constexpr int kHeapTrimLimit = 2 * kHeapBlockLimit;

void KeepPageBuffers()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, kHeapTrimLimit);
#endif
}

void ReleasePageBuffers()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

// The PDF writer's bytes go to a replacement of the chosen file, a piece at a
// time, so that a document that cannot be written whole never takes the place
// of the file that was there.
class PdfFileDevice : public QIODevice {
public:
    explicit PdfFileDevice(const std::string& path) : file_(path, FileOwner::User) { open(QIODevice::WriteOnly); }
    // Why the file cannot be written at all (no such folder, no permission); "" while it can.
    const std::string& Refusal() const { return file_.Reason(); }
    // "" when the whole document is in place under the chosen name, else why not.
    std::string Commit()
    {
        close();
        return file_.Commit();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        file_.Text().append(data, static_cast<size_t>(length));
        if (file_.Text().size() >= kPieceBytes) file_.Write();
        return length;   // a failed write is kept by the file and told at Commit
    }

private:
    static constexpr size_t kPieceBytes = 1 << 20;
    ReplacementFile file_;
};

QtPrinter::QtPrinter(const std::string& deviceName) : Printer(deviceName)
{
    if (!IsPdf()) SetPaperSize(PaperCodeOf(QPrinterInfo::printerInfo(ToQString(deviceName)).defaultPageSize()));
}

QtPrinter::~QtPrinter()
{
    // The page's painter must end before its device goes.
    if (IsPrinting()) EndDoc();
}

bool QtPrinter::IsPdf() const { return DeviceName() == kPdfPrinterName; }

std::vector<std::string> QtPrinter::Fonts()
{
    QStringList families;
    for (QString family : QFontDatabase::families()) {
        // A family offered by several foundries is listed once, by its own name.
        family.remove(QRegularExpression(" \\[[^\\]]*\\]$"));
        if (!families.contains(family)) families << family;
    }
    for (const char* resident : kResidentFonts)
        if (!ContainsNoCase(families, resident)) families << resident;
    families.sort(Qt::CaseInsensitive);
    std::vector<std::string> fonts;
    for (const QString& family : families) fonts.push_back(FromQString(family));
    return fonts;
}

bool QtPrinter::AcceptsPaperSize(int code) const
{
    const PaperEntry* paper = FindPaper(code);
    if (!paper) return false;
    if (IsPdf()) return true;
    const QList<QPageSize>& sizes = SupportedPageSizes();
    if (sizes.isEmpty()) return true;   // the printer does not tell: let it try
    return std::any_of(sizes.begin(), sizes.end(), [&](const QPageSize& size) { return size.id() == paper->id; });
}

const QList<QPageSize>& QtPrinter::SupportedPageSizes() const
{
    if (!supportedSizesRead_) {
        supportedSizes_ = QPrinterInfo::printerInfo(ToQString(DeviceName())).supportedPageSizes();
        supportedSizesRead_ = true;
    }
    return supportedSizes_;
}

std::unique_ptr<QPagedPaintDevice> QtPrinter::OpenPdfDevice()
{
    std::string path = OutputFile();
    if (path.empty()) path = CurrentServices().SaveFileDialog("Print to PDF", "PDF Files (*.pdf)|*.pdf", "", "");
    SetDocumentFile(path);
    if (path.empty()) {
        SetNoFileChosen();
        return nullptr;
    }
    pdfFile_ = std::make_unique<PdfFileDevice>(path);
    if (!pdfFile_->Refusal().empty()) {
        SetFileFailure(pdfFile_->Refusal());
        pdfFile_.reset();
        return nullptr;
    }
    auto writer = std::make_unique<QPdfWriter>(pdfFile_.get());
    writer->setResolution(kDotsPerInch);
    writer->setPageLayout(LayoutFor(PaperSize(), Orientation(), WholeSheet() ? 0 : kMarginPoints));
    return writer;
}

std::unique_ptr<QPagedPaintDevice> QtPrinter::OpenPrinterDevice()
{
    QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(DeviceName()));
    if (info.isNull()) return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setResolution(kDotsPerInch);
    QPageLayout layout = LayoutFor(PaperSize(), Orientation(), kMarginPoints);
    printer->setPageSize(layout.pageSize());
    printer->setPageOrientation(layout.orientation());
    QPageLayout least = printer->pageLayout();
    least.setUnits(QPageLayout::Point);
    // A printer with wider edges keeps its own; the whole sheet is the sheet up to them.
    printer->setPageMargins(WholeSheet() ? least.minimumMargins() : layout.margins(), QPageLayout::Point);
    if (!printer->isValid()) return nullptr;
    return printer;
}

std::unique_ptr<Surface> QtPrinter::StartDocument()
{
    device_ = IsPdf() ? OpenPdfDevice() : OpenPrinterDevice();
    if (!device_) return nullptr;
    KeepPageBuffers();
    auto page = std::make_unique<QtSurface>(device_.get(), device_->width(), device_->height());
    // An empty text begins the page's painter, so the document is open from here
    // on and a new page before any drawing still leaves a blank page.
    page->Print("", false);
    return page;
}

void QtPrinter::StartNextPage(Surface&) { device_->newPage(); }

PaperEdges QtPrinter::PageEdges() const
{
    if (!device_) return {};
    const QMarginsF points = device_->pageLayout().margins(QPageLayout::Point);
    constexpr double kHundredthsPerPoint = 100.0 / 72;
    return {points.left() * kHundredthsPerPoint, points.top() * kHundredthsPerPoint,
            points.right() * kHundredthsPerPoint, points.bottom() * kHundredthsPerPoint};
}

bool QtPrinter::FinishDocument(std::unique_ptr<Surface> page)
{
    // Ending the painter writes or sends the document.
    auto* surface = dynamic_cast<QtSurface*>(page.get());
    const bool ended = !surface || surface->EndPainting();
    page.reset();
    device_.reset();
    ReleasePageBuffers();
    if (!pdfFile_) return ended;
    std::unique_ptr<PdfFileDevice> file = std::move(pdfFile_);
    // A document the writer could not end is not put in place: its file goes.
    if (!ended) return false;
    SetFileFailure(file->Commit());
    return FileFailure().empty();
}

}  // namespace tw
