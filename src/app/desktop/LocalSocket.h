// SPDX-License-Identifier: GPL-3.0-or-later
// One-line requests between two copies of the program over a Unix socket, on QtCore alone:
// the network module and what it loads are not worth a start for this.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace dialtaly {

class LocalListener : public QObject {
    Q_OBJECT

public:
    // Given a request line (with its '\n'), the reply to send before the connection closes.
    using Answer = std::function<QByteArray(const QByteArray& request)>;

    explicit LocalListener(Answer answer, QObject* parent = nullptr);
    ~LocalListener() override;

    enum class Listened { Yes, Taken, Failed };
    // Listens at path, which only this user may connect to. A socket file already there is
    // replaced only when replace is set; anything else there is left alone (Taken).
    Listened listen(const QString& path, bool replace);

    // Longer requests, and connections from another user, are dropped.
    static constexpr int MaxRequest = 64;
    // Connections held open at once: a further one pushes out the one held longest, so no
    // number of idle connections uses up the program's files.
    static constexpr int MaxConnections = 8;
    // A connection that has sent no whole request by then is closed.
    static constexpr int IdleMs = 2000;

    int connectionCount() const { return static_cast<int>(m_connections.size()); }

private:
    struct Connection;
    void accept();
    void read(int fd);
    void drop(int fd);
    void dropIdle();
    // With no descriptor left for a connection, it is taken with the spare one and closed,
    // or the waiting connection would wake the event loop for ever.
    void refuse();

    Answer m_answer;
    int m_fd = -1;
    int m_spare = -1;
    QByteArray m_path;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_idleTimer;
    std::map<int, std::unique_ptr<Connection>> m_connections;
    quint64 m_accepted = 0;
};

struct LocalReply {
    enum class Outcome {
        Answered,    // the listener replied, or closed without a reply (reply is empty)
        Absent,      // nobody listens there
        Silent,      // a listener is there, but no reply came by the deadline
        Interrupted, // stopFd became readable first
    };
    Outcome outcome = Outcome::Absent;
    QByteArray reply;
};

// Sends request to whoever listens at path and returns the reply line. untilListening: a
// socket not there yet is looked for again until the deadline. The wait ends at once when
// stopFd (when not -1) becomes readable: a signal arrived.
LocalReply askLocal(const QString& path, const QByteArray& request, const QDeadlineTimer& deadline,
                    bool untilListening, int stopFd = -1);

} // namespace dialtaly
