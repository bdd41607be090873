// SPDX-License-Identifier: GPL-3.0-or-later
#include "FollowGate.h"

#include "app/owners/CallSession.h"
#include "common/Questions.h"

#include <QCoreApplication>
#include <QTimer>

namespace dialtaly {

// Turns the follower's wishes into CallSession's start and stop, holding at most one start back in
// m_startPending. A blocked linkUp sets the flag, and the end of the question or the modal window
// leads to retryStart. The zero timers let the code that closed either one return before a call
// starts.
FollowGate::FollowGate(CallSession& session, Questions& questions, ModalWindows& modals,
                       QObject* parent)
    : QObject(parent), m_session(session), m_questions(questions), m_modals(modals)
{
    connect(&m_session, &CallSession::answered, this, [this] {
        if (m_startPending)
            QTimer::singleShot(0, this, &FollowGate::retryStart);
    });
}

void FollowGate::followLinkWith(LinkWatcher& watcher)
{
    m_follower.setWatcher(&watcher);
    // Queued, so that a stop's question never opens within the watcher's reading.
    const auto queued =
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection);
    // The unique connection keeps a second followLinkWith from doubling the slots, which would run
    // each twice.
    connect(&m_follower, &ConnectionFollower::startWanted, this, &FollowGate::linkUp, queued);
    connect(&m_follower, &ConnectionFollower::stopWanted, this, &FollowGate::linkDown, queued);
}

void FollowGate::apply(const FollowSettings& settings)
{
    // A start that waited was for the link followed before.
    if (settings != m_follower.settings())
        m_startPending = false;
    const QString problem = m_follower.apply(settings);
    if (!problem.isEmpty())
        m_questions.tell(QStringLiteral(" Dialtaly"),
                         QCoreApplication::translate(
                             "FollowGate", "The connection \"%1\" cannot be followed: %2.\n\n"
                                           "Start and stop the timer by hand meanwhile.")
                             .arg(settings.interfaceName, problem));
}

void FollowGate::linkUp()
{
    if (!m_session.ticking())
        return;
    const bool modal = m_modals.anyOpen();
    // Both may block at once and each then brings its own retry; the first clears the flag, and
    // the second finds nothing to do unless the start was blocked again.
    if (m_session.askingToRecord() || modal) {
        m_startPending = true;
        if (modal)
            m_modals.whenClosed([this] { QTimer::singleShot(0, this, &FollowGate::retryStart); });
        return;
    }
    m_startPending = false;
    m_session.start();
}

void FollowGate::linkDown()
{
    // A link that came up and went down during the question leaves no start waiting.
    m_startPending = false;
    m_session.stop();
}

void FollowGate::retryStart()
{
    if (!m_startPending)
        return;
    m_startPending = false;
    // Checks everything again, as another window may have opened meanwhile.
    linkUp();
}

} // namespace dialtaly
