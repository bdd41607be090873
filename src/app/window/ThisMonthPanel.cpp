// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThisMonthPanel.h"

#include "app/window/PanelLook.h"
#include "app/window/ReaderParts.h"
#include "app/window/ThisCallPanel.h"
#include "log/MonthFigures.h"
#include "log/MonthPace.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QLabel>

namespace dialtaly {

namespace {

// The panel starts at the divider; its controls are given by their places in the window.
constexpr int Left = 3120;

int panelX(int windowX)
{
    return windowX - Left;
}

// What the bars' colours and the mark stand for: a first-time user rests the mouse on a bar
// to learn it, and a screen reader hears it with the bar.
QString freeTimeLegend()
{
    return QCoreApplication::translate(
        "ThisMonthPanel", "Green: the free time left of the hours your ISP plan includes each "
                          "month. Red: the part of them used.");
}

QString budgetLegend()
{
    return QCoreApplication::translate(
        "ThisMonthPanel", "Green: what is left of this month's budget. Red: what is spent. The "
                          "black mark: where the green would end had the budget been spent at "
                          "an even pace through the month.");
}

// The figures in words, then what the colours mean.
QString withLegend(const QString& words, const QString& legend)
{
    return words.isEmpty() ? legend : words + QStringLiteral("\n\n") + legend;
}

} // namespace

ThisMonthPanel::ThisMonthPanel(const Regional& regional, QWidget* parent)
    : QWidget(parent), m_regional(regional)
{
    setObjectName(QStringLiteral("ThisMonthPanel"));
    // From the divider to the window's right edge, down past the date.
    setGeometry(twipsRect(Left, 0, 3100, 2400));

    placeBox(this, QStringLiteral("Line2(0)"), Role::EtchShadow,
             QRect(twips(panelX(3120)), twips(240), 1, twips(2020)), false);
    placeBox(this, QStringLiteral("Line2(1)"), Role::EtchLight,
             QRect(twips(panelX(3135)), twips(240), 1, twips(2020)), false);

    setReaderPart(this, ReaderPart::Panel);
    //: A letter-spaced heading: a blank between letters, more between words; it fills the
    //: grey band, so a longer one may take fewer blanks between words.
    QLabel* heading =
        placeLabel(this, QStringLiteral("Label18(1)"),
                   QCoreApplication::translate("ThisMonthPanel", "T h i s    m o n t h"),
                   panelX(3540), 240, 2235, 255);
    styleHeading(heading);
    setReaderPart(heading, ReaderPart::Heading);
    // Read letter by letter otherwise.
    //: The heading above in plain words, as a screen reader reads it.
    heading->setAccessibleName(QCoreApplication::translate("ThisMonthPanel", "This month"));
    m_totalTimeLabel = placeCentred(
        this, QStringLiteral("Label13"),
        QCoreApplication::translate("MonthSummary", "Total time: %1").arg(QStringLiteral("00:00")),
        panelX(3540), 540, 2295);
    m_freeTimeLabel =
        placeCentred(this, QStringLiteral("Label16"),
                     QCoreApplication::translate("ThisMonthPanel", "Free time left: 999 hours"),
                     panelX(3540), 780, 2295);
    m_freeTrack = placeBox(this, QStringLiteral("Shape3"), Role::SpentBar,
                           twipsRect(panelX(3600), 1020, 2175, 135), true);
    m_freeBar = placeBox(this, QStringLiteral("Shape4"), Role::LeftBar,
                         twipsRect(panelX(3600), 1020, 1635, 135), true);
    m_telCostLabel = placeCentred(
        this, QStringLiteral("Label14"),
        QCoreApplication::translate("MonthSummary", "Tel cost: %1").arg(m_regional.currencyText(0)),
        panelX(3540), 1260, 2295);
    m_ispCostLabel = placeCentred(
        this, QStringLiteral("Label15"),
        QCoreApplication::translate("MonthSummary", "ISP cost: %1").arg(m_regional.currencyText(0)),
        panelX(3540), 1440, 2295);
    m_totalCostLabel = placeCentred(this, QStringLiteral("Label17"),
                                    QCoreApplication::translate("MonthSummary", "Total cost: %1")
                                        .arg(m_regional.currencyText(0)),
                                    panelX(3540), 1620, 2295);
    m_budgetTrack = placeBox(this, QStringLiteral("Shape1"), Role::SpentBar,
                             twipsRect(panelX(3600), 1860, 2175, 135), true);
    m_budgetBar = placeBox(this, QStringLiteral("Shape2"), Role::LeftBar,
                           twipsRect(panelX(3600), 1860, 1875, 135), true);
    // Across the bar, a little above and below it, so that it shows on green and red alike.
    m_paceMark = placeBox(this, QStringLiteral("BudgetPace"), Role::PaceMark,
                          QRect(0, twips(1860) - 3, 2, twips(135) + 6), false);
    // On a dark window, black alone would vanish above and below the bar: there the mark
    // has a light edge either side, about the same centre.
    setTextColour(m_paceMark, Role::PaceMarkEdge);
    followPalette(m_paceMark, [mark = m_paceMark] {
        const bool edged = isDark(paletteFor(mark));
        const int width = edged ? 4 : 2;
        const int centre = mark->x() + mark->width() / 2;
        mark->setFrameStyle(edged ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        mark->setLineWidth(1);
        mark->setGeometry(centre - width / 2, mark->y(), width, mark->height());
    });
    m_paceMark->setAccessibleName(QCoreApplication::translate("ThisMonthPanel", "Even pace"));
    m_paceMark->hide();
    m_dateLabel =
        placeCentred(this, QStringLiteral("Label2"), QStringLiteral("Wednesday, November 25 1997"),
                     panelX(3540), 2160, 2355, 180);
    styleNote(m_dateLabel);

    m_dataUsedLabel =
        placeCentred(this, QStringLiteral("DataUsed"), QString(), panelX(3540), 2400, 2295);
    m_dataTrack = placeBox(this, QStringLiteral("DataAllowance"), Role::SpentBar,
                           twipsRect(panelX(3600), 2640, 2175, 135), true);
    m_dataBar = placeBox(this, QStringLiteral("DataAllowanceLeft"), Role::LeftBar,
                         twipsRect(panelX(3600), 2640, 2175, 135), true);
    m_dataCostLabel =
        placeCentred(this, QStringLiteral("DataCost"), QString(), panelX(3540), 2820, 2295);
    for (QWidget* bar : {m_dataTrack, m_dataBar})
        bar->setAccessibleName(
            QCoreApplication::translate("ThisMonthPanel", "Data allowance left"));
    setReaderPart(m_dataTrack, ReaderPart::Bar);
    setReaderPart(m_dataBar, ReaderPart::Merged);
    for (QWidget* row : {static_cast<QWidget*>(m_dataUsedLabel), static_cast<QWidget*>(m_dataTrack),
                         static_cast<QWidget*>(m_dataBar), static_cast<QWidget*>(m_dataCostLabel)})
        row->hide();

    // The bars tell a screen reader what they show and how full they are; each is one
    // progress bar, its track, the green box over it left out.
    for (QWidget* bar : {m_freeTrack, m_freeBar})
        bar->setAccessibleName(QCoreApplication::translate("ThisMonthPanel", "Free time left"));
    for (QWidget* bar : {m_budgetTrack, m_budgetBar})
        bar->setAccessibleName(QCoreApplication::translate("ThisMonthPanel", "Budget left"));
    for (QWidget* bar : {m_freeTrack, m_freeBar})
        bar->setToolTip(freeTimeLegend());
    for (QWidget* bar : {m_budgetTrack, m_budgetBar, m_paceMark})
        bar->setToolTip(budgetLegend());
    setReaderPart(m_freeTrack, ReaderPart::Bar);
    setReaderPart(m_budgetTrack, ReaderPart::Bar);
    setReaderPart(m_freeBar, ReaderPart::Merged);
    setReaderPart(m_budgetBar, ReaderPart::Merged);
}

void ThisMonthPanel::showFigures(const MonthFigures& figures, double budget)
{
    m_freeTimeLabel->setText(figures.freeTimeText);
    const MonthTotals& totals = figures.totals;
    m_totalTimeLabel->setText(totals.totalTimeText);
    m_telCostLabel->setText(totals.telCostText);
    m_ispCostLabel->setText(totals.ispCostText);
    m_totalCostLabel->setText(totals.totalCostText);
    m_freeBar->setFixedWidth(twips(totals.freeTimeBar));
    m_budgetBar->setFixedWidth(twips(totals.budgetBar));
    // A bar of no width would still show its border as a sliver of green.
    m_freeBar->setVisible(totals.freeTimeBar > 0);
    m_budgetBar->setVisible(totals.budgetBar > 0);
    const auto share = [](int barTwips, int fullTwips) {
        return qRound(100.0 * qBound(0, barTwips, fullTwips) / fullTwips);
    };
    const int freeShare = share(totals.freeTimeBar, FreeTimeBarWidth);
    const int budgetShare = share(totals.budgetBar, BudgetBarWidth);
    const QString freeWords = withLegend(figures.freeTimeText, freeTimeLegend());
    setBarShare(m_freeTrack, freeShare, freeWords);
    for (QWidget* bar : {m_freeTrack, m_freeBar})
        bar->setToolTip(freeWords);
    //: The budget bar as a screen reader reads it when there is no budget.
    QString budgetWords = QCoreApplication::translate("ThisMonthPanel", "No budget is set");
    if (budget > 0)
        //: The budget bar as a screen reader reads it: the share of the budget that this
        //: month's total has spent, and the budget.
        budgetWords = QCoreApplication::translate("ThisMonthPanel", "Month spent: %1% of %2 budget")
                          .arg(qRound(100.0 * totals.total / budget))
                          .arg(m_regional.currencyText(budget));
    setBarShare(m_budgetTrack, budgetShare, withLegend(budgetWords, budgetLegend()));
}

void ThisMonthPanel::showPace(const MonthPace& pace, bool shown, const QString& paceWords,
                              const QString& estimateWords)
{
    const int trackX = twips(panelX(3600));
    m_paceMark->move(trackX + twips(pace.markTwips) - m_paceMark->width() / 2, m_paceMark->y());
    m_paceMark->setVisible(shown);
    const QString tip = withLegend(paceWords + QLatin1Char('\n') + estimateWords, budgetLegend());
    // Shown at every tick; the words change a few times a day.
    if (tip == m_paceMark->toolTip())
        return;
    m_paceMark->setAccessibleDescription(paceWords);
    for (QWidget* bar : {m_budgetTrack, m_budgetBar, m_paceMark})
        bar->setToolTip(tip);
}

void ThisMonthPanel::showData(bool charged, const MonthFigures& figures, quint64 allowanceBytes)
{
    resize(width(), twips(2400 + (charged ? DataRowsHeight : 0)));
    const quint64 used = figures.sums.dataBytes;
    const bool allowance = charged && allowanceBytes > 0;
    m_dataUsedLabel->setVisible(charged);
    m_dataCostLabel->setVisible(charged);
    m_dataTrack->setVisible(allowance);
    if (!charged) {
        m_dataBar->hide();
        return;
    }
    const QString usedOnly = QCoreApplication::translate("ThisMonthPanel", "Data used: %1")
                                 .arg(m_regional.dataSize(used));
    const QString whole =
        allowance ? QCoreApplication::translate("ThisMonthPanel", "Data used: %1 of %2")
                        .arg(m_regional.dataSize(used), m_regional.dataSize(allowanceBytes))
                  : usedOnly;
    // The line is as wide as the panel: where the allowance does not fit beside the figure
    // it is left to the bar's tooltip and the reader, never cut.
    const bool fits =
        m_dataUsedLabel->fontMetrics().horizontalAdvance(whole) <= m_dataUsedLabel->width();
    m_dataUsedLabel->setText(fits ? whole : usedOnly);
    m_dataUsedLabel->setToolTip(whole);
    m_dataCostLabel->setText(
        QCoreApplication::translate("ThisMonthPanel", "Data cost: %1")
            .arg(m_regional.currencyText(static_cast<double>(figures.sums.dataPence.value_or(0)) /
                                         100)));
    if (!allowance) {
        m_dataBar->hide();
        return;
    }
    // Green for what is left of the allowance, as the free-time bar shows the hours.
    const quint64 left = used >= allowanceBytes ? 0 : allowanceBytes - used;
    const int leftTwips = static_cast<int>(static_cast<double>(left) /
                                           static_cast<double>(allowanceBytes) * FreeTimeBarWidth);
    m_dataBar->setFixedWidth(twips(leftTwips));
    m_dataBar->setVisible(leftTwips > 0);
    const int percent = qRound(100.0 * leftTwips / FreeTimeBarWidth);
    setBarShare(m_dataTrack, percent, whole);
    for (QWidget* bar : {m_dataTrack, m_dataBar})
        bar->setToolTip(whole);
}

void ThisMonthPanel::showDate(const QDate& today)
{
    m_dateLabel->setText(QLatin1Char(' ') + m_regional.shownDate(today));
}

} // namespace dialtaly
