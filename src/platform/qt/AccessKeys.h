// Access keys of the menus: every menu title and entry gets an underlined
// letter of its own caption, unique within its menu, so Alt and a letter (then
// the letter alone) reach it from the keyboard. The captions keep their words;
// only the marker is added, and a literal "&" is shown as itself.
#pragma once

#include <QSet>
#include <QString>

class QWidget;

namespace tw {

// The caption with a marker before the first letter not yet used in its menu:
// word initials first, then any other letter or digit; none free, no marker.
// The chosen key joins `used` (upper case).
QString WithAccessKey(const QString& caption, QSet<QChar>& used);
// Marks every menu of a window (its bar, submenus and pop-ups) afresh; an
// entry's caption is taken from its "twCaption" property, set by the mirror.
// A menu that would be wider than the window's screen shows its widest
// captions shortened in their middle, so that their ends (a file's name) show.
void AssignAccessKeys(QWidget* window);

}  // namespace tw
