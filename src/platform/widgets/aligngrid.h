// AlignGrid: a text grid with per-column/row/cell colours and alignment, and a selected column.
#pragma once

#include <QColor>
#include <QFont>
#include <QMap>
#include <QPoint>
#include <QVector>
#include <QWidget>

namespace velmora {

// Cell background: the cell's own colour, else its column's, else its row's, else the base
// colour (white unless set). Text colour: the cell's own, else the grid's font colour.
// A click on a cell makes it the selected cell (column and row) and then emits clicked().
class AlignGrid : public QWidget {
    Q_OBJECT
public:
    AlignGrid(int columns, int rows, QWidget* parent = nullptr, const QString& objectName = {});

    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }

    void setCell(int column, int row, const QString& text);
    QString cell(int column, int row) const;

    void setColumnColor(int column, const QColor& color);
    void clearColumnColor(int column);
    void setRowColor(int row, const QColor& color);
    void clearRowColor(int row);
    void setCellColor(int column, int row, const QColor& color);
    void clearCellColor(int column, int row);
    void setBaseColor(const QColor& color);
    QColor cellBackground(int column, int row) const; // the colour the cell is painted

    void setFontColor(const QColor& color);
    void setCellFontColor(int column, int row, const QColor& color);
    QColor cellFontColor(int column, int row) const;

    void setColumnAlignment(int column, Qt::Alignment alignment);
    void setColumnWidth(int column, int width);
    int columnWidth(int column) const;
    void setRowHeight(int row, int height);
    int rowHeight(int row) const;
    void setGridLines(bool lines, const QColor& color = Qt::black);

    int selectedColumn() const { return selectedColumn_; }
    int selectedRow() const { return selectedRow_; }
    void setSelectedColumn(int column);

    QRect cellRect(int column, int row) const;
    QPoint cellAt(const QPoint& pos) const; // (-1, -1) outside the cells

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index(int column, int row) const { return row * columns_ + column; }

    int columns_;
    int rows_;
    QVector<QString> texts_;
    QVector<int> widths_;
    QVector<int> heights_;
    QVector<Qt::Alignment> alignments_;
    QMap<int, QColor> columnColors_;
    QMap<int, QColor> rowColors_;
    QMap<int, QColor> cellColors_;
    QMap<int, QColor> cellFontColors_;
    QColor baseColor_ = Qt::white;
    QColor fontColor_ = Qt::black;
    bool gridLines_ = true;
    QColor gridLineColor_ = Qt::black;
    int selectedColumn_ = 0;
    int selectedRow_ = 0;
};

} // namespace velmora
