#include "platform/qt/Fonts.h"

#include <QFontDatabase>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tw {

namespace {

// Installed by tools/ensure-deps.sh (fonts-dejavu-core, fonts-dejavu-extra), so
// every machine measures the same texts.
constexpr const char* kSans = "DejaVu Sans Condensed";
constexpr const char* kMono = "DejaVu Sans Mono";
constexpr const char* kSerif = "DejaVu Serif Condensed";

// The old font size the windows were laid out for, and the pixel size of the
// program font that takes its room.
constexpr double kDesignPoints = 8.25;
constexpr int kDesignPixels = 10;

struct StandIn {
    const char* oldName;   // lower case
    const char* family;
};

constexpr StandIn kStandIns[] = {
    // old font name, installed family
    {"ms sans serif", kSans},   {"arial", kSans},          {"helvetica", kSans},
    {"small fonts", kSans},     {"tahoma", kSans},         {"verdana", kSans},
    {"system", kSans},          {"courier", kMono},        {"courier new", kMono},
    {"lucida console", kMono},  {"terminal", kMono},       {"fixedsys", kMono},
    {"times new roman", kSerif}, {"times", kSerif},        {"century schoolbook", kSerif},
};

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

int StandInPixelSize(double points)
{
    if (points <= 0) return kDesignPixels;
    return std::max(1, static_cast<int>(std::lround(points / kDesignPoints * kDesignPixels)));
}

double StandInPointSize(double points) { return StandInPixelSize(points) * 72.0 / 96.0; }

QString StandInFamily(const std::string& name)
{
    std::string key = Lowered(name);
    for (const StandIn& standIn : kStandIns)
        if (key == standIn.oldName) return standIn.family;
    // A face chosen from the installed ones (the report text styles) is itself.
    const QString family = QString::fromStdString(name).trimmed();
    if (!family.isEmpty() && QFontDatabase::hasFamily(family)) return family;
    return kSans;   // any other face: the program's own
}

QFont ProgramFont(const std::string& name, double points, bool bold)
{
    QFont font(StandInFamily(name));
    font.setPixelSize(StandInPixelSize(points));
    font.setBold(bold);
    return font;
}

QFont ProgramFont() { return ProgramFont("", 0, false); }

}  // namespace tw
