// SPDX-License-Identifier: GPL-3.0-or-later
// The telephone charges editor: a wizard of one page per weekday, Monday to Sunday, that
// edits its own copy of "TelCost.txt" and writes it back when "Done" is pressed on Sunday,
// or when the user closes it part-way and chooses to keep the changes.
#pragma once

#include "TariffFormats.h"
#include "common/DataDir.h"
#include "common/Regional.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dialtaly {

class EntryNote;
class Questions;

class Charges : public QDialog {
    Q_OBJECT

public:
    // Prices are shown and read in the regional form of numbers; the file keeps its own.
    Charges(const DataDir& dir, Questions& questions, const Regional& regional,
            QWidget* parent = nullptr);

    // Reads "TelCost.txt" and shows Monday. A file that cannot be read is offered for
    // replacement by the defaults, as at start-up; false when it was not replaced, and then
    // the editor must not be shown.
    bool load();

    // True once "Done" has written the file; exec() returns Accepted only then.
    bool saved() const { return m_saved; }

    // Closing part-way with changes made asks whether to keep them (saving the week as it
    // then stands), discard them or go back to the editor.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void showDay();
    QStringList pageTexts() const;
    // The page's boxes or the minimum differ from what was shown on the page.
    bool pageEdited() const;
    // The days and the minimum changed since the file was read, as the question names them.
    QStringList changesSoFar() const;
    void keepChanges();
    void nameRow(int row);
    void nextDay();
    // False when an entry of the page is refused, which the note beside its box explains.
    bool checkPage();
    void storePage();
    // Writes the file; on failure tells the user and returns false.
    bool save();
    void showHelp();
    void hideHelp();

    DataDir m_dir;
    Questions& m_questions;
    Regional m_regional;
    TelephoneTariffFile m_tariff;
    TelephoneTariffFile m_loaded;
    // What showDay put into the page's boxes, starts then prices, and the minimum as loaded.
    QStringList m_shownPage;
    QString m_shownMinimum;
    int m_day = 2;
    bool m_saved = false;

    QLabel* m_dayName = nullptr;
    QLabel* m_pageNumber = nullptr;
    std::array<QLineEdit*, RowsPerDay> m_starts{};
    std::array<QLineEdit*, RowsPerDay> m_prices{};
    QLineEdit* m_minimum = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_help = nullptr;
    QFrame* m_helpPanel = nullptr;
    QPushButton* m_closeHelp = nullptr;
    EntryNote* m_note = nullptr;
};

} // namespace dialtaly
