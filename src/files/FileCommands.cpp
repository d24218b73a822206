#include "files/FileCommands.h"

#include "platform/Forms.h"

namespace tw {

std::string g_CommandLineFile;
int16_t g_IndicateFileInUse = 0;
int16_t g_FileInUseMarked = 0;

void LoadHistoryFile() {}
void RefreshHistoryMenus() {}
void RefreshWindowMenus() {}

void ShowProjectSummary()
{
    FormState& main = Form("F_MAIN1");
    main.enabled = false;
    main.visible = false;
    Form("F_Summary").visible = true;
}

void OpenProjectFile() {}
void SetFileInUseMarker(const std::string&, int16_t) {}

}  // namespace tw
