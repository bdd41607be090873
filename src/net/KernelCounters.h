// The kernel's interface counters (IFLA_STATS64), asked for on a route netlink socket of
// its own at each reading: the watcher's socket exists only while the link is followed.
// The default routes are asked for once per call and again only after the kernel told of
// a change of routes or links on a second socket, so a reading is one request per interface.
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
    bool open();
    // Reads what the news socket holds; true when routes or links may have changed.
    bool changedSinceAsked();
    bool askRoutes();
    std::optional<InterfaceCounters> askLink(int index, const QByteArray& name);
    // Sends the request and reads its answer to the end; false when none came whole.
    struct Answer;
    bool ask(void* request, quint32 length, bool dump, Answer* answer);

    int m_requests = -1;
    int m_news = -1;
    quint32 m_sequence = 0;
    bool m_routesKnown = false;
    std::vector<int> m_routeInterfaces;
    std::unique_ptr<char[]> m_buffer;
};

} // namespace dialtaly
