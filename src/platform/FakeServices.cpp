/*
 * Supplies the test double of the platform services and chooses which services the program uses.
 * CurrentServices hands out whatever InstallServices last put in place, or a fake from
 * InstallFakeServices when nothing was installed. The fake answers message boxes and file dialogs
 * from queues that it pops from the front. It advances its clocks on Yield and WaitEvents, and
 * records messages, surfaces and saved pictures for tests to check.
 */
#include "platform/FakeServices.h"

#include "windowmodels/Forms.h"
#include "platform/RecordingPrinter.h"
#include "platform/TextFiles.h"
#include "platform/FileSystemNames.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <utility>

namespace tw {

namespace {
std::unique_ptr<FakeServices> g_FakeServicesInstance;   // owned here so tests need not keep it
Services* g_InstalledServices = nullptr;
}  // namespace

Services& CurrentServices()
{
    // Lazy: a program or test that installs nothing still gets a working fake.
    if (!g_InstalledServices) g_InstalledServices = &InstallFakeServices();
    return *g_InstalledServices;
}

// Returns the previous services so that a caller can put them back; the pointer is not owned here.
Services* InstallServices(Services* services) { return std::exchange(g_InstalledServices, services); }

FakeServices& InstallFakeServices()
{
    // Each call destroys the earlier fake, so references to it must not be used after this call.
    g_FakeServicesInstance = std::make_unique<FakeServices>();
    g_InstalledServices = g_FakeServicesInstance.get();
    return *g_FakeServicesInstance;
}

int FakeServices::MessageBox(const std::string& prompt, int buttons, const std::string& title)
{
    // Recorded before answering, so a test sees every box even after its scripted answers have run
    // out.
    messages.push_back({prompt, buttons, title});
    if (answers.empty()) return kAnswerOk;
    int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::string FakeServices::OpenFileDialog(const std::string&, const std::string&, const std::string& startFolder)
{
    dialogFolders.push_back(startFolder);
    if (fileAnswers.empty()) return "";
    std::string answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::string FakeServices::SaveFileDialog(const std::string& title, const std::string& filter,
                                         const std::string& startFolder, const std::string&)
{
    // The suggested file name is ignored, and save dialogs share the open dialog's answer queue
    // and folder record.
    return OpenFileDialog(title, filter, startFolder);
}

void FakeServices::Yield()
{
    ++yields;
    // now counts days and monotonic counts seconds: with secondsPerYield 3, now grows by 3/86400
    // and monotonic by 3.
    now += secondsPerYield / 86400.0;
    monotonic += secondsPerYield;
}

void FakeServices::WaitEvents(int milliseconds)
{
    ++yields;
    // Example: 500 ms adds 500/86400000 of a day to now and 0.5 to monotonic.
    now += milliseconds / 86400000.0;
    monotonic += milliseconds / 1000.0;
}

std::string FakeServices::NearestFontName(const std::string& name)
{
    for (const std::string& font : screenFonts) {
        // Matches a case-insensitive prefix in list order, so "cour" gives "Courier New"; an empty
        // name matches nothing.
        if (font.size() < name.size() || name.empty()) continue;
        bool same = true;
        for (size_t i = 0; i < name.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(font[i])) == std::tolower(static_cast<unsigned char>(name[i]));
        if (same) return font;
    }
    return "";
}

bool FakeServices::OpenDocument(const std::string& path)
{
    openedDocuments.push_back(path);
    return true;
}

std::unique_ptr<Printer> FakeServices::OpenPrinter(const std::string& name)
{
    // With an empty list kPdfPrinterName is used, so "" always yields a printer; a name that is
    // not listed yields null.
    if (name.empty()) return std::make_unique<RecordingPrinter>(printers.empty() ? kPdfPrinterName : printers.front());
    if (std::find(printers.begin(), printers.end(), name) == printers.end()) return nullptr;
    return std::make_unique<RecordingPrinter>(name);
}

void FakeServices::EndProgram(int code) { endedWithCode = code; }

}  // namespace tw

namespace tw {

Surface& FakeServices::ControlSurface(const std::string& formName, const std::string& control)
{
    const FormState* form = FindForm(formName);
    int width = 1, height = 1;
    if (form && form->Has(control)) {
        const ControlState& state = form->controls.at(control);
        width = std::max(1, state.width / kTwipsPerPixel);
        height = std::max(1, state.height / kTwipsPerPixel);
    }
    auto& surface = surfaces[formName + "." + control];
    // A change of size replaces the surface and drops the calls recorded on the old one.
    if (!surface || surface->WidthPixels() != width || surface->HeightPixels() != height)
        surface = std::make_unique<RecordingSurface>(width, height);
    FormChanged(formName);
    return *surface;
}

}  // namespace tw

namespace tw {

std::unique_ptr<Surface> FakeServices::NewPicture(int widthPixels, int heightPixels)
{
    return std::make_unique<RecordingSurface>(std::max(1, widthPixels), std::max(1, heightPixels));
}

std::string FakeServices::SavePicture(Surface& picture, const std::string& path)
{
    auto* recording = dynamic_cast<RecordingSurface*>(&picture);
    if (!recording) return "it is no picture this program can write";
    // What the picture holds: the drawing since it was last cleared.
    auto from = recording->calls.end();
    while (from != recording->calls.begin() && (from - 1)->rfind("cls ", 0) != 0) --from;
    std::string text =
        "picture " + std::to_string(picture.WidthPixels()) + ' ' + std::to_string(picture.HeightPixels()) + '\n';
    for (auto call = from; call != recording->calls.end(); ++call) text += *call + '\n';
    // Replaced as the program's own pictures are, so that a failure leaves the old file.
    std::string reason = ReplaceFileContents(path, text, FileOwner::User);
    if (reason.empty()) savedPictures.push_back(path);
    return reason;
}

bool FakeServices::PictureFileSize(const std::string& path, int& widthPixels, int& heightPixels)
{
    std::ifstream in(DiskName(path), std::ios::binary);
    std::string word;
    // Refuses a file that does not start with "picture" and two numbers, or whose size is zero or
    // less; width and height may already have been overwritten by then.
    if (!(in >> word >> widthPixels >> heightPixels) || word != "picture") return false;
    return widthPixels > 0 && heightPixels > 0;
}

}  // namespace tw
