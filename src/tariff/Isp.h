// SPDX-License-Identifier: GPL-3.0-or-later
// The ISP charges editor: the monthly fee with its included hours and the hourly rate
// beyond them, read from "ISPcost.txt" and written back on OK. The boxes show and take
// numbers in the regional form.
#pragma once

#include "TariffFormats.h"
#include "common/DataDir.h"
#include "common/Regional.h"

#include <QDialog>

#include <array>

class QFrame;
class QLineEdit;

class QKeyEvent;

namespace dialtaly {

class EntryNote;
class Questions;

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
    EntryNote* m_note = nullptr;
};

} // namespace dialtaly
