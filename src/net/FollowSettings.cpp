// SPDX-License-Identifier: GPL-3.0-or-later
#include "FollowSettings.h"

#include "common/DataDir.h"
#include "common/Questions.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>

namespace dialtaly {

namespace {

// Checks, reads and writes the two-line settings file. followSettingsFileText() and
// parseFollowSettings() share these keys, so a change of format has to be made in both. The parser
// and the dialog both judge names with interfaceNameProblem(), while writeFollowSettings() does
// not check, so its caller must have done so. readFollowSettings() gives the defaults silently
// when there is no file, and with a message when the file fails to read or parse.
const QByteArray FollowKey = QByteArrayLiteral("Follow=");
const QByteArray InterfaceKey = QByteArrayLiteral("Interface=");
// The kernel's limit less the NUL.
constexpr qsizetype MaxNameBytes = 15;

// White space as the kernel's isspace() counts it, which takes 0xA0 as a space too.
bool kernelSpace(unsigned char byte)
{
    // The range '\t' to '\r' is bytes 9 to 13. Since single bytes are tested, 0xA0 also rules out
    // letters whose UTF-8 form contains it, such as "à" (C3 A0).
    return byte == ' ' || (byte >= '\t' && byte <= '\r') || byte == 0xA0;
}

} // namespace

QString interfaceNameProblem(const QString& name)
{
    // The limits hold for bytes, not characters: eight "é" are 16 bytes and too long.
    const QByteArray bytes = name.toUtf8();
    if (bytes.isEmpty())
        return QCoreApplication::translate("FollowSettings", "it is empty");
    if (bytes.size() > MaxNameBytes)
        return QCoreApplication::translate("FollowSettings", "it is longer than %1 bytes")
            .arg(MaxNameBytes);
    if (bytes == "." || bytes == "..")
        return QCoreApplication::translate("FollowSettings", "\".\" and \"..\" name no interface");
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '/' || byte == ':' || byte == '\0' || kernelSpace(byte))
            return QCoreApplication::translate(
                "FollowSettings", "it holds a space, \"/\", \":\" or a control character");
    }
    return {};
}

QByteArray followSettingsFileText(const FollowSettings& settings)
{
    return FollowKey + (settings.on ? "1" : "0") + "\r\n" + InterfaceKey +
           settings.interfaceName.toUtf8() + "\r\n";
}

std::optional<FollowSettings> parseFollowSettings(const QByteArray& contents, QString* problem)
{
    auto refuse = [problem](const QString& reason) {
        // A caller that does not want the reason may pass null.
        if (problem)
            *problem = reason;
        return std::nullopt;
    };
    QList<QByteArray> lines = contents.split('\n');
    // "Follow=1", "Interface=ppp0" and a last line end split into three pieces, the third empty.
    // Only that one is dropped, so a further blank line still makes the count wrong.
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    // One '\r' at most is taken off, so both line ends are read alike; a second one stays in the
    // name and is refused there as white space.
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    if (lines.size() != 2)
        return refuse(QCoreApplication::translate("FollowSettings", "it holds %1 lines, not two")
                          .arg(lines.size()));
    FollowSettings settings;
    // The whole line is compared, so a trailing blank or another case, as in "follow=1", is
    // refused rather than taken as off.
    if (lines[0] == FollowKey + "1")
        settings.on = true;
    else if (lines[0] != FollowKey + "0")
        return refuse(QCoreApplication::translate(
            "FollowSettings", "its first line is not \"Follow=0\" or \"Follow=1\""));
    if (!lines[1].startsWith(InterfaceKey))
        return refuse(QCoreApplication::translate("FollowSettings",
                                                  "its second line does not begin \"Interface=\""));
    const QByteArray name = lines[1].mid(InterfaceKey.size());
    settings.interfaceName = QString::fromUtf8(name);
    // A name that does not come back to the same bytes was not valid UTF-8.
    const QString nameProblem =
        settings.interfaceName.toUtf8() == name
            ? interfaceNameProblem(settings.interfaceName)
            : QCoreApplication::translate("FollowSettings", "it is not UTF-8 text");
    // Holds with "Follow=0" as well: a file that is switched off still needs a usable name.
    if (!nameProblem.isEmpty())
        return refuse(
            QCoreApplication::translate("FollowSettings", "the interface name is not one: %1")
                .arg(nameProblem));
    return settings;
}

FollowSettings readFollowSettings(const DataDir& dir, Questions& questions)
{
    if (!dir.exists(FollowSettingsFileName))
        return {};
    const QString path = dir.filePath(FollowSettingsFileName);
    QByteArray contents;
    const IoResult read = readWholeFile(path, &contents, MaxFollowSettingsFileBytes);
    // Starts as the read error. parseFollowSettings() runs only after a good read and puts its own
    // reason here when it refuses, so the message below has the cause of whichever step failed.
    QString problem = read.error;
    std::optional<FollowSettings> settings;
    if (read.ok())
        settings = parseFollowSettings(contents, &problem);
    if (settings)
        return *settings;
    questions.tell(
        QStringLiteral(" Dialtaly"),
        QCoreApplication::translate("FollowSettings",
                                    "The connection settings file \"%1\" cannot be used:\n%2\n\n"
                                    "The timer does not follow the connection until it is set "
                                    "again with Edit > Follow connection.")
            .arg(QDir::toNativeSeparators(path), problem));
    return {};
}

IoResult writeFollowSettings(const DataDir& dir, const FollowSettings& settings)
{
    return writeFileWhole(dir.filePath(FollowSettingsFileName), followSettingsFileText(settings));
}

} // namespace dialtaly
