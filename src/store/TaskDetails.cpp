/*
 * Both calls do nothing, and the task passed in is left unchanged.
 */
#include "store/TaskDetails.h"

namespace tw {

void ShowTaskDetails(int16_t&) {}
void ClearTaskDetails() {}

}  // namespace tw
