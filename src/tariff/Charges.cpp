// SPDX-License-Identifier: GPL-3.0-or-later
#include "Charges.h"

#include "BandPage.h"
#include "TariffFiles.h"
#include "common/Questions.h"
#include "common/SafeFile.h"
#include "ui/DialogFrame.h"
#include "ui/EntryNote.h"
#include "ui/HelpCover.h"
#include "ui/Language.h"
#include "ui/Look.h"
#include "ui/PictureStrip.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace dialtaly {

namespace {

// By the file's day numbers, Sunday 1 to Saturday 7.
const char* const DayNames[] = {
    QT_TRANSLATE_NOOP("Charges", "Sunday"),   QT_TRANSLATE_NOOP("Charges", "Monday"),
    QT_TRANSLATE_NOOP("Charges", "Tuesday"),  QT_TRANSLATE_NOOP("Charges", "Wednesday"),
    QT_TRANSLATE_NOOP("Charges", "Thursday"), QT_TRANSLATE_NOOP("Charges", "Friday"),
    QT_TRANSLATE_NOOP("Charges", "Saturday")};

// Takes the file's day number, 1 to 7, and nothing checks it: 1 reads the table's first name,
// Sunday, and 7 its last, Saturday, while 0 or 8 would read outside the table. The table holds the
// English source text, so the translation is looked up at each call.
QString dayName(int day)
{
    return QCoreApplication::translate("Charges", DayNames[day - 1]);
}

// Inside a sentence a day is written as its language writes it there: French "lundi", not
// the page heading's "Lundi".
QString dayInSentence(int day)
{
    // With no language set, the headings' own names serve inside a sentence too.
    const QString language = currentLanguage();
    if (language.isEmpty())
        return dayName(day);
    // QLocale counts Monday 1 to Sunday 7, the file Sunday 1 to Saturday 7. So day 2 is asked for
    // as 1, Monday, and day 1 has to be turned into Qt::Sunday, as taking one off would give 0.
    return QLocale(language).dayName(day == 1 ? Qt::Sunday : day - 1, QLocale::LongFormat);
}

} // namespace

// The defaults only give m_tariff a valid value until load() replaces it, and the boxes stay empty
// until then. From load() on, each page goes from m_tariff into the boxes, and back through
// checkPage() and storePage() when the user moves on; save() writes the whole week.
Charges::Charges(const DataDir& dir, Questions& questions, const Regional& regional,
                 QWidget* parent)
    : QDialog(parent), m_dir(dir), m_questions(questions), m_regional(regional),
      m_tariff(TelephoneTariffFile::defaults())
{
    build();
}

void Charges::build()
{
    // The controls fit the client area of 6315 x 4190 twips, a column from 1920 to 6180
    // beside the picture strip.
    setUpFixedDialog(this, QStringLiteral("Charges"),
                     QCoreApplication::translate("Charges", " Telephone Charges"), 6435, 4650);

    auto* strip = new PictureStrip(this);
    strip->setGeometry(0, 0, twips(1800), height());

    // nameRow() reads the day from this label, so the label has to exist before the rows are built
    // further down.
    m_dayName = placeLabel(this, QStringLiteral("Label2"),
                           QCoreApplication::translate("Charges", "Monday"), 1920, 60, 2760, 360);
    QFont nameFont = m_dayName->font();
    nameFont.setPointSizeF(headingPoints(15.75));
    nameFont.setBold(true);
    m_dayName->setFont(nameFont);
    setTextColour(m_dayName, Role::TitleText);
    // Right of the day's name, on its line: the wizard's place in the week.
    m_pageNumber = placeLabel(this, QStringLiteral("PageNumber"), QString(), 4680, 150, 1500, 255);
    m_pageNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    QLabel* intro = placeLabel(
        this, QStringLiteral("Label4(0)"),
        QCoreApplication::translate("Charges", "Starting at 0000am (midnight), enter the start "
                                               "time and cost per minute of the telephone call "
                                               "for each period."),
        1920, 450, 4260, 390);
    intro->setWordWrap(true);

    auto* group = new QFrame(this);
    group->setObjectName(QStringLiteral("Frame1"));
    group->setFrameStyle(QFrame::Box | QFrame::Sunken);
    group->setGeometry(twipsRect(1920, 900, 4260, 2430));
    styleHeading(placeLabel(group, QStringLiteral("Label18(0)"),
                            QCoreApplication::translate("Charges", "Telephone charges"), 0, 0, 4260,
                            285));
    placeLabel(group, QStringLiteral("Label19"),
               QCoreApplication::translate("Charges", "Start Time"), 660, 300, 1300, 255);
    placeLabel(group, QStringLiteral("Label20"),
               QCoreApplication::translate("Charges", "Pence per minute"), 2520, 300, 1620, 255);
    for (int row = 0; row < RowsPerDay; ++row) {
        // The rows stand 300 twips apart: row 2 begins at 570 + 2 * 300 = 1170. The labels lie 15
        // twips lower than their boxes.
        const int y = 570 + row * 300;
        const auto index = static_cast<size_t>(row);
        QLabel* startLabel =
            placeLabel(group, QStringLiteral("Label5(%1)").arg(row),
                       QCoreApplication::translate("Charges", "Start:"), 120, y + 15, 540, 255);
        m_starts[index] = new QLineEdit(group);
        startLabel->setBuddy(m_starts[index]);
        m_starts[index]->setObjectName(QStringLiteral("Text1(%1)").arg(row));
        m_starts[index]->setMaxLength(4);
        m_starts[index]->setGeometry(twipsRect(660, y, 900, 285));
        QLabel* priceLabel =
            placeLabel(group, QStringLiteral("Label6(%1)").arg(row),
                       QCoreApplication::translate("Charges", "Cost:"), 1980, y + 15, 540, 255);
        m_prices[index] = new QLineEdit(group);
        priceLabel->setBuddy(m_prices[index]);
        // The prices' names count on from 6, so row 2 has Text1(2) for its start and Text1(8) for
        // its price. The two runs stay apart as long as a day has no more than six rows.
        m_prices[index]->setObjectName(QStringLiteral("Text1(%1)").arg(6 + row));
        m_prices[index]->setMaxLength(5);
        m_prices[index]->setGeometry(twipsRect(2520, y, 1000, 285));
        // The price's name follows the start typed beside it.
        connect(m_starts[index], &QLineEdit::textChanged, this, [this, row] { nameRow(row); });
        // A box sends textChanged only when its text changes, so an empty row would have no name
        // without this first call.
        nameRow(row);
    }

    QLabel* minimumLabel = placeLabel(
        this, QStringLiteral("Label7"),
        QCoreApplication::translate("Charges", " Minimum cost of a call:"), 1920, 3390, 1800, 255);
    m_minimum = new QLineEdit(this);
    minimumLabel->setBuddy(m_minimum);
    // The unit stands in a label of its own after the box.
    m_minimum->setAccessibleName(
        QCoreApplication::translate("Charges", "Minimum cost of a call in pence"));
    m_minimum->setObjectName(QStringLiteral("Text2"));
    m_minimum->setMaxLength(5);
    m_minimum->setGeometry(twipsRect(3720, 3375, 800, 285));
    placeLabel(this, QStringLiteral("Label8"), QCoreApplication::translate("Charges", "pence"),
               4590, 3390, 900, 255);

    m_next = new QPushButton(QCoreApplication::translate("Charges", "&Next Day"), this);
    m_next->setObjectName(QStringLiteral("Command1"));
    m_next->setGeometry(twipsRect(1920, 3735, 1320, 360));
    // Enter in a box presses this button, so a page can be filled in and left from the keyboard.
    m_next->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("Charges", "&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setGeometry(twipsRect(3390, 3735, 1320, 360));
    m_help = new QPushButton(QCoreApplication::translate("Charges", "&Help"), this);
    m_help->setObjectName(QStringLiteral("Command3"));
    m_help->setGeometry(twipsRect(4860, 3735, 1320, 360));
    connect(m_next, &QPushButton::clicked, this, &Charges::nextDay);
    // reject() is virtual: the click arrives in Charges::reject(), which asks about unsaved
    // changes before the dialog closes.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this, &Charges::showHelp);

    // The prices are written as the boxes show and take them.
    const QString offPeak = m_regional.entryForm(1.65);
    const QString peak = m_regional.entryForm(3.95);
    // The sentence takes the peak price as %1 and the off-peak price as %2. The sample entry takes
    // them the other way round, as its %1 stands on two lines, the hours before 0800 and those
    // from 1800. Swapping the arguments of either would show the wrong prices.
    m_helpPanel = helpPanel(
        this, QStringLiteral("Frame2"), 1860, 60, 4395, 4070,
        {QCoreApplication::translate(
             "Charges", "In the Start Time column, enter 0000 (that's 00:00am) and the cost of a "
                        "call in pence per minute. If the rate changes during the day, then enter "
                        "the time at which it changes and the new cost. Always enter times using a "
                        "24-hour clock, so 8am is 0800 and 6.30pm is 1830."),
         QCoreApplication::translate(
             "Charges", "For instance, during weekdays, BT charges %1p per minute between 8am "
                        "and 6pm. Outside these hours it costs %2p per minute. Here's what you "
                        "should enter:")
             .arg(peak, offPeak),
         //: The boxes' two captions in front of what to type, as in the boxes above.
         QCoreApplication::translate("Charges", "Start: 0000                          Cost: %1\n"
                                                "Start: 0800                          Cost: %2\n"
                                                "Start: 1800                          Cost: %1")
             .arg(offPeak, peak),
         QCoreApplication::translate(
             "Charges", "At weekends there is just one rate all day, so it is simply:"),
         QCoreApplication::translate("Charges", "Start: 0000                          Cost: %1")
             .arg(offPeak)},
        &m_closeHelp);
    // helpPanel() hands its close button back through its last argument, so this connection can
    // only be made after that call.
    connect(m_closeHelp, &QPushButton::clicked, this, &Charges::hideHelp);

    m_note = new EntryNote(this);
}

// Has to succeed before the dialog is shown, as it fills the boxes and takes the texts that later
// edits are measured against.
bool Charges::load()
{
    const std::optional<TelephoneTariffFile> file =
        TariffFiles(m_dir, m_questions).loadForEditor<TelephoneTariffFile>();
    if (!file)
        return false;
    // Two copies are kept: storePage() changes m_tariff a day at a time, while m_loaded stays as
    // read, so that changesSoFar() can tell which days differ.
    m_tariff = *file;
    m_loaded = *file;
    showWhole(m_minimum, m_regional.entryForm(m_tariff.minimumPence));
    // Read back from the box, not taken from the number, so that the later comparison is between
    // two texts of the same box.
    m_shownMinimum = m_minimum->text();
    // The day number and its label go together and are set before showDay(), which picks the bands
    // by the one and names the boxes by the other.
    m_day = 2;
    m_dayName->setText(QCoreApplication::translate("Charges", "Monday"));
    m_next->setText(QCoreApplication::translate("Charges", "&Next Day"));
    showDay();
    return true;
}

// Fills the boxes from m_tariff, so a page shows what has been stored for its day so far. The page
// number runs one behind the day number except on Sunday: Tuesday, day 3, is page 2, and Sunday,
// day 1, is page 7.
void Charges::showDay()
{
    // Monday is the first page, Sunday the last.
    const int page = m_day == 1 ? DaysPerWeek : m_day - 1;
    m_pageNumber->setText(
        QCoreApplication::translate("Charges", "Page %1 of %2").arg(page).arg(DaysPerWeek));
    for (int row = 0; row < RowsPerDay; ++row) {
        const auto index = static_cast<size_t>(row);
        const BandEntry& band = m_tariff.band(m_day, row);
        // A negative start marks an unused row. Both its boxes are left empty, even if the band
        // still carries a price.
        if (band.start < 0) {
            showWhole(m_starts[index], QString());
            showWhole(m_prices[index], QString());
        } else {
            // The start is a number read as hours and minutes, so its leading zeros have to be put
            // back: 800 is shown as 0800 and midnight, 0, as 0000.
            showWhole(m_starts[index],
                      QStringLiteral("%1").arg(band.start, 4, 10, QLatin1Char('0')));
            showWhole(m_prices[index], m_regional.entryForm(band.pence));
        }
        // Called even where the texts stay the same: two days with equal rates send no
        // textChanged, and the boxes would keep the name of the day before.
        nameRow(row);
    }
    // Taken after the last row is filled, so that the program's own filling does not count as an
    // edit.
    m_shownPage = pageTexts();
}

// The order, starts first and then prices, matters only in being the same each time, as whole
// lists are compared. The loop copies arrays of pointers, not the boxes.
QStringList Charges::pageTexts() const
{
    QStringList texts;
    for (const auto& boxes : {m_starts, m_prices})
        for (const QLineEdit* box : boxes)
            texts << box->text();
    return texts;
}

// Compares texts, not values: 5 retyped as 5.0 counts as an edit, while an entry changed and then
// typed back as it was does not.
bool Charges::pageEdited() const
{
    return pageTexts() != m_shownPage || m_minimum->text() != m_shownMinimum;
}

// Draws on two sources. Days already stored differ between m_tariff and m_loaded; typing on the
// page on show is not in m_tariff yet, so that day is also judged by its boxes. An empty list
// means there is nothing to ask about.
QStringList Charges::changesSoFar() const
{
    QStringList changes;
    // In the order of the pages, Monday first.
    for (int page = 1; page <= DaysPerWeek; ++page) {
        // Turns a page into its day: page 1 gives 1 % 7 + 1 = 2, Monday, page 6 gives 7, Saturday,
        // and page 7 gives 0 + 1 = 1, Sunday.
        const int day = page % DaysPerWeek + 1;
        bool changed = false;
        for (int row = 0; row < RowsPerDay; ++row) {
            const BandEntry& now = m_tariff.band(day, row);
            const BandEntry& before = m_loaded.band(day, row);
            // An unused row's price is not shown, and its page stores none.
            const bool unused = now.start < 0 && before.start < 0;
            // A row counts as changed when its start differs, which includes a row newly used or
            // newly emptied, or when its price differs and the row is in use.
            changed =
                changed || now.start != before.start || (!unused && now.pence != before.pence);
        }
        if (day == m_day)
            changed = changed || pageTexts() != m_shownPage;
        if (changed)
            changes << dayInSentence(day);
    }
    // The minimum is compared by its text because m_tariff takes it from the box only in save().
    if (m_minimum->text() != m_shownMinimum)
        changes << QCoreApplication::translate("Charges", "the minimum cost of a call");
    return changes;
}

// Both "Cancel" and the window's close button end up here. The dialog closes at once when nothing
// has changed; otherwise the answer decides.
void Charges::reject()
{
    const QStringList changes = changesSoFar();
    if (changes.isEmpty()) {
        QDialog::reject();
        return;
    }
    //: %1 lists what was changed: day names, and perhaps the minimum cost, with commas.
    const QString text =
        QCoreApplication::translate(
            "Charges", "Your changes are not saved yet: %1.\n\nKeep saves them now and leaves "
                       "the other days as they were. Discard leaves the telephone charges as "
                       "they were. Go back returns to the editor.")
            .arg(changes.join(QStringLiteral(", ")));
    switch (m_questions.askKeepChanges(QCoreApplication::translate("Charges", "Keep the changes?"),
                                       text)) {
    // keepChanges() closes the dialog itself once the file is written. After a refused entry or a
    // failed write the editor stays open, with the typing still in it.
    case UnsavedChanges::Keep:
        keepChanges();
        return;
    case UnsavedChanges::Discard:
        QDialog::reject();
        return;
    case UnsavedChanges::GoBack:
        return;
    }
}

void Charges::keepChanges()
{
    // The page on show is kept as "Next Day" would take it, its refusals shown the same way.
    if (pageEdited()) {
        // An untouched page needs neither step: its bands are in m_tariff already and are written
        // from there. pageEdited() looks at the minimum too, so a minimum typed anew is checked
        // before save() reads it.
        if (!checkPage())
            return;
        storePage();
    }
    if (save()) {
        m_saved = true;
        accept();
    }
}

// Runs at each change of a start box and again from showDay(), because the name depends on both
// the typed time and the day in the heading.
void Charges::nameRow(int row)
{
    // The grid's captions say only "Start:" and "Cost:": a reader is told the day and the band.
    const auto index = static_cast<size_t>(row);
    const QString day = m_dayName->text();
    m_starts[index]->setAccessibleName(
        QCoreApplication::translate("Charges", "%1, start time of rate %2").arg(day).arg(row + 1));
    const QString typed = m_starts[index]->text().trimmed();
    const std::optional<qint16> start = startFromEntry(typed);
    // Without a start that can be read, the price is named by the number of its rate, counted from
    // 1 for the listener.
    if (typed.isEmpty() || !start) {
        m_prices[index]->setAccessibleName(
            QCoreApplication::translate("Charges", "%1, pence per minute of rate %2")
                .arg(day)
                .arg(row + 1));
        return;
    }
    // Splits the start into hours and minutes: 1830 gives 18 and 30, read out as 18:30, and 5
    // gives 00:05.
    const QString time = QStringLiteral("%1:%2")
                             .arg(*start / 100, 2, 10, QLatin1Char('0'))
                             .arg(*start % 100, 2, 10, QLatin1Char('0'));
    m_prices[index]->setAccessibleName(
        QCoreApplication::translate("Charges", "%1, pence per minute from %2").arg(day, time));
}

// Stops at the first refused entry, going down the rows with each start before its price and the
// minimum last, so one note shows at a time. It stores nothing, so storePage() may follow only
// when it returns true.
bool Charges::checkPage()
{
    m_note->dismiss();
    const QString pricesReason =
        QCoreApplication::translate("Charges", "Enter pence per minute from 0 to %1, such as %2")
            .arg(m_regional.entryForm(MaxPencePerMinute), m_regional.entryForm(1.65));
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
        // Written as "not within the range" so that a value that compares false with everything, a
        // NaN, is refused as well.
        if (!(price >= 0 && price <= MaxPencePerMinute)) {
            m_note->showFor(m_prices[index], pricesReason);
            return false;
        }
    }
    // The minimum belongs to the whole week but stands on each page, so it is checked each time a
    // page is left.
    const double minimum = m_regional.typedNumber(m_minimum->text()).value_or(-1);
    if (!(minimum >= 0 && minimum <= MaxMinimumPence)) {
        // Above the box: the buttons lie under it.
        m_note->showFor(
            m_minimum,
            QCoreApplication::translate("Charges", "Enter pence from 0 to %1, such as 5 or %2")
                .arg(m_regional.entryForm(MaxMinimumPence), m_regional.entryForm(7.5)),
            EntryNote::Side::Above);
        return false;
    }
    return true;
}

// Puts the boxes' entries into m_tariff under m_day. It has to run after checkPage() has passed
// and before m_day moves on, or the entries would go to another day.
void Charges::storePage()
{
    storeBandPage(m_tariff, m_day, m_starts, m_prices, m_regional);
}

void Charges::nextDay()
{
    if (!checkPage())
        return;
    storePage();
    // Sunday is the last page, so here the week is written instead of turned. If writing fails,
    // the page stays up with its entries already stored, and "Done" can be pressed again.
    if (m_day == 1) {
        if (save()) {
            m_saved = true;
            accept();
        }
        return;
    }
    // The week goes round from Saturday, 7, to Sunday, 1. Day 1 has returned above, so 2 to 7
    // arrive here.
    m_day = m_day == 7 ? 1 : m_day + 1;
    // Set before showDay(), whose calls of nameRow() read the day from this label.
    m_dayName->setText(dayName(m_day));
    if (m_day == 1)
        m_next->setText(QCoreApplication::translate("Charges", "&Done"));
    showDay();
}

bool Charges::save()
{
    // The one place where the minimum goes from its box into m_tariff. Text that is not read as a
    // number would be written as 0, so the callers check an edited box first.
    m_tariff.minimumPence = m_regional.typedNumber(m_minimum->text()).value_or(0);
    const QString path = m_dir.filePath(TelephoneTariffFileName);
    const IoResult written = writeFileWhole(path, m_tariff.serialize(NumberStyle::Spaced));
    if (written.ok())
        return true;
    // The user has been told by the time false is returned, so the callers simply leave the dialog
    // open.
    m_questions.tell(QCoreApplication::translate("Charges", "Telephone charges not saved"),
                     QCoreApplication::translate(
                         "Charges", "The telephone charges could not be saved to \"%1\": %2.\n\n"
                                    "The file is unchanged. Press \"Done\" to try again, or "
                                    "\"Cancel\" to leave the charges as they were.")
                         .arg(path, written.error));
    return false;
}

// The focus goes to the panel's "Close", so that the keyboard acts on the help and not on a box
// beneath it.
void Charges::showHelp()
{
    showHelpOver(m_helpPanel);
    m_closeHelp->setFocus();
}

void Charges::hideHelp()
{
    hideHelpOver(m_helpPanel);
    // "Close" had the focus and goes away with the panel, so the typing position is set anew, at
    // the first start time.
    m_starts[0]->setFocus();
}

void Charges::keyPressEvent(QKeyEvent* event)
{
    // "Help" is the window's cancel button, so Esc shows the help instead of closing; with
    // the help open, Esc closes it as its "Close" does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The keys go through the buttons' clicks, so Esc and the mouse take the same path. The
        // event ends here: passed on to QDialog, Esc would close the editor.
        if (m_helpPanel->isVisible())
            m_closeHelp->click();
        else
            m_help->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace dialtaly
