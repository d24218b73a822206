// The forwarding half of FormWindow: what the user does to a control is first
// written into the model (text, selection, list index, check mark, tab, scroll
// value, window size), then the control's handler runs by name, then the
// changed windows are mirrored.
#include "windowmodels/Forms.h"
#include "platform/qt/FlexGrid.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/TabControl.h"
#include "platform/qt/Text.h"
#include "platform/qt/UpDownControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QBackingStore>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace tw {

namespace {

// What the user does with the mouse and the keys, as against what a window or
// control reports of itself (a resize, a scroll, a cell entered).
bool IsUserInput(EventKind kind)
{
    switch (kind) {
    case EventKind::Click: case EventKind::DblClick:
    case EventKind::KeyDown: case EventKind::KeyUp: case EventKind::KeyPress:
    case EventKind::MouseDown: case EventKind::MouseMove: case EventKind::MouseUp: return true;
    default: return false;
    }
}

}  // namespace

bool ForwardEvent(const std::string& form, const std::string& control, ControlEvent& event)
{
    // A window logic disabled (a child window open over it, work under way)
    // takes no input, as a disabled window never did; a disabled widget's
    // event filter still sees the mouse, and the Qt window follows its model
    // only when next mirrored.
    if (IsUserInput(event.kind))
        if (const FormState* state = FindForm(form); state && !state->enabled) return false;
    bool handled = FireEvent(form, control, event);
    QtServices::Instance().MirrorPending();
    return handled;
}

bool ForwardEvent(const std::string& form, const std::string& control, EventKind kind)
{
    ControlEvent event;
    event.kind = kind;
    return ForwardEvent(form, control, event);
}

namespace {

const std::string kNoName;

// Multi-line boxes hold lines ended by LF; the model keeps the files' CR LF.
std::string StoredText(const QPlainTextEdit* edit)
{
    return FromQString(edit->toPlainText().replace("\n", "\r\n"));
}

// Written without a change notice: the widget already shows what the user did.
ControlState* ModelControl(const std::string& form, const std::string& control)
{
    auto* state = const_cast<FormState*>(FindForm(form));
    return state ? &state->controls[control] : nullptr;
}

// Option buttons of one container are exclusive: the model clears the others.
void CheckOptionButton(const std::string& form, QRadioButton* chosen, const std::map<std::string, QObject*>& controls)
{
    for (const auto& [name, object] : controls) {
        auto* radio = qobject_cast<QRadioButton*>(object);
        if (!radio || radio->parentWidget() != chosen->parentWidget()) continue;
        if (ControlState* state = ModelControl(form, name)) state->checked = radio == chosen;
    }
}

// Controls whose Click comes from what they do (a button pressed, an entry or a
// tab chosen), not from any press and release of the mouse on them.
bool RaisesOwnClick(const QObject* control)
{
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QComboBox*>(control) ||
           qobject_cast<const QListWidget*>(control) || qobject_cast<const TabControl*>(control) ||
           qobject_cast<const FlexGrid*>(control) || qobject_cast<const PictureBox*>(control);
}

// Switching windows or opening a menu moves no focus between a window's controls.
bool IsFocusMove(const QEvent* event)
{
    Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The character a key press would type into a multi-line box past its length limit, which the box refuses.
bool ExceedsMaxLength(const std::string& form, const std::string& name, QObject* control, int typed)
{
    auto* plain = qobject_cast<QPlainTextEdit*>(control);
    const FormState* model = FindForm(form);
    if (!plain || !model || !model->Has(name) || typed == kKeyBack) return false;
    int maxLength = model->controls.at(name).maxLength;
    if (maxLength <= 0 || plain->textCursor().hasSelection()) return false;
    int added = typed == kKeyReturn ? 2 : 1;
    return static_cast<int>(StoredText(plain).size()) + added > maxLength;
}

}  // namespace

const std::string& FormWindow::NameOf(const QObject* control) const
{
    auto it = names_.find(control);
    return it == names_.end() ? kNoName : it->second;
}

void FormWindow::WriteBackSelection(const std::string& name, QWidget* widget)
{
    if (mirroring_) return;
    ControlState* state = ModelControl(formName_, name);
    int start = 0, length = 0;
    if (!state || !ReadSelection(widget, state->text, start, length)) return;
    MirrorMemory& memory = memory_[name];
    state->selStart = memory.selStart = start;
    state->selLength = memory.selLength = length;
}

void FormWindow::ConnectControl(const std::string& name, QObject* control)
{
    if (auto* action = qobject_cast<QAction*>(control)) {
        connect(action, &QAction::triggered, this, [this, name] {
            if (!mirroring_) ForwardEvent(formName_, name, EventKind::Click);
        });
        return;
    }
    if (auto* timer = qobject_cast<QTimer*>(control)) {
        connect(timer, &QTimer::timeout, this, [this, name] { ForwardEvent(formName_, name, EventKind::Timer); });
        return;
    }
    if (auto* grid = qobject_cast<FlexGrid*>(control)) grid->Bind(formName_, name);   // it forwards its own cells and keys
    ConnectPictureBox(name, control);
    ConnectButton(name, control);
    ConnectTextBox(name, control);
    ConnectList(name, control);
    ConnectScrollBar(name, control);
    if (auto* date = qobject_cast<QDateEdit*>(control)) {
        connect(date, &QDateEdit::dateChanged, this, [this, name](const QDate& value) {
            if (mirroring_) return;
            if (ControlState* state = ModelControl(formName_, name)) state->text = FromQString(value.toString("M/d/yyyy"));
            ForwardEvent(formName_, name, EventKind::Change);
        });
    }
    if (auto* tabs = qobject_cast<TabControl*>(control)) {
        connect(tabs, &TabControl::tabClicked, this, [this, name](int tab, int previous) {
            if (ControlState* state = ModelControl(formName_, name)) state->value = tab;
            ControlEvent event;
            event.kind = EventKind::Click;
            event.value = previous;
            ForwardEvent(formName_, name, event);
        });
    }
    if (auto* widget = qobject_cast<QWidget*>(control)) WatchInput(name, widget);
}

// Keys, focus and the mouse reach the event filter; a scroll area's mouse
// arrives on its viewport, an editable combo's keys on its edit part.
void FormWindow::WatchInput(const std::string& name, QWidget* widget)
{
    std::vector<QWidget*> watched{widget};
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget); area && !qobject_cast<FlexGrid*>(widget))
        watched.push_back(area->viewport());
    for (QWidget* part : watched) {
        names_[part] = name;
        part->installEventFilter(this);
        part->setMouseTracking(true);   // moves without a button pressed reach MouseMove (hints)
    }
}

void FormWindow::ConnectPictureBox(const std::string& name, QObject* control)
{
    auto* picture = qobject_cast<PictureBox*>(control);
    if (!picture) return;
    auto mouse = [this, name](EventKind kind) {
        return [this, name, kind](int button, int shift, double x, double y) {
            ControlEvent event;
            event.kind = kind;
            event.button = button;
            event.shift = shift;
            event.x = x;
            event.y = y;
            ForwardEvent(formName_, name, event);
        };
    };
    picture->onMouseDown = mouse(EventKind::MouseDown);
    picture->onMouseMove = mouse(EventKind::MouseMove);
    picture->onMouseUp = mouse(EventKind::MouseUp);
    picture->onClick = [this, name] { ForwardEvent(formName_, name, EventKind::Click); };
}

void FormWindow::ConnectButton(const std::string& name, QObject* control)
{
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        connect(radio, &QRadioButton::clicked, this, [this, name, radio] {
            if (mirroring_) return;
            CheckOptionButton(formName_, radio, controls_);
            ForwardEvent(formName_, name, EventKind::Click);
        });
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        connect(check, &QCheckBox::clicked, this, [this, name](bool checked) {
            if (mirroring_) return;
            if (ControlState* state = ModelControl(formName_, name)) state->checked = checked;
            ForwardEvent(formName_, name, EventKind::Click);
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::clicked, this, [this, name] {
            if (!mirroring_) ForwardEvent(formName_, name, EventKind::Click);
        });
    }
}

// A combo box made editable after it was registered gets its edit part
// connected at the next mirror, before the user can type into it.
void FormWindow::ConnectEditPart(const std::string& name, QComboBox* combo)
{
    QLineEdit* edit = combo->lineEdit();
    if (!edit || names_.count(edit)) return;
    // What is typed is what the box holds: Qt would complete "7" to a list item
    // "75" and add every entered text to the list.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    ConnectLineEdit(name, edit);
    names_[edit] = name;
    edit->installEventFilter(this);
    edit->setMouseTracking(true);
}

void FormWindow::ConnectLineEdit(const std::string& name, QLineEdit* edit)
{
    connect(edit, &QLineEdit::textEdited, this, [this, name, edit](const QString& text) {
        if (mirroring_) return;
        if (ControlState* state = ModelControl(formName_, name)) state->text = FromQString(text);
        WriteBackSelection(name, edit);
        ForwardEvent(formName_, name, EventKind::Change);
    });
    connect(edit, &QLineEdit::cursorPositionChanged, this, [this, name, edit] { WriteBackSelection(name, edit); });
    connect(edit, &QLineEdit::selectionChanged, this, [this, name, edit] { WriteBackSelection(name, edit); });
}

void FormWindow::ConnectTextBox(const std::string& name, QObject* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) ConnectEditPart(name, combo);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) ConnectLineEdit(name, edit);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        connect(plain, &QPlainTextEdit::textChanged, this, [this, name, plain] {
            if (mirroring_) return;
            if (ControlState* state = ModelControl(formName_, name)) state->text = StoredText(plain);
            WriteBackSelection(name, plain);
            ForwardEvent(formName_, name, EventKind::Change);
        });
        connect(plain, &QPlainTextEdit::cursorPositionChanged, this, [this, name, plain] { WriteBackSelection(name, plain); });
        connect(plain, &QPlainTextEdit::selectionChanged, this, [this, name, plain] { WriteBackSelection(name, plain); });
    }
}

void FormWindow::ConnectList(const std::string& name, QObject* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        connect(combo, &QComboBox::activated, this, [this, name, combo](int index) {
            if (mirroring_) return;
            if (ControlState* state = ModelControl(formName_, name)) {
                state->listIndex = index;
                state->text = FromQString(combo->itemText(index));
            }
            ForwardEvent(formName_, name, EventKind::Click);
        });
    }
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        connect(list, &QListWidget::currentRowChanged, this, [this, name](int row) {
            if (mirroring_) return;
            if (ControlState* state = ModelControl(formName_, name)) state->listIndex = row;
            ForwardEvent(formName_, name, EventKind::Click);
        });
    }
}

// Change when the value is set (an arrow, the track, or the end of a drag);
// Scroll while the thumb is dragged. The model holds the thumb's place either way.
void FormWindow::ConnectScrollBar(const std::string& name, QObject* control)
{
    auto* scroll = qobject_cast<QScrollBar*>(control);
    if (!scroll) return;
    auto forward = [this, name, scroll](EventKind kind, int shown) {
        if (mirroring_) return;
        const int value = ModelValueOf(scroll, shown);
        if (ControlState* state = ModelControl(formName_, name)) state->value = value;
        ControlEvent event;
        event.kind = kind;
        event.value = value;
        ForwardEvent(formName_, name, event);
    };
    connect(scroll, &QScrollBar::valueChanged, this, [forward](int value) { forward(EventKind::Change, value); });
    connect(scroll, &QScrollBar::sliderMoved, this, [forward](int value) { forward(EventKind::Scroll, value); });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client_ && !mirroring_) ForwardWindowMouse(event);
    const std::string& name = NameOf(watched);
    if (!name.empty() && !mirroring_ && ForwardInputEvent(name, watched, event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

// The mouse over the window's free area: the window's own mouse events (control "").
void FormWindow::ForwardWindowMouse(QEvent* event)
{
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse) return;
    switch (event->type()) {
    case QEvent::MouseButtonPress: ForwardMouse("", client_, mouse, EventKind::MouseDown); break;
    case QEvent::MouseMove: ForwardMouse("", client_, mouse, EventKind::MouseMove); break;
    case QEvent::MouseButtonRelease: ForwardMouse("", client_, mouse, EventKind::MouseUp); break;
    default: break;
    }
}

bool FormWindow::ForwardInputEvent(const std::string& name, QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    QObject* control = Control(name);
    if (!widget) return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (!IsFocusMove(event)) return false;
        if (auto* form = const_cast<FormState*>(FindForm(formName_))) form->activeControl = name;
        ForwardEvent(formName_, name, EventKind::GotFocus);
        return false;
    case QEvent::FocusOut:
        if (IsFocusMove(event)) ForwardEvent(formName_, name, EventKind::LostFocus);
        return false;
    default: break;
    }
    // The grid forwards its own keys and mouse; the picture box only its mouse, in its user scale.
    if (qobject_cast<FlexGrid*>(control)) return false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return ForwardKey(name, watched, static_cast<QKeyEvent*>(event));
    if (qobject_cast<PictureBox*>(control)) {
        if (event->type() == QEvent::MouseButtonDblClick) ForwardEvent(formName_, name, EventKind::DblClick);
        return false;
    }
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: ForwardMouse(name, widget, mouse, EventKind::MouseDown); break;
    case QEvent::MouseMove: ForwardMouse(name, widget, mouse, EventKind::MouseMove); break;
    case QEvent::MouseButtonDblClick: ForwardEvent(formName_, name, EventKind::DblClick); break;
    case QEvent::MouseButtonRelease:
        ForwardMouse(name, widget, mouse, EventKind::MouseUp);
        if (!RaisesOwnClick(control) && widget->rect().contains(mouse->position().toPoint()))
            ForwardEvent(formName_, name, EventKind::Click);
        break;
    default: break;
    }
    return false;
}

// x and y in twips from the control's corner (a scroll area's viewport lies inside its frame).
void FormWindow::ForwardMouse(const std::string& name, QWidget* widget, QMouseEvent* mouse, EventKind kind)
{
    QWidget* control = name.empty() ? client_ : qobject_cast<QWidget*>(Control(name));
    QPointF at = control && control != widget ? QPointF(widget->mapTo(control, mouse->position().toPoint())) : mouse->position();
    ControlEvent event;
    event.kind = kind;
    event.button = ButtonMaskOf(mouse->button() != Qt::NoButton ? Qt::MouseButtons(mouse->button()) : mouse->buttons());
    event.shift = ShiftMaskOf(mouse->modifiers());
    event.x = at.x() * kTwipsPerPixel;
    event.y = at.y() * kTwipsPerPixel;
    ForwardEvent(formName_, name, event);
}

namespace {

bool IsAltChord(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers held = key->modifiers();
    return (held & Qt::AltModifier) && !(held & Qt::ControlModifier) && KeyCharOf(key) != 0;
}

// The save key held down: the system repeats its press, but a save is one per press.
bool IsRepeatedSaveKey(const QKeyEvent* key)
{
    return key->isAutoRepeat() && key->key() == Qt::Key_S &&
           (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) == Qt::ControlModifier;
}

}  // namespace

// KeyDown, then KeyPress for a key that types a character. A KeyDown handler
// that zeroes the key keeps its action from the control, though a character it
// types is still typed; a KeyPress handler that zeroes the character swallows
// it, one that replaces it types its own.
bool FormWindow::ForwardKey(const std::string& name, QObject* control, QKeyEvent* key)
{
    // A key released here whose press went to another window (a dialog that
    // closed on it) is no key stroke of this window.
    if (key->type() == QEvent::KeyPress) keysDown_.insert(key->key());
    else if (keysDown_.erase(key->key()) == 0) return false;
    if (IsRepeatedSaveKey(key)) return true;
    ControlEvent event;
    event.kind = key->type() == QEvent::KeyPress ? EventKind::KeyDown : EventKind::KeyUp;
    event.keyCode = KeyCodeOf(key);
    event.shift = ShiftMaskOf(key->modifiers());
    ForwardEvent(formName_, name, event);
    if (key->type() == QEvent::KeyRelease) return false;
    // An Alt chord that no access key took is a command, never a character to type.
    if (IsAltChord(key)) return true;
    bool keptFromControl = event.keyCode == 0;
    int typed = KeyCharOf(key);
    if (typed == 0) return keptFromControl;
    ControlEvent press;
    press.kind = EventKind::KeyPress;
    press.keyCode = typed;
    ForwardEvent(formName_, name, press);
    if (press.keyCode == 0 || ExceedsMaxLength(formName_, name, control, press.keyCode)) return true;
    if (press.keyCode == typed && !keptFromControl) return false;
    // The key event itself is swallowed: a printable character is typed here.
    if (press.keyCode >= 32 || !keptFromControl) TypeCharacter(control, press.keyCode);
    return true;
}

// Types a character a KeyPress handler put in place of the one the user typed,
// or one of a key without a key code. Qt inserts also into a read-only box, so
// a box that takes no typing (a locked one) is left alone here.
void FormWindow::TypeCharacter(QObject* control, int character)
{
    QString typed = character == kKeyReturn ? QString("\n") : ToQString(std::string(1, static_cast<char>(character)));
    if (auto* combo = qobject_cast<QComboBox*>(control)) control = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (character < 32) return;   // a line has no room for control characters
        if (edit->isReadOnly()) return;
        edit->insert(typed);
        emit edit->textEdited(edit->text());
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        if (!plain->isReadOnly()) plain->insertPlainText(typed);
    }
}

void FormWindow::StoreGeometry()
{
    if (mirroring_) return;
    auto* form = const_cast<FormState*>(FindForm(formName_));
    if (!form) return;
    QRect frame = frameGeometry();
    form->left = appliedLeft_ = frame.x() * kTwipsPerPixel;
    form->top = appliedTop_ = frame.y() * kTwipsPerPixel;
    form->width = appliedWidth_ = width() * kTwipsPerPixel;
    form->height = appliedHeight_ = height() * kTwipsPerPixel;
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (mirroring_) resizedWhileMirroring_ = true;
    if (mirroring_ || !isVisible()) return;
    StoreGeometry();
    ForwardEvent(formName_, "", EventKind::Resize);
}

// A window shown maximised takes the screen's size while its model is being
// mirrored (perhaps while a message box holds the event loop); logic learns the
// size afterwards, so the layout follows the window's size at every show.
void FormWindow::ReportSizeTakenWhileMirroring()
{
    if (!resizedWhileMirroring_ || mirroring_ || !isVisible()) return;
    resizedWhileMirroring_ = false;
    const FormState* form = FindForm(formName_);
    if (!form || (form->width == width() * kTwipsPerPixel && form->height == height() * kTwipsPerPixel)) return;
    StoreGeometry();
    ForwardEvent(formName_, "", EventKind::Resize);
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (isVisible()) StoreGeometry();
}

void FormWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) QtServices::Instance().NoteWindowActivated(this);
    if (event->type() != QEvent::WindowStateChange || mirroring_) return;
    auto* form = const_cast<FormState*>(FindForm(formName_));
    if (!form) return;
    form->windowState = isMaximized() ? 2 : isMinimized() ? 1 : 0;
}

// A window the program hides keeps no picture of itself: its backing store is
// as large as the window (8 MB for a maximised one) and showing it again paints
// it whole anyway. A window minimised by the user keeps it.
void FormWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (event->spontaneous() || !isWindow() || !backingStore()) return;
    backingStore()->resize(QSize(1, 1));
}

// The program ends, or the desktop session does (Qt asks every window to close
// while it saves the session): the one time a window without Close closes.
bool FormWindow::IsProgramEnding() const { return g_ProgramEnding || qApp->isSavingSession(); }

// The user closes the window: QueryUnload may keep it, then Unload runs and the
// model goes back to its design. A window without Close ignores the request,
// unless the program is ending.
void FormWindow::ClickOwnWayOut(const FormState& form)
{
    for (const std::string& name : form.closeControls) {
        auto control = form.controls.find(name);
        if (control != form.controls.end() && (!control->second.visible || !control->second.enabled)) continue;
        ForwardEvent(formName_, name, EventKind::Click);
        QtServices::Instance().MirrorPending();
        return;
    }
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    bool ending = IsProgramEnding();
    const FormState* form = FindForm(formName_);
    if (form && !form->controlBox && !ending) {
        ClickOwnWayOut(*form);
        return;
    }
    bool query = HasEventHandler(formName_, "", EventKind::QueryUnload);
    bool unload = HasEventHandler(formName_, "", EventKind::Unload);
    if (!query && !unload) {
        OnCloseRequested();
        return;
    }
    ControlEvent closing;
    closing.kind = EventKind::QueryUnload;
    closing.unloadMode = ending ? kUnloadByProgramEnd : kUnloadByUser;
    ForwardEvent(formName_, "", closing);
    if (closing.cancel) return;
    closing.kind = EventKind::Unload;
    ForwardEvent(formName_, "", closing);
    if (closing.cancel) return;
    UnloadForm(formName_);
    QtServices::Instance().MirrorPending();
}

}  // namespace tw
