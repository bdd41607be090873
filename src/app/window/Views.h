// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's three views ("This month", "This call" and the log viewer over "This
// month"), the window's size for each, the controls the log panel covers kept out of the
// focus chain, the window's place and view kept between runs, and bringing it to the front.
#pragma once

#include "app/owners/WindowPlace.h"

#include <QObject>
#include <QSize>

#include <utility>
#include <vector>

class QMainWindow;

namespace dialtaly {

class LogPanel;

class Views : public QObject {
    Q_OBJECT

public:
    enum class View { ThisMonth, ThisCall, Log };

    // area: the window's central widget, in which the log panel lies over the other controls.
    Views(QMainWindow& window, QWidget& area, LogPanel& logPanel);

    View current() const { return m_view; }
    bool logOpen() const { return m_view == View::Log; }
    // The window's designed outer size for the current view, in twips.
    QSize sizeTwips() const { return m_sizeTwips; }
    // The Qt size (menu bar included) that a designed outer size becomes.
    QSize windowSizeFor(const QSize& outerTwips) const;

    WindowPlace place() const;
    // Puts the window where and in the view it was left, when that can be seen.
    void restorePlace(const DataDir& dir);

public slots:
    void showThisMonth();
    void showThisCall();
    void openLog();
    void closeLog();
    // Shows the window, or the modal window that stands in for it, in front.
    void comeToFront();
    // Hides a window in view, shows a hidden one; a modal window stays where it is.
    void toggleShown();
    // The view's size again, after a line at the foot came or went.
    void refit();
    // The panels' rows of data figures, shown while data is charged, make the two panel
    // views taller.
    void setDataRows(bool shown);

signals:
    void changed(View view);

private:
    void applySize(const QSize& outerTwips);
    void keepFocusOffCoveredControls();
    void giveCoveredControlsFocusBack();

    QMainWindow& m_window;
    QWidget& m_area;
    LogPanel& m_logPanel;
    View m_view = View::ThisMonth;
    QSize m_sizeTwips;
    int m_dataRowsTwips = 0;
    std::vector<std::pair<QWidget*, Qt::FocusPolicy>> m_coveredControls;
};

} // namespace dialtaly
