// The Qt side of a window: a top-level window whose named controls mirror the
// window's model (platform/Forms.h). Logic sets the model; after every change
// the window mirrors it: captions, texts, check marks, enabled and visible states,
// geometry in twips (15 per pixel) and colours. What the user types flows back
// into the model's text, so logic reads the model, never a widget.
#pragma once

#include <QMainWindow>
#include <map>
#include <string>

class QAction;
class QMenu;

namespace tw {

struct ControlState;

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
    QMenu* AddMenu(const std::string& name, const QString& caption);
    QWidget* Client() const { return client_; }
    void closeEvent(QCloseEvent* event) override;
    // Called when the user closes the window; the default hides it.
    virtual void OnCloseRequested() {}

private:
    void RegisterControl(const std::string& name, QObject* control);
    // Geometry from the model applies to controls in the client area and to
    // controls inside another control (labels in a picture box), relative to it.
    bool IsPlacedByModel(const QWidget* widget) const;
    void MirrorControl(const ControlState& state, QObject* control);

    std::string formName_;
    QWidget* client_;
    std::map<std::string, QObject*> controls_;
    bool mirroring_ = false;
};

}  // namespace tw
