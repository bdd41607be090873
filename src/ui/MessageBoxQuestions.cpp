#include "MessageBoxQuestions.h"

#include <QMessageBox>

namespace dialtaly {

bool MessageBoxQuestions::askYesNo(const QString& title, const QString& text,
                                   QuestionDefault defaultButton)
{
    const QMessageBox::StandardButton enter =
        defaultButton == QuestionDefault::No ? QMessageBox::No : QMessageBox::Yes;
    return QMessageBox::question(m_parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 enter) == QMessageBox::Yes;
}

void MessageBoxQuestions::tell(const QString& title, const QString& text)
{
    QMessageBox::warning(m_parent, title, text);
}

} // namespace dialtaly
