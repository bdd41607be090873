// SPDX-License-Identifier: GPL-3.0-or-later
// What a call moved: the bytes received and sent, and their sum split into parts by the time
// they were moved, so that each part can be priced at the data rate in force then (a call
// across 08:00 pays each side at its rate), now or under another tariff.
#pragma once

#include <QDateTime>

#include <vector>

namespace dialtaly {

// From start until the next part's start (the last: until the call's end), bytes moved in
// either direction.
struct DataPart {
    QDateTime start;
    quint64 bytes = 0;

    bool operator==(const DataPart& other) const
    {
        return start == other.start && bytes == other.bytes;
    }
};

struct DataUse {
    quint64 received = 0;
    quint64 sent = 0;
    // In time order; their bytes add up to received + sent. A part starts at the call's start,
    // at each full hour of local time and at each change of the data tariff's rate.
    std::vector<DataPart> parts;

    quint64 total() const { return received + sent; }
    bool operator==(const DataUse& other) const
    {
        return received == other.received && sent == other.sent && parts == other.parts;
    }
};

} // namespace dialtaly
