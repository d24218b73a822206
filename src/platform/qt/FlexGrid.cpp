/*
 * Draws a GridState held in the form model and turns the user's input on it into the model's
 * events. The widget looks its model up afresh by form and control name on every use, so each
 * method copes with the control having gone. Mirror sets the scroll bars from GridClient while
 * mirroring_ keeps scrollContentsBy from writing back; UpdateChangedCells then compares a fresh
 * list of ShownCell with shown_ and repaints only what differs. Mouse and key handlers call
 * ForwardEvent first, then read the model again before moving the current cell with MoveGridCell,
 * since a handler may have changed the grid.
 */
#include "platform/qt/FlexGrid.h"

#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "windowmodels/Grid.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/Text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <vector>

namespace tw {

namespace {

constexpr long kHeadingLineColor = 0x808080;

// A scroll bar of the model's thickness, so that the cells get the room GridClient gives them.
class GridScrollBar : public QScrollBar {
public:
    explicit GridScrollBar(Qt::Orientation orientation) : QScrollBar(orientation) {}
    QSize sizeHint() const override
    {
        QSize size = QScrollBar::sizeHint();
        // Twips become pixels by integer division, so a thickness that is not a whole number of
        // pixels rounds down.
        int thickness = kGridScrollBarTwips / kTwipsPerPixel;
        return orientation() == Qt::Vertical ? QSize(thickness, size.height()) : QSize(size.width(), thickness);
    }
};

// Both edges rounded alike, so neighbouring cells meet without a gap.
QRect PixelRect(int left, int top, int width, int height)
{
    // Each edge is divided on its own, and the far edge is one pixel before the next cell's start.
    // Say a pixel is 15 twips: left 0 with width 1000 gives pixels 0 to 65, and the next cell, at
    // 1000, starts at pixel 66. A cell under a pixel wide comes out empty.
    return QRect(QPoint(left / kTwipsPerPixel, top / kTwipsPerPixel),
                 QPoint((left + width) / kTwipsPerPixel - 1, (top + height) / kTwipsPerPixel - 1));
}

// Maps the model's nine explicit alignment codes. Any other value is the general alignment:
// numbers to the right, other text to the left, both centred vertically.
Qt::Alignment QtAlignment(int alignment, bool number)
{
    switch (alignment) {
    case kGridLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case kGridLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case kGridLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case kGridCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case kGridCenterCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case kGridCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case kGridRightTop: return Qt::AlignRight | Qt::AlignTop;
    case kGridRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case kGridRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default: return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

// True only when the text has at least one digit and every character is a digit, blank, point,
// sign or comma. "1,234.5" and "-3" count as numbers; "" and " - " do not.
bool LooksNumeric(const std::string& text)
{
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c != ' ' && c != '.' && c != '-' && c != '+' && c != ',') return false;
    }
    return digit;
}

// Rows (or columns) shown: the headings, then the scrollable ones from the
// first shown, while they start inside the client extent; each with its place
// and size in twips. Hidden ones (size 0) are left out.
struct ShownLine {
    int index, position, size;
};

// Takes the frozen lines from 0, then the scrollable ones from first (never below fixed), adding
// up positions as it goes. A line is taken while it starts before extent, so the last one may run
// past the edge. When the frozen lines already fill the extent, no scrollable line is taken.
template <class SizeOf>
std::vector<ShownLine> ShownLines(int fixed, int first, int count, int extent, SizeOf sizeOf)
{
    std::vector<ShownLine> shown;
    int position = 0;
    auto take = [&](int i) {
        if (position >= extent) return false;
        int size = sizeOf(i);
        // A line of size 0 is left out but does not stop the walk, and it adds nothing to
        // position.
        if (size > 0) shown.push_back({i, position, size});
        position += size;
        return true;
    };
    // The min keeps a fixed count larger than the grid from reaching past its last line.
    for (int i = 0; i < std::min(fixed, count); ++i)
        if (!take(i)) return shown;
    for (int i = std::max(first, fixed); i < count; ++i)
        if (!take(i)) break;
    return shown;
}

// A key down or up as the grid's handlers see it: the key code and the shift mask.
ControlEvent KeyEventOf(EventKind kind, const QKeyEvent* key)
{
    ControlEvent event;
    event.kind = kind;
    event.keyCode = KeyCodeOf(key);
    event.shift = ShiftMaskOf(key->modifiers());
    return event;
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    // The model-thick bars replace the default ones before anything is shown.
    setVerticalScrollBar(new GridScrollBar(Qt::Vertical));
    setHorizontalScrollBar(new GridScrollBar(Qt::Horizontal));
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::NoFrame);
    // Tracking on the viewport gives move events with no button held, so mouseRow and mouseCol
    // keep following the pointer.
    viewport()->setMouseTracking(true);
}

void FlexGrid::Bind(const std::string& formName, const std::string& controlName)
{
    formName_ = formName;
    controlName_ = controlName;
}

// Returns nullptr when the form or the control is gone; every caller checks for it.
const ControlState* FlexGrid::ModelControl() const
{
    const FormState* form = FindForm(formName_);
    if (!form) return nullptr;
    auto it = form->controls.find(controlName_);
    return it == form->controls.end() ? nullptr : &it->second;
}

GridState* FlexGrid::MutableModel()
{
    if (!ModelControl()) return nullptr;
    // The const lookup has just proved that both form and control exist, so operator[] cannot
    // insert a new control here.
    return &const_cast<FormState*>(FindForm(formName_))->controls[controlName_].grid;
}

void FlexGrid::Mirror()
{
    // setRange and setValue on the bars call scrollContentsBy; while this flag is set, that call
    // neither writes the model nor raises Scroll.
    mirroring_ = true;
    UpdateScrollBars();
    mirroring_ = false;
    UpdateChangedCells();
}

void FlexGrid::UpdateScrollBars()
{
    const ControlState* control = ModelControl();
    if (!control) return;
    const GridState& grid = control->grid;
    // The model's size where it placed the grid; the widget's own where the window's code did.
    bool placed = control->width > 0 && control->height > 0;
    // GridClient decides which bars show and what area is left for the cells, and the bars are
    // forced on or off to match it.
    GridClientArea area = GridClient(grid, placed ? control->width : width() * kTwipsPerPixel,
                                     placed ? control->height : height() * kTwipsPerPixel);
    setVerticalScrollBarPolicy(area.verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(area.horizontalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The ranges count rows and columns, from the first scrollable one to the highest top row
    // (left column) that still fills the area, so a bar's value is the model's topRow or leftCol.
    verticalScrollBar()->setRange(grid.fixedRows, grid.MaxTopRow(area.height));
    verticalScrollBar()->setValue(grid.topRow);
    horizontalScrollBar()->setRange(grid.fixedCols, grid.MaxLeftCol(area.width));
    horizontalScrollBar()->setValue(grid.leftCol);
}

std::vector<FlexGrid::ShownCell> FlexGrid::ShownCells(const GridState& grid) const
{
    // Laid out against the viewport, which excludes the bars Qt shows.
    const int clientWidth = viewport()->width() * kTwipsPerPixel;
    const int clientHeight = viewport()->height() * kTwipsPerPixel;
    auto cols = ShownLines(grid.fixedCols, grid.leftCol, grid.Cols(), clientWidth, [&grid](int c) { return grid.ColWidth(c); });
    auto rows = ShownLines(grid.fixedRows, grid.topRow, grid.Rows(), clientHeight, [&grid](int r) { return grid.RowHeight(r); });
    std::vector<ShownCell> cells;
    // An upper bound only: cells whose rectangles are empty are dropped.
    cells.reserve(rows.size() * cols.size());
    for (const ShownLine& row : rows)
        for (const ShownLine& col : cols) {
            QRect rect = PixelRect(col.position, row.position, col.size, row.size);
            if (!rect.isEmpty()) cells.push_back(ShownCellAt(grid, row.index, col.index, rect));
        }
    return cells;
}

FlexGrid::ShownCell FlexGrid::ShownCellAt(const GridState& grid, int r, int c, const QRect& rect)
{
    const GridCellState& cell = grid.Cell(r, c);
    // A cell is a heading when it is in a frozen row or a frozen column; a heading is never drawn
    // as the current cell.
    bool heading = r < grid.fixedRows || c < grid.fixedCols;
    bool current = grid.highlight && r == grid.row && c == grid.col && !heading;
    ShownCell shown;
    shown.rect = rect;
    shown.text = cell.text;
    // Order of precedence: the selection colour for the current cell, then the cell's own colour
    // when it is set (>= 0), then the heading or body colour of the grid.
    shown.back = current ? grid.backColorSel : cell.backColor >= 0 ? cell.backColor : heading ? grid.backColorFixed : grid.backColor;
    shown.fore = current ? grid.foreColorSel : cell.foreColor >= 0 ? cell.foreColor : grid.foreColor;
    // PaintCell draws lines only for a value >= 0, so -1 turns them off.
    shown.line = !grid.gridLines ? -1 : heading ? kHeadingLineColor : grid.gridColor;
    shown.bold = cell.bold;
    shown.italic = cell.italic;
    // The numeric test matters only when the cell has the general alignment.
    shown.alignment = QtAlignment(grid.CellAlignment(r, c), LooksNumeric(cell.text));
    return shown;
}

void FlexGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const ControlState* control = ModelControl();
    // Without a control, the background colour of a default GridState still fills the viewport.
    painter.fillRect(viewport()->rect(), ToQColor(control ? control->grid.backColorBkg : GridState{}.backColorBkg));
    if (!control) return;
    const QRect exposed = event->rect();
    // The cells are recomputed, and only those touching the exposed rectangle are painted.
    for (const ShownCell& cell : ShownCells(control->grid))
        if (cell.rect.intersects(exposed)) PaintCell(painter, cell);
}

void FlexGrid::PaintCell(QPainter& painter, const ShownCell& cell)
{
    const QRect& rect = cell.rect;
    painter.fillRect(rect, ToQColor(cell.back));
    if (cell.line >= 0) {
        painter.setPen(ToQColor(cell.line));
        // Only the right and bottom edges are drawn. The left and top edges come from the
        // neighbouring cells, so one line separates two cells.
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    if (cell.text.empty()) return;
    QFont font = this->font();
    font.setBold(cell.bold);
    font.setItalic(cell.italic);
    painter.setFont(font);
    painter.setPen(ToQColor(cell.fore));
    // Two pixels in from each side, so the text does not touch the grid lines.
    painter.drawText(rect.adjusted(2, 0, -2, 0), cell.alignment | Qt::TextSingleLine, ToQString(cell.text));
}

// Only the cells whose picture changed are painted again (after a scroll, those
// whose content differs from the cell shown there before); a grid whose cells
// moved, or whose viewport changed size, is painted whole.
void FlexGrid::UpdateChangedCells()
{
    const ControlState* control = ModelControl();
    std::vector<ShownCell> cells = control ? ShownCells(control->grid) : std::vector<ShownCell>{};
    // A different cell count or viewport size repaints everything. Otherwise cells are matched by
    // index, which only holds while rectangle i is where it was.
    const bool reshaped = cells.size() != shown_.size() || viewport()->size() != shownSize_;
    QRegion changed;
    for (size_t i = 0; !reshaped && i < cells.size(); ++i) {
        if (cells[i].rect != shown_[i].rect) {
            // A rectangle that moved means the cells moved (widths or heights changed), so the
            // whole viewport is repainted.
            changed = viewport()->rect();
            break;
        }
        // The defaulted operator== compares text, colours, fonts and alignment, not only the
        // rectangle.
        if (!(cells[i] == shown_[i])) changed += cells[i].rect;
    }
    if (reshaped) viewport()->update();
    else if (!changed.isEmpty()) viewport()->update(changed);
    // Kept even when nothing is repainted, so the next comparison is against the picture now due
    // on screen.
    shown_ = std::move(cells);
    shownSize_ = viewport()->size();
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // GridClient depends on the widget's size when the model did not place the grid, so a resize
    // mirrors the bars again.
    Mirror();
}

void FlexGrid::scrollContentsBy(int, int)
{
    // Moves made by UpdateScrollBars are the model's own values, not the user's.
    if (mirroring_) return;
    GridState* grid = MutableModel();
    if (!grid) return;
    int top = verticalScrollBar()->value();
    int left = horizontalScrollBar()->value();
    // A value already held by the model, as after a setValue to the same value, raises no Scroll.
    if (top == grid->topRow && left == grid->leftCol) return;
    grid->topRow = top;
    grid->leftCol = left;
    // A scroll moves every cell, so the whole viewport is painted rather than compared.
    viewport()->update();
    ControlEvent scrolled;
    scrolled.kind = EventKind::Scroll;
    scrolled.value = top;
    ForwardEvent(formName_, controlName_, scrolled);
}

// The pointer's cell becomes mouseRow and mouseCol; below the last row (right
// of the last column) they name the last one.
void FlexGrid::ForwardMouse(int kind, QMouseEvent* event)
{
    GridState* grid = MutableModel();
    if (!grid) return;
    // The pixel position becomes twips, the model's unit; a negative RowAt or ColAt is taken as
    // past the last line.
    double x = event->position().x() * kTwipsPerPixel;
    double y = event->position().y() * kTwipsPerPixel;
    int row = grid->RowAt(y), col = grid->ColAt(x);
    grid->mouseRow = row >= 0 ? row : std::max(grid->Rows() - 1, 0);
    grid->mouseCol = col >= 0 ? col : std::max(grid->Cols() - 1, 0);
    ControlEvent mouse;
    mouse.kind = static_cast<EventKind>(kind);
    // For a press or release this is the button that changed; for a move, the buttons held.
    mouse.button = ButtonMaskOf(event->button() != Qt::NoButton ? Qt::MouseButtons(event->button()) : event->buttons());
    mouse.shift = ShiftMaskOf(event->modifiers());
    mouse.x = x;
    mouse.y = y;
    ForwardEvent(formName_, controlName_, mouse);
    const ControlState* after = ModelControl();   // the handler may have reshaped the grid
    // Only a left press on a body cell moves the current cell, and only after MouseDown has
    // reached logic. A negative row or column fails the fixed test.
    if (mouse.kind == EventKind::MouseDown && event->button() == Qt::LeftButton && after && row >= after->grid.fixedRows &&
        col >= after->grid.fixedCols)
        MoveGridCell(formName_, controlName_, row, col);
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    // Focus is taken first, so keys go to the grid that was clicked.
    setFocus(Qt::MouseFocusReason);
    ForwardMouse(static_cast<int>(EventKind::MouseDown), event);
    // Repaints whatever the handlers and the cell move changed.
    UpdateChangedCells();
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) { ForwardMouse(static_cast<int>(EventKind::MouseMove), event); }

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    ForwardMouse(static_cast<int>(EventKind::MouseUp), event);
    // Click is raised only when the button is released over the viewport, so a press dragged out
    // and released elsewhere raises MouseUp alone.
    if (viewport()->rect().contains(event->position().toPoint())) ForwardEvent(formName_, controlName_, EventKind::Click);
    UpdateChangedCells();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent*) { ForwardEvent(formName_, controlName_, EventKind::DblClick); }

bool FlexGrid::CellAfterKey(int keyCode, int& row, int& col) const
{
    const ControlState* control = ModelControl();
    if (!control) return false;
    const GridState& grid = control->grid;
    // A page is as many rows of the current row's height as fit below the headings, at least one.
    // For example, 3000 twips of viewport, 600 of headings and rows of 240 give 2400 / 240 = 10.
    int clientHeight = viewport()->height() * kTwipsPerPixel - grid.FixedHeight();
    // The inner max keeps a hidden current row (height 0) from dividing by zero.
    int page = std::max(1, clientHeight / std::max(grid.RowHeight(grid.row), 1));
    row = grid.row;
    col = grid.col;
    switch (keyCode) {
    case kKeyUp: --row; break;
    case kKeyDown: ++row; break;
    case kKeyLeft: --col; break;
    case kKeyRight: ++col; break;
    case kKeyPageUp: row -= page; break;
    case kKeyPageDown: row += page; break;
    default: return false;
    }
    // Kept to the body rows. With no body row, the upper bound falls back to fixedRows, so clamp
    // never gets a high end below its low end.
    row = std::clamp(row, grid.fixedRows, std::max(grid.Rows() - 1, grid.fixedRows));
    col = std::clamp(col, grid.fixedCols, std::max(grid.Cols() - 1, grid.fixedCols));
    return true;
}

void FlexGrid::KeepCurrentRowInView()
{
    GridState* grid = MutableModel();
    // A current row among the headings is always shown, so nothing scrolls.
    if (!grid || grid->row < grid->fixedRows) return;
    if (!grid->ScrollRowIntoView(grid->row, viewport()->height() * kTwipsPerPixel)) return;
    // Mirror moves the bars to the new topRow with scrollContentsBy silenced, so Scroll is raised
    // once, here.
    Mirror();
    ControlEvent scrolled;
    scrolled.kind = EventKind::Scroll;
    scrolled.value = grid->topRow;
    ForwardEvent(formName_, controlName_, scrolled);
}

// KeyDown first: a handler that zeroes the key keeps the grid from moving.
void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    ControlEvent down = KeyEventOf(EventKind::KeyDown, event);
    ForwardEvent(formName_, controlName_, down);
    int row, col;
    // A key that moves the cell is used up: no KeyPress follows it.
    if (down.keyCode != 0 && CellAfterKey(down.keyCode, row, col)) {
        MoveGridCell(formName_, controlName_, row, col);
        KeepCurrentRowInView();
        UpdateChangedCells();
        return;
    }
    int typed = KeyCharOf(event);
    // Keys that type no character raise no KeyPress.
    if (typed == 0) return;
    ControlEvent press;
    press.kind = EventKind::KeyPress;
    press.keyCode = typed;
    ForwardEvent(formName_, controlName_, press);
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event)
{
    ControlEvent up = KeyEventOf(EventKind::KeyUp, event);
    ForwardEvent(formName_, controlName_, up);
}

}  // namespace tw
