// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThisCallPanel.h"

#include "app/window/PanelLook.h"
#include "app/window/ReaderParts.h"
#include "meter/CallMeter.h"
#include "tariff/DataUse.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QList>
#include <QPushButton>

namespace dialtaly {

// Lays out the figures of the running call and keeps them in step with what it is handed; it
// measures and prices nothing itself. The constructor places every label with a starting text,
// hides the data rows and marks each part for screen readers. Afterwards showMeter, showClock and
// showData write label texts and then call nameFigures, which builds the spoken names from those
// texts, so that order must be kept. The buttons report clicks, and setCallRunning decides which
// of them can be pressed.
ThisCallPanel::ThisCallPanel(const Regional& regional, QWidget* parent)
    : QWidget(parent), m_regional(regional)
{
    setObjectName(QStringLiteral("ThisCallPanel"));
    // From the window's left edge to the divider, down past the clock.
    setGeometry(twipsRect(0, 0, 3120, 2400));

    setReaderPart(this, ReaderPart::Panel);
    // Collected while the captions are placed, so that all can be marked Merged together at the
    // end; their words reach a reader through the figures' names.
    QList<QLabel*> captions;
    //: A letter-spaced heading: a blank between letters, more between words; it fills the
    //: grey band, so a longer one may take fewer blanks between words.
    QLabel* heading = placeLabel(this, QStringLiteral("Label18(0)"),
                                 QCoreApplication::translate("ThisCallPanel", "T h i s    c a l l"),
                                 420, 240, 2175, 255);
    styleHeading(heading);
    setReaderPart(heading, ReaderPart::Heading);
    // Read letter by letter otherwise.
    //: The heading above in plain words, as a screen reader reads it.
    heading->setAccessibleName(QCoreApplication::translate("ThisCallPanel", "This call"));
    captions << placeCaption(this, QStringLiteral("Label6"),
                             QCoreApplication::translate("ThisCallPanel", "Start time:"), 540, 540,
                             915);
    // The texts given here are placeholders that stand until showMeter first writes the meter's
    // own.
    m_startLabel =
        placeValue(this, QStringLiteral("Label3"), QStringLiteral("00:00"), 1500, 540, 915);
    captions << placeCaption(this, QStringLiteral("Label7"),
                             QCoreApplication::translate("ThisCallPanel", "Stop time:"), 540, 720,
                             915);
    m_stopLabel =
        placeValue(this, QStringLiteral("Label4"), QStringLiteral("00:00"), 1500, 720, 915);
    captions << placeCaption(this, QStringLiteral("Label8"),
                             QCoreApplication::translate("ThisCallPanel", "Duration:"), 540, 900,
                             915);
    m_durationLabel =
        placeValue(this, QStringLiteral("Label5"), QStringLiteral("00:00:00"), 1500, 900, 915);
    // Starts further right but is narrower, so it ends where the captions above do: 660 + 795 =
    // 540 + 915 = 1455 twips, 45 short of the values at 1500.
    captions << placeCaption(this, QStringLiteral("Label9"),
                             QCoreApplication::translate("ThisCallPanel", "Cost:"), 660, 1080, 795);
    m_costLabel =
        placeValue(this, QStringLiteral("Label10"), m_regional.currencyText(0), 1500, 1080, 915);
    // Shows 0.05 until showMinimumCharge puts in the amount it is given.
    m_minimumLabel =
        placeCentred(this, QStringLiteral("Label12"),
                     QCoreApplication::translate("ThisCallPanel", "Minimum call charge is %1")
                         .arg(m_regional.currencyText(0.05)),
                     360, 1320, 2175);
    styleNote(m_minimumLabel);
    // This label and the minimum charge are notes, not figures: neither is in m_figures, so
    // changing them needs no nameFigures call.
    m_rateLabel = placeCentred(this, QStringLiteral("Label20"),
                               CallMeter::RateLabel(0.01, m_regional), 360, 1500, 2295);
    styleNote(m_rateLabel);

    m_startButton =
        new QPushButton(QCoreApplication::translate("ThisCallPanel", "&Start timer"), this);
    m_startButton->setObjectName(QStringLiteral("Command2"));
    m_startButton->setGeometry(twipsRect(420, 1740, 1095, 315));
    connect(m_startButton, &QPushButton::clicked, this, &ThisCallPanel::startClicked);
    m_stopButton =
        new QPushButton(QCoreApplication::translate("ThisCallPanel", "S&top timer"), this);
    m_stopButton->setObjectName(QStringLiteral("Command3"));
    m_stopButton->setGeometry(twipsRect(1500, 1740, 1095, 315));
    // No call is running yet, so the buttons start as setCallRunning(false) would leave them.
    m_stopButton->setEnabled(false);
    connect(m_stopButton, &QPushButton::clicked, this, &ThisCallPanel::stopClicked);

    // Ends at 2160 + 180 = 2340 twips, inside the 2400 the panel is high without data rows.
    m_clockLabel = placeCentred(this, QStringLiteral("Label1"), QStringLiteral("00:00:00 AM"), 840,
                                2160, 1275, 180);

    // Below the clock, where the panel grows while data is charged.
    QLabel* rowCaptions[3] = {
        placeCaption(this, QStringLiteral("ReceivedCaption"),
                     QCoreApplication::translate("ThisCallPanel", "Received:"), 540, 2400, 915),
        placeCaption(this, QStringLiteral("SentCaption"),
                     QCoreApplication::translate("ThisCallPanel", "Sent:"), 540, 2580, 915),
        placeCaption(this, QStringLiteral("DataCostCaption"),
                     QCoreApplication::translate("ThisCallPanel", "Data cost:"), 240, 2760, 1215)};
    // The rows start at 2400, the panel's height without them. The last one ends at 2760 + 195 =
    // 2955, so DataRowsHeight must be at least 555 for it to show whole.
    m_receivedLabel = placeValue(this, QStringLiteral("Received"), QString(), 1500, 2400, 1335);
    m_sentLabel = placeValue(this, QStringLiteral("Sent"), QString(), 1500, 2580, 1335);
    m_dataCostLabel = placeValue(this, QStringLiteral("DataCost"), QString(), 1500, 2760, 1335);
    // Captions and values together, so that a row is shown or hidden as a whole.
    m_dataRows = {rowCaptions[0],  rowCaptions[1], rowCaptions[2],
                  m_receivedLabel, m_sentLabel,    m_dataCostLabel};
    for (QLabel* caption : rowCaptions)
        captions << caption;
    // Hidden explicitly, so showing the panel does not bring them up; only showData does. While
    // hidden they are also missing from the children a reader meets.
    for (QLabel* row : m_dataRows)
        row->hide();

    // A screen reader names a figure by its caption, and hears the figure with it.
    m_figures = {{{m_startLabel, QCoreApplication::translate("ThisCallPanel", "Start time")},
                  {m_stopLabel, QCoreApplication::translate("ThisCallPanel", "Stop time")},
                  {m_durationLabel, QCoreApplication::translate("ThisCallPanel", "Duration")},
                  {m_costLabel, QCoreApplication::translate("ThisCallPanel", "Cost")},
                  {m_clockLabel, QCoreApplication::translate("ThisCallPanel", "Clock")},
                  {m_receivedLabel, QCoreApplication::translate("ThisCallPanel", "Received")},
                  {m_sentLabel, QCoreApplication::translate("ThisCallPanel", "Sent")},
                  {m_dataCostLabel, QCoreApplication::translate("ThisCallPanel", "Data cost")}}};
    for (const Figure& figure : m_figures)
        setReaderPart(figure.label, ReaderPart::Figure);
    // Without this a reader would meet each caption twice, once by itself and once in its figure's
    // name.
    for (QLabel* caption : captions)
        setReaderPart(caption, ReaderPart::Merged);
    // Names the figures from their starting texts, so that a reader has "Start time: 00:00" before
    // any meter is shown.
    nameFigures();
}

// Reads back what the labels show, so it must run after their texts are set. It goes through every
// figure each time, and showFigureName passes over those that have not changed. Both arguments go
// into one arg call, which fills the places in a single pass, so a percent sign and digit in a
// figure would not be taken for a place.
void ThisCallPanel::nameFigures()
{
    for (const Figure& figure : m_figures)
        //: A figure of the running call as a screen reader reads it: its caption, then
        //: what it shows ("Cost: £0.05").
        showFigureName(figure.label, QCoreApplication::translate("ThisCallPanel", "%1: %2")
                                         .arg(figure.caption, figure.label->text().trimmed()));
}

// Refreshes everything taken from the meter. The minimum charge and the data rows have their own
// methods and stay as they are.
void ThisCallPanel::showMeter(const CallMeter& meter)
{
    m_clockLabel->setText(meter.clockText());
    m_startLabel->setText(meter.startText());
    m_stopLabel->setText(meter.stopText());
    m_durationLabel->setText(meter.durationText());
    m_costLabel->setText(meter.costText());
    m_rateLabel->setText(meter.rateText());
    nameFigures();
}

// Touches the clock alone, leaving the call's times, duration and cost as last shown.
void ThisCallPanel::showClock(const CallMeter& meter)
{
    m_clockLabel->setText(meter.clockText());
    nameFigures();
}

void ThisCallPanel::showRate(const CallMeter& meter)
{
    m_rateLabel->setText(meter.rateText());
}

void ThisCallPanel::showMinimumCharge(double pounds)
{
    m_minimumLabel->setText(QCoreApplication::translate("ThisCallPanel", "Minimum call cost is %1")
                                .arg(m_regional.currencyText(pounds)));
}

// The two optionals are independent. With use but no pence the sizes are renewed and the old cost
// stays; with neither, sizes and cost are all blanked; with pence the cost is written whether or
// not there is use.
void ThisCallPanel::showData(bool charged, const std::optional<DataUse>& use,
                             std::optional<qint64> pence)
{
    for (QLabel* row : m_dataRows)
        row->setVisible(charged);
    // Without data this returns to the 2400 twips set in the constructor, so the panel covers
    // nothing below the clock when the rows are hidden. The width is kept.
    resize(width(), twips(2400 + (charged ? DataRowsHeight : 0)));
    // With no use the text is empty rather than a zero size.
    m_receivedLabel->setText(use ? m_regional.dataSize(use->received) : QString());
    m_sentLabel->setText(use ? m_regional.dataSize(use->sent) : QString());
    // A stopped call keeps the cost it was shown with.
    if (pence)
        m_dataCostLabel->setText(m_regional.currencyText(static_cast<double>(*pence) / 100));
    else if (!use)
        m_dataCostLabel->clear();
    // Last, as the names are taken from the texts just set; 123 pence is named by the currency
    // text of 1.23.
    nameFigures();
}

void ThisCallPanel::setCallRunning(bool running)
{
    // Exactly one button is enabled after this. Stop comes first because greying a focused Start
    // makes Qt move the focus on, and Stop can take it only if it is already enabled.
    m_stopButton->setEnabled(running);
    m_startButton->setEnabled(!running);
}

} // namespace dialtaly
