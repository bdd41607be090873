// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogPrinting.h"

#include "PrintService.h"
#include "common/DataDir.h"
#include "common/Questions.h"
#include "common/SafeFile.h"
#include "log/LogPanel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

namespace dialtaly {

namespace {

QString printTitle()
{
    return QCoreApplication::translate("LogPrinting", "Print log file");
}

// The PDF file's and the print job's name, in the language of the printout's title.
QString documentName(const LogPanel& panel)
{
    const QString month = panel.titleMonthName();
    if (month.isEmpty())
        //: The name of the file the printed listing is saved as, and of its print job.
        return QCoreApplication::translate("LogPrinting", "Access log");
    //: The name of the file the printed listing of a month is saved as ("Access log for
    //: December.pdf"), and of its print job.
    return QCoreApplication::translate("LogPrinting", "Access log for %1").arg(month);
}

// The listing as a PDF file at path, on the printer's paper where it is known.
bool drawListing(LogPanel& panel, const QString& path, const QString& printerName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(documentName(panel));
    if (!printerName.isEmpty()) {
        const QPageSize paper = QPrinterInfo::printerInfo(printerName).defaultPageSize();
        if (paper.isValid())
            printer.setPageSize(paper);
    }
    return panel.PrintList(printer) && printer.printerState() != QPrinter::Error;
}

// Keeps the drawn listing in the data directory, written whole, after the sentence that
// says why it was not printed. Where there simply is no printer nothing went wrong, and the
// message is no warning.
void keepAsPdf(const QString& drawn, const LogPanel& panel, const DataDir& dataDir,
               Questions& questions, const QString& notPrinted, bool warn)
{
    const QString target = dataDir.filePath(logPdfFileName(panel));
    QByteArray pdf;
    IoResult result = readWholeFile(drawn, &pdf);
    if (result.ok())
        result = writeFileWhole(target, pdf);
    if (!result.ok()) {
        questions.tell(printTitle(), QCoreApplication::translate(
                                         "LogPrinting", "%1 It could not be saved as %2 either: %3")
                                         .arg(notPrinted, target, result.error));
        return;
    }
    const QString text =
        notPrinted + QCoreApplication::translate("LogPrinting", " It was saved as:");
    if (warn)
        questions.tellCopyable(printTitle(), text, target);
    else
        questions.informCopyable(printTitle(), text, target);
}

} // namespace

QString logPdfFileName(const LogPanel& panel)
{
    return documentName(panel) + QStringLiteral(".pdf");
}

void printToDefaultPrinter(LogPanel& panel, const DataDir& dataDir, Questions& questions,
                           PrintService& service)
{
    const PrintService::Printers printers = service.printers();
    QString chosen = printers.defaultName;
    if (!printers.names.contains(chosen))
        chosen = printers.names.value(0);

    // Drawn into a scratch file first: for the printer, and for the data directory when the
    // printer cannot have it.
    QTemporaryDir scratch;
    const QString drawn = scratch.filePath(QStringLiteral("log.pdf"));
    if (!scratch.isValid() || !drawListing(panel, drawn, chosen)) {
        const QString why =
            scratch.isValid()
                ? QCoreApplication::translate("LogPrinting", "its listing could not be drawn")
                : QCoreApplication::translate("LogPrinting", "no scratch folder (%1)")
                      .arg(scratch.errorString());
        questions.tell(printTitle(),
                       QCoreApplication::translate(
                           "LogPrinting", "The access log was neither printed nor saved: %1.")
                           .arg(why));
        return;
    }

    if (!printers.problem.isEmpty()) {
        const QString notPrinted =
            printers.defaultName.isEmpty()
                ? QCoreApplication::translate("LogPrinting", "The access log was not printed: %1.")
                      .arg(printers.problem)
                : QCoreApplication::translate("LogPrinting",
                                              "The access log was not printed on \"%1\": %2.")
                      .arg(printers.defaultName, printers.problem);
        keepAsPdf(drawn, panel, dataDir, questions, notPrinted, true);
        return;
    }
    if (chosen.isEmpty()) {
        keepAsPdf(drawn, panel, dataDir, questions,
                  QCoreApplication::translate(
                      "LogPrinting", "No printer is installed, so the access log was not printed."),
                  false);
        return;
    }

    const PrintService::Job job = service.print(chosen, drawn, documentName(panel));
    if (!job.taken()) {
        keepAsPdf(drawn, panel, dataDir, questions,
                  QCoreApplication::translate(
                      "LogPrinting", "The access log was not printed: the printer \"%1\" did not "
                                     "take it (%2).")
                      .arg(chosen, job.problem),
                  true);
        return;
    }
    QString text = QCoreApplication::translate(
                       "LogPrinting", "The access log went to the printer \"%1\" as job %2.")
                       .arg(chosen)
                       .arg(job.id);
    if (!job.waiting.isEmpty()) {
        questions.tell(printTitle(),
                       text + QCoreApplication::translate("LogPrinting", " It waits there, as %1.")
                                  .arg(job.waiting));
        return;
    }
    questions.inform(printTitle(), text);
}

void printToDefaultPrinter(LogPanel& panel, const DataDir& dataDir, Questions& questions)
{
    CupsPrintService cups;
    printToDefaultPrinter(panel, dataDir, questions, cups);
}

} // namespace dialtaly
