/*
 * Tests event dispatch, where handlers are registered per form and per control under either an
 * array's base name or one element's full name. FireEvent reports whether any handler ran, and a
 * handler changes the event in place so the caller reads the result (key code, cancel) back from
 * it. SplitControlName turns "Name(n)" into a base name and an element index, which links element
 * names to array handlers.
 */
#include "InstallGuard.h"
#include "windowmodels/Events.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"

#include "EventCases.h"
#include "FormModelTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

class EventsTest : public test::FormModelTest {
protected:
};

TEST_F(EventsTest, ArrayHandlerServesElementsWithTheirIndex)
{
    std::vector<int> seen;
    // A handler on the base name gets each element's index in e.index; the "Text4(3)" handler
    // takes over that element, so its base handler does not also run (seen holds 300, not 3).
    SetEventHandler("F_Test", "Text4", EventKind::KeyPress, [&](ControlEvent& e) { seen.push_back(e.index); });
    SetEventHandler("F_Test", "Text4(3)", EventKind::KeyPress, [&](ControlEvent&) { seen.push_back(300); });
    ControlEvent key;
    key.kind = EventKind::KeyPress;
    EXPECT_TRUE(FireEvent("F_Test", "Text4(2)", key));
    EXPECT_TRUE(FireEvent("F_Test", "Text4(3)", key));
    // False when no handler matches the control name, or when the kind differs, as with KeyDown
    // below.
    EXPECT_FALSE(FireEvent("F_Test", "Text5(2)", key));
    EXPECT_FALSE(FireEvent("F_Test", "Text4(2)", EventKind::KeyDown));
    EXPECT_EQ((std::vector<int>{2, 300}), seen);
}

TEST_F(EventsTest, KeyPressHandlerCanSwallowOrReplaceTheKey)
{
    SetEventHandler("F_Test", "Text1", EventKind::KeyPress, [](ControlEvent& e) {
        if (e.keyCode == 'a') e.keyCode = 'A';
        else if (e.keyCode < 32) e.keyCode = 0;
    });
    struct Row { const char* name; int typed; int result; };
    const Row rows[] = {{"replaced", 'a', 'A'}, {"swallowed", 7, 0}, {"kept", 'b', 'b'}};
    for (const Row& row : rows) {
        ControlEvent e;
        e.kind = EventKind::KeyPress;
        e.keyCode = row.typed;
        // The handler edits e in place, so the expected key is read back from e after the call.
        FireEvent("F_Test", "Text1", e);
        EXPECT_EQ(row.result, e.keyCode) << row.name;
    }
}

TEST_F(EventsTest, ControlNamesSplitIntoArrayAndElement)
{
    struct Row { const char* name; const char* base; int index; };
    // Only a non-empty base followed by digits in parentheses splits; anything else keeps the
    // whole name with index -1.
    const Row rows[] = {{"Text4(12)", "Text4", 12}, {"Label9", "Label9", -1}, {"(3)", "(3)", -1},
                        {"A(x)", "A(x)", -1}, {"A()", "A()", -1}};
    for (const Row& row : rows) {
        std::string base;
        int index;
        SplitControlName(row.name, base, index);
        EXPECT_EQ(row.base, base) << row.name;
        EXPECT_EQ(row.index, index) << row.name;
    }
}

// The window tests raise the same rows by user actions (tests/ui/FormEventsTest.cpp).
TEST_F(EventsTest, EveryKindOfEventReachesItsHandlerWithItsArguments)
{
    for (const test::EventCase& row : test::kEventCases) {
        // Clearing first stops the previous row's handler from adding to seen.
        ClearEventHandlers();
        std::string base;
        int index;
        SplitControlName(row.control, base, index);
        std::vector<std::string> seen;
        // Registered under the base name so an element such as "X(2)" reaches it through the array
        // handler.
        SetEventHandler("F_TestEvents", base, row.event.kind, [&](ControlEvent& e) { seen.push_back(test::Describe(e)); });
        ControlEvent fired = row.event;
        EXPECT_TRUE(FireEvent("F_TestEvents", row.control, fired)) << row.name;
        EXPECT_EQ(std::vector<std::string>{test::Describe(test::Expected(row))}, seen) << row.name;
    }
}

TEST_F(EventsTest, UnloadHandlerKeepsTheWindowByCancelling)
{
    // An empty control name targets the form itself; it cancels only when the user closes, not
    // when the program ends.
    SetEventHandler("F_Test", "", EventKind::QueryUnload, [](ControlEvent& e) { e.cancel = e.unloadMode == kUnloadByUser; });
    struct Row { const char* name; int mode; bool cancelled; };
    const Row rows[] = {{"user closes", kUnloadByUser, true}, {"program ends", kUnloadByProgramEnd, false}};
    for (const Row& row : rows) {
        ControlEvent closing;
        closing.kind = EventKind::QueryUnload;
        closing.unloadMode = row.mode;
        FireEvent("F_Test", "", closing);
        EXPECT_EQ(row.cancelled, closing.cancel) << row.name;
    }
}

}  // namespace
}  // namespace tw
