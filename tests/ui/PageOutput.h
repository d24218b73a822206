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
#include <vector>

namespace tw::test {

// Base's services, except that pictures are real images.
template <class Base>
class RealPictures : public Base {
public:
    std::unique_ptr<Surface> NewPicture(int width, int height) override
    {
        return QtServices::Instance().NewPicture(width, height);
    }
    std::string SavePicture(Surface& picture, const std::string& path) override
    {
        return QtServices::Instance().SavePicture(picture, path);
    }
    bool PictureFileSize(const std::string& path, int& width, int& height) override
    {
        return QtServices::Instance().PictureFileSize(path, width, height);
    }
};
using PictureServices = RealPictures<FakeServices>;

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

// The text of each page of a PDF.
inline std::vector<std::string> PdfPageTexts(const std::string& pdf)
{
    std::string text = RunCommand("pdftotext -layout '" + pdf + "' -");
    std::vector<std::string> pages;
    size_t from = 0;
    for (size_t feed = text.find('\f'); feed != std::string::npos; feed = text.find('\f', from)) {
        pages.push_back(text.substr(from, feed - from));
        from = feed + 1;
    }
    return pages;
}

}  // namespace tw::test
