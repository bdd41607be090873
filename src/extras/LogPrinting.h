// SPDX-License-Identifier: GPL-3.0-or-later
// Where the log listing is printed: the system's default printer, or a PDF file in the data
// directory when it cannot reach one. Every outcome is told: which printer it went to, or
// which printer did not take it and why, and where the PDF file is then.
#pragma once

#include <QString>

namespace dialtaly {

class DataDir;
class LogPanel;
class PrintService;
class Questions;

// Prints the panel's listing on the print service's default printer (its first printer when
// none is the default). Where there is no printer, the service cannot be reached or the
// printer does not take the job, it saves the listing as a PDF file in the data directory
// instead and says why.
void printToDefaultPrinter(LogPanel& panel, const DataDir& dataDir, Questions& questions,
                           PrintService& service);
// The same on the system's print service.
void printToDefaultPrinter(LogPanel& panel, const DataDir& dataDir, Questions& questions);

// "Access log for <month>.pdf", or "Access log.pdf" when no month is known, in the language
// the program speaks.
QString logPdfFileName(const LogPanel& panel);

} // namespace dialtaly
