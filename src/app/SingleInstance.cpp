#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace dialtaly {

namespace {

const QByteArray RaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray RaisedReply = QByteArrayLiteral("raised\n");

} // namespace

SingleInstance::SingleInstance(const QString& dataDirPath, QObject* parent)
    : QObject(parent), m_serverName(serverName(dataDirPath)),
      m_lock(QDir(dataDirPath).filePath(LockFileName))
{
    // Only a dead holder makes a lock stale, however long a copy has been running.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString& dataDirPath)
{
    const QString canonical = QFileInfo(dataDirPath).canonicalFilePath();
    const QByteArray key =
        QCryptographicHash::hash((canonical.isEmpty() ? dataDirPath : canonical).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    // The runtime folder belongs to the user alone (0700), so no one else can take the name.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtime).filePath(QStringLiteral("dialtaly-") + QString::fromLatin1(key));
}

SingleInstance::Claim SingleInstance::claim(int waitMs)
{
    if (m_lock.tryLock(0)) {
        listen();
        return Claim::First;
    }
    if (m_lock.error() != QLockFile::LockFailedError) {
        // The lock cannot even be made (a read-only folder): run as before rather than
        // refuse to start.
        return Claim::First;
    }
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(waitMs))
        return Claim::OtherUnreachable;
    socket.write(RaiseRequest);
    if (!socket.waitForBytesWritten(waitMs))
        return Claim::OtherUnreachable;
    QByteArray reply;
    while (!reply.endsWith('\n') && reply.size() < 64 && socket.waitForReadyRead(waitMs))
        reply += socket.readAll();
    return reply == RaisedReply ? Claim::OtherRaised : Claim::OtherUnreachable;
}

void SingleInstance::release()
{
    m_server.reset();
    m_lock.unlock();
}

void SingleInstance::listen()
{
    // Holding the lock, this is the only live copy: a socket file left is a crashed one's.
    QLocalServer::removeServer(m_serverName);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        m_server.reset();
        return;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::answer);
}

void SingleInstance::answer()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Anything but the one request, or a flood, is dropped.
            if (socket->bytesAvailable() > 64) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            if (socket->readLine(64) == RaiseRequest) {
                emit raiseRequested();
                socket->write(RaisedReply);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

} // namespace dialtaly
