// SPDX-License-Identifier: GPL-3.0-or-later
// The link watcher on the kernel's route netlink socket: one request for every link's
// state when the watch begins, then the kernel's news of links as they change, read when
// Qt's event loop sees the socket ready. Nothing is polled.
#pragma once

#include "LinkTracker.h"
#include "LinkWatcher.h"

#include <QByteArray>

#include <memory>

class QSocketNotifier;

namespace dialtaly {

class NetlinkWatcher final : public LinkWatcher {
    Q_OBJECT

public:
    explicit NetlinkWatcher(QObject* parent = nullptr);
    ~NetlinkWatcher() override;

    bool watch(const QString& name) override;
    void stop() override;
    bool isUp() const override { return m_tracker.isUp(); }
    QString errorString() const override { return m_error; }

private:
    bool open();
    void close();
    // Asks for every link's state; the answer ends with a Done.
    void requestLinks();
    // Reads what the socket holds now, without waiting.
    void readAvailable();
    // News was lost (the socket's queue ran over, or a datagram was cut): ask again.
    void resync();

    int m_socket = -1;
    quint32 m_port = 0; // the socket's port id, which the kernel answers requests to
    std::unique_ptr<QSocketNotifier> m_notifier;
    LinkTracker m_tracker;
    bool m_quiet = false; // within watch(): no signal
    quint32 m_sequence = 0;
    bool m_askAgain = false; // once the answer being read ends
    int m_resyncs = 0;       // requests in a row whose answer was cut
    bool m_cutSinceRequest = false;
    QString m_error;
};

} // namespace dialtaly
