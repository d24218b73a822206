#pragma once

// Shared by the fuzz targets: a failed check, the input as a file, and a program
// folder of the target's own in which the program is set up as at start-up.

#include "start/FormDesigns.h"
#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "start/Startup.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace tw::fuzz {

// Aborts, so that the fuzzer and the corpus replay both report the input.
inline void Require(bool condition)
{
    if (!condition) std::abort();
}

// The window system of the fuzz targets: the test double's answers, without its
// record of every message and window change. No target reads that record, and
// over millions of inputs it would grow until the run fails for want of memory.
class QuietServices : public FakeServices {
public:
    int MessageBox(const std::string&, int, const std::string&) override { return kAnswerOk; }
    void FormChanged(const std::string&) override {}
};

inline QuietServices& TheQuietServices()
{
    static QuietServices services;
    return services;
}

// Each input starts with the quiet window system installed and the pictures of
// the last input dropped: a picture box's surface records every call drawn on it.
inline void StartInput()
{
    QuietServices& services = TheQuietServices();
    InstallServices(&services);
    services.surfaces.clear();
    services.openedDocuments.clear();
}

// The fuzz input written as the whole of a file.
inline void WriteInputFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The whole of a file; empty when it cannot be read.
inline std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Every input is a file: the folder lies on tmpfs when there is one and is
// removed when the run ends. Returns true, to be kept in a static.
inline bool PrepareProgramFolder(const std::string& target)
{
    std::filesystem::path root =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::filesystem::path folder = root / ("tw_fuzz_" + target + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    g_ProgramFolder = folder.string();
    std::atexit([] { std::filesystem::remove_all(g_ProgramFolder); });
    StartInput();
    ResetForms();
    RegisterAllFormDesigns();
    SetOptionDefaults();
    InitializeGlobals();
    return true;
}

}  // namespace tw::fuzz
