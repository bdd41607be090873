// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of the running call: the interface named in Edit > Follow connection when one
// is named (following on or not), otherwise those of the default routes, read at each tick.
// Loopback never counts. A call during which no interface could be read has no figure.
#pragma once

#include "net/ByteCount.h"
#include "net/CounterSource.h"

#include <memory>

namespace dialtaly {

class DataDir;

class CallBytes {
public:
    // The kernel's counters unless a source is given.
    explicit CallBytes(std::unique_ptr<CounterSource> source = nullptr);
    ~CallBytes();

    // A call starts: its first reading is where it counts from. An empty name counts the
    // default routes' interfaces.
    void start(const QByteArray& interfaceName);
    void read();
    // The call has ended: a last reading, then none until the next start.
    void stop();

    bool counting() const { return m_counting; }
    std::optional<quint64> received() const { return m_count.received(); }
    std::optional<quint64> sent() const { return m_count.sent(); }

private:
    std::unique_ptr<CounterSource> m_source;
    ByteCount m_count;
    QByteArray m_interface;
    bool m_counting = false;
};

// The interface the settings file names, whether following is on or not; empty where it
// names none, cannot be read or holds no settings (told when the dialog is used, not here).
QByteArray countedInterfaceName(const DataDir& dir);

} // namespace dialtaly
