// SPDX-License-Identifier: GPL-3.0-or-later
// A counter source whose interfaces the test sets before each reading, and which counts
// what it was asked.
#pragma once

#include "net/CounterSource.h"

#include <memory>

namespace dialtaly::test {

// Answers counter readings from a list the test owns and may change between calls, since the list
// is looked up anew at each reading. One reading gives the links flagged as default routes, in
// list order, the other the first link of a given name, or nothing when there is none.
struct FakeLink {
    const char* name = "";
    int index = 0;
    quint64 received = 0;
    quint64 sent = 0;
    bool defaultRoute = false;
    bool loopback = false;
};

struct FakeLinks {
    std::vector<FakeLink> now;
    int readings = 0;
    int releases = 0;
};

class FakeCounters final : public CounterSource {
public:
    explicit FakeCounters(std::shared_ptr<FakeLinks> links) : m_links(std::move(links)) {}

    std::vector<InterfaceCounters> defaultRouteCounters() override
    {
        ++m_links->readings;
        std::vector<InterfaceCounters> counters;
        for (const FakeLink& link : m_links->now)
            if (link.defaultRoute)
                counters.push_back(counted(link));
        return counters;
    }
    std::optional<InterfaceCounters> counters(const QByteArray& name) override
    {
        // Counted before the search, so that asking for a missing interface is a reading too.
        ++m_links->readings;
        for (const FakeLink& link : m_links->now)
            if (name == link.name)
                return counted(link);
        return std::nullopt;
    }
    void release() override { ++m_links->releases; }

private:
    static InterfaceCounters counted(const FakeLink& link)
    {
        return {link.name, link.index, link.loopback, link.received, link.sent};
    }
    // Shared with the test, which can still check the counts after the source is destroyed if it
    // keeps its own pointer.
    std::shared_ptr<FakeLinks> m_links;
};

} // namespace dialtaly::test
