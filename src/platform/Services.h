// The window system as logic sees it: message boxes, file dialogs, the event
// loop, the clock, the screen, the network check and the printers. One instance
// is installed at a time: the Qt one by the program, FakeServices by tests.
// Window-side callbacks that logic needs (refresh a view, show a window) are
// named hooks registered here by the window half; an unregistered hook is a no-op.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tw {

class Printer;
class Surface;

// Buttons value of a message box: the old button set plus an icon value.
enum MessageButtons : int {
    kOkOnly = 0,
    kOkCancel = 1,
    kAbortRetryIgnore = 2,
    kYesNoCancel = 3,
    kYesNo = 4,
    kRetryCancel = 5,
    kCritical = 16,
    kQuestion = 32,
    kExclamation = 48,
    kInformation = 64,
    // The second button is the default (No of Yes/No): for a question whose
    // Yes replaces a file the user has not seen, so that Enter keeps it.
    kDefaultButton2 = 256,
};

// Answer codes of a message box.
enum MessageAnswer : int { kAnswerOk = 1, kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7 };

class Services {
public:
    virtual ~Services() = default;

    // Shows a modal message box; returns the answer code.
    virtual int MessageBox(const std::string& prompt, int buttons, const std::string& title) = 0;
    // File dialogs: filter in the old "Text|*.ext|..." form; returns the chosen path or "".
    virtual std::string OpenFileDialog(const std::string& title, const std::string& filter,
                                       const std::string& startFolder) = 0;
    virtual std::string SaveFileDialog(const std::string& title, const std::string& filter,
                                       const std::string& startFolder, const std::string& fileName) = 0;
    // Lets pending window events run (the old DoEvents).
    virtual void Yield() = 0;
    // Lets window events run for about this long without spinning the processor.
    virtual void WaitEvents(int milliseconds) = 0;
    // Local date and time as days since 1899-12-30.
    virtual double Now() = 0;
    // Seconds from an arbitrary fixed point; never goes back.
    virtual double MonotonicSeconds() = 0;
    virtual int ScreenWidthTwips() = 0;
    virtual int ScreenHeightTwips() = 0;
    // A short connection attempt; false on a machine without a network.
    virtual bool IsInternetAvailable() = 0;
    // Installed printers; the PDF printer is always among them.
    virtual std::vector<std::string> PrinterNames() = 0;
    // Opens a printer of PrinterNames(), or nullptr for an unknown name; "" opens
    // the default printer (the PDF printer when none is installed), never nullptr.
    virtual std::unique_ptr<Printer> OpenPrinter(const std::string& name) = 0;
    // The families of the fonts the screen can show, in the platform's order.
    virtual std::vector<std::string> ScreenFontNames() = 0;
    // The installed family the platform draws for a font name it may not have
    // ("arial" may be drawn as "Liberation Sans"); "" when it cannot tell.
    virtual std::string NearestFontName(const std::string& name) = 0;
    // A blank white picture of this many pixels that painters draw on off the
    // screen (BMP pages), in twips until a user scale is set, like a fresh picture box.
    virtual std::unique_ptr<Surface> NewPicture(int widthPixels, int heightPixels) = 0;
    // Writes a picture from NewPicture as a BMP file, whole or not at all: "" when
    // written, else why not (the file there, if any, is then unchanged).
    virtual std::string SavePicture(Surface& picture, const std::string& path) = 0;
    // The size of the picture a file holds; false when the file cannot be read as a picture.
    virtual bool PictureFileSize(const std::string& path, int& widthPixels, int& heightPixels) = 0;
    // Opens a document with the desktop's viewer (help documents).
    virtual bool OpenDocument(const std::string& path) = 0;
    // Ends the process at once, without running any further handler.
    virtual void EndProgram(int code) = 0;
    // A window's model changed; the window half mirrors it soon.
    virtual void FormChanged(const std::string& formName) = 0;
    // The drawing surface of a picture box, sized to the control (a new size
    // gives a new, blank surface). What is drawn shows when the window next
    // mirrors its model.
    virtual Surface& ControlSurface(const std::string& formName, const std::string& control) = 0;

    // Named window-side callbacks.
    void SetHook(const std::string& name, std::function<void()> hook) { hooks_[name] = std::move(hook); }
    void RunHook(const std::string& name)
    {
        auto it = hooks_.find(name);
        if (it != hooks_.end() && it->second) it->second();
    }
    bool HasHook(const std::string& name) const { return hooks_.count(name) != 0; }

private:
    std::map<std::string, std::function<void()>> hooks_;
};

// The installed services; FakeServices until the program installs its own.
Services& CurrentServices();
// Returns the services installed before, so that whoever installs its own for
// a while can put them back.
Services* InstallServices(Services* services);

}  // namespace tw
