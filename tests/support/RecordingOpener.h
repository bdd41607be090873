// An opener that records every address handed to it instead of opening anything; it can be
// told to refuse, as a desktop without a browser or viewer does.
#pragma once

#include "web/Opener.h"

#include <QUrl>
#include <vector>

namespace dialtaly::test {

class RecordingOpener final : public Opener {
public:
    explicit RecordingOpener(bool accepts = true) : m_accepts(accepts) {}
    bool openUrl(const QUrl& url) override
    {
        opened.push_back(url);
        return m_accepts;
    }
    void setAccepts(bool accepts) { m_accepts = accepts; }

    std::vector<QUrl> opened;

private:
    bool m_accepts;
};

} // namespace dialtaly::test
