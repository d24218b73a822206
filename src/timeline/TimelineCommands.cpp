#include "timeline/TimelineCommands.h"

#include "timeline/TimelineGestures.h"
#include "timeline/TimelineGridEditing.h"
#include "timeline/TimelineGridSelection.h"
#include "timeline/TimelineInsertDelete.h"
#include "timeline/TimelineOutline.h"
#include "timeline/TimelinePickers.h"

namespace tw {

void RegisterTimelineEditing()
{
    RegisterTimelineGridSelection();
    RegisterTimelineGridEditing();
    RegisterTimelinePickers();
    RegisterTimelineInsertDelete();
    RegisterTimelineGestures();
    RegisterTimelineOutline();
}

void ResetTimelineEditingState() { ResetTimelineGestureState(); }

}  // namespace tw
