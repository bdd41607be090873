// SPDX-License-Identifier: GPL-3.0-or-later
#include "BudgetAlertLine.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>

namespace dialtaly {

namespace {

// A status bar whose height is that of its wrapped text at the window's width, so that the
// window grows by just that much.
class AlertBar final : public QStatusBar {
public:
    AlertBar(QWidget* parent, QLabel** text, QToolButton** dismiss) : QStatusBar(parent)
    {
        m_text = *text = new QLabel(this);
        m_dismiss = *dismiss = new QToolButton(this);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const int textWidth = std::max(1, width - m_dismiss->sizeHint().width() - 3 * Spacing);
        const QRect text = m_text->fontMetrics().boundingRect(QRect(0, 0, textWidth, 100000),
                                                              Qt::TextWordWrap, m_text->text());
        return std::max(text.height(), m_dismiss->sizeHint().height()) + 2 * Spacing;
    }

private:
    static constexpr int Spacing = 3;
    QLabel* m_text = nullptr;
    QToolButton* m_dismiss = nullptr;
};

} // namespace

BudgetAlertLine::BudgetAlertLine(QMainWindow& window) : QObject(&window)
{
    QToolButton* dismiss = nullptr;
    m_bar = new AlertBar(&window, &m_text, &dismiss);
    m_bar->setObjectName(QStringLiteral("BudgetAlertLine"));
    m_bar->setSizeGripEnabled(false);
    m_text->setObjectName(QStringLiteral("BudgetAlertText"));
    // Wrapped, so that the narrow "This call" view shows the whole alert and its button.
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(1);
    m_bar->addWidget(m_text, 1);
    dismiss->setObjectName(QStringLiteral("DismissAlert"));
    dismiss->setText(QCoreApplication::translate("BudgetAlertLine", "Dismiss"));
    // Raised on every style: a flat one reads as a word of the alert, not as something to press.
    dismiss->setAutoRaise(false);
    m_bar->addPermanentWidget(dismiss);
    connect(dismiss, &QToolButton::clicked, this, &BudgetAlertLine::clear);
    window.setStatusBar(m_bar);
    m_bar->hide();
}

bool BudgetAlertLine::shown() const
{
    return !m_bar->isHidden();
}

QString BudgetAlertLine::text() const
{
    return m_text->text();
}

void BudgetAlertLine::show(const QString& text)
{
    m_text->setText(text);
    m_text->setToolTip(text);
    m_text->setAccessibleName(text);
    const bool was = shown();
    m_bar->show();
    if (!was)
        emit shownChanged();
}

void BudgetAlertLine::clear()
{
    if (!shown())
        return;
    m_bar->hide();
    m_text->clear();
    emit shownChanged();
}

} // namespace dialtaly
