// The test double of the window system: answers message boxes and file dialogs
// from a script, records every message shown, and runs a settable clock.
#pragma once

#include "platform/RecordingSurface.h"
#include "platform/Services.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tw {

struct ShownMessage {
    std::string prompt;
    int buttons = 0;
    std::string title;
};

class FakeServices : public Services {
public:
    int MessageBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::string OpenFileDialog(const std::string& title, const std::string& filter,
                               const std::string& startFolder) override;
    std::string SaveFileDialog(const std::string& title, const std::string& filter,
                               const std::string& startFolder, const std::string& fileName) override;
    void Yield() override;
    void WaitEvents(int milliseconds) override;
    double Now() override { return now; }
    double MonotonicSeconds() override { return monotonic; }
    int ScreenWidthTwips() override { return screenWidth; }
    int ScreenHeightTwips() override { return screenHeight; }
    bool IsInternetAvailable() override { return internet; }
    std::vector<std::string> PrinterNames() override { return printers; }
    // A RecordingPrinter for a listed name; "" opens the first listed printer.
    std::unique_ptr<Printer> OpenPrinter(const std::string& name) override;
    std::vector<std::string> ScreenFontNames() override { return screenFonts; }
    // The listed family that begins with the name, without regard to case; "" when none does.
    std::string NearestFontName(const std::string& name) override;
    // A RecordingSurface; saved, it becomes a small text file: "picture W H" and its calls.
    std::unique_ptr<Surface> NewPicture(int widthPixels, int heightPixels) override;
    std::string SavePicture(Surface& picture, const std::string& path) override;
    // Reads the first line of a file SavePicture wrote.
    bool PictureFileSize(const std::string& path, int& widthPixels, int& heightPixels) override;
    bool OpenDocument(const std::string& path) override;
    void EndProgram(int code) override;
    void FormChanged(const std::string& formName) override { changedForms.push_back(formName); }
    // A RecordingSurface per picture box, sized from the control's model.
    Surface& ControlSurface(const std::string& formName, const std::string& control) override;

    // Script and record.
    std::deque<int> answers;                 // next message-box answers; kAnswerOk when empty
    std::deque<std::string> fileAnswers;     // next file-dialog answers; "" when empty
    std::vector<std::string> dialogFolders;  // the folder every file dialog started in, in order
    std::vector<ShownMessage> messages;      // every message shown, in order
    std::vector<std::string> openedDocuments;
    std::vector<std::string> savedPictures;  // every picture file written, in order
    std::vector<std::string> changedForms;
    int yields = 0;
    double now = 46000.5;                    // 2025-12-08 12:00
    double monotonic = 1000;
    double secondsPerYield = 0;              // the clock advances this much at every Yield
    int screenWidth = 19200;                 // 1280 x 1024 pixels
    int screenHeight = 15360;
    bool internet = false;
    std::vector<std::string> printers{"PDF"};
    std::vector<std::string> screenFonts{"Times New Roman", "Arial", "Courier New", "MS Sans Serif"};
    int endedWithCode = -1;                  // EndProgram's code, -1 while not called
    std::map<std::string, std::unique_ptr<RecordingSurface>> surfaces;   // by "form.control"
};

// Installs a fresh FakeServices for the current test and returns it.
FakeServices& InstallFakeServices();

}  // namespace tw
