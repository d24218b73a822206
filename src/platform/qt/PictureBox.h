// A widget that owns a persistent picture: what a painter drew stays until Cls,
// as an old picture box does. Mouse events arrive in the surface's user scale.
#pragma once

#include "platform/qt/QtSurface.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace tw {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QString& name, QWidget* parent = nullptr);

    // The drawing surface, sized to the widget; recreated (blank) when the size changes.
    QtSurface& Surface();
    // Repaints what the painters drew on the surface since the last look.
    void ShowChanges();
    // Handlers get button (1 left, 2 right, 4 middle), shift state and user-scale x, y.
    std::function<void(int, int, double, double)> onMouseDown, onMouseMove, onMouseUp;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void Dispatch(const std::function<void(int, int, double, double)>& handler, QMouseEvent* event);
    std::unique_ptr<QtSurface> surface_;
};

}  // namespace tw
