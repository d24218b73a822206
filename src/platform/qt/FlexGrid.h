// The grid control: paints the GridState of its control's model exactly as it
// stands (headings frozen, columns of width 0 hidden, cell texts, alignments,
// fonts and colours, the current cell highlighted), scrolls it, and forwards
// the user's clicks, keys and scrolling to logic. A click or an arrow key moves
// the current cell through MoveGridCell, so logic sees the same cell events as
// when it moves the cell itself; mouseRow and mouseCol follow the pointer.
//
// The grid has no border of its own, so cell geometry in the model (twips from
// the grid's corner) is where the cells lie on screen, and its scroll bars are
// the ones GridClient (platform/Grid.h) gives the control, of the model's
// thickness: what logic computes of visible rows is what the user sees.
#pragma once

#include <QAbstractScrollArea>
#include <string>

namespace tw {

class GridState;
struct ControlState;

class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    // The model it shows: the grid of a control of a window (FormWindow binds it).
    void Bind(const std::string& formName, const std::string& controlName);
    // Follows the model: scroll bars, ranges and positions, then a repaint.
    void Mirror();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    const ControlState* ModelControl() const;
    GridState* MutableModel();
    void UpdateScrollBars();
    void PaintCell(QPainter& painter, const GridState& grid, int row, int col);
    void ForwardMouse(int kind, QMouseEvent* event);
    // The cell an arrow or page key moves to, or false when the key moves nothing.
    bool CellAfterKey(int keyCode, int& row, int& col) const;
    // Scrolls so that the current row is wholly shown, raising Scroll when the top row changes.
    void KeepCurrentRowInView();

    std::string formName_;
    std::string controlName_;
    bool mirroring_ = false;
};

}  // namespace tw
