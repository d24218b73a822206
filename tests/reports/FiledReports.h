// The report commands that write a file the user names, run as the user runs
// them, for the tests of what those writes may replace.
#pragma once

#include "reports/ReportFiling.h"
#include "reports/TextReportWindows.h"
#include "reports/builders/ReportBuffer.h"

#include <gtest/gtest.h>

namespace tw::test {

// Save As Text of a text-report window, opened for it and closed again.
inline void SaveReportWindowAsText(const char* form)
{
    ShowTextReportWindow(form);
    SaveTextReport(form);
    CloseTextReport(form);
}

// The report generator's Save, of a report of one line.
inline void FileOneLineReport()
{
    ASSERT_TRUE(CreateReportBuffer());
    BeginReport();
    WriteReportLine(" Frame the walls");
    FinishReportBuffer();
    FileReport();
    CloseReportBuffer();
}

}  // namespace tw::test
