// A test with both sets of work files open and helpers that place tasks and
// rows straight into the edited subproject or the project store.
#pragma once

#include "app/Values.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include "TestSupport.h"

#include <initializer_list>

namespace tw::test {

class OpenProjectTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        ASSERT_TRUE(OpenProjectWorkFiles());
        g_TaskCount = 0;
        g_RowsInUse = 0;
        g_Subprojects[1].TaskCount = g_Subprojects[1].RowCount = 0;
    }

    // Writes task record n of the edited subproject at a cell and counts it.
    static void PutTaskAt(int16_t n, int16_t row, int16_t col, const std::string& name = "")
    {
        TaskRecord task;
        task.Name = FixedText(name.empty() ? "Task " + std::to_string(n) : name, kTaskNameWidth);
        task.Row = row;
        task.Col = col;
        PutTask(g_SubprojectFiles, n, task);
        if (n > g_TaskCount) g_TaskCount = n;
    }
    static void PutRowAt(int16_t n, int16_t level, const std::string& label)
    {
        OutlineRowRecord row;
        row.Level = level;
        row.Label = FixedText(label, kRowLabelWidth);
        PutRow(g_SubprojectFiles, n, row);
    }
    static void PutPredecessors(WorkFileSet& set, long record, std::initializer_list<int16_t> slots)
    {
        TaskLinksRecord links;
        int s = 1;
        for (int16_t value : slots) links.Slot[s++] = value;
        PutLinks(set, record, links);
    }
    static std::array<int16_t, 8> Slots(const WorkFileSet& set, long record) { return GetLinks(set, record).Slot; }
    // The bytes of records 1..last of a work file, as stored.
    static std::string RawRecords(const RecordFile& file, long last)
    {
        std::string bytes(static_cast<size_t>(file.RecordLength()) * last, '\0');
        for (long n = 1; n <= last; ++n)
            file.Read(n, reinterpret_cast<uint8_t*>(&bytes[static_cast<size_t>(n - 1) * file.RecordLength()]));
        return bytes;
    }
    static std::string TaskName(const WorkFileSet& set, long record) { return TrimRight(GetTask(set, record).Name); }
};

}  // namespace tw::test
