/*
 * Joins each cost tab's help lines with CR-LF breaks. It writes the help of the tab selected in
 * the Timeline window into the estimate-help label. The empty strings in the tables become blank
 * lines between paragraphs.
 */
#include "costwindows/EstimateGridHelp.h"

#include "start/InfoWindowControls.h"
#include "costwindows/CostControls.h"
#include "windowmodels/Forms.h"
#include "app/WindowNames.h"

#include <vector>

namespace tw {

namespace {

// The lines of each tab's help, joined by line breaks; kept as written ("it's Description").
const std::vector<std::vector<const char*>> kHelpLines = {
    {"To add a Resource to the task, select from the Drop-Down List under 'Description'", "",
     "To delete a resource right-click that row", "", "Any field can be edited.", "", "", ""},
    {"To add an Expenditure to the task, select from the Drop-Down List under 'Description'", "",
     "To delete an Expenditure right-click that row", "", "Any field can be edited.", "", "", ""},
    {"To define a Resource for the project, type in any unused 'Description' field.", "",
     "To delete a resource delete it's Description", "",
     "'Cost' is how much the resource is paid or costs per hour", "",
     "'Max' is the total number available at any one time of that resource", ""},
    {"To define an Expenditure for the project, type in any unused 'Description' field.", "",
     "To delete an Expenditure delete it's Description", "", "'Cost' is how much the Expenditure costs per use", "",
     ""},
};

}  // namespace

std::string CostTabHelpText(int tab)
{
    // Any index outside the table gives empty help. This includes -1, which EstimateGridHelp
    // passes when the window or its tab control is missing.
    if (tab < 0 || tab >= static_cast<int>(kHelpLines.size())) return "";
    std::string text;
    for (size_t i = 0; i < kHelpLines[tab].size(); ++i) {
        if (i > 0) text += "\r\n";
        text += kHelpLines[tab][i];
    }
    return text;
}

void EstimateGridHelp()
{
    const FormState* window = FindForm(kTimelineForm);
    // With no Timeline window or no tab control, tab stays -1, so the help label is set to empty
    // text.
    int tab = window && window->Has(kCostTabs) ? window->controls.at(kCostTabs).value : -1;
    Form(kEstimateHelpForm)[kEstimateHelpText].caption = CostTabHelpText(tab);
}

}  // namespace tw
