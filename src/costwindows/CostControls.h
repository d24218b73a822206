// The cost windows and the names of their controls, named once here for what
// they do; the windows and their logic use these constants.
#pragma once

#include "app/WindowNames.h"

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
constexpr const char* kPageButtonsCaption = "Label9";   // "Edit:" before the page buttons
constexpr const char* kResourceNameCaption = "Label1";
constexpr const char* kResourceCostCaption = "Label2";   // "Cost/Hour"
constexpr const char* kResourceMaxCaption = "Label3";    // "Max"
constexpr const char* kExpenditureNameCaption = "Label4";
constexpr const char* kExpenditureCostCaption = "Label5";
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
// The buttons' own names, by ProjResourcesButton.
constexpr const char* kListButtonNames[] = {"Command1(0)", "Command1(1)", "Command1(2)", "Command1(3)", "Command1(4)",
                                            "Command1(5)", "Command1(6)", "Command1(7)", "Command1(8)"};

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
constexpr const char* kTaskCancelButton = "Command2(0)";   // kept hidden
constexpr const char* kResourcesHeading = "Label17";       // "Headcount Resources ;"
constexpr const char* kResourceQtyCaption = "Label2";
constexpr const char* kResourceDescriptionCaption = "Label1";
constexpr const char* kResourceRateCaption = "Label4";     // "Cost/Hour"
constexpr const char* kExpendituresHeading = "Label18";    // "Expenditures ;"
constexpr const char* kExpenditureQtyCaption = "Label5";
constexpr const char* kExpenditureDescriptionCaption = "Label7";
constexpr const char* kCostEachCaption = "Label6";
constexpr const char* kExpenditureSpareBox = "Text3";      // hidden box below the expenditures; Return in it enters one
constexpr const char* kSummaryHeading = "Label3";          // "Summary ;"
constexpr const char* kHeadcountCountCaption = "Label9";   // "Headcount # :"
constexpr const char* kHeadcountCostCaption = "Label10";   // "Headcount :"
constexpr const char* kExpenditureTotalCaption = "Label11";
constexpr const char* kTaskTotalCaption = "Label12";
constexpr const char* kPercentCompleteCaption = "Label8";
constexpr const char* kEarnedValueCaption = "Label19";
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
// The buttons' own names, by TaskCostsButton.
constexpr const char* kTaskButtonNames[] = {"Command1(0)", "Command1(1)", "Command1(2)", "Command1(3)", "Command1(4)"};

// ---- Cost panel of the Timeline window ----
constexpr const char* kCostPanel = "Picture7";
constexpr const char* kChartArea = "Picture2";
constexpr const char* kCostButtonStrip = "Picture9";
constexpr const char* kExportListsButton = "Command8(0)";
constexpr const char* kImportListButton = "Command8(1)";
constexpr const char* kCostHelpButton = "Command7";
constexpr const char* kCloseCostPanelButton = "Command6";
constexpr const char* kCostChoiceEditor = "Combo1";      // floating drop-down over name and usage cells
constexpr const char* kCostTextEditor = "Text2";         // floating text box over typed cells
constexpr const char* kCostTabs = "SSTab1";
constexpr const char* kCostTotalsStrip = "Picture11";
constexpr const char* kCostTotalBox = "Label11";         // array 0..5: see CostTotal
constexpr const char* kOutlineButtonStrip = "Picture5";  // its height is the panel's button height
constexpr const char* kForTaskCaption = "Label10";       // "For Task " before the task's name
constexpr const char* kResourceCostTotalCaption = "Label6";
constexpr const char* kExpendituresTotalCaption = "Label7";
constexpr const char* kTotalCostCaption = "Label8";
constexpr const char* kPercentTotalCaption = "Label9";
constexpr const char* kEarnedValueTotalCaption = "Label5";

enum CostTab : int { kTaskResourcesTab = 0, kTaskExpendituresTab = 1, kAvailableResourcesTab = 2, kCommonExpendituresTab = 3 };
// The grid of each tab, in tab order.
constexpr const char* kCostGrids[] = {"MSFlexGrid2", "MSFlexGrid4", "MSFlexGrid3", "MSFlexGrid5"};

enum CostTotal : int {
    kResourceCostTotalBox = 0, kExpendituresTotalBox = 1, kTotalCostBox = 2, kPercentTotalBox = 3, kEarnedValueBox = 4,
    kCostTaskNameBox = 5,
};
// The total boxes' own names, by CostTotal.
constexpr const char* kCostTotalBoxNames[] = {"Label11(0)", "Label11(1)", "Label11(2)",
                                              "Label11(3)", "Label11(4)", "Label11(5)"};

}  // namespace tw
