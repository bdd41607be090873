// SPDX-License-Identifier: GPL-3.0-or-later
// Menu items are triggered the way a user can reach them: only an item that exists and is
// enabled, so that a test never drives an action the window would not offer.
#pragma once

#include "app/window/Main.h"

#include <QAction>
#include <QString>

namespace dialtaly::test {

// False, and nothing done, when the window has no enabled item of that name.
inline bool triggerEnabledItem(const Main& window, const QString& objectName)
{
    QAction* item = window.action(objectName);
    if (!item || !item->isEnabled())
        return false;
    item->trigger();
    return true;
}

} // namespace dialtaly::test
