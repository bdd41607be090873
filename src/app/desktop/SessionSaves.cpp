// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionSaves.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace dialtaly {

// Runs the same callback for both of Qt's session requests, commit data and save state; destroying
// context ends both connections, and each holds its own copy.
void answerSessionSaves(QGuiApplication& app, const QObject& context, std::function<void()> save)
{
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &context,
                     [save](QSessionManager&) { save(); });
    QObject::connect(&app, &QGuiApplication::saveStateRequest, &context,
                     [save](QSessionManager&) { save(); });
}

} // namespace dialtaly
