// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include "web/Opener.h"

#include <QUrlQuery>

namespace {

bool allowedScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace dialtaly;
    const QString address =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const AddressCheck check = checkAddress(address);
    if (!check.ok()) {
        if (!check.url.isEmpty())
            __builtin_trap(); // refused, yet something to open
        return 0;
    }
    // Only a web page or a mail link leaves the program: never a local file, a share or
    // another scheme that a desktop would hand to some program.
    const QUrl& url = check.url;
    if (!url.isValid() || !allowedScheme(url.scheme()) || url.isLocalFile())
        __builtin_trap();
    if (url.scheme() != QLatin1String("mailto") && url.host().isEmpty())
        __builtin_trap();
    // A mail program never gets a mail link that attaches a file, however it is spelt.
    if (url.scheme() == QLatin1String("mailto")) {
        for (const auto& item : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
            const QString name = item.first.trimmed().toLower();
            if (name == QLatin1String("attach") || name == QLatin1String("attachment"))
                __builtin_trap();
        }
    }
    // The text handed to the desktop is read the same way again.
    const QUrl reread(url.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    if (!reread.isValid() || reread.scheme() != url.scheme())
        __builtin_trap();
    return 0;
}
