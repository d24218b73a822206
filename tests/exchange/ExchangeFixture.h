// Import and export tests: both sets of work files open, the default calendar,
// a project of one subproject, and helpers that read the edited subproject back.
#pragma once

#include "TestDataFolder.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/WorkTable.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include "store/OpenProjectFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tw::test {

class ExchangeTest : public OpenProjectTest {
protected:
    void SetUp() override
    {
        OpenProjectTest::SetUp();
        g_WorkTableBaseDate = DateSerial(2000, 1, 3);
        InitializeCalendarTables();
        g_SubprojectCount = g_CurrentSubproject = 1;
        g_ProjectStartDate = DateSerial(2025, 3, 3);
    }

    // A task of the edited subproject with its dates, slots and links, as record n.
    static void PutScheduledTask(int16_t n, const std::string& name, double start, int16_t startSlot, double end,
                                 int16_t endSlot, int16_t days, int16_t slots,
                                 std::initializer_list<int16_t> predecessors = {})
    {
        TaskRecord task;
        task.Number = n;
        task.Name = FixedText(name, kTaskNameWidth);
        task.Row = static_cast<int16_t>(n - 1);
        task.StartDate = start;
        task.StartSlot = startSlot;
        task.EndDate = end;
        task.EndSlot = endSlot;
        task.DurationDays = days;
        task.DurationSlots = slots;
        task.Asap = -1;
        PutTask(g_SubprojectFiles, n, task);
        PutPredecessors(g_SubprojectFiles, n, predecessors);
        PutTaskResources(g_SubprojectFiles, n, TaskResourceRecord{});
        OutlineRowRecord row;
        row.Level = 1;
        row.Label = FixedText(name, kRowLabelWidth);
        PutRow(g_SubprojectFiles, n, row);
        if (n > g_TaskCount) g_TaskCount = n;
        if (n > g_RowsInUse) g_RowsInUse = n;
    }

    // The folder of real files written by other programs; "" when it is absent.
    static std::string SharedTestData(const std::string& sub)
    {
        const std::filesystem::path root = std::filesystem::path(tw::test::TestDataFolder()).parent_path().parent_path();
        for (const char* up : {"../shared/testdata/", "../../shared/testdata/"}) {
            std::filesystem::path folder = root / up / sub;
            if (std::filesystem::is_directory(folder)) return folder.lexically_normal().string();
        }
        return "";
    }

    // Every message shown since the last call, prompts only.
    std::vector<std::string> TakePrompts()
    {
        std::vector<std::string> prompts;
        for (const ShownMessage& message : services->messages) prompts.push_back(message.prompt);
        services->messages.clear();
        return prompts;
    }
};

}  // namespace tw::test
