// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCsv.h"

#include "LogDate.h"
#include "LogRecord.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>

namespace dialtaly {

namespace {

// Turns the bytes of a month's access log into CSV rows and writes them to a file. exportLogCsv
// reads the log whole, prices its data if a tariff is given, and hands both to logAsCsv, which
// cuts the log into lines; addLine parses each and addRow appends the row. The line number ties a
// row to its data cost, so the cutting has to count lines that are no call as well.
QString pennies(qint64 pence)
{
    return QString::number(static_cast<double>(pence) / 100, 'f', 2);
}

void addRow(LogCsv* csv, QStringView line, const ParsedLogRecord& call, int month,
            const QLocale& locale, const LogDataCosts* data, qsizetype lineNumber)
{
    const QString start = logLineStartTime(line);
    const QDate day = logLineDate(line, month, locale);
    const QString date = day.isValid() ? day.toString(Qt::ISODate) : QString();
    const QString row = csvField(date) + QLatin1Char(',') + csvField(start) + QLatin1Char(',') +
                        QString::number(call.seconds) + QLatin1Char(',') +
                        QString::number(call.cost, 'f', 2);
    QString dataFields;
    // Without data the row ends after the call's cost; with data but no figure for this line, two
    // commas keep the columns in step with the header.
    if (data) {
        const LineDataCost* cost = data->forLine(lineNumber);
        dataFields = cost ? QLatin1Char(',') + QString::number(cost->bytes) + QLatin1Char(',') +
                                pennies(cost->pence)
                          : QStringLiteral(",,");
    }
    csv->text += (row + dataFields + QStringLiteral("\r\n")).toUtf8();
    ++csv->calls;
}

void addLine(LogCsv* csv, QByteArrayView bytes, int month, const QLocale& locale,
             const LogDataCosts* data, qsizetype lineNumber)
{
    const std::optional<ParsedLogRecord> call = parseLogRecordUtf8(bytes);
    if (!call) {
        ++csv->notCalls;
        return;
    }
    addRow(csv, logLineText(bytes), *call, month, locale, data, lineNumber);
}

} // namespace

QString csvField(QStringView field)
{
    static const QString special = QStringLiteral(",\"\r\n");
    bool quote = false;
    for (const QChar c : field)
        quote = quote || special.contains(c);
    if (!quote)
        return field.toString();
    // Inner quotes are doubled before the outer ones go on, which would otherwise be doubled too:
    // a"b becomes "a""b".
    QString quoted = field.toString();
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

LogCsv logAsCsv(QByteArrayView log, int month, const QLocale& locale, const LogDataCosts* data)
{
    LogCsv csv;
    csv.text = LogCsvHeader + (data ? LogCsvDataHeader : QByteArray()) + "\r\n";
    qsizetype start = 0;
    qsizetype lineNumber = 0;
    for (qsizetype i = 0; i < log.size(); ++i) {
        if (log[i] != '\r' && log[i] != '\n')
            continue;
        addLine(&csv, log.sliced(start, i - start), month, locale, data, lineNumber++);
        // CR LF ends one line, not two: taken apart, it would add an empty line and shift the
        // number of each later one.
        if (log[i] == '\r' && i + 1 < log.size() && log[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A last line without its line end may have been cut by a crash while it was written.
    if (start < log.size()) {
        const QByteArrayView last = log.sliced(start);
        if (isWholeLastLine(last))
            addLine(&csv, last, month, locale, data, lineNumber);
        else
            ++csv.notCalls;
    }
    return csv;
}

IoResult exportLogCsv(const QString& logPath, int month, const QLocale& locale,
                      const QString& target, LogCsv* csv,
                      const std::optional<DataTariff>& dataTariff)
{
    *csv = LogCsv{};
    QByteArray log;
    const IoResult read = readWholeFile(logPath, &log);
    if (!read.ok())
        return IoResult::failure(
            QCoreApplication::translate("LogCsv", "the access log \"%1\" could not be read: %2")
                .arg(logPath, read.error));
    std::optional<LogDataCosts> data;
    if (dataTariff) {
        LogDataUse use;
        // A byte file that cannot be read leaves every call without a figure, as listed.
        readLogDataUse(logPath, &use);
        data = priceLogData(use, *dataTariff, [&log](const CallDataUse& call) {
            // An offset from the byte file may lie outside the log, where sliced must not be
            // called; priceLogData passes over a call without a record.
            if (call.offset < 0 || call.offset >= log.size())
                return std::optional<ParsedLogRecord>();
            QByteArrayView line = QByteArrayView(log).sliced(call.offset);
            // The offset tells only where the line starts, so its end is searched for; a last line
            // without one runs to the end of the log.
            for (qsizetype i = 0; i < line.size(); ++i)
                if (line[i] == '\r' || line[i] == '\n') {
                    line = line.first(i);
                    break;
                }
            return parseLogRecordUtf8(line);
        });
    }
    LogCsv made = logAsCsv(log, month, locale, data ? &*data : nullptr);
    // *csv is filled only once the target is written; if the reading or the writing fails, it
    // stays as reset at the start, with no text and zero counts.
    const IoResult written = writeFileWhole(target, made.text);
    if (!written.ok())
        return written;
    *csv = std::move(made);
    return IoResult::success();
}

} // namespace dialtaly
