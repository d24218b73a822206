// Task display numbers and WBS codes of the edited subproject.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// The task's display text: its number, or its row's WBS code and its place in the row.
std::string TaskIdText(int16_t task);

}  // namespace tw
