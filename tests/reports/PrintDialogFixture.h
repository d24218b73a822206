// What the print tests share: every page writer a test registered goes at its
// end, and the dialog tests' printers ("Office", "Plotter" and the PDF
// printer), the main window shown, and clicks and choices on one dialog.
#pragma once

#include "windowmodels/Events.h"
#include "platform/RecordingPrinter.h"
#include "reports/PageWriters.h"

#include "TestSupport.h"
#include "app/WindowNames.h"

#include <string>

namespace tw::test {

inline void UnregisterPageWriters()
{
    for (PageView view : {PageView::WorkOutline, PageView::Timeline, PageView::Pert, PageView::Gantt})
        for (PageTarget target : {PageTarget::Printer, PageTarget::BmpFile, PageTarget::Preview})
            RegisterPageWriter(view, target, nullptr);
}

class PrintDialogFixture : public ProgramFolderTest {
protected:
    explicit PrintDialogFixture(const char* dialog) : dialog_(dialog) {}
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        services->printers = {"Office", "Plotter", "PDF"};
        ResetPrinter();
        Form(kMainForm).visible = true;
    }
    void TearDown() override
    {
        UnregisterPageWriters();
        ProgramFolderTest::TearDown();
    }
    FormState& Dialog() { return Form(dialog_); }
    ControlState& Control(const char* name) { return Dialog()[name]; }
    void Click(const std::string& control) { FireEvent(dialog_, control, EventKind::Click); }
    void Choose(const char* list, int index)
    {
        Control(list).listIndex = index;
        Click(list);
    }
    static RecordingPrinter& Printer() { return dynamic_cast<RecordingPrinter&>(CurrentPrinter()); }

private:
    const char* dialog_;
};

}  // namespace tw::test
