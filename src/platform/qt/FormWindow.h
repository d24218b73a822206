// The Qt side of a window: a top-level window whose named controls mirror the
// window's model (windowmodels/Forms.h). Logic sets the model; after every change
// the window mirrors it (platform/qt/ControlMirror.h): captions, texts, check
// marks, enabled and visible states, geometry in twips (15 per pixel), colours,
// fonts, alignment, pointers, tab order, selections, timers. What the user types
// flows back into the model's text and selection, so logic reads the model,
// never a widget. Every window uses the program font (platform/qt/Fonts.h).
//
// Every user action on a registered control is forwarded to logic by control
// name (windowmodels/Events.h), after the model has taken what the user changed
// (text, list index, check mark, grid cell, window size); the windows that
// changed are mirrored right after the handler.
#pragma once

#include "windowmodels/Events.h"
#include "platform/qt/ControlMirror.h"

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <set>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

namespace tw {

struct ControlState;
struct FormState;

// Runs a window event's handler, then mirrors the windows it changed. The
// mouse and keys of a window that its model holds disabled run nothing.
bool ForwardEvent(const std::string& form, const std::string& control, ControlEvent& event);
bool ForwardEvent(const std::string& form, const std::string& control, EventKind kind);

class FormWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FormWindow(const std::string& formName, QWidget* parent = nullptr);
    ~FormWindow() override;

    const std::string& FormName() const { return formName_; }
    // Mirrors the model into the widgets, and shows or hides the window.
    void Mirror();
    // The control registered under a name, or nullptr.
    QObject* Control(const std::string& name) const;
    // Every registered control by name, menu entries included.
    const std::map<std::string, QObject*>& Controls() const { return controls_; }

protected:
    // Registers a widget under its control name; it is placed in the client area.
    template <class W>
    W* AddControl(const std::string& name, W* widget)
    {
        RegisterControl(name, widget);
        return widget;
    }
    // A menu entry of a menu, named for the model.
    QAction* AddMenuEntry(QMenu* menu, const std::string& name, const QString& caption);
    // A timer control: it raises Timer while its model is enabled and has an interval.
    QTimer* AddTimer(const std::string& name);
    QMenu* AddMenu(const std::string& name, const QString& caption);
    QWidget* Client() const { return client_; }
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Called when the user closes a window whose logic handles neither
    // QueryUnload nor Unload; the default does nothing.
    virtual void OnCloseRequested() {}

private:
    void RegisterControl(const std::string& name, QObject* control);
    // Signals of a control that carry a user's change into the model and on to logic.
    void ConnectControl(const std::string& name, QObject* control);
    void ConnectPictureBox(const std::string& name, QObject* control);
    void ConnectButton(const std::string& name, QObject* control);
    void ConnectTextBox(const std::string& name, QObject* control);
    void ConnectLineEdit(const std::string& name, QLineEdit* edit);
    void ConnectEditPart(const std::string& name, QComboBox* combo);
    void ConnectList(const std::string& name, QObject* control);
    void ConnectScrollBar(const std::string& name, QObject* control);
    void WatchInput(const std::string& name, QWidget* widget);
    // Keys, mouse and focus of a registered widget; true when the event is swallowed.
    bool ForwardInputEvent(const std::string& name, QObject* watched, QEvent* event);
    bool ForwardKey(const std::string& name, QObject* control, QKeyEvent* key);
    void TypeCharacter(QObject* control, int character);
    void ForwardMouse(const std::string& name, QWidget* widget, QMouseEvent* mouse, EventKind kind);
    void ForwardWindowMouse(QEvent* event);
    // The name a watched object is registered under, or "".
    const std::string& NameOf(const QObject* control) const;
    void StoreGeometry();
    // A size taken while the model was being mirrored reaches logic afterwards.
    void ReportSizeTakenWhileMirroring();
    // A close request on a window without Close: its own way out, when it names one.
    void ClickOwnWayOut(const FormState& form);
    // Geometry from the model applies to controls in the client area and to
    // controls inside another control (labels in a picture box), relative to it.
    bool IsPlacedByModel(const QWidget* widget) const;
    void MirrorControl(const std::string& name, const ControlState& state, QObject* control);
    void MirrorWindowState(const FormState& form);
    void MirrorControlBox(bool controlBox);
    void MirrorHintBar(const ControlState& state);
    void MirrorTabOrder(const FormState& form);
    // Disabling a window (while a child window is open) takes the focus from its
    // controls; enabled again, the control that had it takes it back, as on the desktop.
    void MirrorEnabled(bool enabled);
    // The user's caret and selection into the model, and into what the next mirror compares with.
    void WriteBackSelection(const std::string& name, QWidget* widget);
    // True while the program ends, when even a window without Close closes.
    bool IsProgramEnding() const;

    std::string formName_;
    QWidget* client_;
    std::map<std::string, QObject*> controls_;
    std::map<const QObject*, std::string> names_;
    std::map<std::string, MirrorMemory> memory_;
    MirrorMemory windowMemory_;
    std::vector<std::string> tabOrder_;   // the focus order last applied, by control name
    QLabel* hintField_ = nullptr;         // StatusBar1's text, in a field no menu hint can cover
    bool controlBoxShown_ = true;
    bool menusChanged_ = true;   // a menu entry's caption or visibility changed: access keys are assigned again
    bool mirroring_ = false;
    bool resizedWhileMirroring_ = false;   // the window changed size (maximised as it showed) inside Mirror, or was shown
    std::set<int> keysDown_;   // keys pressed while this window had the focus, not yet released
    int focusRequestsSeen_ = 0;
    QPointer<QWidget> focusBeforeDisabled_;   // the control that had the focus when the window was disabled
    int appliedLeft_ = 0, appliedTop_ = 0, appliedWidth_ = 0, appliedHeight_ = 0;   // twips last taken from the model
};

}  // namespace tw
