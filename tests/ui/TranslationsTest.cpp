// SPDX-License-Identifier: GPL-3.0-or-later
// The translations are complete: every text lupdate finds in the sources is in each .ts file,
// translated and finished, with the same placeholders, and nothing else is there. A new text
// without its translations fails here.
#include "CaseName.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>

namespace {

// What readTs keeps of a message besides its key. An empty type means that the translation is
// finished.
struct Message {
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// Context, source and disambiguation: what tells one message from another.
using Key = QString;
// Joins the parts into one text: "Window", "Open" and "menu" give "Window | Open | menu", and
// without a comment "Window | Open". sourceOf splits at the same separator, so the two must change
// together, and a context or source must not contain " | " itself.
Key keyOf(const QString& context, const QString& source, const QString& comment)
{
    return context + QStringLiteral(" | ") + source +
           (comment.isEmpty() ? QString() : QStringLiteral(" | ") + comment);
}

// A text element's characters; lupdate writes a carriage return as <byte value="xd"/>.
QString readText(QXmlStreamReader& xml)
{
    // Expects the reader on the element's start tag and leaves it on the end tag. The text may
    // come in several pieces around byte elements, so the pieces are added up.
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        // A byte element's value loses its leading x and is read as hexadecimal: "xd" becomes "d",
        // character 13. The end tag of a byte element is passed over, since the text goes on after
        // it; another end tag finishes the loop.
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text +=
                QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

// Reads a .ts file in one pass. The error is set on failure and otherwise left alone, so callers
// pass an empty string and test it afterwards. After a parse error the map still holds the
// messages read before it, so the error has to be checked first.
QMap<Key, Message> readTs(const QString& path, QString* error)
{
    QMap<Key, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    // These carry over from one element to the next. The context's name stands once before its
    // messages and is kept; the others are cleared at each message, or one without a comment would
    // inherit the comment of the message before it.
    QString context;
    QString source;
    QString comment;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = readText(xml);
            else if (xml.name() == QLatin1String("message"))
                source.clear(), comment.clear(), message = Message{};
            else if (xml.name() == QLatin1String("source"))
                source = readText(xml);
            else if (xml.name() == QLatin1String("comment"))
                comment = readText(xml);
            else if (xml.name() == QLatin1String("translation")) {
                // The type is an attribute of the start tag, so it must be read before readText
                // moves the reader on.
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                message.translation = readText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Stored at the message's end tag, when its source, comment and translation have all
            // been read, whatever their order.
            messages.insert(keyOf(context, source, comment), message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QString sourceOf(const Key& key)
{
    // Fields count from 0, so field 1 of "Window | Open | menu" is "Open".
    return key.section(QStringLiteral(" | "), 1, 1);
}

// The distinct markers in sorted order: "%2 of %1, %2" gives %1 and %2. A translation may
// therefore reorder or repeat them, but not drop one or add another.
QStringList placeholders(const QString& text)
{
    QStringList found;
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found << match.captured();
    found.removeDuplicates();
    found.sort();
    return found;
}

// Returns the white space at the end, line breaks included: "Name: " gives one space and "Name"
// gives nothing. A text of blanks alone comes back whole, and the test on end stops the loop at
// the start of the text.
QString trailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.mid(end);
}

// A doubled ampersand shows as a plain one, so those go first: "R&&D" has no mnemonic, "&Open"
// has. The text is taken by value because remove changes it.
bool hasMnemonic(QString text)
{
    return text.remove(QStringLiteral("&&")).contains(QLatin1Char('&'));
}

// The macro must be a string literal, as it is joined to the rest at compile time. "de" gives
// translations/dialtaly_de.ts below the source folder.
QString tsPath(const std::string& language)
{
    return QStringLiteral(DIALTALY_SOURCE_DIR "/translations/dialtaly_") +
           QString::fromStdString(language) + QStringLiteral(".ts");
}

class TranslationFile : public ::testing::TestWithParam<std::string> {
protected:
    // A failed assertion here keeps the test body from running. An empty map has to fail too,
    // because a loop over no messages would find no problems.
    void SetUp() override
    {
        QString error;
        committed = readTs(tsPath(GetParam()), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_FALSE(committed.isEmpty());
    }
    QMap<Key, Message> committed;
};

TEST_P(TranslationFile, TranslatesEveryMessageWithItsPlaceholdersAndEnds)
{
    // Problems are gathered and shown together, so one run lists all the messages to mend.
    QStringList problems;
    for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
        const QString source = sourceOf(it.key());
        const Message& message = it.value();
        // A message is reported for the first check it fails. The type comes first, so an
        // unfinished message without text is listed as unfinished and not as empty.
        if (!message.type.isEmpty())
            problems << message.type + QStringLiteral(": ") + it.key();
        else if (message.translation.isEmpty())
            problems << QStringLiteral("empty: ") + it.key();
        else if (placeholders(message.translation) != placeholders(source))
            problems << QStringLiteral("placeholders differ: ") + it.key();
        else if (trailingBlanks(message.translation) != trailingBlanks(source))
            problems << QStringLiteral("trailing blanks differ: ") + it.key();
        else if (hasMnemonic(message.translation) != hasMnemonic(source))
            problems << QStringLiteral("mnemonic differs: ") + it.key();
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// lupdate over the sources into a scratch file: what it finds is exactly what is committed.
TEST_P(TranslationFile, HoldsEveryTextOfTheSourcesAndNoOther)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // This file does not exist yet, so lupdate has no earlier entries to merge or mark as
    // vanished: what it writes comes from the sources alone.
    const QString fresh = scratch.filePath(QFileInfo(tsPath(GetParam())).fileName());
    QProcess lupdate;
    // Merges the error output into what readAll returns, so that a failing exit code is shown with
    // lupdate's own words.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(DIALTALY_LUPDATE),
                  {QStringLiteral("-source-language"), QStringLiteral("en"),
                   QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QStringLiteral(DIALTALY_SOURCE_DIR "/src"), QStringLiteral("-ts"), fresh});
    // Waits up to two minutes. The result is false as well when lupdate could not be started.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    QString error;
    const QMap<Key, Message> found = readTs(fresh, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(found.isEmpty());

    // The comparison runs both ways: missing holds texts in the sources but not in the committed
    // file, stale the reverse. Both use EXPECT, so one run can report both lists.
    QStringList missing;
    for (const Key& key : found.keys())
        if (!committed.contains(key))
            missing << key;
    EXPECT_TRUE(missing.isEmpty())
        << "not in " << tsPath(GetParam()).toStdString() << " (run lupdate and translate them):\n"
        << missing.join(QLatin1Char('\n')).toStdString();
    QStringList stale;
    for (const Key& key : committed.keys())
        if (!found.contains(key))
            stale << key;
    EXPECT_TRUE(stale.isEmpty()) << "no longer in the sources:\n"
                                 << stale.join(QLatin1Char('\n')).toStdString();
}

// The languages are spelled out here, apart from the build's list that the folder test uses. A new
// language must be added here for its messages to be checked.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::Values("de", "fr", "it"),
                         dialtaly::test::caseNames);

// A file in the folder that the build does not know of would never reach the program.
TEST(TranslationFolder, HoldsTheBuiltLanguagesOnly)
{
    const QStringList files = QDir(QStringLiteral(DIALTALY_SOURCE_DIR "/translations"))
                                  .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    // Keeps the order of the build's list, while the folder's files come sorted by name. The lists
    // are compared in order, so the build must name its languages in that order too.
    QStringList built;
    for (const QString& language : QStringLiteral(DIALTALY_TRANSLATIONS).split(QLatin1Char(',')))
        built << QStringLiteral("dialtaly_%1.ts").arg(language);
    EXPECT_EQ(files, built);
}

} // namespace
