// The cost windows and the names of their controls, named once here for what
// they do; the windows and their logic use these constants.
#pragma once

namespace tw {

// ---- Project Resources dialog ----
constexpr const char* kProjResourcesForm = "F_ProjResources";
constexpr const char* kHelpPanel = "Picture4";
constexpr const char* kHelpText = "Label8";
constexpr const char* kHideHelpButton = "Command2";
constexpr const char* kButtonBar = "Picture3";
constexpr const char* kListButtons = "Command1";          // array: see ListButton
constexpr const char* kResourcesPage = "Picture1";
constexpr const char* kExpendituresPage = "Picture2";
constexpr const char* kResourceNameBox = "Text1";
constexpr const char* kResourceCostBox = "Text2";
constexpr const char* kResourceMaxBox = "Text3";
constexpr const char* kResourceList = "List1";
constexpr const char* kExpenditureNameBox = "Text4";
constexpr const char* kExpenditureCostBox = "Text5";
constexpr const char* kExpenditureList = "List2";
constexpr const char* kProjResourcesDoneMenu = "m_ProjectResources_Done";
constexpr const char* kWhatsThisMenu = "m_ProjectResources_WhatsThis";

enum ProjResourcesButton : int {
    kAddEntryButton = 0,
    kDeleteEntryButton = 1,
    kListsDoneButton = 3,
    kSaveListsButton = 4,
    kImportListsButton = 5,
    kClearResourcesButton = 6,
    kResourcesPageButton = 7,
    kExpendituresPageButton = 8,
};

// ---- Task Costs dialog ----
constexpr const char* kTaskResourcesForm = "F_TaskResources";
constexpr const char* kTaskResourcesPanel = "Picture1";
constexpr const char* kTaskExpendituresPanel = "Picture2";
constexpr const char* kTaskSummaryPanel = "Picture3";
constexpr const char* kResourceQtyBox = "Text1";
constexpr const char* kResourceChoice = "Combo1";
constexpr const char* kAssignedResources = "List1";
constexpr const char* kExpenditureQtyBox = "Text2";
constexpr const char* kExpenditureChoice = "Combo2";
constexpr const char* kExpenditureCostEach = "Text4";
constexpr const char* kAssignedExpenditures = "List2";
constexpr const char* kTaskButtons = "Command1";           // array: see TaskCostsButton
constexpr const char* kTaskDoneButton = "Command2(1)";
constexpr const char* kHeadcountTotal = "Label13";
constexpr const char* kResourceCostTotal = "Label14";
constexpr const char* kExpenditureCostTotal = "Label15";
constexpr const char* kTaskCostTotal = "Label16";
constexpr const char* kPercentCompleteBox = "Text5";
constexpr const char* kEarnedValue = "Label20";

// Run when the Task Costs dialog closes: its opener shows the task's changes.
constexpr const char* kTaskCostsClosedHook = "F_TaskResources.Closed";

enum TaskCostsButton : int {
    kAddResourceButton = 0,
    kRemoveResourceButton = 1,
    kDefineListsButton = 2,
    kAddExpenditureButton = 3,
    kRemoveExpenditureButton = 4,
};

}  // namespace tw
