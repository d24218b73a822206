#include "platform/qt/FlexGrid.h"

#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/Grid.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/Text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace tw {

namespace {

QRect PixelRect(int left, int top, int width, int height)
{
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

Qt::Alignment QtAlignment(int alignment, bool number)
{
    Qt::Alignment vertical = Qt::AlignVCenter;
    switch (alignment) {
    case kGridLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case kGridLeftCenter: return Qt::AlignLeft | vertical;
    case kGridLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case kGridCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case kGridCenterCenter: return Qt::AlignHCenter | vertical;
    case kGridCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case kGridRightTop: return Qt::AlignRight | Qt::AlignTop;
    case kGridRightCenter: return Qt::AlignRight | vertical;
    case kGridRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default: return (number ? Qt::AlignRight : Qt::AlignLeft) | vertical;
    }
}

bool LooksNumeric(const std::string& text)
{
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c != ' ' && c != '.' && c != '-' && c != '+' && c != ',') return false;
    }
    return digit;
}

// Rows (or columns) drawn: the headings, then the scrollable ones from the first shown.
std::vector<int> ShownIndexes(int fixed, int first, int count)
{
    std::vector<int> shown;
    for (int i = 0; i < std::min(fixed, count); ++i) shown.push_back(i);
    for (int i = std::max(first, fixed); i < count; ++i) shown.push_back(i);
    return shown;
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void FlexGrid::Bind(const std::string& formName, const std::string& controlName)
{
    formName_ = formName;
    controlName_ = controlName;
}

const GridState* FlexGrid::Model() const
{
    const FormState* form = FindForm(formName_);
    if (!form) return nullptr;
    auto it = form->controls.find(controlName_);
    return it == form->controls.end() ? nullptr : &it->second.grid;
}

GridState* FlexGrid::MutableModel() { return formName_.empty() ? nullptr : &Form(formName_)[controlName_].grid; }

void FlexGrid::Mirror()
{
    mirroring_ = true;
    UpdateScrollRanges();
    mirroring_ = false;
    viewport()->update();
}

void FlexGrid::UpdateScrollRanges()
{
    const GridState* grid = Model();
    if (!grid) return;
    int clientHeight = viewport()->height() * kTwipsPerPixel;
    int lastTop = grid->MaxTopRow(clientHeight);
    verticalScrollBar()->setRange(grid->fixedRows, std::max(lastTop, grid->fixedRows));
    verticalScrollBar()->setValue(grid->topRow);
    int fullWidth = grid->FixedWidth();
    for (int c = grid->fixedCols; c < grid->Cols(); ++c) fullWidth += grid->ColWidth(c);
    bool wide = fullWidth > viewport()->width() * kTwipsPerPixel;
    horizontalScrollBar()->setRange(grid->fixedCols, wide ? std::max(grid->Cols() - 1, grid->fixedCols) : grid->fixedCols);
    horizontalScrollBar()->setValue(grid->leftCol);
    Qt::ScrollBarPolicy policy = grid->scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setVerticalScrollBarPolicy(policy);
    setHorizontalScrollBarPolicy(policy);
}

void FlexGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const GridState* grid = Model();
    painter.fillRect(viewport()->rect(), grid ? ToQColor(grid->backColorFixed) : palette().window().color());
    if (!grid) return;
    QFont regular = font();
    QFont bold = regular;
    bold.setBold(true);
    for (int r : ShownIndexes(grid->fixedRows, grid->topRow, grid->Rows())) {
        int top = grid->RowPos(r);
        if (top / kTwipsPerPixel > viewport()->height()) break;
        for (int c : ShownIndexes(grid->fixedCols, grid->leftCol, grid->Cols())) {
            int width = grid->ColWidth(c);
            if (width == 0) continue;
            int left = grid->ColPos(c);
            if (left / kTwipsPerPixel > viewport()->width()) break;
            QRect rect = PixelRect(left, top, width, grid->RowHeight(r));
            const GridCellState& cell = grid->Cell(r, c);
            bool heading = r < grid->fixedRows || c < grid->fixedCols;
            bool current = grid->highlight && r == grid->row && c == grid->col && !heading;
            long back = current ? grid->backColorSel : cell.backColor >= 0 ? cell.backColor
                                                     : heading            ? grid->backColorFixed
                                                                          : grid->backColor;
            long fore = current ? grid->foreColorSel : cell.foreColor >= 0 ? cell.foreColor : grid->foreColor;
            painter.fillRect(rect, ToQColor(back));
            if (grid->gridLines) {
                painter.setPen(ToQColor(heading ? 0x808080 : grid->gridColor));
                painter.drawLine(rect.topRight(), rect.bottomRight());
                painter.drawLine(rect.bottomLeft(), rect.bottomRight());
            }
            painter.setPen(ToQColor(fore));
            painter.setFont(cell.bold ? bold : regular);
            QRect textRect = rect.adjusted(2, 0, -2, 0);
            painter.drawText(textRect, QtAlignment(grid->CellAlignment(r, c), LooksNumeric(cell.text)) | Qt::TextSingleLine,
                             ToQString(cell.text));
        }
    }
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    Mirror();
}

void FlexGrid::scrollContentsBy(int, int)
{
    if (mirroring_) return;
    GridState* grid = MutableModel();
    if (!grid) return;
    int top = verticalScrollBar()->value();
    int left = horizontalScrollBar()->value();
    if (top == grid->topRow && left == grid->leftCol) return;
    grid->topRow = top;
    grid->leftCol = left;
    ControlEvent scrolled;
    scrolled.kind = EventKind::Scroll;
    scrolled.value = top;
    ForwardEvent(formName_, controlName_, scrolled);
    viewport()->update();
}

void FlexGrid::ForwardMouse(int kind, QMouseEvent* event)
{
    GridState* grid = MutableModel();
    if (!grid) return;
    double x = event->position().x() * kTwipsPerPixel;
    double y = event->position().y() * kTwipsPerPixel;
    int row = grid->RowAt(y), col = grid->ColAt(x);
    grid->mouseRow = std::max(row, 0);
    grid->mouseCol = std::max(col, 0);
    ControlEvent mouse;
    mouse.kind = static_cast<EventKind>(kind);
    mouse.button = ButtonMaskOf(event->button() != Qt::NoButton ? Qt::MouseButtons(event->button()) : event->buttons());
    mouse.shift = ShiftMaskOf(event->modifiers());
    mouse.x = x;
    mouse.y = y;
    ForwardEvent(formName_, controlName_, mouse);
    const GridState* after = Model();
    if (mouse.kind == EventKind::MouseDown && (event->button() == Qt::LeftButton) && after && row >= after->fixedRows &&
        col >= after->fixedCols)
        MoveGridCell(formName_, controlName_, row, col);
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    ForwardMouse(static_cast<int>(EventKind::MouseDown), event);
    viewport()->update();
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) { ForwardMouse(static_cast<int>(EventKind::MouseMove), event); }

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    ForwardMouse(static_cast<int>(EventKind::MouseUp), event);
    if (viewport()->rect().contains(event->position().toPoint())) ForwardEvent(formName_, controlName_, EventKind::Click);
    viewport()->update();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent*) { ForwardEvent(formName_, controlName_, EventKind::DblClick); }

bool FlexGrid::CellAfterKey(int keyCode, int& row, int& col) const
{
    const GridState* grid = Model();
    if (!grid) return false;
    int page = std::max(1, viewport()->height() * kTwipsPerPixel / std::max(grid->defaultRowHeight, 1) - grid->fixedRows);
    row = grid->row;
    col = grid->col;
    switch (keyCode) {
    case kKeyUp: --row; break;
    case kKeyDown: ++row; break;
    case kKeyLeft: --col; break;
    case kKeyRight: ++col; break;
    case kKeyPageUp: row -= page; break;
    case kKeyPageDown: row += page; break;
    default: return false;
    }
    row = std::clamp(row, grid->fixedRows, std::max(grid->Rows() - 1, grid->fixedRows));
    col = std::clamp(col, grid->fixedCols, std::max(grid->Cols() - 1, grid->fixedCols));
    return true;
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    ControlEvent down;
    down.kind = EventKind::KeyDown;
    down.keyCode = KeyCodeOf(event);
    down.shift = ShiftMaskOf(event->modifiers());
    ForwardEvent(formName_, controlName_, down);
    int row, col;
    if (down.keyCode != 0 && CellAfterKey(down.keyCode, row, col)) {
        MoveGridCell(formName_, controlName_, row, col);
        if (GridState* grid = MutableModel()) {   // keep the current cell in view
            int clientHeight = viewport()->height() * kTwipsPerPixel;
            if (grid->row < grid->topRow) grid->topRow = grid->row;
            while (grid->topRow < grid->row && !grid->RowIsVisible(grid->row + 1, clientHeight + grid->RowHeight(grid->row)))
                ++grid->topRow;
        }
        Mirror();
        return;
    }
    int typed = KeyCharOf(event);
    if (typed == 0) return;
    ControlEvent press;
    press.kind = EventKind::KeyPress;
    press.keyCode = typed;
    ForwardEvent(formName_, controlName_, press);
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event)
{
    ControlEvent up;
    up.kind = EventKind::KeyUp;
    up.keyCode = KeyCodeOf(event);
    up.shift = ShiftMaskOf(event->modifiers());
    ForwardEvent(formName_, controlName_, up);
}

}  // namespace tw
