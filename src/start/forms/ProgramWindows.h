// Every window of the program, made hidden at start-up in one place: the
// program's entry and the start-up benchmark build the same windows.
#pragma once

#include <memory>

namespace tw {

class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();

private:
    struct Windows;
    std::unique_ptr<Windows> windows_;
};

}  // namespace tw
