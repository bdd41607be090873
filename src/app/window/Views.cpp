// SPDX-License-Identifier: GPL-3.0-or-later
#include "Views.h"

#include "app/window/ThisCallPanel.h"
#include "log/LogPanel.h"
#include "ui/DialogFrame.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>

namespace dialtaly {

namespace {

const QSize ThisMonthSize(6340, 3200);
const QSize ThisCallSize(3050, 2800);
constexpr int LogViewHeight = 5000;

} // namespace

Views::Views(QMainWindow& window, QWidget& area, LogPanel& logPanel)
    : QObject(&window), m_window(window), m_area(area), m_logPanel(logPanel)
{
}

QSize Views::windowSizeFor(const QSize& outerTwips) const
{
    // The designed size includes the border and caption the window manager draws here.
    const QSize area = twipsSize(outerTwips.width() - DialogFrameWidthTwips,
                                 outerTwips.height() - DialogFrameHeightTwips);
    // A line at the foot (a budget alert) adds its own height while it is there.
    const QStatusBar* foot = m_window.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    int footHeight = 0;
    if (foot && !foot->isHidden()) {
        // Its text wraps to the window's width.
        foot->layout()->activate();
        footHeight = foot->hasHeightForWidth() ? foot->heightForWidth(area.width())
                                               : foot->sizeHint().height();
    }
    return QSize(area.width(),
                 area.height() + m_window.menuBar()->sizeHint().height() + footHeight);
}

void Views::applySize(const QSize& outerTwips)
{
    m_sizeTwips = outerTwips;
    const int rows = m_view == View::Log ? 0 : m_dataRowsTwips;
    m_window.setFixedSize(windowSizeFor(outerTwips + QSize(0, rows)));
}

void Views::setDataRows(bool shown)
{
    const int rows = shown ? DataRowsHeight : 0;
    if (rows == m_dataRowsTwips)
        return;
    m_dataRowsTwips = rows;
    refit();
}

void Views::refit()
{
    applySize(m_sizeTwips);
}

void Views::showThisMonth()
{
    // Over the open log panel nothing changes, but the check mark the click took away.
    if (!logOpen()) {
        m_view = View::ThisMonth;
        applySize(ThisMonthSize);
    }
    emit changed(m_view);
}

void Views::showThisCall()
{
    if (logOpen())
        closeLog();
    m_view = View::ThisCall;
    emit changed(m_view);
    applySize(ThisCallSize);
}

void Views::openLog()
{
    showThisMonth();
    m_view = View::Log;
    applySize(QSize(ThisMonthSize.width(), LogViewHeight));
    m_logPanel.show();
    m_logPanel.raise();
    keepFocusOffCoveredControls();
    emit changed(m_view);
    m_logPanel.LoadAccessLog();
    // With no month chosen the listing is the one left when the panel closed: the file and
    // the plan may have changed since.
    m_logPanel.refresh();
}

void Views::closeLog()
{
    m_logPanel.hide();
    giveCoveredControlsFocusBack();
    m_view = View::ThisMonth; // the view the panel was opened over
    showThisMonth();
}

void Views::keepFocusOffCoveredControls()
{
    // While the log panel is open, the controls it lies over take no focus: Space would
    // press a button nobody can see.
    giveCoveredControlsFocusBack();
    const QRect panel = m_logPanel.geometry();
    bool focusCovered = false;
    for (QWidget* control : m_area.findChildren<QWidget*>()) {
        if (control == &m_logPanel || m_logPanel.isAncestorOf(control) ||
            control->focusPolicy() == Qt::NoFocus)
            continue;
        if (!panel.intersects(QRect(control->mapTo(&m_area, QPoint(0, 0)), control->size())))
            continue;
        m_coveredControls.emplace_back(control, control->focusPolicy());
        control->setFocusPolicy(Qt::NoFocus);
        focusCovered = focusCovered || control == m_window.focusWidget();
    }
    // Focus under the panel moves on to the next control that takes it, as Tab would move it.
    if (!focusCovered)
        return;
    QWidget* covered = m_window.focusWidget();
    covered->clearFocus();
    for (QWidget* next = covered->nextInFocusChain(); next != covered;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && next->isEnabled() &&
            next->isVisibleTo(&m_window) && m_window.isAncestorOf(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Views::giveCoveredControlsFocusBack()
{
    for (const auto& [control, policy] : m_coveredControls)
        control->setFocusPolicy(policy);
    m_coveredControls.clear();
}

WindowPlace Views::place() const
{
    WindowPlace place;
    place.topLeft = m_window.pos();
    place.view = m_view == View::ThisCall ? WindowPlace::View::ThisCall
                 : m_view == View::Log    ? WindowPlace::View::Log
                                          : WindowPlace::View::ThisMonth;
    return place;
}

void Views::restorePlace(const DataDir& dir)
{
    const std::optional<WindowPlace> place = readWindowPlace(dir);
    if (!place)
        return;
    if (place->view == WindowPlace::View::ThisCall)
        showThisCall();
    else if (place->view == WindowPlace::View::Log)
        openLog();
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QRect frame(place->topLeft, m_window.frameGeometry().size());
    if (placeIsOnScreen(frame, screens))
        m_window.move(place->topLeft);
    else
        centreOnScreen(&m_window);
}

void Views::comeToFront()
{
    // While an editor is open the main window is hidden and the editor stands in for it.
    QWidget* front = QApplication::activeModalWidget();
    if (!front) {
        front = &m_window;
        if (m_window.isMinimized())
            m_window.showNormal();
        m_window.show();
    }
    front->raise();
    front->activateWindow();
}

void Views::toggleShown()
{
    if (!QApplication::activeModalWidget() && m_window.isVisible() && !m_window.isMinimized())
        m_window.hide();
    else
        comeToFront();
}

} // namespace dialtaly
