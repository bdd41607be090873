// SPDX-License-Identifier: GPL-3.0-or-later
// Turns SIGTERM, SIGHUP and SIGINT into a Qt signal delivered by the event loop, so the
// program can keep a running call and end as it would on Exit. One watcher at a time.
#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace dialtaly {

class SignalWatcher : public QObject {
    Q_OBJECT

public:
    explicit SignalWatcher(QObject* parent = nullptr);
    // Puts back the handlers that were there before.
    ~SignalWatcher() override;

    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

    // False when the handlers could not be set up (the program then ends on a signal as
    // any program does).
    bool watching() const { return m_notifier != nullptr; }

    // Readable once a signal has come and until the event loop has taken it: a wait outside
    // the event loop polls it too, so that a signal ends the wait.
    int pendingFd() const;

signals:
    void received(int signalNumber);

private:
    void readPending();

    QSocketNotifier* m_notifier = nullptr;
    struct sigaction m_previous[3] = {};
};

} // namespace dialtaly
