// SPDX-License-Identifier: GPL-3.0-or-later
// The state of one named interface, kept from the kernel's link messages: the answer to a
// request for every link, then the news as links change. A link renamed away or deleted
// is down, as is a name the answer does not hold.
#pragma once

#include "LinkMessages.h"

#include <QByteArray>

namespace dialtaly {

class LinkTracker {
public:
    // Follows another name (empty for none); its state is down until heard of.
    void follow(const QByteArray& name);
    // A request for every link went out with this number from this port.
    void asked(quint32 sequence, quint32 port);
    // The request was not sent, or the socket closed: no answer will come.
    void forgetRequest() { m_asking = false; }

    struct Taken {
        bool changed = false;  // the followed link went up or down
        bool answered = false; // this ended the answer to the request
    };
    Taken take(const LinkMessage& message);

    bool isUp() const { return m_up; }
    bool asking() const { return m_asking; }

private:
    bool setUp(bool up);

    QByteArray m_name;
    int m_index = 0; // the followed interface's index while known, else 0
    bool m_up = false;
    bool m_asking = false;
    bool m_heard = false; // news of the followed name since the request
    quint32 m_sequence = 0;
    quint32 m_port = 0;
};

} // namespace dialtaly
