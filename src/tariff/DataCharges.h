// SPDX-License-Identifier: GPL-3.0-or-later
// The data charges editor: whether data is charged, its price per unit by weekday and time of
// day, the unit, the block a call is rounded up to, the allowance a month and the price over
// it, read from "DataCost.txt" and written back on OK. Prices and amounts are shown and read
// in the regional form of numbers; the file keeps its own.
#pragma once

#include "DataTariff.h"
#include "common/DataDir.h"
#include "common/Regional.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLineEdit;

namespace dialtaly {

class EntryNote;
class Questions;

class DataCharges : public QDialog {
    Q_OBJECT

public:
    DataCharges(const DataDir& dir, Questions& questions, const Regional& regional,
                QWidget* parent = nullptr);

    // Reads "DataCost.txt" (none: data charges off, at their defaults) and shows Monday. A
    // file that cannot be read is told with its name and why, and offered to be set aside
    // for the defaults; false when it was not, and then the editor must not be shown.
    bool load();

    // True once OK has written the file; exec() returns Accepted only then.
    bool saved() const { return m_saved; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void showFile();
    void showDay();
    // The combo box's row for a weekday, Monday first, and back.
    static int dayRow(int dayIndex);
    static int dayOfRow(int row);
    void changeDay(int row);
    void nameRows();
    // False when an entry is refused, which the note beside its box explains.
    bool checkPage();
    void storePage();
    bool checkSettings(DataTariffFile* file);
    void followSwitch();
    void confirm();
    void showHelp();
    void hideHelp();

    DataDir m_dir;
    Questions& m_questions;
    Regional m_regional;
    DataTariffFile m_file;
    int m_day = 2;
    bool m_saved = false;

    QCheckBox* m_on = nullptr;
    QComboBox* m_days = nullptr;
    std::array<QLineEdit*, RowsPerDay> m_starts{};
    std::array<QLineEdit*, RowsPerDay> m_prices{};
    QComboBox* m_unit = nullptr;
    QComboBox* m_block = nullptr;
    QLineEdit* m_allowance = nullptr;
    QLineEdit* m_over = nullptr;
    QFrame* m_bands = nullptr;
    QFrame* m_amounts = nullptr;
    QFrame* m_helpPanel = nullptr;
    EntryNote* m_note = nullptr;
};

} // namespace dialtaly
