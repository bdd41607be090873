// SPDX-License-Identifier: GPL-3.0-or-later
// Questions answered by the user in message boxes.
#pragma once

#include "common/Questions.h"

class QWidget;

namespace dialtaly {

class MessageBoxQuestions final : public Questions {
public:
    explicit MessageBoxQuestions(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    bool askYesNo(const QString& title, const QString& text,
                  QuestionDefault defaultButton) override;
    void tell(const QString& title, const QString& text) override;
    // Its buttons are "KeepChanges", "DiscardChanges" and "GoBack".
    UnsavedChanges askKeepChanges(const QString& title, const QString& text) override;
    // A message box whose copyable text stands in a read-only field ("CopyableText"),
    // selected and with the focus, so that Ctrl+C copies it at once.
    void tellCopyable(const QString& title, const QString& text, const QString& copyable) override;
    // The same boxes with the information icon.
    void inform(const QString& title, const QString& text) override;
    void informCopyable(const QString& title, const QString& text,
                        const QString& copyable) override;

private:
    void showCopyable(const QString& title, const QString& text, const QString& copyable,
                      bool information);

    QWidget* m_parent;
};

} // namespace dialtaly
