// SPDX-License-Identifier: GPL-3.0-or-later
// An opener that records every address handed to it instead of opening anything; it can be
// told to refuse, as a desktop without a browser or viewer does, and to answer only when
// asked, as the desktop's opener does once it has ended.
#pragma once

#include "web/Opener.h"

#include <QUrl>
#include <vector>

namespace dialtaly::test {

class RecordingOpener final : public Opener {
public:
    explicit RecordingOpener(bool accepts = true) : m_accepts(accepts) {}
    void openUrl(const QUrl& url, Done done) override
    {
        opened.push_back(url);
        if (m_holding) {
            m_waiting.push_back(std::move(done));
            return;
        }
        answer(done);
    }
    void setAccepts(bool accepts) { m_accepts = accepts; }
    // Why the desktop did not open it.
    void setReason(const QString& reason) { m_reason = reason; }
    // Answers wait for answerWaiting().
    void setHolding(bool holding) { m_holding = holding; }
    void answerWaiting()
    {
        std::vector<Done> waiting;
        waiting.swap(m_waiting);
        for (const Done& done : waiting)
            answer(done);
    }

    std::vector<QUrl> opened;

private:
    void answer(const Done& done) const
    {
        done(m_accepts ? OpenOutcome{true, QString()} : OpenOutcome{false, m_reason});
    }

    bool m_accepts;
    bool m_holding = false;
    QString m_reason = QStringLiteral("nothing is set up");
    std::vector<Done> m_waiting;
};

} // namespace dialtaly::test
