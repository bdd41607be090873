// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkTracker.h"

namespace dialtaly {

// A request under way is not forgotten here, so its end is still recognised by take after the name
// has changed.
void LinkTracker::follow(const QByteArray& name)
{
    m_name = name;
    m_index = 0;
    m_up = false;
    m_heard = false;
}

void LinkTracker::asked(quint32 sequence, quint32 port)
{
    m_sequence = sequence;
    m_port = port;
    m_asking = true;
    m_heard = false;
}

LinkTracker::Taken LinkTracker::take(const LinkMessage& message)
{
    Taken taken;
    const bool named = !m_name.isEmpty() && message.name == m_name;
    // The index catches a rename, where the message carries the new name. If "ppp0" was followed
    // at index 5 and index 5 now comes as "ppp1", the link counts as down.
    const bool sameIndex = m_index != 0 && message.index == m_index;
    switch (message.kind) {
    case LinkMessage::Kind::NewLink:
        if (named) {
            m_heard = true;
            m_index = message.index;
            taken.changed = setUp(linkIsUp(message));
        } else if (sameIndex) {
            // Renamed: the name followed is gone.
            m_index = 0;
            taken.changed = setUp(false);
        }
        break;
    case LinkMessage::Kind::DelLink:
        if (named || sameIndex) {
            m_heard = true;
            m_index = 0;
            taken.changed = setUp(false);
        }
        break;
    case LinkMessage::Kind::Done:
    case LinkMessage::Kind::Error:
        // The end of another request, or a second end of this one, changes nothing.
        if (!m_asking || message.sequence != m_sequence || message.port != m_port)
            break;
        m_asking = false;
        taken.answered = true;
        // Not among every link, and no news of it since: no link has that name.
        if (message.kind == LinkMessage::Kind::Done && !m_heard) {
            m_index = 0;
            taken.changed = setUp(false);
        }
        break;
    }
    return taken;
}

bool LinkTracker::setUp(bool up)
{
    if (up == m_up)
        return false;
    m_up = up;
    return true;
}

} // namespace dialtaly
