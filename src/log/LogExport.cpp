// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogExport.h"

#include "LogCsv.h"
#include "LogRecord.h"
#include "common/DataDir.h"
#include "common/Questions.h"
#include "common/Regional.h"
#include "tariff/DataTariff.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace dialtaly {

namespace {

// Exports one month's log as CSV through a chain of early exits: the log must exist, a name must
// be chosen, an existing file under a completed name must be agreed to, and the target must not be
// the log itself. Only then is the file written. Each of these exits, like a failed write, returns
// an empty string, so a caller can take a non-empty result as the path written. The helpers settle
// the suggested name, its ending and whether two paths lead to one file.
QString title()
{
    return QCoreApplication::translate("LogExport", "Export access log");
}

// A name typed without an ending gets ".csv", as the filter offers; one typed with another
// ending is taken as the user wrote it.
QString withCsvEnding(const QString& path)
{
    // The suffix is what follows the last dot, so "calls.txt" is kept while "calls" and "calls."
    // both count as having none. The latter gets only "csv", which gives "calls.csv" and not
    // "calls..csv".
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path +
           (path.endsWith(QLatin1Char('.')) ? QStringLiteral("csv") : QStringLiteral(".csv"));
}

bool sameFile(const QString& a, const QString& b)
{
    // Canonical paths resolve symbolic links and "..", so a link to the log counts as the log.
    // They are empty for a missing file, and without the exists() checks two missing files would
    // compare equal.
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.exists() && second.exists() &&
           first.canonicalFilePath() == second.canonicalFilePath();
}

} // namespace

QString csvExportFileName(int month, const QDate& today)
{
    // A month later than today's has not come yet this year. On 10 March 2026, month 3 gives
    // "Dialtaly-2026-03.csv" and month 4 gives "Dialtaly-2025-04.csv".
    const int year = month <= today.month() ? today.year() : today.year() - 1;
    return QStringLiteral("Dialtaly-%1-%2.csv")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'));
}

QString exportMonthLog(QWidget* parent, const DataDir& dir, int month, const QDate& today,
                       const Regional& regional, Questions& questions,
                       const SaveFileChooser& choose)
{
    const QString logPath = dir.filePath(LogFileName(month));
    if (!dir.exists(LogFileName(month))) {
        questions.tell(title(), QCoreApplication::translate(
                                    "LogExport", "There is no access log for %1 to export.")
                                    .arg(regional.monthName(month)));
        return {};
    }
    const QString suggested = QDir(documentsFolder()).filePath(csvExportFileName(month, today));
    const QString typed =
        choose(parent, title(), suggested,
               QCoreApplication::translate("LogExport", "CSV files (*.csv);;All files (*)"));
    if (typed.isEmpty())
        return {};
    // From here on only target counts, as it may differ from the name the dialog saw. The question
    // below passes over the log itself, which is refused afterwards whatever the answer would be.
    const QString target = withCsvEnding(typed);
    // The file dialog asked about replacing the name as typed, not this one.
    if (target != typed && QFileInfo(target).isFile() && !sameFile(target, logPath) &&
        !questions.askYesNo(title(),
                            QCoreApplication::translate(
                                "LogExport", "\"%1\" already exists.\n\nReplace it with the access "
                                             "log for %2?")
                                .arg(QFileInfo(target).fileName(), regional.monthName(month)),
                            QuestionDefault::No))
        return {};
    // Written whole over the chosen name, which must not be the log being read.
    if (sameFile(target, logPath)) {
        questions.tell(title(), QCoreApplication::translate(
                                    "LogExport", "The access log cannot be exported over itself. "
                                                 "Choose another name for the CSV file."));
        return {};
    }

    LogCsv csv;
    // As the viewer lists it: the data's columns only while data is charged.
    const IoResult result =
        exportLogCsv(logPath, month, regional.locale(), target, &csv, loadDataTariff(dir).tariff);
    if (!result.ok()) {
        questions.tell(title(),
                       QCoreApplication::translate(
                           "LogExport", "The access log for %1 was not exported to \"%2\": "
                                        "%3.")
                           .arg(regional.monthName(month), target, result.error));
        return {};
    }
    // One call has its own sentence, in which %1 is the month; in the other, %1 is the count and
    // %2 the month.
    QString text =
        csv.calls == 1
            ? QCoreApplication::translate("LogExport", "1 call of %1's access log was exported to:")
                  .arg(regional.monthName(month))
            : QCoreApplication::translate("LogExport",
                                          "%1 calls of %2's access log were exported to:")
                  .arg(QString::number(csv.calls), regional.monthName(month));
    // With no lines left out, nothing is added to the message.
    if (csv.notCalls == 1)
        text +=
            QCoreApplication::translate("LogExport", "\n\n1 line was not a call and was left out.");
    else if (csv.notCalls > 1)
        text += QCoreApplication::translate("LogExport",
                                            "\n\n%1 lines were not calls and were left out.")
                    .arg(csv.notCalls);
    questions.informCopyable(title(), text, target);
    return target;
}

} // namespace dialtaly
