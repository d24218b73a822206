// Every test works in its own temporary program folder, with FakeServices
// installed, fresh window models and freshly initialized globals; the folder and
// the services are put back when the test ends.
#pragma once

#include "InstallGuard.h"
#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <unistd.h>

namespace tw::test {

// Puts every global of what the test program links back to its start: the whole
// program in the core and window tests (ProgramReset.cpp), the model and its floor
// in the model tests (ModelReset.cpp). It runs before every test (FreshStart.h),
// and again once a ProgramFolderTest has installed its folder and services.
void ResetProgramState();

class ProgramFolderTest : public ::testing::Test {
protected:
    // Started before the fixtures' own members are built, so that the windows a
    // fixture holds are made on this test's services, folder and fresh globals.
    ProgramFolderTest() { StartInFreshFolder(); }
    // A test may end and start again within itself, for a fresh folder per row.
    void SetUp() override
    {
        if (!started_) StartInFreshFolder();
    }
    // Closes the work files, frees the folder and puts back all that was installed.
    void TearDown() override
    {
        if (started_) installs.Restore();
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    // The fake services' scripted answers: message box answers, then the file
    // dialogs' names in this test's folder ("" for a cancelled dialog); the
    // messages shown so far are forgotten.
    void Answer(std::initializer_list<int> answers, std::initializer_list<std::string> files = {})
    {
        services->answers = answers;
        services->fileAnswers.clear();
        for (const std::string& file : files) services->fileAnswers.push_back(file.empty() ? "" : Path(file));
        services->messages.clear();
    }
    // Every message shown as "prompt | buttons | title", the test's folder cut to "<folder>/".
    std::vector<std::string> ShownWithButtons() const
    {
        std::vector<std::string> shown;
        for (const ShownMessage& m : services->messages)
            shown.push_back(WithFolderCut(m.prompt) + " | " + std::to_string(m.buttons) + " | " + m.title);
        return shown;
    }
    std::string WithFolderCut(std::string prompt) const
    {
        for (size_t at; (at = prompt.find(Path(""))) != std::string::npos;) prompt.replace(at, Path("").size(), "<folder>/");
        return prompt;
    }
    static std::string ReadBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteBytes(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

private:
    std::unique_ptr<FakeServices> fakeServices_;   // outlives the guard that installed it

protected:
    // Where the fixtures install their own services, set globals and register
    // callbacks; all is put back when the test ends.
    InstallGuard installs;
    FakeServices* services = nullptr;
    std::filesystem::path folder_;
    static inline int counter_ = 0;

private:
    void StartInFreshFolder()
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tw_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        started_ = true;
        installs.OnRestore([this] { started_ = false; });
        installs.Set(g_ProgramFolder, folder_.string());
        fakeServices_ = std::make_unique<FakeServices>();
        services = fakeServices_.get();
        installs.Install(*services);
        installs.OnRestore([this] { CloseAndRemoveFolder(); });
        ResetProgramState();
    }
    void CloseAndRemoveFolder()
    {
        CloseAllWorkFiles();
        UnlockProgramFolder();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    bool started_ = false;
};

// Services that run something of the test's while a question is up, as
// another program goes on while the user reads it: once, at the first message
// whose prompt holds `askedAbout` (any message while that is "").
class ServicesWhileAsking : public FakeServices {
public:
    int MessageBox(const std::string& prompt, int buttons, const std::string& title) override
    {
        if (whileAsking && prompt.find(askedAbout) != std::string::npos) std::exchange(whileAsking, nullptr)();
        return FakeServices::MessageBox(prompt, buttons, title);
    }
    std::string askedAbout;
    std::function<void()> whileAsking;
};

}  // namespace tw::test
