// SPDX-License-Identifier: GPL-3.0-or-later
#include "FiguresChartView.h"

#include "TariffComparisonWindow.h"
#include "YearOverviewWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QChart>
#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <utility>

namespace dialtaly {

namespace {

// Lets a screen reader walk a chart as a table. Qt asks accessibleFactory for a chart's interface
// and gets a FiguresTable, which makes a FigureCell whenever a position is first asked for and
// keeps its id for later calls. Cells hold only a position and read their text through the table
// from the view's figures. setFigures stores new figures and then announces a model reset, on
// which the table drops its cells. Screen positions come from rowRect, which follows the chart's
// own axis.
class FiguresTable;

// One cell of the figures: a heading (row -1), a row's month (column 0) or a figure. Its text
// is read from the chart's figures when asked, so that it is never older than they are.
class FigureCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    FigureCell(FiguresTable* table, int row, int column)
        : m_table(table), m_row(row), m_column(column)
    {
    }

    bool isValid() const override;
    // No QObject stands behind a cell, so Qt cannot look one up by object; the table registers
    // each cell and finds it by id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override
    {
        // The row is tested first, so the heading above the months (row -1, column 0) is a column
        // header and not a row header.
        if (m_row < 0)
            return QAccessible::ColumnHeader;
        return m_column == 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // A heading is no cell of the table: it stands above one.
        if (type == QAccessible::TableCellInterface && m_row >= 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    int row() const { return m_row; }
    int column() const { return m_column; }

private:
    // Not owned. The table deletes its cells in its destructor, so this pointer outlives the cell.
    FiguresTable* m_table;
    int m_row;
    int m_column;
};

// The chart as a reader meets it: a table named as the chart, with its description, whose
// children are the headings and then the cells row by row. Nothing can be selected in it.
class FiguresTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit FiguresTable(FiguresChartView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    // The cells live in Qt's registry and point back at this table, so they must go before it
    // does.
    ~FiguresTable() override { forgetCells(); }

    const FiguresChartView* view() const { return static_cast<FiguresChartView*>(widget()); }
    const ChartFigures& figures() const { return view()->figures(); }

    // The cast picks the table base before the pointer becomes a void*, which could not be
    // adjusted afterwards.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The chart's picture inside it, the view's port, is left out: it says nothing the cells
    // do not.
    int childCount() const override { return (rowCount() + 1) * columnCount(); }
    // Headings come first, then the rows. With 3 columns and 2 rows there are 9 children: index 1
    // is the heading of column 1, and index 4 gives row 4 / 3 - 1 = 0, column 4 % 3 = 1. Without
    // columns it returns before the division.
    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        return cell(index / columns - 1, index % columns);
    }
    // The reverse of child(): row 0, column 1 of 3 gives (0 + 1) * 3 + 1 = 4. Only a pointer found
    // among this table's own cells is cast to FigureCell; a foreign or outdated one gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto at = m_cells.cbegin(); at != m_cells.cend(); ++at)
            if (QAccessible::accessibleInterface(at.value()) == child) {
                const auto* cell = static_cast<const FigureCell*>(child);
                if (cell->isValid())
                    return (cell->row() + 1) * columnCount() + cell->column();
            }
        return -1;
    }
    // Takes screen coordinates, as rect() returns them. The first match wins, so a heading goes
    // before a row's cell where they overlap.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index)
            if (QAccessibleInterface* cell = child(index); cell->rect().contains(x, y))
                return cell;
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Counts data rows only; headings are reached through child() or a cell's columnHeaderCells().
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return cell(row, column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        // value() gives an empty text for a column out of range, and rowDescription does the same
        // for a row.
        return figures().headings.value(column);
    }
    QString rowDescription(int row) const override { return figures().rows.value(row).value(0); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return static_cast<int>(figures().headings.size()); }
    int rowCount() const override { return static_cast<int>(figures().rows.size()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // New figures are new cells, as a reader that was told of the change expects.
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetCells(); }

    // A heading is row -1.
    QAccessibleInterface* cell(int row, int column) const
    {
        // Row and column packed into one number: heading column 2 is 2, row 0 column 2 is 65538.
        // Keys stay distinct while there are fewer than 65536 columns.
        const int key = (row + 1) * 0x10000 + column;
        if (const auto known = m_cells.constFind(key); known != m_cells.cend())
            return QAccessible::accessibleInterface(known.value());
        // Registering hands the cell to Qt, which deletes it when forgetCells gives its id back.
        // Keeping the id means the same position yields the same object until the figures change.
        auto* made = new FigureCell(const_cast<FiguresTable*>(this), row, column);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    QRect cellRect(int row, int column) const
    {
        // At least 1, so that a table without headings does not divide by zero.
        const int columns = std::max(1, columnCount());
        const QRect band = row < 0 ? headingBand() : view()->rowRect(row);
        // The columns share the band evenly, side by side. Both edges come from the same formula,
        // so neighbours meet without a gap: a band 100 wide with 3 columns is cut at 0, 33, 66 and
        // 100.
        const int left = band.left() + band.width() * column / columns;
        const int right = band.left() + band.width() * (column + 1) / columns;
        return QRect(left, band.top(), right - left, band.height());
    }

private:
    // Above the plot, across its width.
    QRect headingBand() const
    {
        const FiguresChartView* shown = view();
        const QChart* chart = shown->chart();
        // The plot area is in the chart's coordinates; it goes through the scene to the viewport,
        // and the viewport's origin then moves it to the screen.
        const QRect plot = shown->mapFromScene(chart->mapToScene(chart->plotArea())).boundingRect();
        const QPoint origin = shown->viewport()->mapToGlobal(QPoint(0, 0));
        return QRect(origin.x() + plot.left(), origin.y(), plot.width(), std::max(1, plot.top()));
    }

    void forgetCells()
    {
        // This deletes the cell objects as well, so no pointer to a cell may be kept across a
        // change of figures.
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    mutable QHash<int, QAccessible::Id> m_cells;
};

// Checked against the figures as they are now: row -1 passes as a heading, while a row or column
// beyond the present figures does not.
bool FigureCell::isValid() const
{
    const ChartFigures& figures = m_table->figures();
    return m_table->isValid() && m_column >= 0 && m_column < figures.headings.size() &&
           m_row >= -1 && m_row < figures.rows.size();
}

QWindow* FigureCell::window() const
{
    return m_table->window();
}

QAccessibleInterface* FigureCell::parent() const
{
    return m_table;
}

// Only the name is answered. A row with fewer texts than there are headings gives an empty text
// for the rest.
QString FigureCell::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    const ChartFigures& figures = m_table->figures();
    return m_row < 0 ? figures.headings.value(m_column) : figures.rows.value(m_row).value(m_column);
}

QRect FigureCell::rect() const
{
    return isValid() ? m_table->cellRect(m_row, m_column) : QRect();
}

QAccessible::State FigureCell::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    // A cell is hidden exactly when its chart is.
    state.invisible = m_table->state().invisible;
    return state;
}

QList<QAccessibleInterface*> FigureCell::columnHeaderCells() const
{
    return {m_table->cell(-1, m_column)};
}

QList<QAccessibleInterface*> FigureCell::rowHeaderCells() const
{
    // The month is itself the row's header, so it has none of its own.
    if (m_column == 0)
        return {};
    return {m_table->cell(m_row, 0)};
}

QAccessibleInterface* FigureCell::table() const
{
    return m_table;
}

// Qt calls this with class names, the object's own and then its base classes'. The casts rely on
// the name having matched; null leaves the object to Qt's other factories.
QAccessibleInterface* accessibleFactory(const QString& key, QObject* object)
{
    // A QWidget of its own is a "filler" to a reader, not the window it is.
    if (key == QLatin1String(YearOverviewWindow::staticMetaObject.className()) ||
        key == QLatin1String(TariffComparisonWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (key == QLatin1String(FiguresChartView::staticMetaObject.className()))
        return new FiguresTable(static_cast<FiguresChartView*>(object));
    return nullptr;
}

} // namespace

void installExtrasAccessibility()
{
    QAccessible::installFactory(accessibleFactory);
}

FiguresChartView::FiguresChartView(QWidget* parent) : QChartView(new QChart, parent)
{
    // Installed before the chart can send its first change event, since Qt then looks up and keeps
    // the interface for it.
    installExtrasAccessibility();
}

// The figures must be in place before the event goes out: it makes the table drop its cells, and a
// reader may ask for new ones at once.
void FiguresChartView::setFigures(ChartFigures figures, const QString& description)
{
    m_figures = std::move(figures);
    setAccessibleDescription(description);
    QAccessibleTableModelChangeEvent changed(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&changed);
}

QRect FiguresChartView::rowRect(int row) const
{
    const QPoint origin = viewport()->mapToGlobal(QPoint(0, 0));
    QChart* shown = chart();
    // A row without an entry in categories stands at its own number.
    const int category = m_figures.categories.value(row, row);
    // Positions on the axis are mapped through a series; with none drawn, each row takes the whole
    // viewport.
    if (shown->series().isEmpty())
        return QRect(origin, viewport()->size());
    QAbstractSeries* series = shown->series().constFirst();
    const QRectF plot = shown->plotArea();
    // A category is centred on its whole number and reaches half a unit to each side: category 4
    // runs from 3.5 to 4.5.
    const qreal left = shown->mapToPosition(QPointF(category - 0.5, 0), series).x();
    const qreal right = shown->mapToPosition(QPointF(category + 0.5, 0), series).x();
    const QRectF band(left, plot.top(), right - left, plot.height());
    const QRect inView = mapFromScene(shown->mapToScene(band)).boundingRect();
    return inView.translated(origin);
}

// Each line of a label is measured by itself, so "Nov<br>2026" counts as the wider of "Nov" and
// "2026", not their sum. An empty list gives 0.
qreal widestMonthLine(const QStringList& months, const QFont& font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& label : months)
        for (const QString& line : label.split(QStringLiteral("<br>")))
            widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace dialtaly
