// The window system over Qt: message boxes, file dialogs, the event loop, the
// clock, the screen, the network check and the printers; and the registry of
// the Qt windows that mirror their models.
#pragma once

#include "platform/Services.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QMessageBox;

namespace tw {

class FormWindow;
class PaintHold;
class QtSurface;

class QtServices : public Services {
public:
    static QtServices& Instance();

    int MessageBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::string OpenFileDialog(const std::string& title, const std::string& filter,
                               const std::string& startFolder) override;
    std::string SaveFileDialog(const std::string& title, const std::string& filter,
                               const std::string& startFolder, const std::string& fileName) override;
    void Yield() override;
    void WaitEvents(int milliseconds) override;
    double Now() override;
    double MonotonicSeconds() override;
    int ScreenWidthTwips() override;
    int ScreenHeightTwips() override;
    bool IsInternetAvailable() override;
    std::vector<std::string> PrinterNames() override;
    std::unique_ptr<Printer> OpenPrinter(const std::string& name) override;
    std::vector<std::string> ScreenFontNames() override;
    std::string NearestFontName(const std::string& name) override;
    // A QtSurface on its own image; saved with Qt's BMP writer.
    std::unique_ptr<Surface> NewPicture(int widthPixels, int heightPixels) override;
    std::string SavePicture(Surface& picture, const std::string& path) override;
    bool PictureFileSize(const std::string& path, int& widthPixels, int& heightPixels) override;
    bool OpenDocument(const std::string& path) override;
    void EndProgram(int code) override;
    void FormChanged(const std::string& formName) override;
    // The window's PictureBox of that name; a picture box that has no window yet
    // draws on a surface of its own, sized from the model.
    Surface& ControlSurface(const std::string& formName, const std::string& control) override;

    void RegisterWindow(FormWindow* window);
    void UnregisterWindow(FormWindow* window);
    FormWindow* Window(const std::string& formName) const;
    // A window became the active one (FormWindow tells on every activation).
    void NoteWindowActivated(FormWindow* window);
    // The window a message box or file dialog belongs to, so that the window
    // system gives it the keyboard back, in front of the others, when the box
    // closes: the active window while it is shown and enabled; while there is
    // none (a dialog closed a moment ago, and the window system has not yet
    // handed the keyboard back), or the active one is held disabled behind a
    // child window or already hidden, the window last active that is still
    // shown and enabled. A box without one belongs to no window, and the
    // window system may bring any other to the front.
    QWidget* DialogOwner() const;
    // Mirrors every window whose model changed since the last mirror.
    void MirrorPending();

private:
    QtServices();
    // Within a yield that holds its paints back, a window hidden on the screen
    // and in its model waits: nothing of it is seen, and the event loop's
    // mirror after the handler brings it up to date.
    void MirrorPendingWindows(bool shownOnly);
    ~QtServices();
    std::map<std::string, FormWindow*> windows_;
    std::vector<FormWindow*> activated_;   // registered windows once active, the last first
    std::set<std::string> pending_;
    std::map<std::string, std::unique_ptr<QtSurface>> windowlessSurfaces_;
    bool mirrorScheduled_ = false;
    QElapsedTimer clock_;
    std::unique_ptr<PaintHold> paintHold_;   // made with the application's event loop
};

// Starts a lookup of `host` that calls `answer` once, unless `context` is gone by then.
using HostLookup =
    std::function<void(const QString& host, QObject* context, std::function<void(const QHostInfo&)> answer)>;
// The internet check: the name lookup and the connection to `port` together end
// within `milliseconds`; false when either fails or time runs out.
bool ConnectsWithin(const QString& host, quint16 port, int milliseconds, const HostLookup& lookup);

// A message box as MessageBox shows it: title, text, icon and buttons of the
// old box's arguments, wide enough for its title to show whole on the frame.
void PrepareMessageBox(QMessageBox& box, const std::string& prompt, int buttons, const std::string& title);
// The width a frame needs beside the title's text: the window manager's icon,
// its buttons and margins (pixels).
constexpr int kTitleBarAllowance = 140;

// Old file-dialog filter "Projects (*.prm)|*.prm|All Files|*.*" in Qt's form.
std::string QtFileFilter(const std::string& filter);
// A message's prompt as the box shows it: stored texts break lines with CR LF,
// LF CR or a lone CR, and each is one line break, never a blank line.
QString MessageText(const std::string& prompt);

// Where a save dialog starts: the proposed name in the start folder; without a
// folder, the name alone, which the dialog takes in the working folder.
std::string SaveDialogStartPath(const std::string& startFolder, const std::string& fileName);
// Where an open dialog starts: the folder, or the working folder for none (Qt
// would start where any dialog last was: an export's folder, say).
std::string OpenDialogStartFolder(const std::string& startFolder);

}  // namespace tw
