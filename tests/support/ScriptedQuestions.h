// SPDX-License-Identifier: GPL-3.0-or-later
// Questions answered from a script; every question and message is recorded.
#pragma once

#include "QtPrinting.h"
#include "common/Questions.h"

#include <QString>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

namespace dialtaly {

inline void PrintTo(QuestionDefault button, std::ostream* out)
{
    *out << (button == QuestionDefault::No ? "No" : "Yes");
}

} // namespace dialtaly

namespace dialtaly::test {

struct Asked {
    QString title;
    QString text;
    QuestionDefault defaultButton = QuestionDefault::Yes;
    QString copyable = {};    // what tellCopyable offered to copy
    bool information = false; // told as a success, not as a warning
    bool keepChanges = false; // asked to keep, discard or go back
};

class ScriptedQuestions final : public Questions {
public:
    // Answers to give, in order; once they run out every question is answered No.
    void answer(bool yes) { m_answers.push_back(yes); }
    bool askYesNo(const QString& title, const QString& text, QuestionDefault defaultButton) override
    {
        asked.push_back({title, text, defaultButton});
        if (onAsk)
            onAsk(asked.back());
        if (m_answers.empty())
            return false;
        const bool yes = m_answers.front();
        m_answers.pop_front();
        return yes;
    }
    // Answers to askKeepChanges, in order; once they run out, changes are discarded.
    void choose(UnsavedChanges choice) { m_choices.push_back(choice); }
    UnsavedChanges askKeepChanges(const QString& title, const QString& text) override
    {
        asked.push_back({title, text, QuestionDefault::Yes, QString(), false, true});
        if (onAsk)
            onAsk(asked.back());
        if (m_choices.empty())
            return UnsavedChanges::Discard;
        const UnsavedChanges choice = m_choices.front();
        m_choices.pop_front();
        return choice;
    }
    void tell(const QString& title, const QString& text) override { told.push_back({title, text}); }
    void tellCopyable(const QString& title, const QString& text, const QString& copyable) override
    {
        told.push_back({title, text, QuestionDefault::Yes, copyable});
    }
    void inform(const QString& title, const QString& text) override
    {
        told.push_back({title, text, QuestionDefault::Yes, QString(), true});
    }
    void informCopyable(const QString& title, const QString& text, const QString& copyable) override
    {
        told.push_back({title, text, QuestionDefault::Yes, copyable, true});
    }

    // Runs while a question is open, before it is answered.
    std::function<void(const Asked&)> onAsk;
    std::vector<Asked> asked;
    std::vector<Asked> told;

private:
    std::deque<bool> m_answers;
    std::deque<UnsavedChanges> m_choices;
};

} // namespace dialtaly::test
