// SPDX-License-Identifier: GPL-3.0-or-later
// A chart that a screen reader reads as a table of the figures it draws: a row for each month
// it shows, the month first, then a column for each of its series. The picture is for the eye;
// the table says the same in words, cell by cell.
#pragma once

#include <QChartView>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace dialtaly {

struct ChartFigures {
    QStringList headings;    // the columns' headings; the first one names the rows
    QList<QStringList> rows; // each row's texts, its month first
    QList<int> categories;   // where each row's bars stand on the chart's month axis
};

class FiguresChartView : public QChartView {
    Q_OBJECT

public:
    explicit FiguresChartView(QWidget* parent = nullptr);

    // The figures of the chart now drawn, and what the chart shows, in the user's language; a
    // reader that follows the chart is told that they changed.
    void setFigures(ChartFigures figures, const QString& description);
    const ChartFigures& figures() const { return m_figures; }

    // Where a row's bars stand on the screen: the width of its month across the plot.
    QRect rowRect(int row) const;

private:
    ChartFigures m_figures;
};

// The width of the widest line of the months' words (a month axis's categories, "Nov<br>2026"
// is two lines) under font:
// what must fit each month's width of the plot.
qreal widestMonthLine(const QStringList& months, const QFont& font);

// Lets Qt tell a screen reader what the module's windows are: each a window named by its
// title, and each chart the table of its figures. Again does nothing.
void installExtrasAccessibility();

} // namespace dialtaly
