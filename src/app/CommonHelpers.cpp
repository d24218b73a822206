#include "app/CommonHelpers.h"

#include "app/Values.h"
#include "store/Workspace.h"

#include <filesystem>

namespace tw {

int16_t g_BusyFlag = 0;

bool IsBusy() { return g_BusyFlag != 0; }
void BeginBusy() { g_BusyFlag = -1; }
void EndBusy() { g_BusyFlag = 0; }

void ShowHintBar(const std::string&, const std::string&) {}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

void ResetProjectOrder()
{
    for (int i = 1; i <= g_MaxProjects && i < static_cast<int>(g_ListOrder.size()); ++i) {
        g_ListPosition[i] = static_cast<int16_t>(i);
        g_ListOrder[i] = static_cast<int16_t>(i);
    }
}

std::string TrimTrailingSpaces(const std::string& text) { return TrimRight(text); }
std::string TrimLeadingSpaces(const std::string& text) { return TrimLeft(text); }

}  // namespace tw
