// SPDX-License-Identifier: GPL-3.0-or-later
// The print service as the tests meet it: a cupsd of the test's own, on a Unix socket in a
// temporary folder with its own configuration, spool and logs; a server there that refuses
// whatever it is asked; and libcups pointed at one of them for as long as the test runs.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include <cups/cups.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace dialtaly::test {

// libcups, and the user's own default printer, as the test sets them; as they were after.
class ScopedCupsServer {
public:
    // defaultPrinter: the user's own (PRINTER), none when empty.
    ScopedCupsServer(const QString& server, const QString& defaultPrinter)
        : m_server(save("CUPS_SERVER")), m_printer(save("PRINTER")), m_lpdest(save("LPDEST"))
    {
        qputenv("CUPS_SERVER", QFile::encodeName(server));
        if (defaultPrinter.isEmpty())
            qunsetenv("PRINTER");
        else
            qputenv("PRINTER", defaultPrinter.toLocal8Bit());
        qunsetenv("LPDEST");
        cupsSetServer(nullptr); // read again from the environment
    }
    ~ScopedCupsServer()
    {
        restore("CUPS_SERVER", m_server);
        restore("PRINTER", m_printer);
        restore("LPDEST", m_lpdest);
        cupsSetServer(nullptr);
    }
    ScopedCupsServer(const ScopedCupsServer&) = delete;
    ScopedCupsServer& operator=(const ScopedCupsServer&) = delete;

private:
    struct Saved {
        bool set = false;
        QByteArray value;
    };
    static Saved save(const char* name) { return {qEnvironmentVariableIsSet(name), qgetenv(name)}; }
    static void restore(const char* name, const Saved& saved)
    {
        if (saved.set)
            qputenv(name, saved.value);
        else
            qunsetenv(name);
    }

    Saved m_server;
    Saved m_printer;
    Saved m_lpdest;
};

// A cupsd with no printer, listening only on its own socket.
class PrivateCupsd {
public:
    // Empty when it runs; else why not.
    QString start()
    {
        const QString cupsd = QStandardPaths::findExecutable(
            QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        if (cupsd.isEmpty())
            return QStringLiteral("cupsd (Debian package cups-daemon) is not installed");
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        const QByteArray root = QFile::encodeName(m_dir.path());
        for (const char* folder : {"spool", "cache", "state", "temp", "log"})
            QDir(m_dir.path()).mkdir(QString::fromLatin1(folder));
        const QString config = m_dir.filePath(QStringLiteral("cupsd.conf"));
        const QString files = m_dir.filePath(QStringLiteral("cups-files.conf"));
        if (!write(config, "Listen " + QFile::encodeName(socket()) +
                               "\nBrowsing No\nWebInterface No\nLogLevel warn\n") ||
            !write(files, "ServerRoot " + root + "\nRequestRoot " + root + "/spool\nCacheDir " +
                              root + "/cache\nStateDir " + root + "/state\nTempDir " + root +
                              "/temp\nErrorLog " + root + "/log/error_log\nAccessLog " + root +
                              "/log/access_log\nPageLog " + root + "/log/page_log\n"))
            return QStringLiteral("its configuration could not be written");
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), config,
                               QStringLiteral("-s"), files});
        if (!QTest::qWaitFor(
                [this] {
                    return QFileInfo::exists(socket()) || m_daemon.state() == QProcess::NotRunning;
                },
                20 * 1000) ||
            !QFileInfo::exists(socket()))
            return QStringLiteral("cupsd did not start: ") +
                   QString::fromLocal8Bit(m_daemon.readAll());
        return {};
    }

    ~PrivateCupsd()
    {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(10 * 1000)) {
            m_daemon.kill();
            m_daemon.waitForFinished();
        }
    }

    QString socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }

private:
    static bool write(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
};

// A server on a Unix socket that answers every request with one HTTP status and no body: a
// service that is there but turns the program away.
class RefusingServer {
public:
    // Empty when it listens; else why not.
    QString listen(const QByteArray& statusLine)
    {
        m_status = statusLine;
        const QByteArray path = QFile::encodeName(socket());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (!m_dir.isValid() || path.size() >= static_cast<int>(sizeof address.sun_path))
            return QStringLiteral("no short temporary folder");
        std::memcpy(address.sun_path, path.constData(), path.size());
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listener < 0 ||
            ::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 4) != 0)
            return QStringLiteral("no socket: ") + QString::fromLocal8Bit(std::strerror(errno));
        m_thread = std::thread([this] { serve(); });
        return {};
    }

    ~RefusingServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }

    QString socket() const { return m_dir.filePath(QStringLiteral("s")); }

private:
    void serve()
    {
        while (!m_stop) {
            pollfd waiting{m_listener, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            answer(client);
            ::close(client);
        }
    }

    // Reads the request to its end, so that closing does not reset the connection, and
    // answers it.
    void answer(int client)
    {
        QByteArray request;
        qsizetype bodyLeft = -1;
        char buffer[4096];
        while (bodyLeft != 0) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 5000) <= 0)
                return;
            const ssize_t got = ::read(client, buffer, sizeof buffer);
            if (got <= 0)
                return;
            if (bodyLeft > 0) {
                bodyLeft = std::max<qsizetype>(0, bodyLeft - got);
                continue;
            }
            request.append(buffer, got);
            const qsizetype headEnd = request.indexOf("\r\n\r\n");
            if (headEnd < 0)
                continue;
            qsizetype length = 0;
            for (const QByteArray& line : request.left(headEnd).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            bodyLeft = std::max<qsizetype>(0, length - (request.size() - headEnd - 4));
        }
        const QByteArray reply =
            "HTTP/1.1 " + m_status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        [[maybe_unused]] const ssize_t sent = ::write(client, reply.constData(), reply.size());
    }

    QTemporaryDir m_dir{QStringLiteral("/tmp/dialtaly-XXXXXX")};
    QByteArray m_status;
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace dialtaly::test
