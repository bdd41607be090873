// SPDX-License-Identifier: GPL-3.0-or-later
#include "CallMeter.h"

#include "common/Clock.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "tariff/TariffStore.h"

#include <QCoreApplication>

#include <algorithm>

namespace dialtaly {

namespace {

constexpr qint64 AutosaveEveryMsecs = 60 * 1000;

// Pence as basic number text (" 1.65", " .5") where the locale writes a point before the
// decimals; elsewhere in the locale's own form (" 1,65", " 0,5"), as the charges editor and
// the money beside the rate are written.
QString rateNumber(double pence, const QLocale& locale)
{
    if (locale.decimalPoint() == QLatin1String("."))
        return basicNumberText(pence);
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString number = plain.toString(pence, 'g', 15);
    return pence < 0 ? number : QLatin1Char(' ') + number;
}

} // namespace

CallMeter::CallMeter(const Clock& clock, const TariffStore& tariffs, const Regional& regional)
    : m_clock(clock), m_tariffs(tariffs), m_regional(regional),
      m_clockText(QStringLiteral("00:00:00 AM")), m_startText(QStringLiteral("00:00")),
      m_stopText(QStringLiteral("00:00")), m_durationText(QStringLiteral("00:00:00")),
      m_costText(regional.currencyText(0)), m_rateText(RateLabel(0.01, regional))
{
}

QString CallMeter::RateLabel(double rate, const Regional& regional)
{
    //: %1 is the rate in pence with a blank before it (" 1.65"): "Call costs 1.65p a minute".
    return QCoreApplication::translate("CallMeter", "Call costs%1p a minute")
        .arg(rateNumber(rate * 100, regional.locale()));
}

QString CallMeter::timeText(const QDateTime& moment) const
{
    return m_twentyFourHour ? m_regional.shortTime(moment.time())
                            : m_regional.mediumTime(moment.time());
}

void CallMeter::lookUpRate()
{
    if (const std::optional<double> rate = m_tariffs.RateInForce(m_clock.now()))
        m_currentRate = *rate;
    m_rateText = RateLabel(m_currentRate, m_regional);
}

void CallMeter::StartCall()
{
    const QDateTime now = m_clock.now();
    m_stopText.clear();
    m_startText = timeText(now);
    m_logFields.startTime = padRight(m_regional.shortTime(now.time()), 7);
    m_logFields.startDate = padRight(m_regional.longDate(now.date()), 30);
    m_callCost = 0;
    m_costBeforeChange = 0;
    m_secondsAtChange = 0;
    if (const std::optional<double> rate = m_tariffs.RateInForce(now))
        m_currentRate = *rate;
    m_rateText = RateLabel(m_currentRate, m_regional);
    m_startMoment = now;
    m_startElapsed = m_clock.elapsedMsecs();
    m_lastTickElapsed = m_startElapsed;
    m_savedElapsed = m_startElapsed;
    m_updatedSeconds = 0;
    m_updatedAt = now;
    m_online = true;
    update(now);
}

qint64 CallMeter::elapsedSeconds() const
{
    return std::max<qint64>(0, (m_clock.elapsedMsecs() - m_startElapsed) / 1000);
}

bool CallMeter::Tick()
{
    const QDateTime now = m_clock.now();
    m_clockText = m_twentyFourHour ? m_regional.clockWithSeconds(now.time())
                                   : m_regional.mediumTime(now.time());
    m_tickCounter = (m_tickCounter + 1) % 60;
    if (!m_online)
        return false;
    update(now);
    // The spacing of the last two ticks tells when the next comes: with it a minute would
    // pass without an autosave, so one is due now.
    const qint64 elapsed = m_clock.elapsedMsecs();
    const qint64 spacing = elapsed - m_lastTickElapsed;
    m_lastTickElapsed = elapsed;
    if (elapsed - m_savedElapsed + spacing <= AutosaveEveryMsecs)
        return false;
    m_savedElapsed = elapsed;
    return true;
}

void CallMeter::catchUp()
{
    if (m_online)
        update(m_clock.now());
}

void CallMeter::changeRate(double rate, qint64 elapsed)
{
    if (rate == m_currentRate)
        return;
    m_costBeforeChange += m_currentRate * static_cast<double>(elapsed - m_secondsAtChange) / 60;
    m_secondsAtChange = elapsed;
    m_currentRate = rate;
    m_rateText = RateLabel(m_currentRate, m_regional);
}

void CallMeter::update(const QDateTime& now)
{
    const qint64 elapsed = elapsedSeconds();
    // The seconds since the last update lie on the wall clock from where it stood then; a band
    // starts only where a minute does, so each minute begun in between is looked at, and a
    // machine that slept through a band (or two, or a day) pays each at its rate. How long it
    // was comes from the elapsed count alone: a wall clock set meanwhile moves no time.
    if (elapsed > m_updatedSeconds && m_updatedAt.isValid()) {
        const qint64 toNextMinute = 60 - m_updatedAt.time().second();
        for (qint64 at = m_updatedSeconds + toNextMinute; at < elapsed; at += 60) {
            const QDateTime moment = m_updatedAt.addSecs(at - m_updatedSeconds);
            changeRate(m_tariffs.RateInForce(moment).value_or(0.0), at);
        }
    }
    changeRate(m_tariffs.RateInForce(now).value_or(0.0), elapsed);
    m_updatedSeconds = std::max(m_updatedSeconds, elapsed);
    m_updatedAt = now;
    const qint64 segment = elapsed - m_secondsAtChange;
    m_callCost = m_currentRate * static_cast<double>(segment) / 60 + m_costBeforeChange;
    if (m_callCost < m_tariffs.MinCallCost())
        m_callCost = m_tariffs.MinCallCost();
    m_costText = m_regional.currencyText(m_callCost);
    const qint64 total = segment + m_secondsAtChange;
    m_callSeconds = total;
    m_durationText = twoDigit(total / 3600) + QLatin1Char(':') + twoDigit((total % 3600) / 60) +
                     QLatin1Char(':') + twoDigit(total % 60);
    m_logFields.cost = padRight(m_costText, 8);
    m_logFields.duration = m_durationText;
}

void CallMeter::StopCall()
{
    const QDateTime now = m_clock.now();
    if (m_online)
        update(now);
    m_online = false;
    m_stopText = timeText(now);
}

} // namespace dialtaly
