// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalSocket.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace dialtaly {

namespace {

// A socket's address. A path too long for one (a deep runtime folder) is reached through a
// descriptor of its folder, so the socket still goes where the path says.
class Address {
public:
    explicit Address(const QByteArray& path)
    {
        std::memset(&m_address, 0, sizeof m_address);
        m_address.sun_family = AF_UNIX;
        // m_ok stays false on each early return, and callers check ok() first. An embedded zero
        // byte would end the path early and name a different socket.
        if (path.isEmpty() || path.contains('\0'))
            return;
        // The strict comparison leaves one byte of the zeroed array as the terminator: with
        // Linux's 108-byte sun_path, 107 bytes fit directly and 108 go through the folder.
        if (static_cast<size_t>(path.size()) < sizeof m_address.sun_path) {
            set(path);
            return;
        }
        const qsizetype slash = path.lastIndexOf('/');
        if (slash < 0)
            return;
        const QByteArray folder = slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
        m_folder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        // mid(slash) keeps the slash: with the folder open as descriptor 7, ".../deep/a.sock"
        // becomes "/proc/self/fd/7/a.sock". A file name too long even for this is turned down by
        // set().
        if (m_folder >= 0)
            set("/proc/self/fd/" + QByteArray::number(m_folder) + path.mid(slash));
    }
    ~Address()
    {
        if (m_folder >= 0)
            ::close(m_folder);
    }
    Address(const Address&) = delete;
    Address& operator=(const Address&) = delete;

    bool ok() const { return m_ok; }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    static socklen_t size() { return sizeof(sockaddr_un); }

private:
    void set(const QByteArray& path)
    {
        if (static_cast<size_t>(path.size()) >= sizeof m_address.sun_path)
            return;
        std::memcpy(m_address.sun_path, path.constData(), static_cast<size_t>(path.size()));
        m_ok = true;
    }

    sockaddr_un m_address;
    // Must stay open until bind() or connect() is done, because the stored path may run through
    // it. Copying is deleted, as two copies would close it twice.
    int m_folder = -1;
    bool m_ok = false;
};

int remainingMs(const QDeadlineTimer& deadline, int atMost)
{
    // poll() takes a negative timeout as a wait without end, so the result is held between 0 and
    // atMost: with atMost 50, 120 ms left gives 50 and 20 ms gives 20.
    return static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 0, atMost));
}

// Waits for events on fd (if not -1) until timeoutMs; false when stopFd became readable.
bool waitFor(int fd, short events, int stopFd, int timeoutMs, bool* ready)
{
    // poll() skips entries whose descriptor is negative, so -1 needs no special case for either
    // one. With fd at -1 this is a pause that stopFd can cut short.
    pollfd waits[2] = {{fd, events, 0}, {stopFd, POLLIN, 0}};
    int got;
    do
        got = ::poll(waits, 2, timeoutMs);
    while (got < 0 && errno == EINTR);
    // Checked before fd, so a stop wins even when data has arrived too; *ready is then left
    // untouched.
    if (stopFd >= 0 && (waits[1].revents & (POLLIN | POLLHUP)) != 0)
        return false;
    *ready = got > 0 && waits[0].revents != 0;
    return true;
}

} // namespace

struct LocalListener::Connection {
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray received;
    // Runs from the accept and is not restarted by incoming bytes, so a sender that trickles its
    // request is dropped as well.
    QElapsedTimer since;
    quint64 order = 0;
};

LocalListener::LocalListener(Answer answer, QObject* parent)
    : QObject(parent), m_answer(std::move(answer))
{
}

LocalListener::~LocalListener()
{
    // drop() erases the entry, so the loop takes the first one afresh each time instead of keeping
    // an iterator.
    while (!m_connections.empty())
        drop(m_connections.begin()->first);
    // m_fd is set only by a listen() that succeeded, so after Taken or Failed the file at m_path
    // is not removed here.
    if (m_fd >= 0) {
        m_notifier.reset();
        ::close(m_fd);
        ::unlink(m_path.constData());
    }
    if (m_spare >= 0)
        ::close(m_spare);
}

LocalListener::Listened LocalListener::listen(const QString& path, bool replace)
{
    m_path = QFile::encodeName(path);
    const Address address(m_path);
    if (!address.ok())
        return Listened::Failed;
    struct stat there = {};
    // lstat() does not follow links: a symbolic link, even one to a socket, is not a socket itself
    // and gives Taken.
    if (::lstat(m_path.constData(), &there) == 0) {
        if (!S_ISSOCK(there.st_mode))
            return Listened::Taken;
        // Without replace, an existing socket file makes bind() fail with EADDRINUSE, and the
        // result is Failed with that errno.
        if (replace)
            ::unlink(m_path.constData());
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Listened::Failed;
    // The runtime folder is the user's alone already; the socket is too.
    if (::bind(fd, address.get(), Address::size()) != 0) {
        // close() may change errno, so the cause is put back for the caller.
        const int error = errno;
        ::close(fd);
        errno = error;
        return Listened::Failed;
    }
    // The mode is narrowed before listen(): until then connections are refused, so nobody gets in
    // under the wider mode that bind() may leave.
    if (::chmod(m_path.constData(), 0600) != 0 || ::listen(fd, MaxConnections) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(m_path.constData());
        errno = error;
        return Listened::Failed;
    }
    m_fd = fd;
    m_spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &LocalListener::accept);
    m_idleTimer = std::make_unique<QTimer>();
    // With IdleMs at 2000 the check runs every 500 ms, so an idle connection goes after roughly 2
    // to 2.5 seconds.
    m_idleTimer->setInterval(IdleMs / 4);
    connect(m_idleTimer.get(), &QTimer::timeout, this, &LocalListener::dropIdle);
    return Listened::Yes;
}

void LocalListener::accept()
{
    // A bounded number at a time, so that a stream of connections cannot keep the event
    // loop from everything else.
    for (int n = 0; n < 4 * MaxConnections; ++n) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            // These concern a single attempt, so the next connection is tried. Other errors end
            // the round, among them EAGAIN when the queue is empty.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EMFILE || errno == ENFILE)
                refuse();
            return;
        }
        ucred peer = {};
        socklen_t size = sizeof peer;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
            peer.uid != ::getuid()) {
            ::close(fd);
            continue;
        }
        if (m_connections.size() >= static_cast<size_t>(MaxConnections)) {
            const auto oldest = std::min_element(
                m_connections.begin(), m_connections.end(),
                [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
            // Makes room before the new entry is added, so the map never holds more than
            // MaxConnections.
            drop(oldest->first);
        }
        auto connection = std::make_unique<Connection>();
        connection->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connection->since.start();
        connection->order = ++m_accepted;
        connect(connection->notifier.get(), &QSocketNotifier::activated, this,
                [this, fd] { read(fd); });
        // Stored before read(), which finds the connection by its descriptor and would otherwise
        // return without reading.
        m_connections[fd] = std::move(connection);
        if (!m_idleTimer->isActive())
            m_idleTimer->start();
        // A copy sends its request as it connects: mostly it is there already.
        read(fd);
    }
}

void LocalListener::refuse()
{
    int fd = -1;
    if (m_spare >= 0) {
        ::close(m_spare);
        fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        // Taken back only after the refused connection is closed, which frees the slot this open
        // needs.
        m_spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        // Not even that: the listener rests a while rather than wake the loop again.
        m_notifier->setEnabled(false);
        QTimer::singleShot(IdleMs, this, [this] { m_notifier->setEnabled(true); });
    }
}

void LocalListener::read(int fd)
{
    const auto found = m_connections.find(fd);
    if (found == m_connections.end())
        return;
    Connection& connection = *found->second;
    char bytes[MaxRequest + 1];
    const ssize_t got = ::recv(fd, bytes, sizeof bytes, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got <= 0) {
        drop(fd);
        return;
    }
    connection.received.append(bytes, static_cast<qsizetype>(got));
    const qsizetype end = connection.received.indexOf('\n');
    if (end < 0) {
        // At 64 bytes without a line end the connection still waits for more; at 65 it is dropped.
        if (connection.received.size() > MaxRequest)
            drop(fd);
        return;
    }
    // Only the first line counts: bytes after it are ignored, and the connection closes after one
    // answer. An empty reply sends nothing, which askLocal reports as Answered with an empty
    // reply.
    const QByteArray reply = m_answer(connection.received.left(end + 1));
    if (!reply.isEmpty())
        (void)::send(fd, reply.constData(), static_cast<size_t>(reply.size()), MSG_NOSIGNAL);
    drop(fd);
}

void LocalListener::dropIdle()
{
    // Collected first, because drop() erases from the map that the loop is walking.
    std::vector<int> idle;
    for (const auto& [fd, connection] : m_connections)
        if (connection->since.hasExpired(IdleMs))
            idle.push_back(fd);
    for (const int fd : idle)
        drop(fd);
    if (m_connections.empty())
        m_idleTimer->stop();
}

void LocalListener::drop(int fd)
{
    const auto found = m_connections.find(fd);
    if (found == m_connections.end())
        return;
    // The notifier outlives the descriptor until the event loop deletes it. Left enabled, it would
    // watch a closed number, or one that a new connection has been given.
    found->second->notifier->setEnabled(false);
    // Dropped from its own notifier's signal: the notifier goes once that has returned.
    found->second->notifier.release()->deleteLater();
    m_connections.erase(found);
    ::close(fd);
}

LocalReply askLocal(const QString& path, const QByteArray& request, const QDeadlineTimer& deadline,
                    bool untilListening, int stopFd)
{
    // Starts as Absent, which is what the early returns for an unusable path, a failed socket() or
    // a foreign peer report.
    LocalReply result;
    const Address address(QFile::encodeName(path));
    if (!address.ok())
        return result;
    bool listenerSeen = false;
    int fd = -1;
    // Not waiting in connect(): a listener whose queue is full, as one that is stopped or
    // flooded has, would keep it there for ever.
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return result;
        if (::connect(fd, address.get(), Address::size()) == 0)
            break;
        const int error = errno;
        ::close(fd);
        fd = -1;
        // A full queue proves that a listener exists, so this is retried even without
        // untilListening, and running out of time then means Silent rather than Absent.
        if (error == EAGAIN || error == EINPROGRESS)
            listenerSeen = true;
        else if (!untilListening)
            return result;
        // Tested after the attempt, so even an expired deadline gets one try at connecting.
        if (deadline.hasExpired()) {
            result.outcome =
                listenerSeen ? LocalReply::Outcome::Silent : LocalReply::Outcome::Absent;
            return result;
        }
        bool ready = false;
        // No descriptor to watch here: it pauses for up to 50 ms between attempts, less when the
        // deadline is nearer.
        if (!waitFor(-1, 0, stopFd, remainingMs(deadline, 50), &ready)) {
            result.outcome = LocalReply::Outcome::Interrupted;
            return result;
        }
    }
    // The runtime folder is the user's alone, but the listener is asked who it is all the
    // same: a request's answer is believed only from the user's own copy.
    ucred peer = {};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::getuid()) {
        ::close(fd);
        return result;
    }
    result.outcome = LocalReply::Outcome::Silent;
    // A request that fails or goes out only in part is not resumed; the outcome stays Silent.
    if (::send(fd, request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL) ==
        request.size()) {
        while (!result.reply.endsWith('\n') && result.reply.size() < LocalListener::MaxRequest) {
            bool ready = false;
            // The cap of 1 << 30 ms is about 12 days and fits an int, so in practice the deadline
            // sets the wait.
            if (!waitFor(fd, POLLIN, stopFd, remainingMs(deadline, 1 << 30), &ready)) {
                result.outcome = LocalReply::Outcome::Interrupted;
                break;
            }
            if (!ready)
                break;
            char bytes[LocalListener::MaxRequest];
            const ssize_t got = ::recv(fd, bytes, sizeof bytes, 0);
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (got <= 0) {
                result.outcome = LocalReply::Outcome::Answered;
                break;
            }
            result.reply.append(bytes, static_cast<qsizetype>(got));
            result.outcome = LocalReply::Outcome::Answered;
        }
    }
    ::close(fd);
    return result;
}

} // namespace dialtaly
