// SPDX-License-Identifier: GPL-3.0-or-later
// A budget alert as a line at the foot of the main window: it stays until the month falls
// back below the level it tells of or the user dismisses it, and the window grows by it
// meanwhile, so that it covers nothing.
#pragma once

#include <QObject>

class QLabel;
class QMainWindow;
class QStatusBar;

namespace dialtaly {

class BudgetAlertLine : public QObject {
    Q_OBJECT

public:
    explicit BudgetAlertLine(QMainWindow& window);

    bool shown() const;
    QString text() const;

public slots:
    void show(const QString& text);
    void clear();

signals:
    // Shown or cleared: the window's size changes with it.
    void shownChanged();

private:
    QStatusBar* m_bar = nullptr;
    QLabel* m_text = nullptr;
};

} // namespace dialtaly
