// Where the log listing is printed: the system's default printer, or a PDF file in the data
// directory on a machine with no printer installed.
#pragma once

#include <QString>

namespace dialtaly {

class DataDir;
class LogPanel;
class Questions;

// Prints the panel's listing on the default printer. With no printer installed it saves the
// listing as a PDF file instead and tells the user where it is; a failure is told too.
void printToDefaultPrinter(LogPanel& panel, const DataDir& dataDir, Questions& questions);

// "Access log for <month>.pdf", or "Access log.pdf" when no month is known.
QString logPdfFileName(const LogPanel& panel);

// Saves the listing as a PDF file in the data directory and tells the user where it is, or
// why it could not be saved. The path of the file on success, else empty.
QString saveLogAsPdf(LogPanel& panel, const DataDir& dataDir, Questions& questions);

} // namespace dialtaly
