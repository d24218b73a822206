#include "timeline/TimelineContent.h"

namespace tw {

void ShowTimelineTasks() {}

}  // namespace tw
