// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetModals.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace dialtaly {

namespace {

// Runs then once, when the window it is given to hides: a modal window closing.
class WhenHidden final : public QObject {
public:
    static inline const QString Name = QStringLiteral("WhenHidden");
    WhenHidden(QWidget* window, std::function<void()> then)
        : QObject(window), m_then(std::move(then))
    {
        // whenClosed finds a watcher already on the window by this name.
        setObjectName(Name);
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Hide && m_then) {
            // Emptying the member before the call makes the watcher fire once: a second Hide, even
            // one sent while then runs, finds nothing to call. Deletion is deferred because the
            // watcher is still inside its own event filter.
            const std::function<void()> then = std::move(m_then);
            m_then = nullptr;
            deleteLater();
            then();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

bool WidgetModals::anyOpen() const
{
    return QApplication::activeModalWidget() != nullptr;
}

void WidgetModals::whenClosed(std::function<void()> then)
{
    QWidget* modal = QApplication::activeModalWidget();
    // With no modal window open, then is dropped without being run. A window that already has a
    // watcher keeps its first callback, and the later one is dropped.
    if (modal && !modal->findChild<QObject*>(WhenHidden::Name, Qt::FindDirectChildrenOnly))
        new WhenHidden(modal, std::move(then));
}

} // namespace dialtaly
