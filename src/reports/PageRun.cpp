// One page run: the pages of a view on the printer, in BMP files or in the
// preview's folder, with everything the run changes put back at its end.
#include "start/DialogFolders.h"
#include "app/FileNames.h"
#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "platform/TextFiles.h"
#include "reports/PageTiles.h"
#include "reports/PageWriters.h"
#include "reports/PrintDialogControls.h"
#include "store/Workspace.h"
#include "platform/FileSystemNames.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace tw {

namespace {

bool IsChartView(PageView view) { return view == PageView::Pert || view == PageView::Gantt; }

const char* DialogOf(PageView view) { return IsChartView(view) ? kChartPrintDialog : kPrintDialog; }

// The chart dialog's counter shows plain numbers; the other dialog's keeps the sign blank.
std::string CounterText(PageView view, int number) { return IsChartView(view) ? std::to_string(number) : StrInt(number); }

// A chosen file as folder, name and extension: the path split at its last "/"
// and the last dot after it, so that a name keeps dots of its own
// ("plan.old.bmp" is the name "plan.old"). A blank name is refused.
FileSpecRecord SplitChosenPath(const std::string& path)
{
    FileSpecRecord fileSpec;
    size_t slash = path.rfind('/');
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < nameStart) dot = path.size();
    fileSpec.Folder = path.substr(0, nameStart);
    fileSpec.Name = path.substr(nameStart, dot - nameStart);
    fileSpec.Extension = dot < path.size() ? path.substr(dot + 1) : "";
    fileSpec.Status = fileSpec.Name.empty() ? kFileStatusBlankName : kFileStatusOk;
    return fileSpec;
}

// A name the page files can take, with "bmp" when it has no extension of its own.
bool SplitPageFileName(const std::string& path, FileSpecRecord& fileSpec)
{
    fileSpec = SplitChosenPath(path);
    if (fileSpec.Name.empty()) return false;
    if (fileSpec.Extension.empty()) fileSpec.Extension = "bmp";
    return true;
}

// True when a file of the folder is the name, a page number and the extension.
bool IsNumberedPage(const std::string& file, const std::string& name, const std::string& extension)
{
    std::string tail = "." + extension;
    if (file.size() <= name.size() + tail.size()) return false;
    if (LowerCase(file.substr(0, name.size())) != LowerCase(name)) return false;
    if (LowerCase(file.substr(file.size() - tail.size())) != LowerCase(tail)) return false;
    std::string number = file.substr(name.size(), file.size() - name.size() - tail.size());
    return number.find_first_not_of("0123456789") == std::string::npos;
}

// The numbered pages in the folder, as their names hold them ("007" for
// plan007.bmp): those that stand, and, where the pages take a list's
// extension, those named as a project file that stands there but for its
// extension, whose list such a page could become. One read of the folder.
struct NumberedPagesRecord {
    std::vector<std::string> standing, asProjectFiles;
};
NumberedPagesRecord NumberedPagesIn(const std::string& folder, const std::string& name, const std::string& extension)
{
    NumberedPagesRecord pages;
    const bool listExtension = LowerCase(extension) == "rsc";
    const auto numberOf = [&name](const std::string& file) {
        return file.substr(name.size(), file.rfind('.') - name.size());
    };
    std::error_code ec;
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : DiskName(folder), ec), end; !ec && entry != end;
         entry.increment(ec)) {
        const std::string file = NameFromDisk(entry->path().filename().string());
        if (IsNumberedPage(file, name, extension)) pages.standing.push_back(numberOf(file));
        else if (listExtension && IsNumberedPage(file, name, "prm")) pages.asProjectFiles.push_back(numberOf(file));
    }
    return pages;
}

// The pages of this run among them, in the order the run writes them: a
// number as the run writes it (no leading zero), up to the page count where
// the writer gave one, since no page after it is written.
std::vector<int> PagesOfTheRun(const std::vector<std::string>& numbers, int pageCount)
{
    std::vector<int> pages;
    for (const std::string& number : numbers) {
        int page = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), page);
        if (error != std::errc() || end != number.data() + number.size() || number[0] == '0') continue;
        if (pageCount == 0 || page <= pageCount) pages.push_back(page);
    }
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    return pages;
}

// A run that failed is over before its message shows: the dialog behind the
// message no longer says that it is printing a page.
void HideProgressFrame(PageView view)
{
    if (FindForm(DialogOf(view))) Form(DialogOf(view))[kProgressFrame].visible = false;
}

// The preview's folder without the pages of an earlier run of the same view.
void PreparePreviewFolder(PageView view)
{
    std::error_code ec;
    std::string folder = ProgramPath("graphics");
    std::filesystem::create_directories(DiskName(folder), ec);
    std::vector<std::filesystem::path> old;
    for (std::filesystem::directory_iterator entry(DiskName(folder), ec), end; !ec && entry != end; entry.increment(ec))
        if (IsNumberedPage(NameFromDisk(entry->path().filename().string()), PreviewPageName(view), "bmp"))
            old.push_back(entry->path());
    for (const auto& page : old) std::filesystem::remove(page, ec);
}

}  // namespace

struct PageRun::PrinterState {
    std::string fontName, outputFile;
    double fontSize = 0;
    int orientation = 0, paperSize = 0;

    // The current printer's settings, to be put back when the run ends.
    static std::unique_ptr<PrinterState> OfCurrentPrinter()
    {
        const Printer& printer = CurrentPrinter();
        return std::make_unique<PrinterState>(PrinterState{printer.FontName(), printer.OutputFile(), printer.FontSize(),
                                                           printer.Orientation(), printer.PaperSize()});
    }
};

PageRun::PageRun(PageView view, PageTarget target, double scale, PageSettings settings)
    : view_(view), target_(target), scale_(scale), settings_(std::move(settings))
{
    ClearPageTiles();
    if (target_ == PageTarget::Printer) {
        printerState_ = PrinterState::OfCurrentPrinter();
    } else if (target_ == PageTarget::Preview) {
        PreparePreviewFolder(view_);
    }
}

PageRun::PageRun(PrintedDocument document)
    : view_(PageView::WorkOutline), target_(PageTarget::Printer), scale_(1),
      printerState_(PrinterState::OfCurrentPrinter()), documentFailure_(std::move(document.failure))
{
}

PageRun::~PageRun()
{
    if (finished_) return;
    try {
        Finish(true);
    } catch (const std::exception&) {
        // Nothing can be reported from here; the restore steps that could run did.
    }
}

void PageRun::SetPictureSize(int widthTwips, int heightTwips)
{
    pictureWidth_ = widthTwips;
    pictureHeight_ = heightTwips;
}

void PageRun::SetPageCount(int pages)
{
    pageCount_ = std::max(0, pages);
    if (documentFailure_ || !FindForm(DialogOf(view_))) return;
    Form(DialogOf(view_))[kPageCountLabel].caption = pages > 0 ? CounterText(view_, pages) : "";
}

void PageRun::RestoreAtEnd(std::function<void()> restore) { restores_.push_back(std::move(restore)); }

Surface* PageRun::NextPage(int pageRow, int pageColumn)
{
    if (Stopped() || finished_) return nullptr;
    if (pageNumber_ > 0 && !ToPrinter() && !SaveCurrentPicture()) return nullptr;
    if (!documentFailure_) CurrentServices().Yield();
    if (CancelPressed()) {
        Stop(PageRunEnd::Cancelled);
        return nullptr;
    }
    if (!begun_) {
        begun_ = true;
        if (!BeginTarget()) return nullptr;
    }
    ++pageNumber_;
    if (!documentFailure_) {
        tileSheet_ = pageRow == tileRow_ && pageColumn == tileColumn_ ? tileSheet_ + 1 : 1;
        tileRow_ = pageRow;
        tileColumn_ = pageColumn;
        RecordTileSheet(pageRow, pageColumn, tileSheet_);
        ShowPageNumber();
    }
    return ToPrinter() ? StartPrinterPage() : StartPicturePage();
}

bool PageRun::PrintLine(const std::string& text)
{
    if (pageNumber_ == 0 && !NextPage()) return false;
    if (Stopped() || finished_) return false;
    return CurrentPrinter().PrintLine(text);
}

bool PageRun::BeginTarget()
{
    switch (target_) {
    case PageTarget::Printer: return BeginPrinterDocument();
    case PageTarget::BmpFile: return ChoosePageFile() && BeginPageFiles();
    case PageTarget::Preview:
        folder_ = ProgramPath("graphics") + "/";
        name_ = PreviewPageName(view_);
        extension_ = "bmp";
        return true;
    }
    return false;
}

bool PageRun::BeginPrinterDocument()
{
    Printer& printer = CurrentPrinter();
    if (documentFailure_ || printer.DeviceName() != kPdfPrinterName || !printer.OutputFile().empty()) return true;
    return ChoosePdfFile();
}

// The PDF printer writes each run to a file the user names; the run gives the
// name back at its end, so the next run asks again.
bool PageRun::ChoosePdfFile()
{
    std::string path = CurrentServices().SaveFileDialog("Print", "PDF Files (.pdf)|*.PDF",
                                                        DialogStartFolder(FileDialog::PdfPrint), g_ProjectName + ".pdf");
    if (path.empty()) {
        Stop(PageRunEnd::Cancelled);
        return false;
    }
    FileSpecRecord fileSpec = SplitChosenPath(path);
    if (fileSpec.Name.empty()) {
        FailWith("The document cannot be printed to " + path + ".\r\n" + fileSpec.Status);
        return false;
    }
    RememberDialogFolder(FileDialog::PdfPrint, fileSpec.Folder);
    CurrentPrinter().SetOutputFile(path);
    return true;
}

bool PageRun::ChoosePageFile()
{
    std::string path = CurrentServices().SaveFileDialog("Save Pages", "Graphic Files (.bmp)|*.BMP",
                                                        DialogStartFolder(FileDialog::PicturePages),
                                                        g_ProjectName + ".bmp");
    if (path.empty()) {
        Stop(PageRunEnd::Cancelled);
        return false;
    }
    FileSpecRecord fileSpec;
    if (!SplitPageFileName(path, fileSpec)) {
        FailWith("The pages cannot be saved as " + path + ".\r\n" + fileSpec.Status);
        return false;
    }
    folder_ = fileSpec.Folder;
    name_ = fileSpec.Name;
    extension_ = fileSpec.Extension;
    RememberDialogFolder(FileDialog::PicturePages, folder_);
    return true;
}

// A page whose write will be refused is refused first, before anything is
// asked or written: one that stands, and, for pages named with a list's
// extension, one named as a project file there, whose list it would become
// (only such pages, and those that stand, can change which list a project
// file reads). The user is never asked to replace pages that will not be
// written.
bool PageRun::BeginPageFiles()
{
    const NumberedPagesRecord pages = NumberedPagesIn(folder_, name_, extension_);
    std::vector<std::string> guarded = pages.standing;
    guarded.insert(guarded.end(), pages.asProjectFiles.begin(), pages.asProjectFiles.end());
    return !RefusesStandingPage(guarded) && MayReplaceExistingPages(pages.standing);
}

// Each page of the run among `numbers`, put to the guard as its write puts
// it before writing (the write asks again as the page lands). True, with the
// failure set, when the guard refuses one.
bool PageRun::RefusesStandingPage(const std::vector<std::string>& numbers)
{
    if (!g_NamedFileGuard) return false;
    for (int page : PagesOfTheRun(numbers, pageCount_)) {
        const std::string path = PageFilePath(page);
        const std::string file = FileThroughLinks(path);
        if (file.empty()) continue;   // a link that points nowhere: its write says why
        if (const std::string refused = g_NamedFileGuard(path, file, nullptr); !refused.empty()) {
            FailWith(UnwrittenFileText("page", path, refused));
            return true;
        }
    }
    return false;
}

// Asked once, before the first page: the numbered pages of an earlier run are
// replaced only with the user's leave. The dialog asked about none of them, so
// No is the default.
bool PageRun::MayReplaceExistingPages(const std::vector<std::string>& numbers)
{
    if (numbers.empty()) return true;
    std::string pages = name_ + "1." + extension_ + ", " + name_ + "2." + extension_ + " ...";
    int answer = ShowMessage("Pages named " + pages + " already exist in " + folder_ + "\r\nReplace them?",
                             kYesNo | kDefaultButton2, "Warning");
    if (answer == kAnswerYes) return true;
    Stop(PageRunEnd::Cancelled);
    return false;
}

Surface* PageRun::StartPrinterPage()
{
    Printer& printer = CurrentPrinter();
    if (pageNumber_ > 1) printer.NewPage();
    Surface* page = printer.Page();
    if (!page) StopWithoutPage();
    return page;
}

Surface* PageRun::StartPicturePage()
{
    if (picture_) {
        picture_->Cls();
        return picture_.get();
    }
    picture_ = CurrentServices().NewPicture(std::max(1, pictureWidth_ / kTwipsPerPixel),
                                            std::max(1, pictureHeight_ / kTwipsPerPixel));
    return picture_.get();
}

bool PageRun::SaveCurrentPicture()
{
    if (!picture_) return true;
    std::string path = PageFilePath(pageNumber_);
    const std::string reason = CurrentServices().SavePicture(*picture_, path);
    if (reason.empty()) return true;
    FailWith(UnwrittenFileText("page", path, reason));
    return false;
}

std::string PageRun::PageFilePath(int page) const { return folder_ + name_ + std::to_string(page) + "." + extension_; }

void PageRun::ShowPageNumber()
{
    if (!FindForm(DialogOf(view_))) return;
    Form(DialogOf(view_))[kPageNumberLabel].caption = CounterText(view_, pageNumber_);
}

bool PageRun::CancelPressed() const
{
    if (documentFailure_) return false;
    return (IsChartView(view_) ? g_ChartPrintCancelled : g_PrintCancelled) == -1;
}

void PageRun::Stop(PageRunEnd end)
{
    if (end_ == PageRunEnd::Done) end_ = end;
}

void PageRun::FailWith(const std::string& message)
{
    if (end_ == PageRunEnd::Failed) return;
    end_ = PageRunEnd::Failed;
    failure_ = message;
}

std::string PageRun::PrinterFailure() const
{
    if (documentFailure_) return documentFailure_();
    const Printer& printer = CurrentPrinter();
    if (printer.DeviceName() == kPdfPrinterName) return UnwrittenDocumentText("document", printer.OutputFile());
    return "The document could not be printed on " + printer.DeviceName() + ".";
}

void PageRun::Fail(const std::string& reason)
{
    if (documentFailure_) {
        FailWith(documentFailure_() + "\r\n" + reason);
        return;
    }
    std::string where = ToPrinter() ? "the printer " + CurrentPrinter().DeviceName()
                                    : (name_.empty() ? "the page files" : PageFilePath(pageNumber_));
    FailWith("The pages could not be made for " + where + ".\r\n" + reason);
}

// A printer document that did not start: cancelled when the PDF printer's
// file dialog was (nothing to say), else a failure.
void PageRun::StopWithoutPage()
{
    if (CurrentPrinter().NoFileChosen()) Stop(PageRunEnd::Cancelled);
    else FailWith(PrinterFailure());
}

void PageRun::EndPrinterDocument()
{
    if (CurrentPrinter().EndDoc() || pageNumber_ == 0) return;
    StopWithoutPage();
}

void PageRun::RestoreState()
{
    if (printerState_) {
        Printer& printer = CurrentPrinter();
        printer.SetFontName(printerState_->fontName);
        printer.SetFontSize(printerState_->fontSize);
        printer.SetOrientation(printerState_->orientation);
        printer.SetPaperSize(printerState_->paperSize);
        printer.SetOutputFile(printerState_->outputFile);
    }
    for (auto restore = restores_.rbegin(); restore != restores_.rend(); ++restore) {
        try {
            (*restore)();
        } catch (const std::exception&) {
            // One step that cannot put its part back must not keep the others from theirs.
        }
    }
    restores_.clear();
}

PageRunEnd PageRun::Finish(bool writerAnswer)
{
    if (finished_) return end_;
    finished_ = true;
    if (!ToPrinter() && !Stopped() && pageNumber_ > 0) SaveCurrentPicture();
    if (ToPrinter() && begun_) EndPrinterDocument();
    picture_.reset();
    RestoreState();
    if (end_ == PageRunEnd::Failed) {
        if (!documentFailure_) HideProgressFrame(view_);
        ShowMessage(failure_, kOkOnly, "Error");
    }
    if (end_ == PageRunEnd::Done && !writerAnswer) end_ = PageRunEnd::Refused;
    return end_;
}

}  // namespace tw
