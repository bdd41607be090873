// SPDX-License-Identifier: GPL-3.0-or-later
#include "Isp.h"

#include "TariffFiles.h"
#include "common/Questions.h"
#include "common/SafeFile.h"
#include "ui/DialogFrame.h"
#include "ui/EntryNote.h"
#include "ui/HelpCover.h"
#include "ui/Look.h"
#include "ui/PictureStrip.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dialtaly {

namespace {

// A symbol of several letters ("CHF") would run under the box beside its label: the label's
// font shrinks until the text fits.
void shrinkToFit(QLabel* label)
{
    QFont font = label->font();
    // A font sized in pixels reports a point size of -1. It has no points to take away, so the
    // label keeps it.
    if (font.pointSizeF() <= 0)
        return;
    const QFont original = font;
    // The text is measured again after each half point. The 6 point limit ends the loop even when
    // the text is still too wide, and the last step may pass it: from 6.25 the font goes to 5.75.
    while (QFontMetrics(font).horizontalAdvance(label->text()) > label->width() &&
           font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    // A label whose text fits from the start is left alone.
    if (font != original)
        label->setFont(font);
}

} // namespace

// The boxes are empty after construction. The caller runs load() next and shows the editor only if
// that returns true. The data directory and regional form are copied, but questions is held by
// reference and has to outlive the dialog.
ISP::ISP(const DataDir& dir, Questions& questions, const Regional& regional, QWidget* parent)
    : QDialog(parent), m_dir(dir), m_questions(questions), m_regional(regional)
{
    build();
}

// Runs once, from the constructor. The widgets get the dialog, or a frame inside it, as parent, so
// Qt deletes them with it. The boxes must be in m_boxes before the tab order and descriptions
// below use them.
void ISP::build()
{
    // The controls fit the client area of 5835 x 4190 twips, a column from 1920 to 5700
    // beside the picture strip.
    setUpFixedDialog(this, QStringLiteral("ISP"),
                     QCoreApplication::translate("ISP", " ISP Charges"), 5955, 4650);

    auto* strip = new PictureStrip(this);
    // Reads the dialog's own height, so this has to come after setUpFixedDialog.
    strip->setGeometry(0, 0, twips(1800), height());

    QLabel* title =
        placeLabel(this, QStringLiteral("Label2"),
                   QCoreApplication::translate("ISP", "ISP Charges"), 1920, 90, 3780, 420);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(headingPoints(15.75));
    titleFont.setBold(true);
    title->setFont(titleFont);
    setTextColour(title, Role::TitleText);

    QLabel* intro =
        placeLabel(this, QStringLiteral("Label4(0)"),
                   QCoreApplication::translate(
                       "ISP", "Enter the monthly charge by your internet service provider, "
                              "and the number of hours at this rate. (999 hours means "
                              "unlimited access)"),
                   1920, 540, 3780, 840);
    intro->setWordWrap(true);

    auto* group = new QFrame(this);
    group->setObjectName(QStringLiteral("Frame2"));
    group->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Tall enough for the note under the rows.
    group->setGeometry(twipsRect(1920, 1500, 3780, 2190));
    styleHeading(placeLabel(group, QStringLiteral("Label18(0)"),
                            QCoreApplication::translate("ISP", "Monthly ISP charges"), 0, 0, 3780,
                            285));

    const QString symbol = m_regional.currencySymbol();
    // The texts holding the currency symbol are translated and filled in when the table is made.
    // moneyLabel holds only the key marked for translation, and is translated where its label is
    // placed.
    struct Row {
        QString hoursLabel;
        const char* moneyLabel;
        // What a reader is told of the boxes: their captions are only "hours" and a symbol.
        QString hoursName;
        QString moneyName;
    };
    const Row rows[2] = {{QCoreApplication::translate("ISP", "hours     %1").arg(symbol),
                          QT_TRANSLATE_NOOP("ISP", "fixed cost"),
                          QCoreApplication::translate("ISP", "Hours for the fixed cost"),
                          QCoreApplication::translate("ISP", "Fixed cost in %1").arg(symbol)},
                         {QCoreApplication::translate("ISP", "hours @ %1").arg(symbol),
                          QT_TRANSLATE_NOOP("ISP", "per hour"),
                          QCoreApplication::translate("ISP", "Hours at the hourly rate"),
                          QCoreApplication::translate("ISP", "Cost per hour in %1").arg(symbol)}};
    for (int row = 0; row < 2; ++row) {
        // Row 0 lies at 540 twips and row 1 at 960. The labels sit 15 twips lower, to line up with
        // the text in the boxes.
        const int y = 540 + row * 420;
        auto* hours = new QLineEdit(group);
        hours->setObjectName(QStringLiteral("Text2(%1)").arg(row));
        // Three characters are enough for 999 or 2.5, while 12.5 is too long to type.
        hours->setMaxLength(3);
        hours->setGeometry(twipsRect(120, y, 600, 285));
        hours->setAccessibleName(rows[row].hoursName);
        QLabel* hoursLabel = placeLabel(group, QStringLiteral("Label3(%1)").arg(row),
                                        rows[row].hoursLabel, 780, y + 15, 960, 255);
        hoursLabel->setBuddy(hours);
        // Comes after the label has its text and geometry, as both are measured.
        shrinkToFit(hoursLabel);
        auto* money = new QLineEdit(group);
        // The money box of a row is numbered two above its hours box: row 0 has Text2(0) and
        // Text2(2), row 1 has Text2(1) and Text2(3).
        money->setObjectName(QStringLiteral("Text2(%1)").arg(row + 2));
        money->setMaxLength(5);
        money->setGeometry(twipsRect(1740, y, 780, 285));
        money->setAccessibleName(rows[row].moneyName);
        placeLabel(group, QStringLiteral("Label5(%1)").arg(row),
                   QCoreApplication::translate("ISP", rows[row].moneyLabel), 2580, y + 15, 1080,
                   255)
            ->setBuddy(money);
        // showPlan() and confirm() find the boxes by these positions, and confirm() takes any
        // index from 2 up as money. A change of layout has to be made in all three places.
        m_boxes[static_cast<size_t>(row)] = hours;
        m_boxes[static_cast<size_t>(row + 2)] = money;
    }
    // "999 hours @ £1.85 per hour" alone reads as 999 hours at that price: the note says
    // that the row prices the hours beyond those of the fixed cost.
    QLabel* beyond = placeLabel(
        group, QStringLiteral("Label6"),
        QCoreApplication::translate("ISP", "The second row is for the time beyond the hours of "
                                           "the fixed cost: 999 hours @ %1 per hour means each "
                                           "hour over them costs %1.")
            .arg(m_regional.currencyText(1.85)),
        120, 1290, 3540, 840);
    beyond->setWordWrap(true);
    beyond->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Boxes 1 and 3 are the second row. A screen reader can give the note with them, as the note
    // itself never takes the focus.
    m_boxes[1]->setAccessibleDescription(beyond->text());
    m_boxes[3]->setAccessibleDescription(beyond->text());
    // The tab order follows the page: hours and money of row 0, then of row 1.
    setTabOrder(m_boxes[0], m_boxes[2]);
    // Each call puts its second box right after its first, so the pairs must be chained in this
    // order to give 0, 2, 1, 3. Without them Tab would follow the order of creation.
    setTabOrder(m_boxes[2], m_boxes[1]);
    setTabOrder(m_boxes[1], m_boxes[3]);

    auto* ok = new QPushButton(QCoreApplication::translate("ISP", "&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(twipsRect(1920, 3735, 1170, 360));
    // Enter in any box is OK.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("ISP", "&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setGeometry(twipsRect(3225, 3735, 1170, 360));
    auto* helpButton = new QPushButton(QCoreApplication::translate("ISP", "&Help"), this);
    helpButton->setObjectName(QStringLiteral("Command3"));
    helpButton->setGeometry(twipsRect(4530, 3735, 1170, 360));
    connect(ok, &QPushButton::clicked, this, &ISP::confirm);
    // Cancel writes nothing and leaves m_saved false.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, &ISP::showHelp);

    // The examples write their amounts as the locale writes money ("9,80 €", "£9.80"), the
    // prose's whole pounds without pence.
    const auto money = [this](double pounds) { return m_regional.currencyText(pounds); };
    QPushButton* closeHelp = nullptr;
    // The panel hands back its close button through the last argument, which is connected just
    // below.
    m_helpPanel = helpPanel(
        this, QStringLiteral("Frame1"), 1860, 60, 3915, 4070,
        {QCoreApplication::translate(
             "ISP", "Your internet service provider (ISP) may offer unlimited access for a "
                    "fixed fee. In this case you would enter 999 for the hours (the maximum "
                    "number you can enter), and the fixed cost like this:"),
         //: What to type into the boxes, lined up under them: %1 is the amount with its
         //: currency ("£9.80", "9,80 €").
         QCoreApplication::translate("ISP", "999  hours           %1  fixed cost").arg(money(9.8)),
         QCoreApplication::translate("ISP", "(Leave the remaining boxes blank)"),
         QCoreApplication::translate(
             "ISP", "On the other hand, you may pay a small fixed charge for a limited "
                    "number of hours, and pay an hourly rate for anything over a set time. "
                    "For instance, you may pay a fixed fee of %1 and get 5 hours free, "
                    "then anything over that is %2 per hour. Here's what you'd enter:")
             .arg(m_regional.locale().toCurrencyString(5.0, symbol, 0),
                  m_regional.currencyText(1.85)),
         //: What to type into the boxes, lined up under them: %1 and %2 are the amounts with
         //: their currency ("£5.00", "5,00 €").
         QCoreApplication::translate(
             "ISP", "5  hours            %1  fixed cost\n999  hours  @  %2  per hour")
             .arg(money(5), money(1.85))},
        &closeHelp);
    connect(closeHelp, &QPushButton::clicked, this, &ISP::hideHelp);

    m_note = new EntryNote(this);
}

// Gets the plan from the file, or the defaults if the user let a damaged file be replaced. There
// is no plan when the user declined or the replacement failed. A replacement changes the file but
// not m_saved, which stands for OK alone.
bool ISP::load()
{
    const std::optional<IspPlanFile> plan =
        TariffFiles(m_dir, m_questions).loadForEditor<IspPlanFile>();
    if (!plan)
        return false;
    showPlan(*plan);
    return true;
}

// A zero is shown as an empty box. A plan of 9.80 for 999 hours with zeros in its second row fills
// the two boxes of the first row and leaves the others blank.
void ISP::showPlan(const IspPlanFile& plan)
{
    for (size_t row = 0; row < 2; ++row) {
        const IspPlanRow& values = plan.rows[row];
        showWhole(m_boxes[row + 2],
                  values.pounds > 0 ? m_regional.moneyEntryForm(values.pounds) : QString());
        showWhole(m_boxes[row], values.hours > 0 ? m_regional.entryForm(values.hours) : QString());
    }
}

// Checks all four boxes before anything is written, so a bad entry cannot leave half a plan in the
// file. The dialog closes only after a successful write.
void ISP::confirm()
{
    // Takes away the note of an earlier try, which may point at a box that has since been
    // corrected.
    m_note->dismiss();
    // The boxes in the order of the page: hours and money of row 0, then of row 1.
    const QString hoursReason =
        QCoreApplication::translate("ISP", "Enter hours from 0 to %1, such as 5 or %2")
            .arg(m_regional.entryForm(MaxIspHours), m_regional.entryForm(2.5));
    const QString moneyReason =
        QCoreApplication::translate("ISP", "Enter an amount from 0 to %1, such as %2")
            .arg(m_regional.entryForm(MaxIspPounds), m_regional.moneyEntryForm(1.7));
    std::array<double, 4> values{};
    // The first bad box ends the check. If the fixed cost and the second row's hours are both out
    // of range, the note points at the fixed cost, which comes first on the page.
    for (const size_t index : {size_t{0}, size_t{2}, size_t{1}, size_t{3}}) {
        const bool money = index >= 2;
        const double highest = money ? MaxIspPounds : MaxIspHours;
        // Text that gives no number becomes -1, so the range check below turns it away together
        // with typed negatives.
        values[index] = m_regional.typedNumber(m_boxes[index]->text()).value_or(-1);
        // Both limits are allowed values. Written as a negation, the test also refuses a NaN,
        // which fails every comparison.
        if (!(values[index] >= 0 && values[index] <= highest)) {
            m_note->showFor(m_boxes[index], money ? moneyReason : hoursReason);
            return;
        }
    }
    IspPlanFile plan;
    // A plan row takes the money first and the hours second, the reverse of the page. Boxes
    // reading 5 hours at 5.00 and 999 hours at 1.85 become {5.00, 5} and {1.85, 999}.
    for (size_t row = 0; row < 2; ++row)
        plan.rows[row] = {values[row + 2], values[row]};
    const QString path = m_dir.filePath(IspPlanFileName);
    const IoResult written = writeFileWhole(path, plan.serialize(NumberStyle::Spaced));
    // The dialog stays open with the typed values, so OK can be pressed again once the cause is
    // gone.
    if (!written.ok()) {
        m_questions.tell(QCoreApplication::translate("ISP", "ISP charges not saved"),
                         QCoreApplication::translate(
                             "ISP", "The ISP charges could not be saved to \"%1\": %2.\n\n"
                                    "The file is unchanged. Press \"OK\" to try again, or "
                                    "\"Cancel\" to leave the charges as they were.")
                             .arg(path, written.error));
        return;
    }
    // Set before accept(), so that whoever is told of the dialog's closing already finds saved()
    // true.
    m_saved = true;
    accept();
}

void ISP::showHelp()
{
    // The focus moves into the panel, so that the keyboard does not go on typing into a covered
    // box. The button is found by its object name, which must stay the same as the one the panel
    // gives it.
    showHelpOver(m_helpPanel);
    m_helpPanel->findChild<QPushButton*>(QStringLiteral("Command4"))->setFocus();
}

// Serves both the panel's close button and Esc. The focus returns to the first hours box,
// whichever box had it before.
void ISP::hideHelp()
{
    hideHelpOver(m_helpPanel);
    m_boxes[0]->setFocus();
}

void ISP::keyPressEvent(QKeyEvent* event)
{
    // With the help panel open, Esc closes the panel, not the editor with the user's typing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        m_helpPanel->isVisible()) {
        // Returning here keeps the key from QDialog, which would reject the dialog on Esc.
        hideHelp();
        return;
    }
    // With the panel closed Esc reaches QDialog and cancels the editor. Enter also goes this way
    // to the default button.
    QDialog::keyPressEvent(event);
}

} // namespace dialtaly
