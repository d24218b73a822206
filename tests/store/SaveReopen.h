// A project put together by a test, through its file: saved and opened once
// (the open recalculates and renumbers what a test wrote by hand), then saved,
// opened and saved again; the last two files must be equal byte for byte, so
// that what the test put into the project survives its file unchanged.
#pragma once

#include "project/FileInUseMarker.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "store/Workspace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace tw::test {

inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Saves as folder + "/roundtrip.prm" and reopens what was saved; the file (and
// its resource list) saved after that open must equal the one saved before it.
// Returns the bytes of that file. The in-use option is off.
inline std::string SaveReopenAndSaveAgain(const std::string& folder)
{
    g_IndicateFileInUse = 0;
    g_ProjectDir = folder + "/";
    g_FileName = g_ProjectName = "roundtrip";
    g_FileExt = "prm";
    const std::string path = g_ProjectDir + "roundtrip.prm", list = g_ProjectDir + "roundtrip.rsc";
    EXPECT_EQ("", WriteProjectFile(path));
    EXPECT_EQ("", ReadProjectFile(path, 0));
    EXPECT_EQ("", WriteProjectFile(path));
    const std::string saved = FileBytes(path), savedList = FileBytes(list);
    EXPECT_EQ("", ReadProjectFile(path, 0));
    EXPECT_EQ("", WriteProjectFile(path));
    EXPECT_TRUE(saved == FileBytes(path)) << "the project file changed from one save to the next";
    EXPECT_TRUE(savedList == FileBytes(list)) << "the resource list changed from one save to the next";
    return saved;
}

}  // namespace tw::test
