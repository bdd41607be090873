// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the kernel's route netlink messages about network links, and what "up" means for
// a link. A datagram is taken as untrusted bytes: every length is checked before it is
// read, and a message that is cut short or out of shape is passed over.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <vector>

namespace dialtaly {

struct LinkMessage {
    enum class Kind { NewLink, DelLink, Done, Error };
    Kind kind = Kind::NewLink;
    quint32 sequence = 0; // the request's number, for answers to a request; 0 for news
    quint32 port = 0;     // the requester's port id, for answers
    // NewLink and DelLink:
    int index = 0;
    QByteArray name;    // IFLA_IFNAME, without its NUL; empty when the message has none
    quint32 flags = 0;  // IFF_UP, IFF_RUNNING ...
    int operState = -1; // IFLA_OPERSTATE, or -1 when the message has none
    int error = 0;      // Error: the negative errno, 0 for an acknowledgement
};

// Every link message, end and error in one datagram, in order. Others are left out.
std::vector<LinkMessage> parseLinkMessages(QByteArrayView datagram);

// Up: operational state up, or, where the driver leaves it unknown (ppp does), the
// interface both up and running. A deleted link is down.
bool linkIsUp(const LinkMessage& message);

// An IFLA_IFNAME attribute's name: up to its NUL, never past the attribute.
QByteArray interfaceNameAttribute(const char* payload, size_t size);

} // namespace dialtaly
