// How the program asks the user a Yes/No question or tells of a problem; a message box
// in the program, scripted answers in tests.
#pragma once

#include <QString>

namespace dialtaly {

// The answer a question gives when the user just presses Enter.
enum class QuestionDefault { Yes, No };

class Questions {
public:
    virtual ~Questions() = default;
    // A question whose Yes cannot be undone makes No its default.
    virtual bool askYesNo(const QString& title, const QString& text,
                          QuestionDefault defaultButton = QuestionDefault::Yes) = 0;
    virtual void tell(const QString& title, const QString& text) = 0;
};

} // namespace dialtaly
