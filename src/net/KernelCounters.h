// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel's interface counters, asked for on a route netlink socket of its own (the
// watcher's socket exists only while the link is followed). Which interfaces to read (the
// named one, or those the default routes leave by) is worked out at the first reading and
// again only after the kernel told of a change of links or routes on a second socket; a
// reading is then one small request per interface (RTM_GETSTATS, the 64-bit counters alone).
#pragma once

#include "net/CounterSource.h"

#include <QByteArray>

#include <memory>

namespace dialtaly {

class KernelCounters final : public CounterSource {
public:
    KernelCounters();
    ~KernelCounters() override;
    KernelCounters(const KernelCounters&) = delete;
    KernelCounters& operator=(const KernelCounters&) = delete;

    std::vector<InterfaceCounters> defaultRouteCounters() override;
    std::optional<InterfaceCounters> counters(const QByteArray& name) override;
    void release() override;

private:
    struct Answer;
    // Which interfaces: the default routes' for an empty name.
    std::vector<InterfaceCounters> read(const QByteArray& name);
    bool open();
    // Reads what the news socket holds; true when links or routes may have changed.
    bool changedSinceAsked();
    void resolve(const QByteArray& name);
    std::optional<InterfaceCounters> askLink(int index, const QByteArray& name);
    // Nothing when the interface of that index is gone.
    std::optional<InterfaceCounters> askStats(int index);
    // Sends the request and reads its answer to the end; false when none came whole.
    bool ask(void* request, quint32 length, bool dump, Answer* answer);

    int m_requests = -1;
    int m_news = -1;
    quint32 m_sequence = 0;
    bool m_resolved = false;
    QByteArray m_resolvedName;
    std::vector<InterfaceCounters> m_interfaces; // their names, numbers and flags
    bool m_noStats = false;                      // a kernel without RTM_GETSTATS
    std::unique_ptr<char[]> m_buffer;
};

} // namespace dialtaly
