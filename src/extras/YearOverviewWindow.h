// SPDX-License-Identifier: GPL-3.0-or-later
// The year overview: a chart of the last twelve months' costs, telephone and ISP stacked,
// against the budget, with the time online on a second scale. It stays open beside the main
// window, which draws it anew whenever its figures change, until it is closed or Esc is
// pressed.
#pragma once

#include "Extras.h"
#include "log/YearFigures.h"
#include "ui/SaveFileChooser.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

class QChart;
class QKeyEvent;
class QResizeEvent;

namespace dialtaly {

class FiguresChartView;
class Questions;
class Regional;

class YearOverviewWindow : public QWidget, public YearOverviewView {
    Q_OBJECT

public:
    explicit YearOverviewWindow(Questions& questions, QWidget* parent = nullptr);

    // Draws the figures anew, the budget as a line across them (none for a budget of 0), and
    // tells of each log that could not be read, unless the figures shown last told of it.
    void showFigures(const YearFigures& figures, double budget, const Regional& regional) override;

    // Where "Save as PNG..." asks for the file; the save dialog unless a test sets another.
    void setFileChooser(SaveFileChooser choose) override { m_choose = std::move(choose); }
    // Asks where, then writes the chart as a PNG picture whole, and tells the user where it
    // went or why it did not; never over a file of the folder the figures were read from.
    // The path written; empty when nothing was.
    QString saveAsPng();

    QChart* chart() const;

    // The series' names, in the user's language.
    static QString telephoneName();
    static QString ispName();
    static QString budgetName();
    static QString hoursName();
    static QString dataName();
    static QString dataUsedName();
    static QString monthName();
    static QString totalName();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the program reaches through the module's interface.
    QWidget& widget() override { return *this; }
    // Shrinks the months' words until each fits its width of the plot.
    void fitMonthLabels();

    Questions& m_questions;
    SaveFileChooser m_choose;
    FiguresChartView* m_view = nullptr;
    QString m_pictureName; // suggested for the saved picture
    QString m_ownFolder;   // the figures' data folder
    QStringList m_toldProblems;
    QFont m_monthsFont; // the theme's, for the months' words
    bool m_fitting = false;
};

} // namespace dialtaly
