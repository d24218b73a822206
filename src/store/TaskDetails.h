// The task-details panel: the selected task shown in the main window's info
// bar, the notes window and the Timeline window's grid row.
#pragma once

#include <cstdint>

namespace tw {

void ShowTaskDetails(int16_t& task);
void ClearTaskDetails();

}  // namespace tw
