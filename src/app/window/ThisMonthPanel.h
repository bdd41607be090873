// SPDX-License-Identifier: GPL-3.0-or-later
// The "This month" panel on the right of the main window: the month's online time, free time
// left, telephone, ISP and total cost, the free-time and budget bars, and today's date.
#pragma once

#include "common/Regional.h"

#include <QWidget>

class QDate;
class QFrame;
class QLabel;

namespace dialtaly {

struct MonthFigures;
struct MonthPace;

class ThisMonthPanel : public QWidget {
    Q_OBJECT

public:
    // Placed right of the divider in parent, the main window's client area; the controls
    // keep their places in it.
    ThisMonthPanel(const Regional& regional, QWidget* parent);

    // The figures' texts and bar widths; a bar of no width is hidden. The budget (none when
    // 0) is for what a screen reader hears of the budget bar.
    void showFigures(const MonthFigures& figures, double budget);
    // The even-pace mark on the budget bar (shown where there is a budget), and the pace and
    // month-end estimate in words on the bar's tooltip.
    void showPace(const MonthPace& pace, bool shown, const QString& paceWords,
                  const QString& estimateWords);
    // Below the date, shown only while data is charged: the data used, against the allowance
    // as a bar when the plan has one (allowanceBytes not 0), and the data cost.
    void showData(bool charged, const MonthFigures& figures, quint64 allowanceBytes);
    // Today's long date.
    void showDate(const QDate& today);

private:
    Regional m_regional;

    QLabel* m_totalTimeLabel = nullptr; // Label13
    QLabel* m_freeTimeLabel = nullptr;  // Label16
    QLabel* m_telCostLabel = nullptr;   // Label14
    QLabel* m_ispCostLabel = nullptr;   // Label15
    QLabel* m_totalCostLabel = nullptr; // Label17
    QLabel* m_dateLabel = nullptr;      // Label2
    QFrame* m_freeTrack = nullptr;      // Shape3
    QFrame* m_budgetTrack = nullptr;    // Shape1
    QFrame* m_freeBar = nullptr;        // Shape4 over Shape3
    QFrame* m_budgetBar = nullptr;      // Shape2 over Shape1
    QFrame* m_paceMark = nullptr;       // over both
    QLabel* m_dataUsedLabel = nullptr;
    QLabel* m_dataCostLabel = nullptr;
    QFrame* m_dataTrack = nullptr;
    QFrame* m_dataBar = nullptr; // the allowance left, over its track
};

} // namespace dialtaly
