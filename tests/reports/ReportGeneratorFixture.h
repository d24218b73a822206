// The report generator window's tests: a project in the store, the window
// opened as the main window or the project list opens it, and small ways to
// click its controls and read the report back.
#pragma once

#include "files/ReportGeneratorOpener.h"
#include "mainwindow/MainControls.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "projectlist/SummaryControls.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportGeneratorControls.h"
#include "reports/builders/ReportBuffer.h"

#include "ReportProjectFixture.h"
#include "app/WindowNames.h"
#include "store/Workspace.h"

#include <string>
#include <vector>

namespace tw::test {

class ReportGeneratorTest : public ReportProjectTest {
protected:
    void SetUp() override
    {
        ReportProjectTest::SetUp();
        services->now = kMonday + 2 + 0.5;   // Wednesday 3 January 2024, noon
        MakeProjects({"Office move", "Fit-out"});
        PutStoredTask(1, 1, {.name = "Pack archives", .start = kMonday + 1, .end = kMonday + 4, .durationDays = 4});
        PutStoredTask(2, 1, {.name = "Network cabling", .start = kMonday + 2, .end = kMonday + 3, .durationDays = 2});
        LoadCurrent();
    }
    void TearDown() override
    {
        UnloadForm(kReportForm);
        CloseReportBuffer();
        ReportProjectTest::TearDown();
    }

    // Opened from the main window, which shows subproject 1.
    void OpenFromMainWindow()
    {
        Form(kMainForm).visible = true;
        g_CallerForm = kMainCaller;
        OpenReportGeneratorFromMainWindow();
    }
    void OpenFromProjectList()
    {
        Form(kSummaryForm).visible = true;
        g_CallerForm = kSummaryForm;
        OpenReportGenerator();
    }

    static ControlState& Control(const std::string& name) { return Form(kReportForm)[name]; }
    static void Click(const std::string& control) { FireEvent(kReportForm, control, EventKind::Click); }
    // A check box clicked by the user: its mark turns over, then its handler runs.
    static void Toggle(const std::string& box)
    {
        Control(box).checked = !Control(box).checked;
        Click(box);
    }
    static void ChooseReport(int index)
    {
        Control(kReportList).listIndex = index;
        Click(kReportList);
    }
    // The report's lines, blanks cut at the right.
    static std::vector<std::string> ReportText()
    {
        std::vector<std::string> lines;
        for (int32_t n = 1; n <= ReportLineCount(); ++n) lines.push_back(TrimRight(ReportLineAt(n)));
        return lines;
    }
    // The bytes of the edited subproject's five work files.
    std::string EditedWorkFiles() const
    {
        std::string bytes;
        for (const char* file : {"pwork1.dat", "lwork1.dat", "nwork1.dat", "twork1.dat", "rwork1.dat"})
            bytes += ReadBytes(Path(file));
        return bytes;
    }
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        for (const ShownMessage& message : services->messages) titles.push_back(message.title);
        return titles;
    }
};

}  // namespace tw::test
