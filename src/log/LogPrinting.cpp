/*
 * Prints the panel's listing or, when the system reports no printers, turns it into a PDF in the
 * data directory. Both paths have the panel draw onto a QPrinter through PrintList and differ in
 * how that printer is set up. Nothing is kept between calls, and outcomes reach the user through
 * Questions.
 */
#include "LogPrinting.h"

#include "LogPanel.h"
#include "common/DataDir.h"
#include "common/Questions.h"
#include "common/SafeFile.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

namespace dialtaly {

namespace {

const QString PrintTitle = QStringLiteral("Print log file");

} // namespace

QString logPdfFileName(const LogPanel& panel)
{
    const QString month = panel.TitleMonthName();
    return month.isEmpty() ? QStringLiteral("Access log.pdf")
                           : QStringLiteral("Access log for ") + month + QStringLiteral(".pdf");
}

QString saveLogAsPdf(LogPanel& panel, const DataDir& dataDir, Questions& questions)
{
    const QString target = dataDir.filePath(logPdfFileName(panel));
    const auto failed = [&](const QString& reason) {
        // Both values go in through one arg call, so a "%1" inside the path or the reason stays
        // plain text.
        questions.tell(
            PrintTitle,
            QStringLiteral("The access log could not be saved as %1: %2").arg(target, reason));
        return QString();
    };

    // Drawn into a scratch file first, so the file in the data directory is written whole.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return failed(scratch.errorString());
    // The scratch directory is removed with its object on return, so the drawing must be read back
    // before then.
    const QString drawn = scratch.filePath(QStringLiteral("log.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(drawn);
    // Only the last suffix is dropped: "Access log for May.pdf" gives the title "Access log for
    // May".
    printer.setDocName(QFileInfo(target).completeBaseName());
    if (!panel.PrintList(printer))
        return failed(QStringLiteral("the PDF file could not be drawn"));

    QByteArray pdf;
    IoResult result = readWholeFile(drawn, &pdf);
    // A failed read skips the write, leaving the target untouched and the read's error as the one
    // told.
    if (result.ok())
        result = writeFileWhole(target, pdf);
    if (!result.ok())
        return failed(result.error);

    questions.tell(PrintTitle,
                   QStringLiteral("No printer is installed, so the access log was saved as:\n") +
                       target);
    return target;
}

void printToDefaultPrinter(LogPanel& panel, const DataDir& dataDir, Questions& questions)
{
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (printers.isEmpty()) {
        saveLogAsPdf(panel, dataDir, questions);
        return;
    }
    QPrinterInfo chosen = QPrinterInfo::defaultPrinter();
    // Printers can be installed with none set as default; the list is known not to be empty here,
    // so first() is valid.
    if (chosen.isNull())
        chosen = printers.first();
    QPrinter printer(chosen, QPrinter::HighResolution);
    const QString month = panel.TitleMonthName();
    printer.setDocName(month.isEmpty() ? QStringLiteral("Access log")
                                       : QStringLiteral("Access log for ") + month);
    if (!panel.PrintList(printer))
        questions.tell(
            PrintTitle,
            QStringLiteral("The access log could not be printed on %1.").arg(chosen.printerName()));
}

} // namespace dialtaly
