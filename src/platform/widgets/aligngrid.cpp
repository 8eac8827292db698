// AlignGrid: cell geometry, colour precedence, painting and the click that selects a cell.
#include "platform/widgets/aligngrid.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmora {

namespace {
constexpr int DefaultColumnWidth = 64;
constexpr int DefaultRowHeight = 24;
constexpr int TextPadding = 3; // between a cell's text and its edges
} // namespace

// Negative counts become 0. The lists are sized from the clamped members, which relies on columns_
// and rows_ being declared ahead of them.
AlignGrid::AlignGrid(int columns, int rows, QWidget* parent, const QString& objectName)
    : QWidget(parent), columns_(qMax(0, columns)), rows_(qMax(0, rows)), texts_(columns_ * rows_),
      widths_(columns_, DefaultColumnWidth), heights_(rows_, DefaultRowHeight),
      alignments_(columns_, Qt::AlignLeft | Qt::AlignVCenter) {
    if (!objectName.isEmpty())
        setObjectName(objectName);
}

void AlignGrid::setCell(int column, int row, const QString& text) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return;
    texts_[index(column, row)] = text;
    // A text never changes the size of its cell, so repainting that one rectangle is enough.
    update(cellRect(column, row));
}

QString AlignGrid::cell(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return {};
    return texts_[index(column, row)];
}

void AlignGrid::setColumnColor(int column, const QColor& color) {
    // Colours are looked up by key, so this needs no range check; a column outside the grid is
    // simply not painted.
    columnColors_[column] = color;
    update();
}

void AlignGrid::clearColumnColor(int column) {
    columnColors_.remove(column);
    update();
}

void AlignGrid::setRowColor(int row, const QColor& color) {
    rowColors_[row] = color;
    update();
}

void AlignGrid::clearRowColor(int row) {
    rowColors_.remove(row);
    update();
}

void AlignGrid::setCellColor(int column, int row, const QColor& color) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return;
    cellColors_[index(column, row)] = color;
    update(cellRect(column, row));
}

void AlignGrid::clearCellColor(int column, int row) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return;
    // The cell falls back to its column's colour, then its row's, then the base colour.
    cellColors_.remove(index(column, row));
    update(cellRect(column, row));
}

void AlignGrid::setBaseColor(const QColor& color) {
    baseColor_ = color;
    update();
}

// The first colour found wins: cell, column, row, base. With column 2 red and row 1 blue, cell (2,
// 1) is red. Coordinates outside the grid skip the cell lookup, as index() is meant for real
// cells.
QColor AlignGrid::cellBackground(int column, int row) const {
    if (column >= 0 && column < columns_ && row >= 0 && row < rows_) {
        const auto own = cellColors_.constFind(index(column, row));
        if (own != cellColors_.constEnd())
            return *own;
    }
    const auto col = columnColors_.constFind(column);
    if (col != columnColors_.constEnd())
        return *col;
    const auto rw = rowColors_.constFind(row);
    if (rw != rowColors_.constEnd())
        return *rw;
    return baseColor_;
}

void AlignGrid::setFontColor(const QColor& color) {
    fontColor_ = color;
    update();
}

void AlignGrid::setCellFontColor(int column, int row, const QColor& color) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return;
    cellFontColors_[index(column, row)] = color;
    update(cellRect(column, row));
}

// Text has only two levels, the cell's own colour and the grid's; column and row colours affect
// backgrounds alone.
QColor AlignGrid::cellFontColor(int column, int row) const {
    if (column >= 0 && column < columns_ && row >= 0 && row < rows_) {
        const auto own = cellFontColors_.constFind(index(column, row));
        if (own != cellFontColors_.constEnd())
            return *own;
    }
    return fontColor_;
}

void AlignGrid::setColumnAlignment(int column, Qt::Alignment alignment) {
    if (column < 0 || column >= columns_)
        return;
    alignments_[column] = alignment;
    update();
}

void AlignGrid::setColumnWidth(int column, int width) {
    if (column < 0 || column >= columns_)
        return;
    // A width of 0 hides the column's content, but with grid lines on its line still takes one
    // pixel.
    widths_[column] = qMax(0, width);
    update();
}

int AlignGrid::columnWidth(int column) const {
    return column >= 0 && column < columns_ ? widths_[column] : 0;
}

void AlignGrid::setRowHeight(int row, int height) {
    if (row < 0 || row >= rows_)
        return;
    heights_[row] = qMax(0, height);
    update();
}

int AlignGrid::rowHeight(int row) const {
    return row >= 0 && row < rows_ ? heights_[row] : 0;
}

void AlignGrid::setGridLines(bool lines, const QColor& color) {
    gridLines_ = lines;
    // Switching lines on or off moves the cells after the first, since each line adds a pixel to
    // their offset.
    gridLineColor_ = color;
    update();
}

// Leaves the selected row alone and does not emit clicked(). An invalid column, -1 included, keeps
// the present selection.
void AlignGrid::setSelectedColumn(int column) {
    if (column < 0 || column >= columns_ || column == selectedColumn_)
        return;
    selectedColumn_ = column;
    update();
}

// Each cell is followed by its grid line (one pixel right of and below it), so a grid of n
// columns of width w fills n * (w + 1) pixels.
QRect AlignGrid::cellRect(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return {};
    // The returned rectangle leaves the line out: with columns 64 wide, column 2 starts at 130
    // with lines and at 128 without.
    const int line = gridLines_ ? 1 : 0;
    int x = 0;
    for (int c = 0; c < column; ++c)
        x += widths_[c] + line;
    int y = 0;
    for (int r = 0; r < row; ++r)
        y += heights_[r] + line;
    return QRect(x, y, widths_[column], heights_[row]);
}

// The reverse of cellRect(), except that a line belongs to the cell before it: with columns 64
// wide and lines on, x = 64 is still column 0 and x = 65 is column 1.
QPoint AlignGrid::cellAt(const QPoint& pos) const {
    if (pos.x() < 0 || pos.y() < 0)
        return {-1, -1};
    const int line = gridLines_ ? 1 : 0;
    int column = -1;
    for (int c = 0, x = 0; c < columns_; ++c) {
        x += widths_[c] + line;
        if (pos.x() < x) {
            column = c;
            break;
        }
    }
    int row = -1;
    for (int r = 0, y = 0; r < rows_; ++r) {
        y += heights_[r] + line;
        if (pos.y() < y) {
            row = r;
            break;
        }
    }
    // A miss in either direction clears both values, so callers need to test only x.
    if (column < 0 || row < 0)
        return {-1, -1};
    return {column, row};
}

void AlignGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Covers the area right of and below the cells, which the loops do not reach.
    p.fillRect(rect(), baseColor_);
    p.setFont(font());
    const int line = gridLines_ ? 1 : 0;

    int y = 0;
    for (int r = 0; r < rows_; ++r) {
        int x = 0;
        for (int c = 0; c < columns_; ++c) {
            // The running x and y give the same boxes as cellRect() without adding up the widths
            // and heights again for each cell.
            const QRect cellBox(x, y, widths_[c], heights_[r]);
            p.fillRect(cellBox, cellBackground(c, r));
            const QString& text = texts_[index(c, r)];
            if (!text.isEmpty()) {
                p.setPen(cellFontColor(c, r));
                const QRect textBox = cellBox.adjusted(TextPadding, 0, -TextPadding, 0);
                p.drawText(textBox, int(alignments_[c]) | Qt::TextSingleLine, text);
            }
            x += widths_[c] + line;
        }
        y += heights_[r] + line;
    }

    // Without a column or a row there is no last cell to measure the lines by.
    if (!gridLines_ || columns_ == 0 || rows_ == 0)
        return;
    // QRect::right() is the last pixel inside, hence the + 1. Two columns of 64: the second spans
    // 65 to 128, and 128 + 1 + 1 = 130, which is 2 * 65.
    const int totalWidth = cellRect(columns_ - 1, 0).right() + 1 + line;
    const int totalHeight = cellRect(0, rows_ - 1).bottom() + 1 + line;
    int x = 0;
    for (int c = 0; c < columns_; ++c) {
        // The line lies just past the column: at x = 64 for the first column of 64 and at 129 for
        // the second.
        x += widths_[c];
        p.fillRect(QRect(x, 0, 1, totalHeight), gridLineColor_);
        x += 1;
    }
    // The cell loop left y at the bottom of the grid, so it starts again from the top.
    y = 0;
    for (int r = 0; r < rows_; ++r) {
        y += heights_[r];
        p.fillRect(QRect(0, y, totalWidth, 1), gridLineColor_);
        y += 1;
    }
}

void AlignGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // A left release beside the cells is consumed as well, though it selects nothing.
    event->accept();
    const QPoint hit = cellAt(event->position().toPoint());
    if (hit.x() < 0)
        return;
    // Both are set before clicked() goes out, so a connected slot reads the new cell. Clicking the
    // selected cell again emits it too.
    selectedColumn_ = hit.x();
    selectedRow_ = hit.y();
    update();
    emit clicked();
}

} // namespace velmora
