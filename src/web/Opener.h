// Hands web and mail addresses, and the program's own documents, to the desktop. Addresses
// that come from the user or from a file are checked first: only web pages and mail links
// may leave the program, never a local file, a share or a program.
#pragma once

#include <QString>
#include <QUrl>

namespace dialtaly {

class Questions;

class Opener {
public:
    virtual ~Opener() = default;
    // True when the desktop took the address.
    virtual bool openUrl(const QUrl& url) = 0;
};

struct AddressCheck {
    QUrl url;       // what may be opened; empty when refused
    QString reason; // why it was refused, fit to show the user
    bool ok() const { return reason.isEmpty(); }
};

// Accepts http, https and mailto addresses (scheme in any case); an address without a
// scheme, such as www.example.org, is taken as http. Blanks around the address and right
// after "mailto:" are dropped: they belong to no address. Everything else is refused.
AddressCheck checkAddress(const QString& address);

struct OpenResult {
    bool refused = false;
    QString reason; // why it was refused
    // Whether the desktop took it. Callers add no message of their own when it did not:
    // an address that cannot be opened is the desktop's business.
    bool handedOver = false;
};

OpenResult openAddress(Opener& opener, const QString& address);

// Opens the address, and tells the user why when it is refused.
OpenResult openAddressOrTell(Opener& opener, Questions& questions, const QString& address);

} // namespace dialtaly
