// SPDX-License-Identifier: GPL-3.0-or-later
// The system's print service as printing the log needs it: which printers there are, and a
// finished document handed to one, with the service's own word when it is not taken. CUPS
// in the program; a stand-in in tests.
#pragma once

#include <QString>
#include <QStringList>

namespace dialtaly {

class PrintService {
public:
    struct Printers {
        QStringList names;
        // Empty when none is the default. Where the service could not be asked, the user's
        // own default where one is set.
        QString defaultName;
        QString problem; // why the service could not be asked or did not answer; no names then
    };
    struct Job {
        int id = 0;
        QString problem; // why the printer did not take it
        QString waiting; // why a job it took does not print yet (a stopped printer)
        bool taken() const { return problem.isEmpty(); }
    };

    virtual ~PrintService() = default;
    virtual Printers printers() = 0;
    // Sends the PDF file to the printer as a job of the given title.
    virtual Job print(const QString& printer, const QString& pdfFile, const QString& title) = 0;
};

// The print service of the system, reached through libcups.
class CupsPrintService final : public PrintService {
public:
    Printers printers() override;
    Job print(const QString& printer, const QString& pdfFile, const QString& title) override;
};

} // namespace dialtaly
