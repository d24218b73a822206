// The grid control: paints the GridState of its control's model exactly as it
// stands (headings frozen, columns of width 0 hidden, cell texts, alignments,
// fonts and colours, the current cell highlighted), scrolls it, and forwards
// the user's clicks, keys and scrolling to logic. A click or an arrow key moves
// the current cell through MoveGridCell, so logic sees the same cell events as
// when it moves the cell itself; mouseRow and mouseCol follow the pointer.
//
// The grid has no border of its own, so cell geometry in the model (twips from
// the grid's corner) is where the cells lie on screen, and its scroll bars are
// the ones GridClient (windowmodels/Grid.h) gives the control, of the model's
// thickness: what logic computes of visible rows is what the user sees.
#pragma once

#include <QAbstractScrollArea>
#include <string>
#include <vector>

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
    // A cell as it is painted: its rectangle in pixels and what fills it.
    struct ShownCell {
        QRect rect;
        std::string text;
        long back = 0, fore = 0, line = -1;   // line: the grid lines' colour, -1 without lines
        bool bold = false, italic = false;
        Qt::Alignment alignment;
        bool operator==(const ShownCell& other) const = default;
    };
    // The cells the viewport shows, headings first, row by row.
    std::vector<ShownCell> ShownCells(const GridState& grid) const;
    static ShownCell ShownCellAt(const GridState& grid, int row, int col, const QRect& rect);
    // Marks for painting the cells that differ from the ones last mirrored.
    void UpdateChangedCells();
    const ControlState* ModelControl() const;
    GridState* MutableModel();
    void UpdateScrollBars();
    void PaintCell(QPainter& painter, const ShownCell& cell);
    void ForwardMouse(int kind, QMouseEvent* event);
    // The cell an arrow or page key moves to, or false when the key moves nothing.
    bool CellAfterKey(int keyCode, int& row, int& col) const;
    // Scrolls so that the current row is wholly shown, raising Scroll when the top row changes.
    void KeepCurrentRowInView();

    std::string formName_;
    std::string controlName_;
    bool mirroring_ = false;
    std::vector<ShownCell> shown_;   // the cells as last mirrored
    QSize shownSize_;                // the viewport's size then
};

}  // namespace tw
