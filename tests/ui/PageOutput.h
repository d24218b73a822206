// What the tests of real pages share: services whose pictures are real images,
// saved and measured with Qt, so that BMP pages read back as pictures; and
// poppler's tools for reading a PDF back.
#pragma once

#include "platform/FakeServices.h"
#include "platform/qt/QtServices.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace tw::test {

class PictureServices : public FakeServices {
public:
    std::unique_ptr<Surface> NewPicture(int width, int height) override
    {
        return QtServices::Instance().NewPicture(width, height);
    }
    bool SavePicture(Surface& picture, const std::string& path) override
    {
        return QtServices::Instance().SavePicture(picture, path);
    }
    bool PictureFileSize(const std::string& path, int& width, int& height) override
    {
        return QtServices::Instance().PictureFileSize(path, width, height);
    }
};

// The output of a command, "" when it cannot run.
inline std::string RunCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return output;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
    return output;
}

inline bool HasPoppler() { return std::system("command -v pdfinfo >/dev/null && command -v pdftotext >/dev/null") == 0; }

}  // namespace tw::test
