// How the program asks the user a Yes/No question or tells of a problem; a message box
// in the program, scripted answers in tests.
#pragma once

#include <QString>

namespace dialtaly {

class Questions {
public:
    virtual ~Questions() = default;
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    virtual void tell(const QString& title, const QString& text) = 0;
};

} // namespace dialtaly
