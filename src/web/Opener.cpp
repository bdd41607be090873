// SPDX-License-Identifier: GPL-3.0-or-later
#include "Opener.h"

#include "common/DataDir.h"
#include "common/Questions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrlQuery>

namespace dialtaly {

namespace {

// The reason must not be empty: AddressCheck::ok() looks at the reason alone, so an empty one
// would pass as an accepted, empty URL.
AddressCheck refuse(const QString& reason)
{
    return {QUrl(), reason};
}

// Tab, line feed and the like are Other_Control; U+2028 and U+2029 have categories of their own
// and are no control characters, so they are tested separately.
bool isLineBreakOrControl(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

// Only the space character is dropped, unlike with trimmed(): a tab or line feed at either end
// stays in the text, and checkAddress refuses it. For nothing but spaces, first meets last and the
// result is empty.
QString withoutSurroundingBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

AddressCheck webAddress(const QString& text)
{
    const QUrl url(text, QUrl::TolerantMode);
    // A URL can be valid and still name no host, as "http:page" does, so both are tested.
    if (!url.isValid() || url.host().isEmpty())
        return refuse(QCoreApplication::translate("Opener", "it is not a complete web address"));
    return {url, QString()};
}

// Whether the mail link names a parameter that makes the mail program attach a file. The
// text is decoded until nothing changes, so that no encoding of the name slips through, and
// every part is looked at, the mail address too: a refusal costs nothing there.
bool asksToAttach(const QString& mailLink)
{
    QString text = mailLink;
    for (;;) {
        const QString decoded = QUrl::fromPercentEncoding(text.toUtf8());
        if (decoded == text)
            break;
        text = decoded;
    }
    // "#" too: what follows it is no parameter, and it must not hide the name before it.
    static const QRegularExpression separators(QStringLiteral("[?&;#]"));
    for (const QString& part : text.split(separators)) {
        const QString name = part.section(QLatin1Char('='), 0, 0).trimmed().toLower();
        if (name == QLatin1String("attach") || name == QLatin1String("attachment"))
            return true;
    }
    return false;
}

// The desktop's reason, to follow what was not done.
QString inBrackets(const QString& reason)
{
    // The leading blank belongs to the result, so that a message without a reason closes up with
    // no gap before its full stop.
    return reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
}

// The address as it may be shown in a message: control characters made visible, cut short.
QString shownAddress(const QString& address)
{
    QString shown;
    for (QChar c : address)
        shown += isLineBreakOrControl(c) ? QChar(0xFFFD) : c;
    // An address of 121 characters is cut to its first 120 plus an ellipsis; one of exactly 120
    // stays whole.
    constexpr qsizetype limit = 120;
    if (shown.size() > limit)
        shown = shown.left(limit) + QChar(0x2026);
    return shown;
}

} // namespace

AddressCheck checkAddress(const QString& address)
{
    const QString text = withoutSurroundingBlanks(address);
    if (text.isEmpty())
        return refuse(QCoreApplication::translate("Opener", "there is no address"));
    for (QChar c : text)
        if (isLineBreakOrControl(c))
            return refuse(QCoreApplication::translate(
                "Opener", "it holds a line break or another control character"));
    // Would be read as an option by the program that opens it.
    if (text.startsWith(QLatin1Char('-')))
        return refuse(QCoreApplication::translate("Opener", "an address cannot start with \"-\""));

    static const QRegularExpression schemePattern(
        QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    // "host:8080/page" has no scheme: what follows the colon is a port.
    static const QRegularExpression portPattern(QStringLiteral("^[0-9]+([/?#].*)?$"),
                                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = schemePattern.match(text);
    if (match.hasMatch()) {
        const QString scheme = match.captured(1).toLower();
        const QString rest = match.captured(2);
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            return webAddress(text);
        if (scheme == QLatin1String("mailto")) {
            const QString mailbox = withoutSurroundingBlanks(rest);
            if (mailbox.isEmpty())
                return refuse(
                    QCoreApplication::translate("Opener", "the mail link holds no mail address"));
            if (asksToAttach(mailbox))
                return refuse(QCoreApplication::translate(
                    "Opener", "the mail link asks to attach a file to the mail"));
            const QUrl url(QStringLiteral("mailto:") + mailbox, QUrl::TolerantMode);
            if (!url.isValid())
                return refuse(QCoreApplication::translate("Opener", "it is not a valid mail link"));
            // And as the link will be read: a stray "%" can make the text above decode
            // otherwise than the address does.
            for (const auto& item : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
                if (asksToAttach(QStringLiteral("?") + item.first))
                    return refuse(QCoreApplication::translate(
                        "Opener", "the mail link asks to attach a file to the mail"));
            return {url, QString()};
        }
        if (!portPattern.match(rest).hasMatch())
            return refuse(QCoreApplication::translate(
                              "Opener", "only web addresses (http, https) and mail links (mailto) "
                                        "are opened, and this one is \"%1:\"")
                              .arg(match.captured(1)));
    }

    // Without a scheme it must start like a host name, not like a path.
    if (!text[0].isLetterOrNumber())
        return refuse(QCoreApplication::translate("Opener", "it is not a web address"));
    return webAddress(QStringLiteral("http://") + text);
}

// On a refusal done is not called, so the caller has to look at the result. A result that is not
// refused means only that the address was handed over; whether it opened is heard through done.
OpenResult openAddress(Opener& opener, const QString& address, Opener::Done done)
{
    const AddressCheck check = checkAddress(address);
    if (!check.ok())
        return {true, check.reason, QUrl()};
    // Calling an empty std::function throws, so the opener is given one that does nothing.
    if (!done)
        done = [](const OpenOutcome&) {};
    opener.openUrl(check.url, std::move(done));
    return {false, QString(), check.url};
}

OpenResult openAddressOrTell(Opener& opener, Questions& questions, const QString& address)
{
    const QString title = QCoreApplication::translate("Opener", "Address not opened");
    const AddressCheck check = checkAddress(address);
    if (!check.ok()) {
        questions.tell(
            title, QCoreApplication::translate("Opener", "The address \"%1\" was not opened: %2.")
                       .arg(shownAddress(address), check.reason));
        return {true, check.reason, QUrl()};
    }
    const QUrl url = check.url;
    // The callback may run after this function has returned, so the title and URL are copied into
    // it. For a mail link path() leaves out the query: of "mailto:a@b?subject=x" the user is
    // offered "a@b" to copy.
    return openAddress(opener, address, [&questions, title, url](const OpenOutcome& outcome) {
        if (outcome.opened)
            return;
        // Most likely no browser or mail program is set up.
        if (url.scheme() == QLatin1String("mailto"))
            questions.tellCopyable(title,
                                   QCoreApplication::translate(
                                       "Opener", "No mail program took the mail link, so no mail "
                                                 "was started%1. You can copy the mail "
                                                 "address below into your mail program.")
                                       .arg(inBrackets(outcome.reason)),
                                   url.path());
        else
            questions.tellCopyable(title,
                                   QCoreApplication::translate(
                                       "Opener", "No web browser took the address, so it was not "
                                                 "opened%1. You can copy it below into your "
                                                 "browser.")
                                       .arg(inBrackets(outcome.reason)),
                                   url.toString());
    });
}

OpenResult openDataFolder(Opener& opener, Questions& questions, const DataDir& dir)
{
    // A relative path is resolved against the working directory now, so the URL and the folder
    // shown later name the same place.
    const QString folder = QFileInfo(dir.path()).absoluteFilePath();
    const QUrl url = QUrl::fromLocalFile(folder);
    opener.openUrl(url, [&questions, folder](const OpenOutcome& outcome) {
        if (outcome.opened)
            return;
        questions.tellCopyable(
            QCoreApplication::translate("Opener", "Data folder not opened"),
            QCoreApplication::translate("Opener", "No file manager took the data folder, so it was "
                                                  "not opened%1. Dialtaly keeps its files in the "
                                                  "folder below.")
                .arg(inBrackets(outcome.reason)),
            QDir::toNativeSeparators(folder));
    });
    // Nothing is refused here, so the result reports no failure; that comes only through the
    // callback.
    return {false, QString(), url};
}

} // namespace dialtaly
