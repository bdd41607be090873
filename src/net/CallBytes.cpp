// SPDX-License-Identifier: GPL-3.0-or-later
#include "CallBytes.h"

#include "common/DataDir.h"
#include "common/SafeFile.h"
#include "net/FollowSettings.h"
#include "net/KernelCounters.h"

namespace dialtaly {

// Feeds ByteCount one reading for each read() between start() and stop(), taken from the named
// interface or, when the name is empty, from the default routes' interfaces; outside a call read()
// does nothing.
CallBytes::CallBytes(std::unique_ptr<CounterSource> source) : m_source(std::move(source))
{
    if (!m_source)
        m_source = std::make_unique<KernelCounters>();
}

CallBytes::~CallBytes() = default;

void CallBytes::start(const QByteArray& interfaceName)
{
    m_count.reset();
    m_interface = interfaceName;
    m_counting = true;
    read();
}

void CallBytes::read()
{
    if (!m_counting)
        return;
    if (m_interface.isEmpty()) {
        m_count.take(m_source->defaultRouteCounters());
        return;
    }
    std::vector<InterfaceCounters> carrying;
    if (std::optional<InterfaceCounters> named = m_source->counters(m_interface))
        carrying.push_back(std::move(*named));
    // An interface that is not there still makes a reading, an empty one. That gap has ByteCount
    // start the same index afresh when it returns, while a new index counts from zero.
    m_count.take(carrying);
}

void CallBytes::stop()
{
    if (!m_counting)
        return;
    // Must come while m_counting is still set: read() would otherwise return at once and the bytes
    // since the last tick would be lost.
    read();
    m_counting = false;
    m_source->release();
}

QByteArray countedInterfaceName(const DataDir& dir)
{
    if (!dir.exists(FollowSettingsFileName))
        return {};
    QByteArray contents;
    if (!readWholeFile(dir.filePath(FollowSettingsFileName), &contents, MaxFollowSettingsFileBytes)
             .ok())
        return {};
    QString problem;
    const std::optional<FollowSettings> settings = parseFollowSettings(contents, &problem);
    return settings ? settings->interfaceName.toUtf8() : QByteArray();
}

} // namespace dialtaly
