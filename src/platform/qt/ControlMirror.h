// How a window's model shows in its widgets, one control at a time: content by
// the kind of widget (caption, text, check mark, entries, value, grid, tabs,
// line), then the properties every control has (enabled, geometry, colours,
// font, alignment, mouse pointer, tab stop, visibility).
//
// A property the model leaves "as designed" (-1, "" or 0) keeps what the
// window's own code gave the widget; the first time the model sets it, the
// designed value is kept in the control's MirrorMemory so that it comes back
// when the model lets go again. The selection of a text box is applied only
// when the model's differs from the one last mirrored or written back, so a
// mirror never moves the caret under the user's typing.
#pragma once

#include <QFont>
#include <QPalette>
#include <string>

class QAction;
class QObject;
class QTimer;
class QWidget;

namespace tw {

struct ControlState;

struct MirrorMemory {
    bool placed = false;          // the model has sized the widget, so a later 0 size is the model's too
    bool fontSaved = false;
    QFont designedFont;
    bool alignmentSaved = false;
    Qt::Alignment designedAlignment;
    bool paletteSaved = false;
    QPalette designedPalette;
    bool designedAutoFill = false;
    bool focusSaved = false;
    Qt::FocusPolicy designedFocus = Qt::NoFocus;
    bool cursorSet = false;
    int selStart = -1;            // the selection last mirrored or written back
    int selLength = -1;
};

// Gives a widget of a kind the behaviour of its old counterpart, once, when it is registered.
void PrepareControl(QObject* control);

void MirrorAction(const ControlState& state, QAction* action);
void MirrorTimer(const ControlState& state, QTimer* timer);
// Everything but geometry, which only the window can judge (see FormWindow::IsPlacedByModel).
void MirrorWidget(const ControlState& state, QWidget* widget, MirrorMemory& memory);
void MirrorGeometry(const ControlState& state, QWidget* widget, MirrorMemory& memory);
// The old mouse pointer numbers (0 the widget's own, 11 the hourglass ...).
void MirrorPointer(int pointer, QWidget* widget, MirrorMemory& memory);

// The selection of a text box or of a combo box's edit part, in the model's
// terms (positions in the stored text, whose line breaks are CR LF); false for
// other widgets.
bool ReadSelection(const QWidget* widget, const std::string& storedText, int& start, int& length);

// Positions in a stored text (CR LF line breaks) and in the shown one (LF).
int ShownPosition(const std::string& stored, int storedPosition);
int StoredPosition(const std::string& stored, int shownPosition);

}  // namespace tw
