// SPDX-License-Identifier: GPL-3.0-or-later
// What the program needs to know of a network interface: whether it is up, and when that
// changes. The system's netlink watcher in the program, a fake in tests.
#pragma once

#include <QObject>
#include <QString>

namespace dialtaly {

class LinkWatcher : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Follows the named interface from now on, in place of any other. Its state is known
    // on return (isUp) wherever the system can tell at once; watch itself never emits.
    // False, with errorString, when the system cannot be asked at all.
    virtual bool watch(const QString& name) = 0;
    // Follows nothing; the link counts as down.
    virtual void stop() = 0;
    virtual bool isUp() const = 0;
    virtual QString errorString() const { return {}; }

signals:
    // The followed interface came up or went down (a missing interface is down). Emitted
    // only when the state changes.
    void linkChanged(bool up);
};

} // namespace dialtaly
