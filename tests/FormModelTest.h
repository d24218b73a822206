// A test of window models and their events with no program folder: fake services of its
// own, installed for this test alone, and no window model or event handler left over
// from the test before.
#pragma once

#include "InstallGuard.h"
#include "platform/FakeServices.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"

#include <gtest/gtest.h>

namespace tw::test {

class FormModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installs.Restore();
        installs.Install(services);
        ResetForms();
        ClearEventHandlers();
    }
    void TearDown() override { ClearEventHandlers(); }

    FakeServices services;
    InstallGuard installs;
};

}  // namespace tw::test
