// Every test works in its own temporary program folder, with FakeServices
// installed, fresh window models and freshly initialized globals.
#pragma once

#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "platform/FakeServices.h"
#include "platform/Forms.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace tw::test {

// Puts every global of what the test program links back to its start: the whole
// program in the core and window tests (ProgramReset.cpp), the model and its floor
// in the model tests (ModelReset.cpp).
void ResetProgramState();

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tw_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        g_ProgramFolder = folder_.string();
        services = &InstallFakeServices();
        ResetProgramState();
    }
    void TearDown() override
    {
        CloseAllWorkFiles();
        UnlockProgramFolder();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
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

    FakeServices* services = nullptr;
    std::filesystem::path folder_;
    static inline int counter_ = 0;
};

}  // namespace tw::test
