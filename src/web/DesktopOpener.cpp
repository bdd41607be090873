#include "DesktopOpener.h"

#include <QDesktopServices>

namespace dialtaly {

bool DesktopOpener::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace dialtaly
