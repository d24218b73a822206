// The fixture of the project file tests: both sets of work files open, the open
// project named "plan" in the test's program folder, and small helpers to look
// at written files line by line.
#pragma once

#include "store/ProjectFileSamples.h"
#include "platform/TextFiles.h"

#include "TestSupport.h"

#include <string>
#include <vector>

namespace tw::test {

class ProjectFileTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        ASSERT_TRUE(OpenProjectWorkFiles());
        g_ProjectName = "plan";
        g_ProjectDir = g_ProgramFolder + "/";
        g_FileName = "plan";
        g_FileExt = "prm";
    }

    std::string PlanPath() const { return Path("plan.prm"); }

    static std::vector<std::string> Lines(const std::string& bytes)
    {
        std::vector<std::string> lines;
        for (std::string_view line : SplitTextLines(bytes)) lines.emplace_back(line);
        return lines;
    }
    static std::vector<std::string> FileLines(const std::string& path) { return Lines(ReadBytes(path)); }

    // Index of the first line equal to text at or after `from`, or -1.
    static int FindLine(const std::vector<std::string>& lines, const std::string& text, int from = 0)
    {
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[i] == text) return i;
        return -1;
    }
    static int CountLines(const std::vector<std::string>& lines, const std::string& text)
    {
        int n = 0;
        for (const std::string& line : lines) n += line == text;
        return n;
    }
};

}  // namespace tw::test
