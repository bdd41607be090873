/*
 * Carries one request line and one reply over a Unix socket. The listener runs on the event loop:
 * Accept takes in connections, Read gathers bytes up to the newline, hands the line to the answer
 * function and sends its reply, and Drop ends the connection. askLocal is the other end and blocks
 * its caller, bounded by the deadline.
 */
#include "LocalSocket.h"

#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace dialtaly {

namespace {

// Fails on an empty path or one that would leave no room for the closing zero byte, which the
// memset has already put there. With the 108 bytes Linux gives sun_path, 107 is the longest path.
bool addressOf(const QByteArray& path, sockaddr_un* address)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

// Turns what is left of the deadline into a poll timeout. With atLeast 100, 30 ms left gives 100,
// so a reply just on its way is still waited for.
int remainingMs(const QDeadlineTimer& deadline, int atLeast = 0)
{
    return static_cast<int>(qMax<qint64>(deadline.remainingTime(), atLeast));
}

} // namespace

struct LocalListener::Connection {
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray received;
};

LocalListener::LocalListener(Answer answer, QObject* parent)
    : QObject(parent), m_answer(std::move(answer))
{
}

LocalListener::~LocalListener()
{
    // Drop erases the entry, so the loop takes the first one afresh each time.
    while (!m_connections.empty())
        Drop(m_connections.begin()->first);
    // m_fd is set only when listen succeeds, so a listener that failed does not remove a socket
    // file belonging to another.
    if (m_fd >= 0) {
        m_notifier.reset();
        ::close(m_fd);
        ::unlink(m_path.constData());
    }
}

bool LocalListener::listen(const QString& path, bool replace)
{
    m_path = QFile::encodeName(path);
    sockaddr_un address;
    if (!addressOf(m_path, &address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    struct stat there = {};
    // lstat does not follow links, so a symbolic link here is not taken for a socket; it stays,
    // and bind then fails.
    if (replace && ::lstat(m_path.constData(), &there) == 0 && S_ISSOCK(there.st_mode))
        ::unlink(m_path.constData());
    // The runtime folder is the user's alone already; the socket is too.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    // The mode is set before listening starts, so nobody can connect while the file still has its
    // default permissions.
    if (::chmod(m_path.constData(), 0600) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        ::unlink(m_path.constData());
        return false;
    }
    m_fd = fd;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &LocalListener::Accept);
    return true;
}

void LocalListener::Accept()
{
    // One activation may stand for several waiting connections. The socket does not block, so
    // accept4 fails once the queue is empty and ends the loop.
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        ucred peer = {};
        socklen_t size = sizeof peer;
        // The kernel supplies the peer's user id, so this check holds whatever the socket file's
        // permissions are.
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
            peer.uid != ::getuid()) {
            ::close(fd);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(connection->notifier.get(), &QSocketNotifier::activated, this,
                [this, fd] { Read(fd); });
        m_connections[fd] = std::move(connection);
    }
}

void LocalListener::Read(int fd)
{
    Connection& connection = *m_connections.at(fd);
    char bytes[MaxRequest + 1];
    const ssize_t got = ::recv(fd, bytes, sizeof bytes, 0);
    // Nothing to read yet is no failure: the connection stays for the next activation.
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got <= 0) {
        Drop(fd);
        return;
    }
    connection.received.append(bytes, static_cast<qsizetype>(got));
    // A request may come in pieces. Without a newline, 64 bytes so far are kept and 65 end the
    // connection; bytes after the newline are ignored.
    const qsizetype end = connection.received.indexOf('\n');
    if (end < 0) {
        if (connection.received.size() > MaxRequest)
            Drop(fd);
        return;
    }
    const QByteArray reply = m_answer(connection.received.left(end + 1));
    if (!reply.isEmpty())
        (void)::send(fd, reply.constData(), static_cast<size_t>(reply.size()), MSG_NOSIGNAL);
    Drop(fd);
}

void LocalListener::Drop(int fd)
{
    // An fd already dropped is not found, and closing it again could hit a new connection that was
    // given the same number.
    const auto found = m_connections.find(fd);
    if (found == m_connections.end())
        return;
    found->second->notifier->setEnabled(false);
    // Dropped from its own notifier's signal: the notifier goes once that has returned.
    found->second->notifier.release()->deleteLater();
    m_connections.erase(found);
    ::close(fd);
}

QByteArray askLocal(const QString& path, const QByteArray& request, const QDeadlineTimer& deadline,
                    bool untilListening)
{
    sockaddr_un address;
    if (!addressOf(QFile::encodeName(path), &address))
        return {};
    int fd = -1;
    for (;;) {
        // Each attempt takes a new socket, since one whose connect failed cannot be relied on for
        // another try.
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return {};
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            break;
        ::close(fd);
        // Tested after the attempt, so even an expired deadline gets one try.
        if (!untilListening || deadline.hasExpired())
            return {};
        QThread::msleep(50);
    }
    QByteArray reply;
    if (::send(fd, request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL) ==
        request.size()) {
        pollfd wait = {fd, POLLIN, 0};
        // Reading ends at a newline, at 64 bytes, on a timeout or when the other end closes; what
        // has arrived by then is returned.
        while (!reply.endsWith('\n') && reply.size() < LocalListener::MaxRequest &&
               ::poll(&wait, 1, remainingMs(deadline, 100)) > 0) {
            char bytes[LocalListener::MaxRequest];
            const ssize_t got = ::recv(fd, bytes, sizeof bytes, 0);
            if (got <= 0)
                break;
            reply.append(bytes, static_cast<qsizetype>(got));
        }
    }
    ::close(fd);
    return reply;
}

} // namespace dialtaly
