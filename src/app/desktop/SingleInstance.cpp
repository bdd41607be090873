// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include "app/desktop/LocalSocket.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dialtaly {

namespace {

const QByteArray RaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray RaisedReply = QByteArrayLiteral("raised\n");

// The call requests and their answers, one line each.
struct RequestWord {
    CallRequest request;
    QByteArray line;
};
const RequestWord RequestWords[] = {{CallRequest::Start, QByteArrayLiteral("start\n")},
                                    {CallRequest::Stop, QByteArrayLiteral("stop\n")},
                                    {CallRequest::Toggle, QByteArrayLiteral("toggle\n")},
                                    {CallRequest::Show, QByteArrayLiteral("call\n")}};
struct AnswerWord {
    CallAnswer answer;
    QByteArray line;
};
const AnswerWord AnswerWords[] = {{CallAnswer::Started, QByteArrayLiteral("started\n")},
                                  {CallAnswer::Stopped, QByteArrayLiteral("stopped\n")},
                                  {CallAnswer::AlreadyRunning, QByteArrayLiteral("running\n")},
                                  {CallAnswer::NotRunning, QByteArrayLiteral("idle\n")},
                                  {CallAnswer::Busy, QByteArrayLiteral("busy\n")}};
const QByteArray NoCallReply = QByteArrayLiteral("none\n");
const QByteArray CallReplyWord = QByteArrayLiteral("call");

QByteArray requestLine(CallRequest request)
{
    for (const RequestWord& word : RequestWords)
        if (word.request == request)
            return word.line;
    return {};
}

enum class LockState { Free, Held, Refused };

QString whatItIs(mode_t mode)
{
    if (S_ISLNK(mode))
        return QCoreApplication::translate("SingleInstance", "a link");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("SingleInstance", "a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("SingleInstance", "a pipe (FIFO)");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("SingleInstance", "a socket");
    if (S_ISREG(mode))
        return QCoreApplication::translate("SingleInstance", "a file");
    return QCoreApplication::translate("SingleInstance", "a device or other special file");
}

QString withoutSocket(const QString& why)
{
    return QCoreApplication::translate(
               "SingleInstance",
               "Dialtaly cannot make the socket through which a second copy started on these "
               "files would bring this one to the front: %1.\n\nDialtaly runs all the same; "
               "a second copy only says that it is already running.")
        .arg(why);
}

QString shownPath(const QByteArray& path)
{
    return QDir::toNativeSeparators(QFile::decodeName(path));
}

// The user's private runtime folder, or empty with why not: the socket goes nowhere else.
QByteArray runtimeFolder(QString* why)
{
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    struct stat status = {};
    if (folder.isEmpty())
        *why = QCoreApplication::translate("SingleInstance",
                                           "no runtime folder is set (XDG_RUNTIME_DIR)");
    else if (!folder.startsWith('/'))
        *why = QCoreApplication::translate("SingleInstance",
                                           "the runtime folder \"%1\" is not a full path")
                   .arg(shownPath(folder));
    else if (::stat(folder.constData(), &status) != 0)
        *why = QCoreApplication::translate("SingleInstance",
                                           "the runtime folder \"%1\" cannot be used (%2)")
                   .arg(shownPath(folder), QString::fromLocal8Bit(std::strerror(errno)));
    else if (!S_ISDIR(status.st_mode) || status.st_uid != ::getuid() ||
             (status.st_mode & 0777) != 0700)
        *why = QCoreApplication::translate(
                   "SingleInstance", "the runtime folder \"%1\" is not a folder that only you "
                                     "can open and write in")
                   .arg(shownPath(folder));
    else
        return folder;
    return {};
}

QString inTheWay(const QString& path, const QString& why)
{
    return QCoreApplication::translate(
               "SingleInstance",
               "Dialtaly cannot start: \"%1\", where it keeps the lock that lets one "
               "copy run on these files, %2.\n\nRemove \"%1\" and start Dialtaly "
               "again.")
        .arg(QDir::toNativeSeparators(path), why);
}

// A holder's process id, first line of the lock, that runs a program of this one's name.
bool holderRuns(int fd)
{
    char bytes[64] = {};
    const ssize_t got = ::pread(fd, bytes, sizeof bytes - 1, 0);
    if (got <= 0)
        return false;
    const QByteArray first = QByteArray(bytes, static_cast<qsizetype>(got)).split('\n').value(0);
    bool number = false;
    const qint64 pid = first.toLongLong(&number);
    if (!number || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return false;
    const QString theirs = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    const QString ours = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return theirs.isEmpty() || QFileInfo(theirs).fileName() == QFileInfo(ours).fileName();
}

// Clears the way for QLockFile, which would wait for ever on a FIFO and take an empty or
// damaged lock for a live one. A running copy keeps a flock on its lock, so a lock that
// can be flocked has no holder and goes; without flock (some network file systems) the
// process id in it decides. Nothing but a regular file of that name is ever removed.
LockState clearStaleLock(const QString& path, QString* refusal)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat named = {};
    if (::lstat(native.constData(), &named) != 0)
        return LockState::Free;
    if (!S_ISREG(named.st_mode)) {
        *refusal = inTheWay(path, QCoreApplication::translate("SingleInstance", "is %1, not a file")
                                      .arg(whatItIs(named.st_mode)));
        return LockState::Refused;
    }
    // Not waiting: should a FIFO have taken the name meanwhile, it is opened and refused.
    const int fd =
        ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return LockState::Free;
        *refusal =
            inTheWay(path, QCoreApplication::translate("SingleInstance", "cannot be read (%1)")
                               .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return LockState::Refused;
    }
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        *refusal = inTheWay(path, QCoreApplication::translate("SingleInstance", "is not a file"));
        return LockState::Refused;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || holderRuns(fd))) {
        ::close(fd);
        return LockState::Held;
    }
    // No copy holds it. Removed only while the name is still this file: a copy that took
    // the name meanwhile holds a lock of its own.
    LockState state = LockState::Free;
    struct stat now = {};
    if (::lstat(native.constData(), &now) == 0 && now.st_ino == opened.st_ino &&
        now.st_dev == opened.st_dev && ::unlink(native.constData()) != 0 && errno != ENOENT) {
        *refusal =
            inTheWay(path, QCoreApplication::translate(
                               "SingleInstance", "was left by a copy that no longer runs, but "
                                                 "cannot be removed (%1)")
                               .arg(QString::fromLocal8Bit(std::strerror(errno))));
        state = LockState::Refused;
    }
    ::close(fd);
    return state;
}

// A lock file whose holder runs: a copy is there, though it may not listen yet. Only read.
bool lockHeld(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat opened = {};
    const bool held = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && holderRuns(fd);
    ::close(fd);
    return held;
}

// The reply to Show: "call", the seconds and the cost so far, or "none".
CallReply readCallReply(const QByteArray& reply)
{
    CallReply read;
    read.outcome = CallReply::Outcome::Unknown;
    if (reply == NoCallReply) {
        read.outcome = CallReply::Outcome::Answered;
        return read;
    }
    const QList<QByteArray> words = reply.trimmed().split(' ');
    if (words.size() != 3 || words[0] != CallReplyWord)
        return read;
    bool secondsRead = false;
    bool costRead = false;
    read.call.seconds = words[1].toLongLong(&secondsRead);
    read.call.cost = words[2].toDouble(&costRead);
    if (secondsRead && costRead && read.call.seconds >= 0 && read.call.cost >= 0) {
        read.call.running = true;
        read.outcome = CallReply::Outcome::Answered;
    }
    return read;
}

} // namespace

SingleInstance::SingleInstance(const QString& dataDirPath, QObject* parent)
    : QObject(parent), m_dataDirPath(dataDirPath),
      m_lockPath(QDir(dataDirPath).filePath(LockFileName)), m_lock(m_lockPath)
{
    QString why;
    m_serverName = serverName(dataDirPath, &why);
    if (m_serverName.isEmpty())
        m_socketProblem = withoutSocket(why);
    // Only a dead holder makes a lock stale, however long a copy has been running.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    m_server.reset();
    if (m_folderLock >= 0)
        ::close(m_folderLock);
}

QString SingleInstance::serverName(const QString& dataDirPath, QString* problem)
{
    QString why;
    const QByteArray runtime = runtimeFolder(&why);
    if (runtime.isEmpty()) {
        if (problem)
            *problem = why;
        return {};
    }
    const QString canonical = QFileInfo(dataDirPath).canonicalFilePath();
    const QByteArray key =
        QCryptographicHash::hash((canonical.isEmpty() ? dataDirPath : canonical).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    // The runtime folder belongs to the user alone (0700), so no one else can take the name.
    // A folder too deep for a socket's address is reached through a descriptor of it.
    return QFile::decodeName(runtime) + QStringLiteral("/dialtaly-") + QString::fromLatin1(key);
}

SingleInstance::Claim SingleInstance::claim(int waitMs, int stopFd)
{
    if (clearStaleLock(m_lockPath, &m_refusal) == LockState::Refused)
        return Claim::Refused;
    bool held = false;
    if (m_lock.tryLock(0)) {
        // A copy running where no lock file could be made holds the folder's own lock.
        if (!lockFolder(&held) && held) {
            m_lock.unlock();
            return raiseOther(waitMs, true, stopFd);
        }
        listen(true);
        return Claim::First;
    }
    if (m_lock.error() == QLockFile::LockFailedError)
        return raiseOther(waitMs, true, stopFd);
    // No lock file can be made (a read-only folder): the folder itself is locked instead.
    if (lockFolder(&held)) {
        listen(true);
        return Claim::First;
    }
    if (held)
        return raiseOther(waitMs, true, stopFd);
    // No lock at all: a copy that listens already is asked to the front; otherwise this one
    // runs, listening in its stead.
    const Claim other = raiseOther(waitMs, false, stopFd);
    if (other != Claim::OtherRunning)
        return other;
    listen(false);
    return Claim::FirstUnlocked;
}

bool SingleInstance::lockFolder(bool* held)
{
    *held = false;
    if (m_folderLock >= 0)
        return true;
    const int fd = ::open(QFile::encodeName(m_dataDirPath).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        *held = errno == EWOULDBLOCK;
        ::close(fd);
        return false;
    }
    m_folderLock = fd;
    return true;
}

SingleInstance::Claim SingleInstance::raiseOther(int waitMs, bool untilListening, int stopFd)
{
    // Without a runtime folder there is nothing to ask on.
    if (m_serverName.isEmpty())
        return Claim::OtherRunning;
    // A copy that has just taken the lock listens a moment later: its socket is looked for
    // again until the time is up.
    const LocalReply answer =
        askLocal(m_serverName, RaiseRequest, QDeadlineTimer(waitMs), untilListening, stopFd);
    switch (answer.outcome) {
    case LocalReply::Outcome::Answered:
        return answer.reply == RaisedReply ? Claim::OtherRaised : Claim::OtherSilent;
    case LocalReply::Outcome::Absent:
        return Claim::OtherRunning;
    case LocalReply::Outcome::Silent:
        return Claim::OtherSilent;
    case LocalReply::Outcome::Interrupted:
        break;
    }
    return Claim::Interrupted;
}

void SingleInstance::answerCallRequests(std::function<CallAnswer(CallRequest)> act,
                                        std::function<RunningCall()> call)
{
    m_act = std::move(act);
    m_call = std::move(call);
}

QByteArray SingleInstance::answerCall(const QByteArray& line) const
{
    if (!m_act || !m_call)
        return {};
    for (const RequestWord& word : RequestWords) {
        if (word.line != line)
            continue;
        if (word.request == CallRequest::Show) {
            const RunningCall call = m_call();
            if (!call.running)
                return NoCallReply;
            return CallReplyWord + ' ' + QByteArray::number(call.seconds) + ' ' +
                   QByteArray::number(call.cost, 'f', 6) + '\n';
        }
        const CallAnswer answer = m_act(word.request);
        for (const AnswerWord& said : AnswerWords)
            if (said.answer == answer)
                return said.line;
    }
    return {};
}

CallReply SingleInstance::ask(const QString& dataDirPath, CallRequest request, int waitMs,
                              int stopFd)
{
    CallReply result;
    // A copy that holds the lock but cannot be asked (it has no socket, or there is no
    // runtime folder to find it in) is there all the same: it does not answer.
    const bool held = lockHeld(QDir(dataDirPath).filePath(LockFileName));
    if (held)
        result.outcome = CallReply::Outcome::Silent;
    const QString name = serverName(dataDirPath);
    if (name.isEmpty())
        return result;
    // A copy that has just taken the lock listens a moment later.
    const LocalReply answer =
        askLocal(name, requestLine(request), QDeadlineTimer(waitMs), held, stopFd);
    switch (answer.outcome) {
    case LocalReply::Outcome::Answered:
        break;
    case LocalReply::Outcome::Absent:
        return result;
    case LocalReply::Outcome::Silent:
        result.outcome = CallReply::Outcome::Silent;
        return result;
    case LocalReply::Outcome::Interrupted:
        result.outcome = CallReply::Outcome::Interrupted;
        return result;
    }
    if (request == CallRequest::Show)
        return readCallReply(answer.reply);
    result.outcome = CallReply::Outcome::Unknown;
    for (const AnswerWord& said : AnswerWords)
        if (said.line == answer.reply) {
            result.outcome = CallReply::Outcome::Answered;
            result.answer = said.answer;
        }
    return result;
}

void SingleInstance::release()
{
    m_server.reset();
    m_lock.unlock();
    if (m_folderLock >= 0)
        ::close(m_folderLock);
    m_folderLock = -1;
}

bool SingleInstance::listen(bool holdingLock)
{
    if (m_serverName.isEmpty())
        return false;
    // Anything but the requests named here is answered with nothing.
    m_server = std::make_unique<LocalListener>([this](const QByteArray& request) {
        if (request == RaiseRequest) {
            emit raiseRequested();
            return RaisedReply;
        }
        return answerCall(request);
    });
    // Holding the lock, this is the only live copy: a socket left is a crashed one's. Without
    // it, a socket found there is replaced only as nobody answered on it.
    LocalListener::Listened listened = m_server->listen(m_serverName, holdingLock);
    if (listened == LocalListener::Listened::Failed && !holdingLock)
        listened = m_server->listen(m_serverName, true);
    if (listened == LocalListener::Listened::Yes)
        return true;
    const int error = errno;
    m_server.reset();
    const QByteArray native = QFile::encodeName(m_serverName);
    struct stat there = {};
    if (listened == LocalListener::Listened::Taken && ::lstat(native.constData(), &there) == 0)
        m_socketProblem = withoutSocket(
            QCoreApplication::translate("SingleInstance", "its name \"%1\" is taken by %2")
                .arg(shownPath(native), whatItIs(there.st_mode)));
    else
        m_socketProblem = withoutSocket(
            QCoreApplication::translate("SingleInstance", "\"%1\" cannot be made (%2)")
                .arg(shownPath(native), QString::fromLocal8Bit(std::strerror(error))));
    return false;
}

} // namespace dialtaly
