/*
 * Keeps one budget alert in the window's status bar until it is dismissed. The bar is built
 * hidden; Show fills and reveals it, and Clear, also wired to the Dismiss button, hides and
 * empties it. shownChanged is emitted on a change between hidden and shown, so replacing the text
 * of a standing alert is silent.
 */
#include "BudgetAlertLine.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolButton>

namespace dialtaly {

BudgetAlertLine::BudgetAlertLine(QMainWindow& window) : QObject(&window)
{
    m_bar = new QStatusBar(&window);
    m_bar->setObjectName(QStringLiteral("BudgetAlertLine"));
    m_bar->setSizeGripEnabled(false);
    m_text = new QLabel(m_bar);
    m_text->setObjectName(QStringLiteral("BudgetAlertText"));
    m_text->setWordWrap(false);
    m_bar->addWidget(m_text, 1);
    auto* dismiss = new QToolButton(m_bar);
    dismiss->setObjectName(QStringLiteral("DismissAlert"));
    dismiss->setText(QStringLiteral("Dismiss"));
    dismiss->setAutoRaise(true);
    m_bar->addPermanentWidget(dismiss);
    connect(dismiss, &QToolButton::clicked, this, &BudgetAlertLine::Clear);
    window.setStatusBar(m_bar);
    m_bar->hide();
}

bool BudgetAlertLine::Shown() const
{
    // Asks for the bar's own hidden flag, so an alert still counts as shown while the whole window
    // is hidden.
    return !m_bar->isHidden();
}

QString BudgetAlertLine::Text() const
{
    return m_text->text();
}

void BudgetAlertLine::Show(const QString& text)
{
    m_text->setText(text);
    m_text->setToolTip(text);
    m_text->setAccessibleName(text);
    // Must be read before show(), which changes the answer.
    const bool was = Shown();
    m_bar->show();
    if (!was)
        emit shownChanged();
}

void BudgetAlertLine::Clear()
{
    if (!Shown())
        return;
    m_bar->hide();
    m_text->clear();
    emit shownChanged();
}

} // namespace dialtaly
