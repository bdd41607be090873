// SPDX-License-Identifier: GPL-3.0-or-later
// The session manager's requests to save: a checkpoint, or a logout that may yet be cancelled.
// Each is answered with save(), whether a logout follows or not; the session's end itself
// reaches the program as the application's Quit.
#pragma once

#include <functional>

class QGuiApplication;
class QObject;

namespace dialtaly {

// save is called for every request while context lives.
void answerSessionSaves(QGuiApplication& app, const QObject& context, std::function<void()> save);

} // namespace dialtaly
