// The report builders' fixture: a small plant project of two subprojects whose
// resources are shared across them, with expenditures, notes, an interlock
// from the second subproject to the first and a milestone, put straight into
// the project store.
//
//   1 "Site Works" (row "Groundworks")      2 "Fit Out" (row "Interiors")
//   1 Survey       2 d  Engineer 1 @ 25.50    1 Wiring    3 d 8 s  Engineer .5 @ 25.50
//                       Cement 2.5 @ 10.00                         Cable 1 @ 99.99
//                       notes, 100 %                               after Foundations (interlock)
//   2 Foundations  2 d  Labourer 1.5 @ 20.00  2 Painting  1 d      Labourer 1 @ 20.00
//                       Cement 3, Rebar 2.5 @ 4.00                 Paint 4 @ 12.50, notes
//                       after Survey, critical, 50 %
//   3 Sign-off     milestone, after Foundations, as late as possible
#pragma once

#include "ReportProjectFixture.h"

#include "costs/Costs.h"
#include "costs/Money.h"
#include "reports/builders/ReportBuffer.h"
#include "store/Records.h"

#include <algorithm>

#include <cmath>

namespace tw::test {

class ReportFixtureTest : public ReportProjectTest {
protected:
    struct Slot {
        std::string name;
        float quantity;   // the load of a resource
        double each;      // cost per hour or each
    };

    // The rows a reader sees: text lines and column texts, without layout lines.
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int32_t n = 1; n <= ReportLineCount(); ++n)
            if (KindOfReportLine(ReportLineAt(n)) != ReportLineKind::Layout) rows.push_back(TrimRight(ReportLineAt(n)));
        return rows;
    }
    static bool HasRow(const std::string& text)
    {
        const std::vector<std::string> rows = Rows();
        return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.find(text) != std::string::npos; });
    }

    static void Assign(int16_t s, int16_t t, const std::vector<Slot>& resources, const std::vector<Slot>& expenditures)
    {
        AssignmentFields slots(g_StoreFiles.resources, StoreRecord(s, t));
        int k = 0;
        for (const Slot& slot : resources) {
            slots.SetEntry(EntryKind::Resource, ++k, Entry(slot));
            slots.SetMode(k, kUsageFullTime);
            slots.SetQuantity(k, slot.quantity);
            slots.SetLoad(k, slot.quantity);
        }
        slots.SetCount(EntryKind::Resource, k);
        k = 0;
        for (const Slot& slot : expenditures) slots.SetEntry(EntryKind::Expenditure, ++k, Entry(slot));
        slots.SetCount(EntryKind::Expenditure, k);
    }

    static void Note(int16_t s, int16_t t, const std::string& text)
    {
        TaskNotesRecord notes;
        notes.Text = text;
        PutNotes(g_StoreFiles, StoreRecord(s, t), notes);
    }

    static void Link(int16_t s, int16_t t, std::initializer_list<int16_t> predecessors)
    {
        TaskLinksRecord links;
        int k = 0;
        for (int16_t p : predecessors) links.Slot[static_cast<size_t>(++k)] = p;
        PutLinks(g_StoreFiles, StoreRecord(s, t), links);
    }

    static void RowLabel(int16_t s, const std::string& label)
    {
        OutlineRowRecord row;
        row.Level = 1;
        row.D1 = 1;
        row.Label = label;
        PutRow(g_StoreFiles, StoreRecord(s, 1), row);
    }

    // The fixture project, subproject 1 edited and loaded.
    static void MakeFixtureProject()
    {
        MakeProjects({"Site Works", "Fit Out"});
        PutStoredTask(1, 1, {.name = "Survey", .start = kMonday, .end = kMonday + 1, .durationDays = 2, .percent = 100});
        Assign(1, 1, {{"Engineer", 1, 25.50}}, {{"Cement", 2.5f, 10.00}});
        Note(1, 1, "Check the boundary stones.\r\nBring the old maps.");
        PutStoredTask(1, 2, {.name = "Foundations", .start = kMonday + 2, .end = kMonday + 3, .durationDays = 2,
                             .percent = 50, .critical = true});
        Assign(1, 2, {{"Labourer", 1.5f, 20.00}}, {{"Cement", 3, 10.00}, {"Rebar", 2.5f, 4.00}});
        Link(1, 2, {1});
        PutStoredTask(1, 3, {.name = "Sign-off", .start = kMonday + 4, .end = kMonday + 4, .durationDays = 0,
                             .alap = true, .endSlot = 0});
        Link(1, 3, {2});
        RowLabel(1, "Groundworks");
        PutStoredTask(2, 1, {.name = "Wiring", .start = kMonday + 7, .end = kMonday + 10, .durationDays = 3,
                             .durationSlots = 8, .endSlot = 7});
        Assign(2, 1, {{"Engineer", 0.5f, 25.50}}, {{"Cable", 1, 99.99}});
        Link(2, 1, {static_cast<int16_t>(kStoreBlock + StoreRecord(1, 2))});
        PutStoredTask(2, 2, {.name = "Painting", .start = kMonday + 11, .end = kMonday + 11, .durationDays = 1});
        Assign(2, 2, {{"Labourer", 1, 20.00}}, {{"Paint", 4, 12.50}});
        Note(2, 2, "Two coats.");
        RowLabel(2, "Interiors");
        g_CurrentSubproject = 1;
        LoadCurrent();
    }

private:
    static ResourceRecord Entry(const Slot& slot)
    {
        ResourceRecord entry;
        entry.Name = FixedText(slot.name, kResourceNameWidth);
        entry.Quantity = slot.quantity;
        entry.Cost = MoneyFromParts(static_cast<int>(slot.each), std::round((slot.each - static_cast<int>(slot.each)) * 100));
        return entry;
    }
};

}  // namespace tw::test
