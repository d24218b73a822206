// What the window manager's frame offers on the program's windows: a close
// button drawn on a window without Close acts as the window's own way out, and
// a fixed-size window offers neither minimise nor maximise.
#include "calendarwindows/TimePicker.h"
#include "calendarwindows/forms/F_Hours.h"
#include "costwindows/CostControls.h"
#include "costwindows/forms/F_IOBOX1.h"
#include "costwindows/forms/F_ProjResources.h"
#include "costwindows/forms/F_TaskResources.h"
#include "files/forms/F_Export.h"
#include "mainwindow/forms/F_ASAP.h"
#include "planning/forms/F_NOTES.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/qt/FormWindow.h"
#include "projectlist/forms/F_Sort.h"
#include "projectlist/forms/F_TemplateMenu.h"
#include "reports/forms/F_TextFormat.h"
#include "schedulewindows/LinkControls.h"
#include "schedulewindows/forms/F_LinkManager.h"
#include "schedulewindows/forms/F_PREDS.h"
#include "schedulewindows/forms/F_Repair.h"

#include "TestSupport.h"
#include "files/ExportControls.h"
#include "planning/TaskNotes.h"
#include "projectlist/ProjectSorter.h"
#include "projectlist/ProjectTemplates.h"
#include "reports/ReportGeneratorControls.h"
#include "start/CurrencySymbol.h"
#include "start/InfoWindowControls.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tw {
namespace {

struct CloseCase {
    const char* title;
    std::function<std::unique_ptr<FormWindow>()> create;
    std::string expectedButton;
    std::string hiddenButton;   // shown by design, hidden by the window's state; empty: none
};

void PrintTo(const CloseCase& row, std::ostream* out) { *out << row.title; }

template <class Window>
std::function<std::unique_ptr<FormWindow>()> Make()
{
    return [] { return std::unique_ptr<FormWindow>(new Window()); };
}

const CloseCase kCloseCases[] = {
    {"TaskCostsDone", Make<F_TaskResources>(), kTaskDoneButton, ""},
    {"ProjectResourcesDone", Make<F_ProjResources>(), kListButtonNames[kListsDoneButton], ""},
    {"LinkManagerDone", Make<F_LinkManager>(), kLinkManagerDoneButton, ""},
    {"PredecessorsDone", Make<F_PREDS>(), kPredecessorDoneButton, ""},
    {"LinkRepairCancelWhileOffered", Make<F_Repair>(), kRepairCancelButton, ""},
    {"LinkRepairDoneOnceCancelHides", Make<F_Repair>(), kRepairDoneButton, kRepairCancelButton},
    {"TimePickerCancel", Make<F_Hours>(), kTimePickerCancelButton, ""},
};

class FrameCloseTest : public test::ProgramFolderTest, public ::testing::WithParamInterface<CloseCase> {};

// The frame's close button clicks exactly the dialog's own Done or Cancel (so
// its usual closing runs), and never unloads the window behind the logic's back.
TEST_P(FrameCloseTest, FrameCloseClicksTheDialogsOwnWayOut)
{
    const CloseCase& row = GetParam();
    std::unique_ptr<FormWindow> window = row.create();
    FormState& form = Form(window->FormName());
    ASSERT_FALSE(form.controlBox);
    form.visible = true;
    if (!row.hiddenButton.empty()) form[row.hiddenButton].visible = false;
    std::vector<std::string> clicked;
    for (const auto& entry : form.controls) {
        const std::string& name = entry.first;
        SetEventHandler(window->FormName(), name, EventKind::Click, [&clicked, name](ControlEvent&) { clicked.push_back(name); });
    }
    window->Mirror();
    window->close();
    EXPECT_EQ(std::vector<std::string>{row.expectedButton}, clicked);
    EXPECT_NE(nullptr, FindForm(window->FormName()));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FrameCloseTest, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.title); });

struct FixedCase {
    const char* name;
    std::function<std::unique_ptr<FormWindow>()> create;
};

void PrintTo(const FixedCase& row, std::ostream* out) { *out << row.name; }

const FixedCase kFixedWindows[] = {
    {kAsapHelpForm, Make<F_ASAP>()},
    {kSortForm, Make<F_Sort>()},
    {kNotesForm, Make<F_NOTES>()},
    {kCurrencyBoxForm, Make<F_IOBOX1>()},
    {kExportForm, Make<F_Export>()},
    {kTemplateForm, Make<F_TemplateMenu>()},
    {kTextFormatForm, Make<F_TextFormat>()},
};

class FixedWindowFrameTest : public test::ProgramFolderTest, public ::testing::WithParamInterface<FixedCase> {};

// Without the customise hint the X11 frame falls back to every button; with it,
// only the hints named are drawn: a title and Close.
TEST_P(FixedWindowFrameTest, OffersCloseButNeitherMinimiseNorMaximise)
{
    std::unique_ptr<FormWindow> window = GetParam().create();
    Form(window->FormName()).visible = true;
    window->Mirror();
    Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

INSTANTIATE_TEST_SUITE_P(Windows, FixedWindowFrameTest, ::testing::ValuesIn(kFixedWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tw
