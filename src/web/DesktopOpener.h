// The user's default browser, mail program or document viewer.
#pragma once

#include "Opener.h"

namespace dialtaly {

class DesktopOpener final : public Opener {
public:
    bool openUrl(const QUrl& url) override;
};

} // namespace dialtaly
