// SPDX-License-Identifier: GPL-3.0-or-later
// Hands web and mail addresses, and the program's own documents and data folder, to the
// desktop. Addresses that come from the user or from a file are checked first: only web pages
// and mail links may leave the program, never a local file, a share or a program.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace dialtaly {

class DataDir;
class Questions;

// What became of an address handed to the desktop.
struct OpenOutcome {
    bool opened = false;
    QString reason; // why it was not opened, fit to show the user
};

class Opener {
public:
    using Done = std::function<void(const OpenOutcome& outcome)>;
    virtual ~Opener() = default;
    // Hands the address to the desktop and calls done once with what became of it: before
    // returning, or later from the event loop (the desktop's opener is a program that takes
    // its time). Never after the opener is gone.
    virtual void openUrl(const QUrl& url, Done done) = 0;
};

struct AddressCheck {
    QUrl url;       // what may be opened; empty when refused
    QString reason; // why it was refused, fit to show the user
    bool ok() const { return reason.isEmpty(); }
};

// Accepts http, https and mailto addresses (scheme in any case); an address without a
// scheme, such as www.example.org, is taken as http. Blanks around the address and right
// after "mailto:" are dropped: they belong to no address. A mail link that asks the mail
// program to attach a file ("attach=", "attachment=") is refused like the file itself.
// Everything else is refused.
AddressCheck checkAddress(const QString& address);

struct OpenResult {
    bool refused = false;
    QString reason; // why it was refused
    QUrl url;       // what was handed to the desktop
};

// Checks the address and hands it to the opener unless it is refused; done then hears what
// became of it.
OpenResult openAddress(Opener& opener, const QString& address, Opener::Done done = {});

// Opens the address. Tells the user why when it is refused; when the desktop does not open
// it (no web browser or mail program), says so and why, and shows the address to copy. The
// questions must last as long as the opener.
OpenResult openAddressOrTell(Opener& opener, Questions& questions, const QString& address);

// Opens the program's own data directory in the desktop's file manager: the one local
// address the program opens, never one from the user or a file. When the desktop does not
// open it, tells the user why and shows the folder to copy.
OpenResult openDataFolder(Opener& opener, Questions& questions, const DataDir& dir);

} // namespace dialtaly
