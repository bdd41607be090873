// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <vector>

namespace dialtaly {

QString xdgOpenFailure(int exitStatus)
{
    switch (exitStatus) {
    case 1:
        return QCoreApplication::translate("DesktopOpener",
                                           "xdg-open did not understand what it was asked");
    case 2:
        return QCoreApplication::translate("DesktopOpener",
                                           "xdg-open found no such file or folder");
    case 3:
        return QCoreApplication::translate("DesktopOpener",
                                           "xdg-open found no program set up to open it");
    case 4:
        return QCoreApplication::translate("DesktopOpener",
                                           "the program xdg-open chose could not open it");
    default:
        return QCoreApplication::translate("DesktopOpener", "xdg-open ended with status %1")
            .arg(exitStatus);
    }
}

DesktopOpener::DesktopOpener(std::chrono::milliseconds patience) : m_patience(patience) {}

DesktopOpener::~DesktopOpener()
{
    // An xdg-open still running waits on the program it started, which ending it could take
    // along: it is left to run, and its object kept until the program ends.
    static std::vector<QProcess*> leftRunning;
    for (QProcess* process : m_processes.findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        process->disconnect();
        process->setParent(nullptr);
        leftRunning.push_back(process);
    }
}

int DesktopOpener::running() const
{
    int count = 0;
    for (const QProcess* process : m_processes.findChildren<QProcess*>(Qt::FindDirectChildrenOnly))
        if (process->state() != QProcess::NotRunning)
            ++count;
    return count;
}

void DesktopOpener::openUrl(const QUrl& url, Done done)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        // Qt's own way knows desktops without xdg-open, but says only whether it started one.
        if (QDesktopServices::openUrl(url))
            done({true, QString()});
        else
            done({false, QCoreApplication::translate(
                             "DesktopOpener", "the desktop has no program set up to open it")});
        return;
    }

    auto* process = new QProcess(&m_processes);
    process->setProgram(xdgOpen);
    // One argument, never through a shell; a local file goes as its path, which every
    // desktop's opener takes.
    process->setArguments(
        {url.isLocalFile() ? url.toLocalFile() : QString::fromUtf8(url.toEncoded())});
    process->setStandardInputFile(QProcess::nullDevice());
    // The browser it starts may write for as long as it runs: nothing here reads it.
    process->setProcessChannelMode(QProcess::ForwardedChannels);

    // Called once: by the outcome, or by patience running out first.
    auto answer = std::make_shared<Done>(std::move(done));
    const auto tell = [answer](const OpenOutcome& outcome) {
        if (!*answer)
            return;
        const Done once = std::move(*answer);
        *answer = nullptr;
        once(outcome);
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, tell](int exitStatus, QProcess::ExitStatus how) {
                         process->deleteLater();
                         if (how == QProcess::CrashExit)
                             tell({false, QCoreApplication::translate(
                                              "DesktopOpener", "xdg-open stopped unexpectedly")});
                         else if (exitStatus != 0)
                             tell({false, xdgOpenFailure(exitStatus)});
                         else
                             tell({true, QString()});
                     });
    QObject::connect(
        process, &QProcess::errorOccurred, process, [process, tell](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            process->deleteLater();
            tell({false,
                  QCoreApplication::translate("DesktopOpener", "xdg-open could not be started: %1")
                      .arg(process->errorString())});
        });
    QTimer::singleShot(m_patience, process, [tell] { tell({true, QString()}); });
    process->start();
}

} // namespace dialtaly
