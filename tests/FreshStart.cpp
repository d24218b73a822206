/*
 * Captures the process's state once, when StartEveryTestFresh builds the listener, and restores it
 * before every test. ProcessState holds the snapshot: working folder, umask, environment, file
 * size limit and SIGXFSZ handler. The listener's OnTestStart puts that back, restores the program
 * folder, installs fake services and resets the globals, in that order.
 */
#include "FreshStart.h"

#include "TestSupport.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

extern char** environ;

namespace tw::test {

namespace {

std::map<std::string, std::string> Environment()
{
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const size_t equals = text.find('=');
        // An entry without '=' is skipped; a repeated name keeps its first value, since emplace
        // does not overwrite.
        if (equals != std::string_view::npos) variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

// What a test may change of the process, as main had it. A test that changes it
// puts it back itself, but not when an assertion ends the test early.
class ProcessState {
public:
    ProcessState() : workingFolder_(std::filesystem::current_path()), environment_(Environment())
    {
        // The mask can only be read by setting one, so it is set straight back.
        mask_ = ::umask(022);
        ::umask(mask_);
        ::getrlimit(RLIMIT_FSIZE, &fileSizeLimit_);
        // The handler is read the same way: replaced by the default, then restored.
        fileSizeSignal_ = std::signal(SIGXFSZ, SIG_DFL);
        std::signal(SIGXFSZ, fileSizeSignal_);
    }
    void PutBack() const
    {
        std::error_code ec;
        // If the working folder has since gone, the error is ignored and the current folder stays.
        std::filesystem::current_path(workingFolder_, ec);
        ::umask(mask_);
        ::setrlimit(RLIMIT_FSIZE, &fileSizeLimit_);
        std::signal(SIGXFSZ, fileSizeSignal_);
        PutBackEnvironment();
    }

private:
    void PutBackEnvironment() const
    {
        const std::map<std::string, std::string> now = Environment();
        if (now == environment_) return;
        // Names added since the snapshot are removed first; then missing or changed ones get their
        // old values.
        for (const auto& [name, value] : now)
            if (!environment_.count(name)) ::unsetenv(name.c_str());
        for (const auto& [name, value] : environment_) {
            const auto found = now.find(name);
            if (found == now.end() || found->second != value) ::setenv(name.c_str(), value.c_str(), 1);
        }
    }

    std::filesystem::path workingFolder_;
    std::map<std::string, std::string> environment_;
    mode_t mask_ = 0;
    rlimit fileSizeLimit_{};
    void (*fileSizeSignal_)(int) = SIG_DFL;
};

class FreshStart : public ::testing::EmptyTestEventListener {
public:
    FreshStart() : programFolder_(g_ProgramFolder) {}
    // Runs before the test's fixture is built.
    void OnTestStart(const ::testing::TestInfo&) override
    {
        process_.PutBack();
        g_ProgramFolder = programFolder_;
        InstallFakeServices();
        ResetProgramState();
    }

private:
    const ProcessState process_;
    const std::string programFolder_;
};

}  // namespace

// Google Test takes ownership of the appended listener and deletes it.
void StartEveryTestFresh() { ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart); }

}  // namespace tw::test
