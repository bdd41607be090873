// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataCharges.h"

#include "BandPage.h"

#include "common/Questions.h"
#include "common/SafeFile.h"
#include "ui/DialogFrame.h"
#include "ui/EntryNote.h"
#include "ui/HelpCover.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dialtaly {

namespace {

// Monday first, as the telephone charges' pages go; the names are theirs.
const char* const WeekFromMonday[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                      "Friday", "Saturday", "Sunday"};

// The blocks offered: none, then the sizes providers round to.
constexpr quint64 Blocks[] = {1, 1000, 10000, 100000, 1000000};

} // namespace

// load() has to fill m_file and the boxes before the dialog is shown. The days share one set of
// boxes: changeDay() stores the day being left in m_file and shows the next, and confirm() puts
// the days together with the other settings and writes them.
DataCharges::DataCharges(const DataDir& dir, Questions& questions, const Regional& regional,
                         QWidget* parent)
    : QDialog(parent), m_dir(dir), m_questions(questions), m_regional(regional)
{
    build();
}

// The list runs Monday to Sunday, the file's days Sunday 1 to Saturday 7: Monday, 2, is row 0,
// Saturday, 7, is row 5, and Sunday, 1, is row 6.
int DataCharges::dayRow(int dayIndex)
{
    return dayIndex == 1 ? 6 : dayIndex - 2;
}

// The inverse of dayRow(): row 0 gives day 2, row 5 gives 7 and row 6 gives 1. The two must be
// changed together, or prices would be stored under a day other than the one shown.
int DataCharges::dayOfRow(int row)
{
    return row == 6 ? 1 : row + 2;
}

void DataCharges::build()
{
    // The client area is 6315 x 4190 twips, as the telephone editor's; no picture strip, for
    // the room of two panels side by side.
    setUpFixedDialog(this, QStringLiteral("DataCharges"),
                     QCoreApplication::translate("DataCharges", " Data Charges"), 6435, 4650);

    QLabel* title =
        placeLabel(this, QStringLiteral("Label2"),
                   QCoreApplication::translate("DataCharges", "Data Charges"), 120, 60, 6075, 360);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(headingPoints(15.75));
    titleFont.setBold(true);
    title->setFont(titleFont);
    setTextColour(title, Role::TitleText);

    m_on = new QCheckBox(
        QCoreApplication::translate("DataCharges", "Cha&rge for the data each call moves"), this);
    m_on->setObjectName(QStringLiteral("Check1"));
    m_on->setGeometry(twipsRect(120, 480, 6075, 285));
    // toggled is sent for changes made by the program as well as by the user, but not when the box
    // is set to the state it already has, so showFile() also calls followSwitch() itself.
    connect(m_on, &QCheckBox::toggled, this, &DataCharges::followSwitch);

    m_bands = new QFrame(this);
    m_bands->setObjectName(QStringLiteral("Frame2"));
    m_bands->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_bands->setGeometry(twipsRect(120, 840, 3000, 2820));
    styleHeading(placeLabel(m_bands, QStringLiteral("Label18(0)"),
                            QCoreApplication::translate("DataCharges", "Price by time of day"), 0,
                            0, 3000, 285));
    m_days = new QComboBox(m_bands);
    m_days->setObjectName(QStringLiteral("Combo1"));
    // The row numbers are what dayRow() and dayOfRow() count on, so the names have to go in with
    // Monday first. Their translations are looked up under "Charges", where the telephone editor's
    // are.
    for (const char* day : WeekFromMonday)
        m_days->addItem(QCoreApplication::translate("Charges", day));
    m_days->setGeometry(twipsRect(840, 360, 2040, 300));
    placeLabel(m_bands, QStringLiteral("Label3"),
               QCoreApplication::translate("DataCharges", "&Day:"), 120, 383, 700, 255)
        ->setBuddy(m_days);
    // activated is sent for the user's choice only. showFile() and changeDay() can therefore set
    // the list's row without starting another change of day.
    connect(m_days, qOverload<int>(&QComboBox::activated), this, &DataCharges::changeDay);
    placeLabel(m_bands, QStringLiteral("Label19"),
               QCoreApplication::translate("Charges", "Start Time"), 120, 720, 1200, 255);
    placeLabel(m_bands, QStringLiteral("Label20"),
               QCoreApplication::translate("DataCharges", "Pence per unit"), 1380, 720, 1500, 255);
    for (int row = 0; row < RowsPerDay; ++row) {
        const auto index = static_cast<size_t>(row);
        // Row 0 stands at 1000 twips and each further one 300 lower, so row 2 is at 1600.
        const int y = 1000 + row * 300;
        m_starts[index] = new QLineEdit(m_bands);
        m_starts[index]->setObjectName(QStringLiteral("Text1(%1)").arg(row));
        m_starts[index]->setMaxLength(4);
        m_starts[index]->setGeometry(twipsRect(120, y, 1020, 285));
        m_prices[index] = new QLineEdit(m_bands);
        m_prices[index]->setObjectName(QStringLiteral("Text2(%1)").arg(row));
        m_prices[index]->setMaxLength(7);
        m_prices[index]->setGeometry(twipsRect(1380, y, 1020, 285));
    }
    // Across each row, then down: start and price of a band together.
    QWidget* previous = m_days;
    for (size_t index = 0; index < RowsPerDay; ++index) {
        // Each call puts its second widget straight after its first, so the chain has to be built
        // in the order in which Tab is to walk it, beginning at the list of days.
        setTabOrder(previous, m_starts[index]);
        setTabOrder(m_starts[index], m_prices[index]);
        previous = m_prices[index];
    }

    m_amounts = new QFrame(this);
    m_amounts->setObjectName(QStringLiteral("Frame3"));
    m_amounts->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_amounts->setGeometry(twipsRect(3240, 840, 2955, 2820));
    styleHeading(placeLabel(m_amounts, QStringLiteral("Label18(1)"),
                            QCoreApplication::translate("DataCharges", "Units and allowance"), 0, 0,
                            2955, 285));
    m_unit = new QComboBox(m_amounts);
    m_unit->setObjectName(QStringLiteral("Combo2"));
    // showFile() selects the unit by position, 0 for MB and 1 for MiB, so the order of these two
    // entries must hold. The number of bytes travels as the entry's data, which checkSettings()
    // reads.
    m_unit->addItem(QCoreApplication::translate("DataCharges", "MB (%1 bytes)")
                        .arg(m_regional.locale().toString(qulonglong{1000000})),
                    QVariant::fromValue(BytesPerMegabyte));
    m_unit->addItem(QCoreApplication::translate("DataCharges", "MiB (%1 bytes)")
                        .arg(m_regional.locale().toString(qulonglong{1048576})),
                    QVariant::fromValue(BytesPerMebibyte));
    m_unit->setGeometry(twipsRect(120, 615, 2715, 300));
    placeLabel(m_amounts, QStringLiteral("Label4"),
               QCoreApplication::translate("DataCharges", "&Unit:"), 120, 360, 2715, 255)
        ->setBuddy(m_unit);
    // Left empty here: showFile() fills it, since the entries depend on the block the file holds.
    m_block = new QComboBox(m_amounts);
    m_block->setObjectName(QStringLiteral("Combo3"));
    m_block->setGeometry(twipsRect(120, 1260, 2715, 300));
    placeLabel(m_amounts, QStringLiteral("Label5"),
               QCoreApplication::translate("DataCharges", "&Block a call is rounded up to:"), 120,
               1005, 2715, 255)
        ->setBuddy(m_block);
    m_allowance = new QLineEdit(m_amounts);
    m_allowance->setObjectName(QStringLiteral("Text3"));
    m_allowance->setMaxLength(10);
    m_allowance->setGeometry(twipsRect(120, 1905, 1500, 285));
    m_allowance->setAccessibleName(
        QCoreApplication::translate("DataCharges", "Allowance a month, in units"));
    placeLabel(m_amounts, QStringLiteral("Label6"),
               QCoreApplication::translate("DataCharges", "&Allowance a month, in units:"), 120,
               1650, 2715, 255)
        ->setBuddy(m_allowance);
    m_over = new QLineEdit(m_amounts);
    m_over->setObjectName(QStringLiteral("Text4"));
    m_over->setMaxLength(7);
    m_over->setGeometry(twipsRect(120, 2475, 1500, 285));
    m_over->setAccessibleName(
        QCoreApplication::translate("DataCharges", "Price over the allowance, in pence per unit"));
    placeLabel(m_amounts, QStringLiteral("Label7"),
               QCoreApplication::translate("DataCharges", "Price o&ver it, pence per unit:"), 120,
               2220, 2715, 255)
        ->setBuddy(m_over);
    // Carries the chain on from the last price into the second panel; without it, Tab would follow
    // the order in which the widgets were made.
    setTabOrder(m_prices.back(), m_unit);
    setTabOrder(m_unit, m_block);
    setTabOrder(m_block, m_allowance);
    setTabOrder(m_allowance, m_over);

    auto* ok = new QPushButton(QCoreApplication::translate("DataCharges", "&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(twipsRect(2535, 3735, 1170, 360));
    // Enter in any box is OK.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("DataCharges", "&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setGeometry(twipsRect(3780, 3735, 1170, 360));
    auto* helpButton = new QPushButton(QCoreApplication::translate("DataCharges", "&Help"), this);
    helpButton->setObjectName(QStringLiteral("Command3"));
    helpButton->setGeometry(twipsRect(5025, 3735, 1170, 360));
    setTabOrder(m_over, ok);
    setTabOrder(ok, cancel);
    setTabOrder(cancel, helpButton);
    connect(ok, &QPushButton::clicked, this, &DataCharges::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, &DataCharges::showHelp);

    // Needed only for the connection below; showHelp() finds the button again by its name.
    QPushButton* closeHelp = nullptr;
    m_helpPanel = helpPanel(
        this, QStringLiteral("Frame1"), 60, 60, 6195, 4070,
        {QCoreApplication::translate(
             "DataCharges",
             "Dialtaly counts the bytes each call moves on its connection, as your provider "
             "does, other programs' traffic included. Switched on, their price is added to the "
             "call's and the month's costs."),
         QCoreApplication::translate(
             "DataCharges",
             "For each day, enter the start time of each band (0800 for 8 am) and its price "
             "per unit; a price of 0 makes a free band, such as free night hours. A call that "
             "runs over a start time pays each part at its own price."),
         QCoreApplication::translate(
             "DataCharges",
             "A call's bytes are rounded up to the block. An allowance the plan includes each "
             "month is used by the calls in their order; bytes over it pay the price over it, "
             "and bytes in a free band use none of it. With no allowance, the bands' prices "
             "apply."),
         QCoreApplication::translate(
             "DataCharges",
             "Unticked, data is not charged and the prices are kept for another time.")},
        &closeHelp);
    connect(closeHelp, &QPushButton::clicked, this, &DataCharges::hideHelp);

    m_note = new EntryNote(this);
}

// No file means the defaults, and a readable file is shown as it is. One that cannot be read is
// replaced only if the user agrees and it can first be moved aside. False means that neither
// happened and the boxes were not filled.
bool DataCharges::load()
{
    const QString path = m_dir.filePath(DataTariffFileName);
    // exists() follows a link, so a link whose target is gone counts as absent. The second test
    // sends such a link on to be read and reported, instead of passing it off as "no file yet".
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        m_file = DataTariffFile::defaults();
        showFile();
        return true;
    }
    QString reason;
    if (const std::optional<DataTariffFile> file = DataTariffFile::read(m_dir, &reason)) {
        m_file = *file;
        showFile();
        return true;
    }
    const QString damaged = QCoreApplication::translate("TariffFiles", "Damaged file");
    if (!m_questions.askYesNo(
            damaged, QCoreApplication::translate(
                         "DataCharges",
                         "The data charges file \"%1\" cannot be read: %2.\n\n"
                         "Start again from the default data charges, switched off? The damaged "
                         "file will be kept beside it.")
                         .arg(path, reason)))
        return false;
    QString keptAs;
    // Moved before the defaults are shown, so that a later save cannot write over the damaged
    // file. If the move fails, the editor gives up here and the file stays where it was.
    const IoResult moved = moveAside(path, &keptAs);
    if (!moved.ok()) {
        m_questions.tell(
            damaged, QCoreApplication::translate("TariffFiles", "\"%1\" could not be replaced: %2.")
                         .arg(path, moved.error));
        return false;
    }
    // Nothing is written yet. With the old file out of the way, pressing "OK" with the charge
    // switched off leaves no file at all, which also means off.
    m_file = DataTariffFile::defaults();
    showFile();
    return true;
}

// Puts the whole of m_file on show, beginning with Monday. The list of days is set before
// showDay(), because nameRows() takes the day's name from it.
void DataCharges::showFile()
{
    m_on->setChecked(m_file.on);
    m_unit->setCurrentIndex(m_file.unitBytes == BytesPerMebibyte ? 1 : 0);
    // Cleared so that a second call neither doubles the entries nor keeps an extra one added for
    // another file.
    m_block->clear();
    // A block of 1 byte rounds nothing up, hence "none". The others are named in thousands or
    // millions: 10000 becomes 10 kB and 1000000 becomes 1 MB.
    for (const quint64 block : Blocks)
        m_block->addItem(
            block == 1 ? QCoreApplication::translate("DataCharges", "none")
            : block < 1000000
                ? QCoreApplication::translate("DataCharges", "%1 kB")
                      .arg(m_regional.locale().toString(static_cast<qulonglong>(block / 1000)))
                : QCoreApplication::translate("DataCharges", "%1 MB")
                      .arg(m_regional.locale().toString(static_cast<qulonglong>(block / 1000000))),
            QVariant::fromValue(block));
    // A file may hold a block that is not offered, 1024 for instance. It gets an entry of its own
    // in bytes, so that "OK" keeps it; otherwise nothing would be selected and the block would be
    // read back as 0.
    if (m_block->findData(QVariant::fromValue(m_file.blockBytes)) < 0)
        m_block->addItem(
            QCoreApplication::translate("DataCharges", "%1 bytes")
                .arg(m_regional.locale().toString(static_cast<qulonglong>(m_file.blockBytes))),
            QVariant::fromValue(m_file.blockBytes));
    m_block->setCurrentIndex(m_block->findData(QVariant::fromValue(m_file.blockBytes)));
    // Zero is shown as an empty box, here and for the price over the allowance. checkSettings()
    // reads an empty box as 0, so the value comes back unchanged.
    showWhole(m_allowance,
              m_file.allowanceUnits > 0 ? m_regional.entryForm(m_file.allowanceUnits) : QString());
    showWhole(m_over, m_file.overPence > 0 ? m_regional.entryForm(m_file.overPence) : QString());
    m_day = 2;
    m_days->setCurrentIndex(dayRow(m_day));
    showDay();
    // Called directly because setChecked() sends no signal when the box already stood that way,
    // and the panels would then not be brought into line.
    followSwitch();
}

// Shows the day in m_day from m_file, so a day left earlier comes back with the entries stored
// then, though nothing has been written to disk.
void DataCharges::showDay()
{
    for (int row = 0; row < RowsPerDay; ++row) {
        const auto index = static_cast<size_t>(row);
        const BandEntry& band = m_file.band(m_day, row);
        // A negative start is an unused row, shown as two empty boxes rather than as a number.
        if (band.start < 0) {
            showWhole(m_starts[index], QString());
            showWhole(m_prices[index], QString());
        } else {
            showWhole(m_starts[index],
                      QStringLiteral("%1").arg(band.start, 4, 10, QLatin1Char('0')));
            showWhole(m_prices[index], m_regional.entryForm(band.pence));
        }
    }
    // The names hold the day, so they are renewed even where two days have the same bands.
    nameRows();
}

void DataCharges::nameRows()
{
    // The grid's captions stand over the columns only: a reader is told the day and the band.
    const QString day = m_days->currentText();
    for (int row = 0; row < RowsPerDay; ++row) {
        const auto index = static_cast<size_t>(row);
        // Rows are counted from 1 in the names: row 0 on Monday is read as "Monday, start time of
        // rate 1".
        m_starts[index]->setAccessibleName(
            QCoreApplication::translate("Charges", "%1, start time of rate %2")
                .arg(day)
                .arg(row + 1));
        m_prices[index]->setAccessibleName(
            QCoreApplication::translate("DataCharges", "%1, pence per unit of rate %2")
                .arg(day)
                .arg(row + 1));
    }
}

// When this runs the list already shows the new day, while m_day and the boxes still belong to the
// old one. That is why the old page can still be checked and stored here.
void DataCharges::changeDay(int row)
{
    // activated is also sent when the user picks the day already on show; there is then no page to
    // change.
    if (dayOfRow(row) == m_day)
        return;
    // A refused entry keeps the day it was typed on.
    if (!checkPage()) {
        // Puts the list back on the day whose boxes are on show, or the refused entry would appear
        // under the name of another day.
        m_days->setCurrentIndex(dayRow(m_day));
        return;
    }
    // The order matters: storePage() files the boxes under m_day. With m_day moved first, Monday's
    // prices would be stored as Tuesday's.
    storePage();
    m_day = dayOfRow(row);
    showDay();
}

// Looks at the day on show only. A day left for another has passed this check in changeDay(), and
// days never opened keep what load() gave them.
bool DataCharges::checkPage()
{
    m_note->dismiss();
    for (int row = 0; row < RowsPerDay; ++row) {
        const auto index = static_cast<size_t>(row);
        if (!startFromEntry(m_starts[index]->text())) {
            m_note->showFor(m_starts[index],
                            QCoreApplication::translate(
                                "Charges", "Enter a time of day as four figures, 0000 to 2359, "
                                           "such as 0800 or 1830"));
            return false;
        }
        // What is not read as a number counts as -1, out of range.
        const double price = m_regional.typedNumber(m_prices[index]->text()).value_or(-1);
        // The test is for being within the range, then negated, so a NaN is refused too. Both ends
        // are allowed, and 0 is what makes a band free.
        if (!(price >= 0 && price <= MaxDataPencePerUnit)) {
            m_note->showFor(
                m_prices[index],
                QCoreApplication::translate("DataCharges",
                                            "Enter pence per unit from 0 to %1, such as %2")
                    .arg(m_regional.entryForm(MaxDataPencePerUnit), m_regional.entryForm(1.5)));
            return false;
        }
    }
    return true;
}

void DataCharges::storePage()
{
    storeBandPage(m_file, m_day, m_starts, m_prices, m_regional);
}

// Fills the caller's file with the second panel's settings, and only after both boxes have passed,
// so a refusal leaves the file as it was handed over.
bool DataCharges::checkSettings(DataTariffFile* file)
{
    // An empty box means no allowance, 0, and is told apart from text that is not a number, which
    // becomes -1 and is refused just below.
    const double allowance = m_allowance->text().trimmed().isEmpty()
                                 ? 0
                                 : m_regional.typedNumber(m_allowance->text()).value_or(-1);
    if (!(allowance >= 0 && allowance <= MaxDataAllowanceUnits)) {
        m_note->showFor(
            m_allowance,
            QCoreApplication::translate("DataCharges", "Enter units from 0 to %1, such as %2")
                .arg(m_regional.entryForm(MaxDataAllowanceUnits), m_regional.entryForm(500)));
        return false;
    }
    const double over = m_over->text().trimmed().isEmpty()
                            ? 0
                            : m_regional.typedNumber(m_over->text()).value_or(-1);
    if (!(over >= 0 && over <= MaxDataPencePerUnit)) {
        // Above the box: the buttons lie under it.
        m_note->showFor(
            m_over,
            QCoreApplication::translate("DataCharges",
                                        "Enter pence per unit from 0 to %1, such as %2")
                .arg(m_regional.entryForm(MaxDataPencePerUnit), m_regional.entryForm(1.5)),
            EntryNote::Side::Above);
        return false;
    }
    file->on = m_on->isChecked();
    // Unit and block are taken from the entries' data, not their captions, which change with the
    // language and the regional form of numbers. The data was stored as quint64 and is read as the
    // same type.
    file->unitBytes = m_unit->currentData().value<quint64>();
    file->blockBytes = m_block->currentData().value<quint64>();
    file->allowanceUnits = allowance;
    file->overPence = over;
    return true;
}

// Disabling a panel disables the boxes in it but leaves their texts, so ticking the switch again
// brings back what was typed.
void DataCharges::followSwitch()
{
    m_bands->setEnabled(m_on->isChecked());
    m_amounts->setEnabled(m_on->isChecked());
}

void DataCharges::confirm()
{
    // Works on a copy, so the switch, unit, block, allowance and price over it reach m_file only
    // once they have been written.
    DataTariffFile file = m_file;
    if (m_on->isChecked()) {
        // The first refusal ends the test, so the day's boxes are put right before the second
        // panel is looked at.
        if (!checkPage() || !checkSettings(&file))
            return;
        storePage();
        // The copy was made before storePage() put the boxes into m_file, so the days are fetched
        // again. A price changed from 1 to 1.5 on the page on show would otherwise be written as
        // 1.
        file.days = m_file.days;
    } else {
        // Switched off, the boxes cannot be mended: the prices are kept as they were taken.
        m_note->dismiss();
        // Typing on the day on show is dropped here, but days already stored by changeDay() are in
        // the copy and are written with it.
        file.on = false;
    }
    const QString path = m_dir.filePath(DataTariffFileName);
    // Left off where there was no file, nothing is written: no file is off already.
    if (!file.on && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        // Counts as saved although nothing was written: the user's choice, off, is already what
        // the missing file says.
        m_saved = true;
        accept();
        return;
    }
    const IoResult written = writeFileWhole(path, file.serialize(NumberStyle::Spaced));
    // After a failed write the dialog stays open with the boxes as they are, so "OK" can simply be
    // pressed again.
    if (!written.ok()) {
        m_questions.tell(QCoreApplication::translate("DataCharges", "Data charges not saved"),
                         QCoreApplication::translate(
                             "DataCharges", "The data charges could not be saved to \"%1\": %2.\n\n"
                                            "The file is unchanged. Press \"OK\" to try again, or "
                                            "\"Cancel\" to leave the charges as they were.")
                             .arg(path, written.error));
        return;
    }
    // Taken over only after the write has succeeded, so from here m_file matches what is on disk.
    m_file = file;
    m_saved = true;
    accept();
}

void DataCharges::showHelp()
{
    showHelpOver(m_helpPanel);
    // The name has to match the one the panel's close button carries: findChild() gives null when
    // no button has it, and the result is used at once.
    m_helpPanel->findChild<QPushButton*>(QStringLiteral("Command4"))->setFocus();
}

void DataCharges::hideHelp()
{
    hideHelpOver(m_helpPanel);
    // The switch stays enabled whether data is charged or not, while the boxes may be disabled and
    // could then not take the focus.
    m_on->setFocus();
}

void DataCharges::keyPressEvent(QKeyEvent* event)
{
    // With the help panel open, Esc closes the panel, not the editor with the user's typing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        m_helpPanel->isVisible()) {
        // The event ends here. With the panel closed, Esc goes on to QDialog, which takes it as
        // "Cancel".
        hideHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace dialtaly
