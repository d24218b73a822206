// What follows every change made in a link editor: the whole project is
// recalculated, the task boxes of the edited subproject repositioned and the
// current view redrawn, under the busy guard. The Link Manager stays open (but
// for the Timeline window's task view, which it hands the focus to); the
// predecessor editor closes. Entry point: RefreshViewsAfterLinkEdit.
#pragma once

namespace tw {

enum class LinkEditor { LinkManager, PredecessorEditor };

// While another command holds the busy guard only the editor's hourglass comes
// and goes; the change stays stored for the next recalculation.
void RefreshViewsAfterLinkEdit(LinkEditor editor);

}  // namespace tw
