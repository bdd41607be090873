// SPDX-License-Identifier: GPL-3.0-or-later
// Starts and stops the call with a network interface, when the user has switched that on:
// the link coming up asks for a call to start, the link going down (or away) asks for the
// call to stop. Only a change of the link asks anything, so a call the user stops while
// the link stays up stays stopped, and one the user starts while it is down runs on.
#pragma once

#include "FollowSettings.h"

#include <QObject>

namespace dialtaly {

class LinkWatcher;

class ConnectionFollower : public QObject {
    Q_OBJECT

public:
    explicit ConnectionFollower(QObject* parent = nullptr);

    // Without a watcher (the default) the settings are kept and nothing is followed.
    void setWatcher(LinkWatcher* watcher);

    // Takes new settings. Switched on, or on with another interface, a link that is up
    // already asks for a call at once; switched off, the watcher stops and a running call
    // is left to the user. The same settings again change nothing. The watcher's problem
    // when it cannot follow the link, otherwise empty.
    QString apply(const FollowSettings& settings);
    const FollowSettings& settings() const { return m_settings; }

signals:
    void startWanted();
    void stopWanted();

private:
    void linkChanged(bool up);

    LinkWatcher* m_watcher = nullptr;
    FollowSettings m_settings;
    bool m_up = false; // the followed link's state as last heard
};

} // namespace dialtaly
