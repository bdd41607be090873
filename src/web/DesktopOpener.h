// SPDX-License-Identifier: GPL-3.0-or-later
// The user's default browser, mail program, file manager or document viewer, reached through
// the desktop's xdg-open, whose exit status says whether anything opened the address.
#pragma once

#include "Opener.h"

#include <QObject>

#include <chrono>

namespace dialtaly {

class DesktopOpener final : public Opener {
public:
    // patience: how long xdg-open may run before the address counts as opened. Some desktops'
    // xdg-open waits until the browser it started is closed again.
    explicit DesktopOpener(std::chrono::milliseconds patience = std::chrono::seconds(20));
    ~DesktopOpener() override;
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;

    void openUrl(const QUrl& url, Done done) override;

    // How many xdg-opens have not ended yet.
    int running() const;

private:
    std::chrono::milliseconds m_patience;
    QObject m_processes; // parent of the xdg-opens still running
};

// Why xdg-open did not open an address, from its exit status.
QString xdgOpenFailure(int exitStatus);

} // namespace dialtaly
