// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopNotifier.h"

#include "app/desktop/CallTray.h"
#include "ui/AppIcon.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QIcon>
#include <QImage>
#include <QStringList>
#include <QVariantMap>

namespace dialtaly {

// A picture as the "image-data" hint carries it: (iiibiiay), rows of 8-bit RGBA.
struct NotificationPicture {
    QImage image;
};

QDBusArgument& operator<<(QDBusArgument& argument, const NotificationPicture& hint)
{
    const QImage& image = hint.image;
    argument.beginStructure();
    argument << image.width() << image.height() << static_cast<int>(image.bytesPerLine()) << true
             << 8 << 4
             << QByteArray(reinterpret_cast<const char*>(image.constBits()),
                           static_cast<qsizetype>(image.sizeInBytes()));
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, NotificationPicture&)
{
    return argument; // only ever sent
}

} // namespace dialtaly

Q_DECLARE_METATYPE(dialtaly::NotificationPicture)

namespace dialtaly {

namespace {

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
    const quint64 sent = ++m_sent;
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
    QVariantMap hints;
    // A byte, as freedesktop.org notifications take it: 1 normal, 2 critical.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(critical ? 2 : 1));
    hints.insert(QStringLiteral("desktop-entry"), iconName());
    // A built copy's icon is installed nowhere, so the service could not find it by name.
    if (!QIcon::hasThemeIcon(iconName())) {
        static const QMetaType registered = qDBusRegisterMetaType<NotificationPicture>();
        Q_UNUSED(registered);
        const NotificationPicture picture{
            appPicture(64).toImage().convertToFormat(QImage::Format_RGBA8888)};
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(picture));
    }
    call << QStringLiteral("Dialtaly") << m_lastId << iconName() << title << text << QStringList()
         << hints << -1;
    // The service may be started for the call; an error means there is none.
    auto* answer = new QDBusPendingCallWatcher(m_bus.asyncCall(call, AnswerMsecs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this,
            [this, answer, title, text, sent](QDBusPendingCallWatcher*) {
                answer->deleteLater();
                const QDBusPendingReply<uint> reply = *answer;
                if (reply.isError()) {
                    showInTray(title, text);
                    return;
                }
                if (sent <= m_withdrawnUpTo)
                    close(reply.value());
                else
                    m_lastId = reply.value();
                emit delivered(Route::Service);
            });
}

void DesktopNotifier::withdraw()
{
    m_withdrawnUpTo = m_sent;
    if (m_lastId != 0)
        close(m_lastId);
    m_lastId = 0;
}

void DesktopNotifier::close(uint id)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("CloseNotification"));
    call << id;
    // One the user has closed already is no longer there; the error that says so is no news.
    m_bus.send(call);
}

void DesktopNotifier::showInTray(const QString& title, const QString& text)
{
    if (!m_tray) {
        emit delivered(Route::Nowhere);
        return;
    }
    m_tray->notify(title, text);
    emit delivered(Route::TrayBalloon);
}

} // namespace dialtaly
