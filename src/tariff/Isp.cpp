#include "Isp.h"

#include "TariffFiles.h"
#include "common/NumberText.h"
#include "common/Questions.h"
#include "common/SafeFile.h"
#include "ui/DialogFrame.h"
#include "ui/Look.h"
#include "ui/PictureStrip.h"
#include "ui/Twips.h"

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
    if (font.pointSizeF() <= 0)
        return;
    const QFont original = font;
    while (QFontMetrics(font).horizontalAdvance(label->text()) > label->width() &&
           font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (font != original)
        label->setFont(font);
}

} // namespace

QValidator::State DigitsAndPointValidator::validate(QString& input, int& position) const
{
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')) {
            kept += c;
            if (i < position)
                ++keptBeforeCursor;
        }
    }
    input = kept;
    position = keptBeforeCursor;
    return Acceptable;
}

ISP::ISP(const DataDir& dir, Questions& questions, const Regional& regional, QWidget* parent)
    : QDialog(parent), m_dir(dir), m_questions(questions), m_regional(regional)
{
    build();
}

void ISP::build()
{
    // The controls fit the client area of 5835 x 4190 twips, a column from 1920 to 5700
    // beside the picture strip.
    setUpFixedDialog(this, QStringLiteral("ISP"), QStringLiteral(" ISP Charges"), 5955, 4650);

    auto* strip = new PictureStrip(this);
    strip->setGeometry(0, 0, twips(1800), height());

    QLabel* title = placeLabel(this, QStringLiteral("Label2"), QStringLiteral("ISP Charges"), 1920,
                               90, 3780, 420);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(15.75);
    titleFont.setBold(true);
    title->setFont(titleFont);
    setTextColour(title, Role::TitleText);

    QLabel* intro =
        placeLabel(this, QStringLiteral("Label4(0)"),
                   QStringLiteral("Enter the monthly charge by your internet service provider, "
                                  "and the number of hours at this rate. (999 hours means "
                                  "unlimited access)"),
                   1920, 540, 3780, 840);
    intro->setWordWrap(true);

    auto* group = new QFrame(this);
    group->setObjectName(QStringLiteral("Frame2"));
    group->setFrameStyle(QFrame::Box | QFrame::Sunken);
    group->setGeometry(twipsRect(1920, 1500, 3780, 1380));
    styleHeading(placeLabel(group, QStringLiteral("Label18(0)"),
                            QStringLiteral("Monthly ISP charges"), 0, 0, 3780, 285));

    const QString symbol = m_regional.currencySymbol();
    struct Row {
        QString hoursLabel;
        const char* moneyLabel;
    };
    const Row rows[2] = {{QStringLiteral("hours     ") + symbol, "fixed cost"},
                         {QStringLiteral("hours @ ") + symbol, "per hour"}};
    for (int row = 0; row < 2; ++row) {
        const int y = 540 + row * 420;
        auto* hours = new QLineEdit(group);
        hours->setObjectName(QStringLiteral("Text2(%1)").arg(row));
        hours->setMaxLength(3);
        hours->setGeometry(twipsRect(120, y, 600, 285));
        shrinkToFit(placeLabel(group, QStringLiteral("Label3(%1)").arg(row), rows[row].hoursLabel,
                               780, y + 15, 960, 255));
        auto* money = new QLineEdit(group);
        money->setObjectName(QStringLiteral("Text2(%1)").arg(row + 2));
        money->setMaxLength(5);
        money->setGeometry(twipsRect(1740, y, 780, 285));
        placeLabel(group, QStringLiteral("Label5(%1)").arg(row),
                   QString::fromUtf8(rows[row].moneyLabel), 2580, y + 15, 1080, 255);
        m_boxes[static_cast<size_t>(row)] = hours;
        m_boxes[static_cast<size_t>(row + 2)] = money;
    }
    for (QLineEdit* box : m_boxes)
        box->setValidator(new DigitsAndPointValidator(box));
    // The tab order follows the page: hours and money of row 0, then of row 1.
    setTabOrder(m_boxes[0], m_boxes[2]);
    setTabOrder(m_boxes[2], m_boxes[1]);
    setTabOrder(m_boxes[1], m_boxes[3]);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(twipsRect(1920, 3735, 1170, 360));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setGeometry(twipsRect(3225, 3735, 1170, 360));
    auto* helpButton = new QPushButton(QStringLiteral("Help"), this);
    helpButton->setObjectName(QStringLiteral("Command3"));
    helpButton->setGeometry(twipsRect(4530, 3735, 1170, 360));
    connect(ok, &QPushButton::clicked, this, &ISP::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, &ISP::showHelp);

    // The example lines show what to type into the boxes, which take "." whatever the
    // locale; the prose writes its amounts as the locale does, the whole pounds without pence.
    QPushButton* closeHelp = nullptr;
    m_helpPanel = helpPanel(
        this, QStringLiteral("Frame1"), 1860, 60, 3915, 4070,
        {QString::fromUtf8("Your internet service provider (ISP) may offer unlimited access for a "
                           "fixed fee. In this case you would enter 999 for the hours (the maximum "
                           "number you can enter), and the fixed cost like this:"),
         QStringLiteral("999  hours           ") + symbol + QStringLiteral("9.80  fixed cost"),
         QStringLiteral("(Leave the remaining boxes blank)"),
         QStringLiteral("On the other hand, you may pay a small fixed charge for a limited "
                        "number of hours, and pay an hourly rate for anything over a set time. "
                        "For instance, you may pay a fixed fee of %1 and get 5 hours free, "
                        "then anything over that is %2 per hour. Here's what you'd enter:")
             .arg(m_regional.locale().toCurrencyString(5.0, symbol, 0),
                  m_regional.currencyText(1.85)),
         QStringLiteral("5  hours            ") + symbol + QStringLiteral("5.00  fixed cost\n") +
             QStringLiteral("999  hours  @  ") + symbol + QStringLiteral("1.85  per hour")},
        &closeHelp);
    connect(closeHelp, &QPushButton::clicked, this, &ISP::hideHelp);
}

bool ISP::load()
{
    const std::optional<IspPlanFile> plan =
        TariffFiles(m_dir, m_questions).LoadForEditor<IspPlanFile>();
    if (!plan)
        return false;
    showPlan(*plan);
    return true;
}

void ISP::showPlan(const IspPlanFile& plan)
{
    for (size_t row = 0; row < 2; ++row) {
        const IspPlanRow& values = plan.rows[row];
        // The boxes take only "." as the decimal point, whatever the regional one, so the
        // fee reads back as shown.
        QString money = m_regional.fixedForm(values.pounds);
        money.replace(m_regional.locale().decimalPoint(), QStringLiteral("."));
        // Pounds and pence unless the file holds finer amounts, which would be lost.
        const QString plain = plainNumberText(values.pounds);
        if (numberFromText(money) != numberFromText(plain))
            money = plain;
        showWhole(m_boxes[row + 2], values.pounds > 0 ? money : QString());
        showWhole(m_boxes[row], values.hours > 0 ? plainNumberText(values.hours) : QString());
    }
}

void ISP::confirm()
{
    const double fee = numberFromText(m_boxes[2]->text());
    const double rate = numberFromText(m_boxes[3]->text());
    if (!(fee >= 0 && fee <= MaxIspPounds) || !(rate >= 0 && rate <= MaxIspPounds))
        return;
    IspPlanFile plan;
    for (size_t row = 0; row < 2; ++row)
        plan.rows[row] = {numberFromText(m_boxes[row + 2]->text()),
                          numberFromText(m_boxes[row]->text())};
    const QString path = m_dir.filePath(IspPlanFileName);
    const IoResult written = writeFileWhole(path, plan.serialize(NumberStyle::Spaced));
    if (!written.ok()) {
        m_questions.tell(QStringLiteral("ISP charges not saved"),
                         QStringLiteral("The ISP charges could not be saved to \"%1\": %2.\n\n"
                                        "The file is unchanged. Press \"OK\" to try again, or "
                                        "\"Cancel\" to leave the charges as they were.")
                             .arg(path, written.error));
        return;
    }
    m_saved = true;
    accept();
}

void ISP::showHelp()
{
    m_helpPanel->show();
    m_helpPanel->raise();
    m_helpPanel->findChild<QPushButton*>(QStringLiteral("Command4"))->setFocus();
}

void ISP::hideHelp()
{
    m_helpPanel->hide();
    m_boxes[0]->setFocus();
}

void ISP::keyPressEvent(QKeyEvent* event)
{
    // With the help panel open, Esc closes the panel, not the editor with the user's typing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        m_helpPanel->isVisible()) {
        hideHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace dialtaly
