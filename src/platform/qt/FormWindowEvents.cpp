// The forwarding half of FormWindow: what the user does to a control is first
// written into the model (text, list index, check mark, window size), then the
// control's handler runs by name, then the changed windows are mirrored.
#include "platform/Forms.h"
#include "platform/qt/FlexGrid.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/Text.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace tw {

bool ForwardEvent(const std::string& form, const std::string& control, ControlEvent& event)
{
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

}  // namespace

const std::string& FormWindow::NameOf(const QObject* control) const
{
    auto it = names_.find(control);
    return it == names_.end() ? kNoName : it->second;
}

void FormWindow::ConnectControl(const std::string& name, QObject* control)
{
    if (auto* action = qobject_cast<QAction*>(control)) {
        connect(action, &QAction::triggered, this, [this, name] {
            if (!mirroring_) ForwardEvent(formName_, name, EventKind::Click);
        });
        return;
    }
    if (auto* grid = qobject_cast<FlexGrid*>(control)) {
        grid->Bind(formName_, name);
        return;   // the grid forwards its own events
    }
    if (auto* picture = qobject_cast<PictureBox*>(control)) {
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
        picture->setMouseTracking(true);
    }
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
    ConnectTextBox(name, control);
    ConnectList(name, control);
    if (auto* scroll = qobject_cast<QScrollBar*>(control)) {
        connect(scroll, &QScrollBar::valueChanged, this, [this, name](int value) {
            if (mirroring_) return;
            if (ControlState* state = ModelControl(formName_, name)) state->value = value;
            ControlEvent event;
            event.kind = EventKind::Change;
            event.value = value;
            ForwardEvent(formName_, name, event);
        });
        connect(scroll, &QScrollBar::sliderMoved, this, [this, name](int value) {
            if (mirroring_) return;
            ControlEvent event;
            event.kind = EventKind::Scroll;
            event.value = value;
            ForwardEvent(formName_, name, event);
        });
    }
    if (auto* widget = qobject_cast<QWidget*>(control)) {
        widget->installEventFilter(this);
        if (qobject_cast<QLabel*>(widget)) widget->setMouseTracking(true);
    }
}

void FormWindow::ConnectTextBox(const std::string& name, QObject* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textEdited, this, [this, name, edit](const QString& text) {
            if (mirroring_) return;
            if (ControlState* state = ModelControl(formName_, name)) {
                state->text = FromQString(text);
                state->selStart = edit->cursorPosition();
                state->selLength = 0;
            }
            ForwardEvent(formName_, name, EventKind::Change);
        });
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        connect(edit, &QPlainTextEdit::textChanged, this, [this, name, edit] {
            if (mirroring_) return;
            if (ControlState* state = ModelControl(formName_, name)) state->text = StoredText(edit);
            ForwardEvent(formName_, name, EventKind::Change);
        });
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
        if (combo->isEditable()) {
            connect(combo, &QComboBox::editTextChanged, this, [this, name](const QString& text) {
                if (mirroring_) return;
                if (ControlState* state = ModelControl(formName_, name)) state->text = FromQString(text);
                ForwardEvent(formName_, name, EventKind::Change);
            });
        }
    }
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        connect(list, &QListWidget::currentRowChanged, this, [this, name](int row) {
            if (mirroring_) return;
            if (ControlState* state = ModelControl(formName_, name)) state->listIndex = row;
            ForwardEvent(formName_, name, EventKind::Click);
        });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, name] {
            if (!mirroring_) ForwardEvent(formName_, name, EventKind::DblClick);
        });
    }
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    const std::string& name = NameOf(watched);
    if (!name.empty() && !mirroring_ && ForwardInputEvent(name, watched, event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

bool FormWindow::ForwardInputEvent(const std::string& name, QObject* control, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget || qobject_cast<FlexGrid*>(widget)) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return ForwardKey(name, control, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        if (auto* form = const_cast<FormState*>(FindForm(formName_))) form->activeControl = name;
        ForwardEvent(formName_, name, EventKind::GotFocus);
        return false;
    case QEvent::FocusOut: ForwardEvent(formName_, name, EventKind::LostFocus); return false;
    case QEvent::MouseButtonDblClick: ForwardEvent(formName_, name, EventKind::DblClick); return false;
    default: break;
    }
    if (qobject_cast<PictureBox*>(widget)) return false;   // the picture box forwards its mouse in its user scale
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse) return false;
    if (event->type() == QEvent::MouseButtonPress) ForwardMouse(name, widget, mouse, EventKind::MouseDown);
    else if (event->type() == QEvent::MouseMove) ForwardMouse(name, widget, mouse, EventKind::MouseMove);
    else if (event->type() == QEvent::MouseButtonRelease) {
        ForwardMouse(name, widget, mouse, EventKind::MouseUp);
        // Labels and plain containers have no clicked signal of their own.
        bool clickable = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                         qobject_cast<QComboBox*>(widget);
        if (!clickable && widget->rect().contains(mouse->position().toPoint()))
            ForwardEvent(formName_, name, EventKind::Click);
    }
    return false;
}

void FormWindow::ForwardMouse(const std::string& name, QWidget*, QMouseEvent* mouse, EventKind kind)
{
    ControlEvent event;
    event.kind = kind;
    event.button = ButtonMaskOf(mouse->button() != Qt::NoButton ? Qt::MouseButtons(mouse->button()) : mouse->buttons());
    event.shift = ShiftMaskOf(mouse->modifiers());
    event.x = mouse->position().x() * kTwipsPerPixel;
    event.y = mouse->position().y() * kTwipsPerPixel;
    ForwardEvent(formName_, name, event);
}

// KeyDown, then KeyPress for a key that types a character; a handler that
// zeroes the key swallows it, one that replaces the character types its own.
bool FormWindow::ForwardKey(const std::string& name, QObject* control, QKeyEvent* key)
{
    ControlEvent event;
    event.kind = key->type() == QEvent::KeyPress ? EventKind::KeyDown : EventKind::KeyUp;
    event.keyCode = KeyCodeOf(key);
    event.shift = ShiftMaskOf(key->modifiers());
    if (key->type() == QEvent::KeyRelease) {
        ForwardEvent(formName_, name, event);
        return false;
    }
    if (HasEventHandler(formName_, name, EventKind::KeyDown)) {
        ForwardEvent(formName_, name, event);
        if (event.keyCode == 0) return true;
    }
    int typed = KeyCharOf(key);
    if (typed == 0 || !HasEventHandler(formName_, name, EventKind::KeyPress)) return false;
    ControlEvent press;
    press.kind = EventKind::KeyPress;
    press.keyCode = typed;
    ForwardEvent(formName_, name, press);
    if (press.keyCode == 0) return true;
    if (press.keyCode == typed) return false;
    std::string replaced(1, static_cast<char>(press.keyCode));
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->insert(ToQString(replaced));
        emit edit->textEdited(edit->text());
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->insertPlainText(ToQString(replaced));
    }
    return true;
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
    if (mirroring_ || !isVisible()) return;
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
    if (event->type() != QEvent::WindowStateChange || mirroring_) return;
    auto* form = const_cast<FormState*>(FindForm(formName_));
    if (!form) return;
    form->windowState = isMaximized() ? 2 : isMinimized() ? 1 : 0;
}

// The user closes the window: QueryUnload may keep it, then Unload runs and the
// model goes back to its design. A window without Close ignores the request.
void FormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    const FormState* form = FindForm(formName_);
    if (form && !form->controlBox) return;
    bool query = HasEventHandler(formName_, "", EventKind::QueryUnload);
    bool unload = HasEventHandler(formName_, "", EventKind::Unload);
    if (!query && !unload) {
        OnCloseRequested();
        return;
    }
    ControlEvent closing;
    closing.kind = EventKind::QueryUnload;
    closing.unloadMode = kUnloadByUser;
    ForwardEvent(formName_, "", closing);
    if (closing.cancel) return;
    closing.kind = EventKind::Unload;
    ForwardEvent(formName_, "", closing);
    if (closing.cancel) return;
    UnloadForm(formName_);
    QtServices::Instance().MirrorPending();
}

}  // namespace tw
