// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConnectionFollower.h"

#include "LinkWatcher.h"

namespace dialtaly {

// Turns link changes into startWanted() and stopWanted(), with m_up holding the last known state
// so that hearing the same state again asks nothing.
ConnectionFollower::ConnectionFollower(QObject* parent) : QObject(parent) {}

void ConnectionFollower::setWatcher(LinkWatcher* watcher)
{
    if (m_watcher)
        disconnect(m_watcher, nullptr, this, nullptr);
    m_watcher = watcher;
    m_up = false;
    if (m_watcher)
        connect(m_watcher, &LinkWatcher::linkChanged, this, &ConnectionFollower::linkChanged);
}

QString ConnectionFollower::apply(const FollowSettings& settings)
{
    // Equal settings that are on go further while the link is down, so applying them again retries
    // watch().
    if (settings == m_settings && (m_up || !settings.on))
        return {};
    m_settings = settings;
    m_up = false;
    if (!m_watcher)
        return {};
    if (!settings.on) {
        m_watcher->stop();
        return {};
    }
    if (!m_watcher->watch(settings.interfaceName))
        return m_watcher->errorString();
    // Set before the signal, so a linkChanged(true) that arrives later does not ask for a second
    // start.
    m_up = m_watcher->isUp();
    if (m_up)
        emit startWanted();
    return {};
}

void ConnectionFollower::linkChanged(bool up)
{
    if (!m_settings.on || up == m_up)
        return;
    m_up = up;
    emit up ? startWanted() : stopWanted();
}

} // namespace dialtaly
