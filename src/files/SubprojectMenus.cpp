#include "files/SubprojectMenus.h"

#include "platform/Forms.h"
#include "store/Workspace.h"

#include <string>

namespace tw {

namespace {

constexpr int kMenuSubprojects = 5;   // subprojects above 5 have no entry

struct SubprojectMenu {
    const char* form;
    const char* entryPrefix;   // entry k is the prefix followed by k
};
constexpr SubprojectMenu kSubprojectMenus[] = {
    // form, entry prefix
    {"F_MAIN1", "m1_Window"},
    {"F_Timeline2", "m3_Window"},
};

std::string EntryName(const SubprojectMenu& menu, int k) { return menu.entryPrefix + std::to_string(k); }

// Entry 1 is always offered: a project has at least one subproject.
void OfferExistingSubprojects(const SubprojectMenu& menu)
{
    FormState& form = Form(menu.form);
    for (int k = 2; k <= kMenuSubprojects; ++k) {
        ControlState& entry = form[EntryName(menu, k)];
        entry.enabled = entry.visible = g_SubprojectCount >= k;
    }
}

// Hidden entries get the table's name too, whatever it holds, so that the
// entries never need a second pass when a subproject is added.
void NameAndMarkEntries(const SubprojectMenu& menu)
{
    FormState& form = Form(menu.form);
    for (int k = 1; k <= kMenuSubprojects; ++k) {
        ControlState& entry = form[EntryName(menu, k)];
        entry.caption = g_Subprojects[static_cast<size_t>(k)].Name;
        entry.checked = k == g_CurrentSubproject;
    }
}

}  // namespace

void RefreshWindowMenus()
{
    for (const SubprojectMenu& menu : kSubprojectMenus) OfferExistingSubprojects(menu);
    for (const SubprojectMenu& menu : kSubprojectMenus) NameAndMarkEntries(menu);
}

}  // namespace tw
