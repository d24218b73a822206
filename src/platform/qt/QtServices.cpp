#include "platform/qt/QtServices.h"

#include "windowmodels/Forms.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/PaintHold.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/Text.h"
#include "platform/TextFiles.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHostAddress>
#include <QHostInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QScreen>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tw {

namespace {

// The program's own web address, tried by the internet check.
constexpr const char* kInternetCheckHost = "www.tallowickplus.org";
constexpr int kInternetCheckMilliseconds = 2000;

}  // namespace

QtServices& QtServices::Instance()
{
    static QtServices instance;   // lives as long as the program; installed at start-up
    return instance;
}

QtServices::QtServices()
{
    clock_.start();
    if (QCoreApplication::instance()) paintHold_ = std::make_unique<PaintHold>();
}

QtServices::~QtServices() = default;

int QtServices::MessageBox(const std::string& prompt, int buttons, const std::string& title)
{
    QMessageBox box(DialogOwner());
    PrepareMessageBox(box, prompt, buttons, title);
    switch (box.exec()) {
    case QMessageBox::Yes: return kAnswerYes;
    case QMessageBox::No: return kAnswerNo;
    case QMessageBox::Cancel: return kAnswerCancel;
    default: return kAnswerOk;
    }
}

void PrepareMessageBox(QMessageBox& box, const std::string& prompt, int buttons, const std::string& title)
{
    // A message without a title of its own carries the program's name, not the executable's.
    box.setWindowTitle(title.empty() ? QStringLiteral("TallowickPlus") : ToQString(title));
    box.setText(MessageText(prompt));
    switch (buttons & 0x70) {
    case kCritical: box.setIcon(QMessageBox::Critical); break;
    case kQuestion: box.setIcon(QMessageBox::Question); break;
    case kExclamation: box.setIcon(QMessageBox::Warning); break;
    case kInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    switch (buttons & 7) {
    case kOkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case kYesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case kYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case kRetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    // The second button: No of Yes/No (Cancel), Cancel of OK/Cancel and Retry/Cancel.
    const int set = buttons & 7;
    if ((buttons & kDefaultButton2) && set != kOkOnly)
        box.setDefaultButton(set == kYesNo || set == kYesNoCancel ? QMessageBox::No : QMessageBox::Cancel);
    // The box sizes itself to its text; a short text under a long title would
    // leave the frame too narrow and the title cut. A row as wide as the title
    // needs keeps the box at least that wide.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarAllowance;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

QString MessageText(const std::string& prompt)
{
    QString text = ToQString(prompt);
    return text.replace("\r\n", "\n").replace("\n\r", "\n").replace('\r', '\n');
}

std::string QtFileFilter(const std::string& filter)
{
    // Pairs of description|patterns. Qt takes the patterns from the parentheses
    // of "description (patterns)", so the patterns always go there, whatever the
    // description's own parentheses say: "Project Files (.prm)|*.PRM" must list
    // plan.prm. Both cases of each pattern are given: the file system tells them apart.
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].section('(', 0, 0).trimmed();
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            for (const QString& variant : {pattern.trimmed(), pattern.trimmed().toLower(), pattern.trimmed().toUpper()})
                if (!variant.isEmpty() && !patterns.contains(variant)) patterns << variant;
        }
        out << description + " (" + patterns.join(' ') + ")";
    }
    return out.join(";;").toStdString();
}

std::string SaveDialogStartPath(const std::string& startFolder, const std::string& fileName)
{
    if (fileName.empty() || startFolder.empty()) return startFolder + fileName;
    if (startFolder.back() == '/') return startFolder + fileName;
    return startFolder + "/" + fileName;
}

std::string OpenDialogStartFolder(const std::string& startFolder)
{
    return startFolder.empty() ? NameFromQString(QDir::currentPath()) + "/" : startFolder;
}

std::string QtServices::OpenFileDialog(const std::string& title, const std::string& filter,
                                       const std::string& startFolder)
{
    NamedFileDialog dialog(DialogOwner(), ToQString(title), NameToQString(OpenDialogStartFolder(startFolder)),
                           QString::fromStdString(QtFileFilter(filter)));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.Run();
}

std::string QtServices::SaveFileDialog(const std::string& title, const std::string& filter,
                                       const std::string& startFolder, const std::string& fileName)
{
    NamedFileDialog dialog(DialogOwner(), ToQString(title), NameToQString(startFolder),
                           QString::fromStdString(QtFileFilter(filter)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!fileName.empty()) dialog.selectFile(NameToQString(SaveDialogStartPath(startFolder, fileName)));
    return dialog.Run();
}

// Paints wait while the windows were shown up to date less than an interval ago (platform/qt/PaintHold.h),
// and so do the mirrors of windows hidden then.
void QtServices::Yield()
{
    if (!paintHold_) paintHold_ = std::make_unique<PaintHold>();
    MirrorPendingWindows(paintHold_->ProcessEvents());
}

void QtServices::WaitEvents(int milliseconds)
{
    MirrorPending();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

double QtServices::Now()
{
    QDateTime now = QDateTime::currentDateTime();
    qint64 days = QDate(1899, 12, 30).daysTo(now.date());
    return static_cast<double>(days) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

double QtServices::MonotonicSeconds() { return clock_.nsecsElapsed() / 1e9; }

int QtServices::ScreenWidthTwips()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().width() * 15 : 19200;
}

int QtServices::ScreenHeightTwips()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().height() * 15 : 15360;
}

bool QtServices::IsInternetAvailable()
{
    const HostLookup lookup = [](const QString& host, QObject* context, std::function<void(const QHostInfo&)> answer) {
        QHostInfo::lookupHost(host, context, std::move(answer));
    };
    return ConnectsWithin(kInternetCheckHost, 443, kInternetCheckMilliseconds, lookup);
}

// A blocking lookup inside the socket's own wait would not be bounded by its
// timeout: the lookup runs on its own and the event loop waits for it, or for the
// deadline. The context dies on return, so a late answer reaches nothing.
bool ConnectsWithin(const QString& host, quint16 port, int milliseconds, const HostLookup& lookup)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool answered = false;
    QList<QHostAddress> addresses;
    QObject context;
    lookup(host, &context, [&](const QHostInfo& info) {
        answered = true;
        addresses = info.addresses();
        loop.quit();
    });
    if (!answered) {
        deadline.start(milliseconds);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const int left = milliseconds - static_cast<int>(clock.elapsed());
    if (!answered || addresses.isEmpty() || left <= 0) return false;
    QTcpSocket socket;
    socket.connectToHost(addresses.first(), port);
    const bool connected = socket.waitForConnected(left);
    socket.abort();
    return connected;
}

std::vector<std::string> QtServices::PrinterNames()
{
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(FromQString(name));
    names.push_back("PDF");
    return names;
}

std::unique_ptr<Printer> QtServices::OpenPrinter(const std::string& name)
{
    if (name.empty()) {
        QString defaultName = QPrinterInfo::defaultPrinterName();
        return std::make_unique<QtPrinter>(defaultName.isEmpty() ? std::string(kPdfPrinterName) : FromQString(defaultName));
    }
    std::vector<std::string> names = PrinterNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) return nullptr;
    return std::make_unique<QtPrinter>(name);
}

std::vector<std::string> QtServices::ScreenFontNames()
{
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families()) names.push_back(FromQString(family));
    return names;
}

// The family that stands in for an old font name, where it is installed.
std::string QtServices::NearestFontName(const std::string& name)
{
    const QString family = StandInFamily(name);
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive) ? FromQString(family) : std::string();
}

std::unique_ptr<Surface> QtServices::NewPicture(int widthPixels, int heightPixels)
{
    return std::make_unique<QtSurface>(widthPixels, heightPixels);
}

std::string QtServices::SavePicture(Surface& picture, const std::string& path)
{
    auto* surface = dynamic_cast<QtSurface*>(&picture);
    if (!surface) return "it is no picture this program can write";
    const QByteArray bytes = surface->BmpBytes();
    if (bytes.isEmpty()) return "the picture could not be turned into a BMP file";
    // Written whole or not at all: a page cut short never takes the place of the old one.
    return ReplaceFileContents(path, std::string_view(bytes.constData(), bytes.size()), FileOwner::User);
}

bool QtServices::PictureFileSize(const std::string& path, int& widthPixels, int& heightPixels)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    QSize size = reader.canRead() ? reader.size() : QSize();
    if (!size.isValid() || size.isEmpty()) return false;
    widthPixels = size.width();
    heightPixels = size.height();
    return true;
}

bool QtServices::OpenDocument(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(NameToQString(path)));
}

void QtServices::EndProgram(int code)
{
    std::fflush(nullptr);
    std::_Exit(code);
}

void QtServices::FormChanged(const std::string& formName)
{
    if (!windows_.count(formName)) return;
    pending_.insert(formName);
    if (mirrorScheduled_) return;
    mirrorScheduled_ = true;
    QTimer::singleShot(0, [this] { MirrorPendingWindows(paintHold_ && paintHold_->Holding()); });
}

Surface& QtServices::ControlSurface(const std::string& formName, const std::string& control)
{
    FormChanged(formName);
    int width = 1, height = 1;
    bool sized = false;
    if (const FormState* form = FindForm(formName); form && form->Has(control)) {
        width = std::max(1, form->controls.at(control).width / kTwipsPerPixel);
        height = std::max(1, form->controls.at(control).height / kTwipsPerPixel);
        sized = form->controls.at(control).width > 0 && form->controls.at(control).height > 0;
    }
    if (FormWindow* window = Window(formName)) {
        if (auto* box = qobject_cast<PictureBox*>(window->Control(control))) {
            // A painter draws right after the layout sized the box: the surface takes that size
            // now, not when the window next mirrors its model.
            if (sized && box->size() != QSize(width, height)) box->resize(width, height);
            return box->Surface();
        }
    }
    auto& surface = windowlessSurfaces_[formName + "." + control];
    if (!surface || surface->WidthPixels() != width || surface->HeightPixels() != height)
        surface = std::make_unique<QtSurface>(width, height);
    return *surface;
}

void QtServices::MirrorPending() { MirrorPendingWindows(false); }

void QtServices::MirrorPendingWindows(bool shownOnly)
{
    mirrorScheduled_ = false;
    std::set<std::string> names;
    names.swap(pending_);
    for (const auto& name : names) {
        FormWindow* window = Window(name);
        if (!window) continue;
        const FormState* form = FindForm(name);
        if (shownOnly && !window->isVisible() && (!form || !form->visible)) pending_.insert(name);
        else window->Mirror();
    }
}

void QtServices::RegisterWindow(FormWindow* window) { windows_[window->FormName()] = window; }

void QtServices::UnregisterWindow(FormWindow* window)
{
    auto it = windows_.find(window->FormName());
    if (it != windows_.end() && it->second == window) windows_.erase(it);
    activated_.erase(std::remove(activated_.begin(), activated_.end(), window), activated_.end());
}

void QtServices::NoteWindowActivated(FormWindow* window)
{
    activated_.erase(std::remove(activated_.begin(), activated_.end(), window), activated_.end());
    activated_.insert(activated_.begin(), window);
}

QWidget* QtServices::DialogOwner() const
{
    // The window system may hand the keyboard to a window that a child window
    // holds disabled (the main window behind a text report, when a progress
    // box over the report closed); a click in the report runs before the
    // keyboard follows it. A held window is never the one worked in.
    const auto isWorkedIn = [](const QWidget* window) {
        return window->isVisible() && window->isEnabled() && !window->isMinimized();
    };
    QWidget* active = QApplication::activeWindow();
    if (active && isWorkedIn(active)) return active;
    for (FormWindow* window : activated_)
        if (isWorkedIn(window)) return window;
    return active;
}

FormWindow* QtServices::Window(const std::string& formName) const
{
    auto it = windows_.find(formName);
    return it == windows_.end() ? nullptr : it->second;
}

}  // namespace tw
