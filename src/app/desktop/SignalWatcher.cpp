// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalWatcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dialtaly {

namespace {

// Carries a signal out of its handler into the event loop: onSignal writes the number as one byte
// into a socket pair, the notifier wakes readPending, and that emits received for each byte. The
// pair is global because a signal handler is given no object.
constexpr int Watched[3] = {SIGTERM, SIGHUP, SIGINT};

// The handler may only write to a descriptor; the event loop reads the other end.
int g_pipe[2] = {-1, -1};

extern "C" void onSignal(int signalNumber)
{
    // write may change errno, which the interrupted code may be about to test.
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

SignalWatcher::SignalWatcher(QObject* parent) : QObject(parent)
{
    // With a pair already open, or none to be had, m_notifier stays null and the destructor leaves
    // handlers and pair alone.
    if (g_pipe[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return;
    // A flood of signals must never block the handler.
    ::fcntl(g_pipe[1], F_SETFL, ::fcntl(g_pipe[1], F_GETFL) | O_NONBLOCK);
    ::fcntl(g_pipe[0], F_SETFL, ::fcntl(g_pipe[0], F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatcher::readPending);

    // Installed last, since a signal may come at once and needs the pair ready.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t n = 0; n < 3; ++n)
        ::sigaction(Watched[n], &action, &m_previous[n]);
}

SignalWatcher::~SignalWatcher()
{
    if (!m_notifier)
        return;
    // Handlers go back before the pair closes, so that onSignal does not write to a closed or
    // reused descriptor.
    for (size_t n = 0; n < 3; ++n)
        ::sigaction(Watched[n], &m_previous[n], nullptr);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

int SignalWatcher::pendingFd() const
{
    return m_notifier ? g_pipe[0] : -1;
}

void SignalWatcher::readPending()
{
    char bytes[16];
    ssize_t count;
    // Reads until the non-blocking end is empty; a SIGTERM and a SIGINT that came together give
    // two emissions.
    while ((count = ::read(g_pipe[0], bytes, sizeof bytes)) > 0)
        for (ssize_t n = 0; n < count; ++n)
            emit received(static_cast<unsigned char>(bytes[n]));
}

} // namespace dialtaly
