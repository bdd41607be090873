/*
 * Sends each alert to the session bus's notification service without waiting for it, and falls
 * back to the tray when the bus is not connected or the call fails. Whichever way is taken,
 * delivered reports it: before notify returns when there is no bus, otherwise once the service has
 * answered or failed.
 */
#include "DesktopNotifier.h"

#include "CallTray.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace dialtaly {

namespace {

// Serves as both the bus name and the interface name in the call below.
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
// A service that does not answer by then is taken as absent.
constexpr int AnswerMsecs = 5 * 1000;

} // namespace

DesktopNotifier::DesktopNotifier(QObject* parent)
    : DesktopNotifier(QDBusConnection::sessionBus(), parent)
{
}

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus)
{
}

void DesktopNotifier::setTray(CallTray* tray)
{
    m_tray = tray;
}

QString DesktopNotifier::iconName()
{
    return QStringLiteral(DIALTALY_APP_ID);
}

void DesktopNotifier::notify(const QString& title, const QString& text, bool critical)
{
    if (!m_bus.isConnected()) {
        showInTray(title, text);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
    QVariantMap hints;
    // A byte, as freedesktop.org notifications take it: 1 normal, 2 critical.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(critical ? 2 : 1));
    hints.insert(QStringLiteral("desktop-entry"), iconName());
    // The order and types are fixed by the Notify call: name, id to replace, icon, title, body,
    // actions, hints, timeout. An id of 0 replaces nothing, and -1 leaves the timeout to the
    // service.
    call << QStringLiteral("Dialtaly") << m_lastId << iconName() << title << text << QStringList()
         << hints << -1;
    // The service may be started for the call; an error means there is none.
    auto* answer = new QDBusPendingCallWatcher(m_bus.asyncCall(call, AnswerMsecs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this,
            [this, answer, title, text](QDBusPendingCallWatcher*) {
                answer->deleteLater();
                const QDBusPendingReply<uint> reply = *answer;
                if (reply.isError()) {
                    showInTray(title, text);
                    return;
                }
                // Kept for the next alert to replace; a failed call leaves the earlier id
                // standing.
                m_lastId = reply.value();
                emit delivered(Route::Service);
            });
}

void DesktopNotifier::showInTray(const QString& title, const QString& text)
{
    // The pointer turns null by itself when the tray is destroyed.
    if (!m_tray) {
        emit delivered(Route::Nowhere);
        return;
    }
    m_tray->notify(title, text);
    emit delivered(Route::TrayBalloon);
}

} // namespace dialtaly
