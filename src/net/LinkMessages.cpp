// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkMessages.h"

#include <linux/if.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>

#include <cstring>

namespace dialtaly {

namespace {

// The netlink macros read headers in place, so the bytes must lie as the kernel lays them.
bool aligned(const void* data)
{
    return reinterpret_cast<quintptr>(data) % alignof(nlmsghdr) == 0;
}

// NLMSG_OK compares the header's unsigned length with the signed count left; the count is
// known to be positive by then, as the macro checks that first.
bool fits(const nlmsghdr* header, int remaining)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
    return NLMSG_OK(header, remaining);
#pragma GCC diagnostic pop
}

// The caller has checked that the message holds a whole ifinfomsg; otherwise the count of bytes
// left for attributes would start below zero. RTA_NEXT lowers that count as it steps, and RTA_OK
// ends the loop at an attribute that would run past it.
void readAttributes(const nlmsghdr* header, LinkMessage* link)
{
    const auto* info = static_cast<const ifinfomsg*>(NLMSG_DATA(header));
    int remaining = static_cast<int>(NLMSG_PAYLOAD(header, sizeof(ifinfomsg)));
    for (const rtattr* attribute = IFLA_RTA(info); RTA_OK(attribute, remaining);
         attribute = RTA_NEXT(attribute, remaining)) {
        const auto* payload = static_cast<const char*>(RTA_DATA(attribute));
        const size_t size = RTA_PAYLOAD(attribute);
        if (attribute->rta_type == IFLA_IFNAME) {
            link->name = interfaceNameAttribute(payload, size);
        } else if (attribute->rta_type == IFLA_OPERSTATE && size >= 1) {
            // Read as unsigned, so that no byte can turn negative and be taken for the -1 that
            // means no state was given.
            link->operState = static_cast<unsigned char>(payload[0]);
        }
    }
}

} // namespace

std::vector<LinkMessage> parseLinkMessages(QByteArrayView datagram)
{
    QByteArray copy;
    const char* data = datagram.data();
    // The copy is made only when needed and must outlive the loop, as the headers are read from it
    // in place.
    if (!aligned(data)) {
        copy = datagram.toByteArray();
        data = copy.constData();
    }
    std::vector<LinkMessage> messages;
    if (!data)
        return messages;
    // NLMSG_OK takes the length as int on some C libraries; a datagram is far smaller.
    int remaining = static_cast<int>(qMin<qsizetype>(datagram.size(), 1 << 30));
    for (const auto* header = reinterpret_cast<const nlmsghdr*>(data); fits(header, remaining);
         header = NLMSG_NEXT(header, remaining)) {
        LinkMessage message;
        message.sequence = header->nlmsg_seq;
        message.port = header->nlmsg_pid;
        switch (header->nlmsg_type) {
        case RTM_NEWLINK:
        case RTM_DELLINK: {
            // This continue, like the others in the switch, goes on to the next header, so one
            // short message is dropped without losing those after it. The least length here is 16
            // + 16 = 32 bytes.
            if (header->nlmsg_len < NLMSG_LENGTH(sizeof(ifinfomsg)))
                continue;
            message.kind = header->nlmsg_type == RTM_NEWLINK ? LinkMessage::Kind::NewLink
                                                             : LinkMessage::Kind::DelLink;
            ifinfomsg info;
            // Copied out only after the length check, so the copy stays within the message.
            std::memcpy(&info, NLMSG_DATA(header), sizeof info);
            message.index = info.ifi_index;
            message.flags = info.ifi_flags;
            readAttributes(header, &message);
            break;
        }
        case NLMSG_DONE:
            message.kind = LinkMessage::Kind::Done;
            break;
        case NLMSG_ERROR: {
            if (header->nlmsg_len < NLMSG_LENGTH(sizeof(nlmsgerr)))
                continue;
            message.kind = LinkMessage::Kind::Error;
            nlmsgerr error;
            std::memcpy(&error, NLMSG_DATA(header), sizeof error);
            // An acknowledgement also arrives as NLMSG_ERROR, with 0 here, and is passed on like
            // any other.
            message.error = error.error;
            break;
        }
        default:
            continue;
        }
        messages.push_back(std::move(message));
    }
    return messages;
}

bool linkIsUp(const LinkMessage& message)
{
    if (message.kind != LinkMessage::Kind::NewLink)
        return false;
    if (message.operState == IF_OPER_UP)
        return true;
    // A definite state such as down or dormant outweighs the flags. Only an unknown or absent
    // state falls through to them.
    if (message.operState != IF_OPER_UNKNOWN && message.operState != -1)
        return false;
    const quint32 both = IFF_UP | IFF_RUNNING;
    // Both bits are needed: IFF_UP is 0x1 and IFF_RUNNING 0x40, so flags of 0x41 count as up,
    // while 0x1 alone, enabled but not running, does not.
    return (message.flags & both) == both;
}

QByteArray interfaceNameAttribute(const char* payload, size_t size)
{
    // The search is bounded by size because the NUL may be missing. Five bytes holding "ppp0" and
    // its NUL give a length of 4; four bytes without one also give 4.
    const void* end = std::memchr(payload, '\0', size);
    const size_t length = end ? static_cast<size_t>(static_cast<const char*>(end) - payload) : size;
    return QByteArray(payload, static_cast<qsizetype>(length));
}

} // namespace dialtaly
