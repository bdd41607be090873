// SPDX-License-Identifier: GPL-3.0-or-later
// A link watcher whose links the test sets: only the watched one's changes are signalled,
// as the system's watcher signals them.
#pragma once

#include "net/LinkWatcher.h"

#include <QMap>

namespace dialtaly::test {

class FakeLinkWatcher final : public LinkWatcher {
public:
    bool watch(const QString& name) override
    {
        ++watches;
        if (!failure.isEmpty())
            return false;
        watched = name;
        return true;
    }
    void stop() override { watched.clear(); }
    bool isUp() const override { return !watched.isEmpty() && links.value(watched); }
    QString errorString() const override { return failure; }

    void set(const QString& name, bool up)
    {
        const bool before = isUp();
        links[name] = up;
        if (isUp() != before)
            emit linkChanged(isUp());
    }
    // News that changes nothing, which a watcher may pass on all the same.
    void repeat() { emit linkChanged(isUp()); }

    QMap<QString, bool> links;
    QString watched; // empty while nothing is watched
    QString failure; // watch fails with it when set
    int watches = 0;
};

} // namespace dialtaly::test
