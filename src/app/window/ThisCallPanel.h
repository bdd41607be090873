// SPDX-License-Identifier: GPL-3.0-or-later
// The "This call" panel on the left of the main window: the clock, the call's start and stop
// times, its duration and running cost, the minimum charge, the rate in force, and the Start
// and Stop buttons. It shows what the meter holds; the window decides what a click does.
#pragma once

#include "common/Regional.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QPushButton;

namespace dialtaly {

class CallMeter;
struct DataUse;

// How much taller the panels are while data is charged, in twips.
constexpr int DataRowsHeight = 600;

class ThisCallPanel : public QWidget {
    Q_OBJECT

public:
    // Placed left of the divider in parent, the main window's client area; the controls keep
    // their places in it.
    ThisCallPanel(const Regional& regional, QWidget* parent);

    // Clock, start, stop, duration, cost and rate as the meter has them.
    void showMeter(const CallMeter& meter);
    // The clock alone, as the ticks between calls show it.
    void showClock(const CallMeter& meter);
    void showRate(const CallMeter& meter);
    void showMinimumCharge(double pounds);
    // Received, sent and the data cost so far, in rows below the clock shown only while data
    // is charged; blank while the call has no figure.
    void showData(bool charged, const std::optional<DataUse>& use, std::optional<qint64> pence);
    // Start is offered between calls, Stop during one.
    void setCallRunning(bool running);

signals:
    void startClicked();
    void stopClicked();

private:
    // Each figure's accessible name: its caption and what it shows.
    void nameFigures();

    struct Figure {
        QLabel* label;
        QString caption;
    };

    Regional m_regional;
    std::array<Figure, 8> m_figures{};
    std::array<QLabel*, 6> m_dataRows{}; // captions and values, shown while data is charged

    QLabel* m_startLabel = nullptr;    // Label3
    QLabel* m_stopLabel = nullptr;     // Label4
    QLabel* m_durationLabel = nullptr; // Label5
    QLabel* m_costLabel = nullptr;     // Label10
    QLabel* m_minimumLabel = nullptr;  // Label12
    QLabel* m_rateLabel = nullptr;     // Label20
    QLabel* m_clockLabel = nullptr;    // Label1
    QLabel* m_receivedLabel = nullptr;
    QLabel* m_sentLabel = nullptr;
    QLabel* m_dataCostLabel = nullptr;
    QPushButton* m_startButton = nullptr; // Command2
    QPushButton* m_stopButton = nullptr;  // Command3
};

} // namespace dialtaly
