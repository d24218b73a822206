// Shared set-up of the Link Manager tests: the project list's order, a
// subproject loaded for editing, and the window's lists read back.
#pragma once

#include "schedule/ScheduleTestSupport.h"
#include "mainwindow/TaskDetails.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "store/Paging.h"
#include "schedulewindows/LinkControls.h"

#include <string>
#include <tuple>
#include <vector>

namespace tw::test {

class LinkManagerTest : public ScheduleTest {
protected:
    // Subproject s stands in row `row` of the project list.
    static void ListAt(int16_t s, int16_t row)
    {
        g_ListOrder[static_cast<size_t>(row)] = s;
        g_ListPosition[static_cast<size_t>(s)] = row;
    }
    // The store scheduled and subproject s loaded with task t current and its cell
    // selected, as the main window holds it.
    static void Edit(int16_t s, int16_t t)
    {
        ASSERT_TRUE(Recalculate());
        g_CurrentSubproject = s;
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = t;
        const TaskRecord task = GetTask(g_SubprojectFiles, t);
        g_SelectedCell = GridCell{task.Row, task.Col};
        ShowTaskDetails(g_CurrentTask);   // the info bar shows it; a recalculation takes its duration box
    }
    static ControlState& Control(const char* name) { return Form(kLinkManagerForm)[name]; }
    static std::vector<long> Data(const char* name) { return Control(name).itemData; }
    static std::vector<std::string> Items(const char* name) { return Control(name).items; }
    static std::string Row(const std::string& bracket, const std::string& label, const std::string& name)
    {
        return bracket + FixedText(label, 10) + name;
    }
    static std::string CandidateRow(const std::string& label, const std::string& name)
    {
        return FixedText(label, 10) + " | " + FixedText(name, kTaskNameWidth);
    }
    // Clicks a row of the project list, then selects a row of the task list (-1 none).
    static void Choose(int projectRow, int taskRow)
    {
        Control("List3").listIndex = projectRow;
        FireEvent(kLinkManagerForm, "List3", EventKind::Click);
        Control("List4").listIndex = taskRow;
    }
    static void Click(const char* button) { FireEvent(kLinkManagerForm, button, EventKind::Click); }
    // Links (slots 1..6; 7 is every pass's scratch mark) and dates of every task of every subproject.
    using TaskState = std::tuple<std::vector<int16_t>, Point, Point>;
    static std::vector<TaskState> ProjectState()
    {
        std::vector<TaskState> state;
        for (int s = 1; s <= g_SubprojectCount; ++s)
            for (int t = 1; t <= g_Subprojects[s].TaskCount; ++t) {
                const auto slots = Slots(s, t);
                state.emplace_back(std::vector<int16_t>(slots.begin() + 1, slots.begin() + 7), StartOf(s, t), EndOf(s, t));
            }
        return state;
    }
    // Predecessor slots 1..5 of a link record.
    static std::vector<int16_t> Predecessors(const std::array<int16_t, 8>& slots)
    {
        return std::vector<int16_t>(slots.begin() + 1, slots.begin() + 6);
    }
};

}  // namespace tw::test
