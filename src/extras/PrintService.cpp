// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintService.h"

#include <QCoreApplication>
#include <QFile>

#include <cups/cups.h>

#include <memory>

namespace dialtaly {

namespace {

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

// A connection of its own to the print service, so that one that is not running is told
// apart from one that has no printers. Nullptr when it cannot be reached.
Connection connectToService()
{
    return Connection(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                   10 * 1000, nullptr));
}

// Why nothing was asked of it. libcups keeps no reason a user could act on (the last system
// error is one of its own clean-up by then), so none is added.
QString notRunning()
{
    return QCoreApplication::translate("PrintService",
                                       "the print service (CUPS, at %1) is not running or cannot "
                                       "be reached")
        .arg(QString::fromLocal8Bit(cupsServer()));
}

// A service on this computer, which refuses a second connection at once rather than after
// a wait.
bool serviceIsLocal()
{
    const QString server = QString::fromLocal8Bit(cupsServer());
    return server.startsWith(QLatin1Char('/')) || server == u"localhost" ||
           server == u"127.0.0.1" || server == u"::1";
}

QString lastError()
{
    const QString said = QString::fromUtf8(cupsLastErrorString()).trimmed();
    return said.endsWith(QLatin1Char('.')) ? said.chopped(1) : said;
}

QString destName(const cups_dest_t& dest)
{
    QString name = QString::fromLocal8Bit(dest.name);
    if (dest.instance)
        name += QLatin1Char('/') + QString::fromLocal8Bit(dest.instance);
    return name;
}

} // namespace

PrintService::Printers CupsPrintService::printers()
{
    Printers result;
    const Connection http = connectToService();
    if (!http) {
        result.problem = notRunning();
        // The user's own default (PRINTER, LPDEST, lpoptions) is known without the service,
        // so that the message can name the printer the listing was meant for.
        if (serviceIsLocal()) {
            if (const char* name = cupsGetDefault2(nullptr))
                result.defaultName = QString::fromLocal8Bit(name);
        }
        return result;
    }
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http.get(), &dests);
    // "Not found" is a service that answers and has no printer: nothing went wrong.
    const ipp_status_t status = cupsLastError();
    if (count == 0 && status > IPP_STATUS_OK_EVENTS_COMPLETE &&
        status != IPP_STATUS_ERROR_NOT_FOUND)
        result.problem = QCoreApplication::translate(
                             "PrintService", "the print service did not list its printers: %1")
                             .arg(lastError());
    for (int i = 0; i < count; ++i) {
        result.names.append(destName(dests[i]));
        if (dests[i].is_default)
            result.defaultName = destName(dests[i]);
    }
    cupsFreeDests(count, dests);
    return result;
}

PrintService::Job CupsPrintService::print(const QString& printer, const QString& pdfFile,
                                          const QString& title)
{
    Job job;
    const Connection http = connectToService();
    if (!http) {
        job.problem = notRunning();
        return job;
    }
    // The queue is named without its instance; the instance only holds options.
    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    job.id = cupsPrintFile2(http.get(), queue.constData(), QFile::encodeName(pdfFile).constData(),
                            title.toUtf8().constData(), 0, nullptr);
    if (job.id <= 0) {
        job.id = 0;
        job.problem = lastError();
        return job;
    }
    if (cups_dest_t* dest = cupsGetNamedDest(http.get(), queue.constData(), nullptr)) {
        const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
        if (state && qstrcmp(state, "5") == 0) {
            const char* message =
                cupsGetOption("printer-state-message", dest->num_options, dest->options);
            job.waiting = QCoreApplication::translate("PrintService", "the printer is stopped");
            if (message && *message)
                job.waiting += QStringLiteral(" (%1)").arg(QString::fromUtf8(message));
        }
        cupsFreeDests(1, dest);
    }
    return job;
}

} // namespace dialtaly
