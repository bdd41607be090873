// One-line requests between two copies of the program over a Unix socket, on QtCore alone:
// the network module and what it loads are not worth a start for this.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

namespace dialtaly {

class LocalListener : public QObject {
    Q_OBJECT

public:
    // Given a request line (with its '\n'), the reply to send before the connection closes.
    using Answer = std::function<QByteArray(const QByteArray& request)>;

    explicit LocalListener(Answer answer, QObject* parent = nullptr);
    ~LocalListener() override;

    // Listens at path, which only this user may connect to. A socket file already there is
    // replaced only when replace is set; anything else there is left alone.
    bool listen(const QString& path, bool replace);

    // Longer requests, and connections from another user, are dropped.
    static constexpr int MaxRequest = 64;

private:
    struct Connection;
    void Accept();
    void Read(int fd);
    void Drop(int fd);

    Answer m_answer;
    int m_fd = -1;
    QByteArray m_path;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::map<int, std::unique_ptr<Connection>> m_connections;
};

// Sends request to whoever listens at path and returns the reply line, empty when nobody
// answered by the deadline. untilListening: a socket not there yet is looked for again until
// then.
QByteArray askLocal(const QString& path, const QByteArray& request, const QDeadlineTimer& deadline,
                    bool untilListening);

} // namespace dialtaly
