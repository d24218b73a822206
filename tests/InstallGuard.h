// What a test installs for itself lasts as long as its test and no longer: every
// fixture installs services, sets globals and registers callbacks through one of
// these, and the guard puts each back when it ends, newest first. A test program
// runs all its tests in one process, so anything left behind reaches the tests
// that follow, in whatever order they run.
#pragma once

#include "platform/Services.h"

#include <functional>
#include <utility>
#include <vector>

namespace tw::test {

class InstallGuard {
public:
    InstallGuard() = default;
    InstallGuard(const InstallGuard&) = delete;
    InstallGuard& operator=(const InstallGuard&) = delete;
    ~InstallGuard() { Restore(); }

    // Installs these services until the guard ends; the ones installed before come back.
    void Install(Services& services)
    {
        Services* before = InstallServices(&services);
        OnRestore([before] { InstallServices(before); });
    }
    // Sets a variable until the guard ends; its value before comes back.
    template <class T, class V>
    void Set(T& variable, V&& value)
    {
        OnRestore([&variable, before = variable]() mutable { variable = std::move(before); });
        variable = std::forward<V>(value);
    }
    // Runs `undo` when the guard ends, before what was installed earlier is put back.
    void OnRestore(std::function<void()> undo) { undos_.push_back(std::move(undo)); }
    // Puts everything back now; the guard may then install again.
    void Restore()
    {
        while (!undos_.empty()) {
            std::function<void()> undo = std::move(undos_.back());
            undos_.pop_back();
            undo();
        }
    }

private:
    std::vector<std::function<void()>> undos_;
};

}  // namespace tw::test
