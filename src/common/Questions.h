// SPDX-License-Identifier: GPL-3.0-or-later
// How the program asks the user a Yes/No question or tells of a problem; a message box
// in the program, scripted answers in tests.
#pragma once

#include <QString>

namespace dialtaly {

// The answer a question gives when the user just presses Enter.
enum class QuestionDefault { Yes, No };

// What becomes of changes not yet saved when a window is closed part-way.
enum class UnsavedChanges { Keep, Discard, GoBack };

class Questions {
public:
    virtual ~Questions() = default;
    // A question whose Yes cannot be undone makes No its default.
    virtual bool askYesNo(const QString& title, const QString& text,
                          QuestionDefault defaultButton = QuestionDefault::Yes) = 0;
    virtual void tell(const QString& title, const QString& text) = 0;
    // Keep (Enter), Discard or Go back (Esc). Where three answers cannot be offered, Yes
    // keeps and No discards.
    virtual UnsavedChanges askKeepChanges(const QString& title, const QString& text)
    {
        return askYesNo(title, text) ? UnsavedChanges::Keep : UnsavedChanges::Discard;
    }
    // Tells, and shows copyable (an address, a folder) where the user can select and copy
    // it. Where that cannot be shown apart, it follows the text.
    virtual void tellCopyable(const QString& title, const QString& text, const QString& copyable)
    {
        tell(title, text + QStringLiteral("\n\n") + copyable);
    }
    // Tells that something went as asked (a file saved, a listing sent to a printer): the
    // same words, without the look of a warning.
    virtual void inform(const QString& title, const QString& text) { tell(title, text); }
    virtual void informCopyable(const QString& title, const QString& text, const QString& copyable)
    {
        tellCopyable(title, text, copyable);
    }
};

// Asks nobody: every question is answered No and nothing is told. For a reading whose
// problems are told elsewhere, and for benchmarks.
class SilentQuestions final : public Questions {
public:
    bool askYesNo(const QString&, const QString&, QuestionDefault) override { return false; }
    void tell(const QString&, const QString&) override {}
    void tellCopyable(const QString&, const QString&, const QString&) override {}
    void inform(const QString&, const QString&) override {}
    void informCopyable(const QString&, const QString&, const QString&) override {}
};

} // namespace dialtaly
