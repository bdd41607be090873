// SPDX-License-Identifier: GPL-3.0-or-later
// The start time and date of a log line, read back for the CSV export and for telling which
// month a call of the year before belongs to.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <vector>

namespace dialtaly {

class Regional;

// "HH:mm:ss" from the start time "hh:mm" around the line's first colon; empty when that
// is no time.
QString logLineStartTime(QStringView line);

// The start date of a line of the log of logMonth (1..12): the field between the start time
// and the duration, "Wednesday, November 26 1997" in the language the line was written in.
// The year is the last run of four digits, the day the run of one or two before it. The month
// is read from its name in any language Qt knows, whatever the locale now is (a name that
// means two months in two languages is told by the weekday's name); where no language names
// it, it is the log's own month, or the month before for a day the log's month does not have.
// Invalid when the field has no year or day, or names a month without that day.
QDate logLineDate(QStringView line, int logMonth, const QLocale& locale);

// A call's line of the log of logMonth as a window shows it: its start date in the locale's
// long form (Regional::shownDate), padded to the date's columns, so that the duration keeps
// its column. A line that is no call, or whose date cannot be read, is shown as it stands,
// and so is every line where the locale shows dates in the log's form (English).
QString shownLogLine(const QString& line, int logMonth, const Regional& regional);

// Which calls of a month's log count in that month of one year. A log holds its month of
// every year, and a call keeps its start date in the log of the month it was recorded in: one
// started on 31 December and recorded after midnight is in January's log with last year's
// date. So the calls that count are those dated after the same month one year earlier: this
// year's, and last year's from a later month than the log's.
class CountedCalls {
public:
    // Every call of the log, whatever its year.
    CountedCalls() = default;
    CountedCalls(int year, int month, const QLocale& locale);

    int year() const { return m_year; } // 0: every call
    int month() const { return m_month; }

    // Whether a call of the year before, whose line this is (as the file holds it, without
    // its line end), is dated after the log's month. The answers for the dates read are
    // remembered, as a year has few dates and a log's lines share them.
    bool laterMonthOfYearBefore(QByteArrayView line);
    // The same, for a line whose date field the caller has cut as LogLineDate reads it: the
    // bytes after the start time's "hh:mm" up to the duration's blank, that time and the
    // line's end being ASCII, and the line ending in no blank. validAround: whether the
    // bytes before and after the field are UTF-8.
    bool laterMonthOfDate(QByteArrayView line, QByteArrayView date, bool validAround);

private:
    bool laterMonth(QByteArrayView line) const;

    struct Known {
        size_t hash = 0;
        QByteArray date;
        bool validAround = false;
        bool later = false;
        bool used = false;
    };

    int m_year = 0;
    int m_month = 12;
    QLocale m_locale;
    std::vector<Known> m_known; // by a hash of the date
    size_t m_knownCount = 0;
};

} // namespace dialtaly
