// SPDX-License-Identifier: GPL-3.0-or-later
// Decides when the followed link may start or stop the call: a stop always goes through, a
// start waits while "Record this call?" or any modal window (an editor, a message) is open
// and is tried again once it has closed, so that no call starts under an editor or over the
// call being answered for. Nothing is started before the start-up's end or after the end.
#pragma once

#include "net/ConnectionFollower.h"

#include <QObject>

#include <functional>

namespace dialtaly {

class CallSession;
class LinkWatcher;
class Questions;

// What the gate needs to know of the windows.
class ModalWindows {
public:
    virtual ~ModalWindows() = default;
    virtual bool anyOpen() const = 0;
    // then runs once the modal window open now has closed; asked again for the same window,
    // nothing more is set up.
    virtual void whenClosed(std::function<void()> then) = 0;
};

class FollowGate : public QObject {
    Q_OBJECT

public:
    FollowGate(CallSession& session, Questions& questions, ModalWindows& modals,
               QObject* parent = nullptr);

    void followLinkWith(LinkWatcher& watcher);
    // Follows the link as the settings say; a link that cannot be followed is told.
    void apply(const FollowSettings& settings);
    const FollowSettings& settings() const { return m_follower.settings(); }
    bool startWaiting() const { return m_startPending; }

private:
    void linkUp();
    void linkDown();
    void retryStart();

    CallSession& m_session;
    Questions& m_questions;
    ModalWindows& m_modals;
    ConnectionFollower m_follower;
    bool m_startPending = false; // the link came up while a start had to wait
};

} // namespace dialtaly
