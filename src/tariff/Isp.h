// The ISP charges editor: the monthly fee with its included hours and the hourly rate
// beyond them, read from "ISPcost.txt" and written back on OK.
#pragma once

#include "TariffFormats.h"
#include "common/DataDir.h"
#include "common/Regional.h"

#include <QDialog>
#include <QValidator>

#include <array>

class QFrame;
class QLineEdit;

class QKeyEvent;

namespace dialtaly {

class Questions;

// Lets only digits and "." into a box: anything else, typed, pasted or dropped, is dropped
// from the text rather than refusing the whole entry.
class DigitsAndPointValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

class ISP : public QDialog {
    Q_OBJECT

public:
    ISP(const DataDir& dir, Questions& questions, const Regional& regional,
        QWidget* parent = nullptr);

    // Reads "ISPcost.txt" into the boxes. A file that cannot be read is offered for
    // replacement by the defaults, as at start-up; false when it was not replaced, and then
    // the editor must not be shown.
    bool load();

    // True once OK has written the file; exec() returns Accepted only then.
    bool saved() const { return m_saved; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void showPlan(const IspPlanFile& plan);
    void confirm();
    void showHelp();
    void hideHelp();

    DataDir m_dir;
    Questions& m_questions;
    Regional m_regional;
    bool m_saved = false;

    // Text2(0) ... Text2(3): hours of rows 0 and 1, then money of rows 0 and 1.
    std::array<QLineEdit*, 4> m_boxes{};
    QFrame* m_helpPanel = nullptr;
};

} // namespace dialtaly
