// SPDX-License-Identifier: GPL-3.0-or-later
// Route netlink datagrams built by hand, as the kernel lays them out.
#pragma once

#include <QByteArray>

#include <linux/if.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>

#include <cstring>

namespace dialtaly::test {

// rta_len counts the header and payload but not the padding, as netlink wants it: "ppp0" with its
// NUL gives 4 + 5 = 9, in 12 bytes. The zeros at the end let the next attribute start on a
// four-byte boundary.
inline QByteArray attribute(quint16 type, const QByteArray& payload)
{
    rtattr header{};
    header.rta_type = type;
    header.rta_len = static_cast<unsigned short>(RTA_LENGTH(payload.size()));
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes += payload;
    bytes.append(RTA_ALIGN(bytes.size()) - bytes.size(), '\0');
    return bytes;
}

inline QByteArray nameAttribute(const QByteArray& name)
{
    // The NUL is part of the payload and counted in rta_len.
    return attribute(IFLA_IFNAME, name + '\0');
}

inline QByteArray operStateAttribute(int state)
{
    return attribute(IFLA_OPERSTATE, QByteArray(1, static_cast<char>(state)));
}

// As with attributes, nlmsg_len leaves out any padding added here. Messages can be joined with +
// because each ends on a four-byte boundary.
inline QByteArray message(quint16 type, const QByteArray& body, quint32 sequence = 0,
                          quint32 port = 0)
{
    nlmsghdr header{};
    header.nlmsg_type = type;
    header.nlmsg_len = static_cast<quint32>(NLMSG_LENGTH(body.size()));
    header.nlmsg_seq = sequence;
    header.nlmsg_pid = port;
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes += body;
    bytes.append(NLMSG_ALIGN(bytes.size()) - bytes.size(), '\0');
    return bytes;
}

// The attributes must come already padded, each from attribute(); they follow the 16 bytes of
// ifinfomsg directly.
inline QByteArray linkMessage(quint16 type, int index, quint32 flags, const QByteArray& attributes,
                              quint32 sequence = 0, quint32 port = 0)
{
    ifinfomsg info{};
    info.ifi_family = AF_UNSPEC;
    info.ifi_index = index;
    info.ifi_flags = flags;
    return message(type, QByteArray(reinterpret_cast<const char*>(&info), sizeof info) + attributes,
                   sequence, port);
}

// A link of that name and state, as news (sequence 0) or in an answer.
inline QByteArray newLink(int index, const QByteArray& name, int operState, quint32 flags,
                          quint32 sequence = 0, quint32 port = 0)
{
    return linkMessage(RTM_NEWLINK, index, flags,
                       nameAttribute(name) + operStateAttribute(operState), sequence, port);
}

// State and flags agree here and in downLink; for a link where they differ, call newLink.
inline QByteArray upLink(int index, const QByteArray& name, quint32 sequence = 0, quint32 port = 0)
{
    return newLink(index, name, IF_OPER_UP, IFF_UP | IFF_RUNNING | IFF_LOWER_UP, sequence, port);
}

inline QByteArray downLink(int index, const QByteArray& name, quint32 sequence = 0,
                           quint32 port = 0)
{
    return newLink(index, name, IF_OPER_DOWN, 0, sequence, port);
}

// No state attribute and no flags are sent, and the number and port stay 0, so this is only ever
// news.
inline QByteArray delLink(int index, const QByteArray& name)
{
    return linkMessage(RTM_DELLINK, index, 0, nameAttribute(name));
}

inline QByteArray done(quint32 sequence, quint32 port)
{
    return message(NLMSG_DONE, QByteArray(4, '\0'), sequence, port);
}

// The code goes in as given, so callers pass it negative, as the kernel does. The nlmsghdr inside
// nlmsgerr, meant for the refused request, stays zero; the number and port go in the outer header.
inline QByteArray error(quint32 sequence, quint32 port, int code)
{
    nlmsgerr body{};
    body.error = code;
    return message(NLMSG_ERROR, QByteArray(reinterpret_cast<const char*>(&body), sizeof body),
                   sequence, port);
}

} // namespace dialtaly::test
