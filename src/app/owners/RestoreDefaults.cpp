// SPDX-License-Identifier: GPL-3.0-or-later
#include "RestoreDefaults.h"

#include "common/DataDir.h"
#include "tariff/DataTariff.h"
#include "tariff/TariffFiles.h"
#include "web/WebShortcuts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace dialtaly {

namespace {

// Compared through the compact text, so a file the editors wrote in spaced numbers still
// counts as the defaults when its values are.
bool tariffHoldsDefaults(const QByteArray& contents)
{
    // Contents that do not parse give no file and so do not count as the defaults;
    // differsFromDefaults then reports them as something to lose.
    const std::optional<TelephoneTariffFile> file = TelephoneTariffFile::parse(contents);
    return file && file->serialize(NumberStyle::Compact) ==
                       TelephoneTariffFile::defaults().serialize(NumberStyle::Compact);
}

bool planHoldsDefaults(const QByteArray& contents)
{
    // The defaults are put through the same compact style as the file, so both sides differ only
    // where their values do.
    const std::optional<IspPlanFile> file = IspPlanFile::parse(contents);
    return file && file->serialize(NumberStyle::Compact) ==
                       IspPlanFile::defaults().serialize(NumberStyle::Compact);
}

// Data charges are off by default: only an untouched file that is off loses nothing.
bool dataTariffHoldsDefaults(const QByteArray& contents)
{
    // The parsed values are compared directly here, without going through their text. Contents
    // that do not parse are not the defaults here either.
    const std::optional<DataTariffFile> file = DataTariffFile::parse(contents);
    return file && *file == DataTariffFile::defaults();
}

bool webSitesHoldDefaults(const QByteArray& contents)
{
    return WebShortcuts::parse(contents) == WebShortcuts::defaults();
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

const std::vector<DefaultedFile>& defaultedFiles()
{
    // Built at the first call and kept until the program ends, so pointers to its entries, such as
    // restoreDefaultsQuestion takes, stay valid. The descriptions are only marked for translation
    // here; the lookup when the question is put together must use the same "RestoreDefaults"
    // context to find them.
    static const std::vector<DefaultedFile> files = {
        {TelephoneTariffFileName, QT_TRANSLATE_NOOP("RestoreDefaults", "telephone charges"),
         &tariffHoldsDefaults, MaxTelephoneTariffFileBytes},
        {IspPlanFileName, QT_TRANSLATE_NOOP("RestoreDefaults", "ISP charges"), &planHoldsDefaults,
         MaxIspPlanFileBytes},
        {DataTariffFileName, QT_TRANSLATE_NOOP("RestoreDefaults", "data charges"),
         &dataTariffHoldsDefaults, MaxDataTariffFileBytes},
        {WebSitesFileName, QT_TRANSLATE_NOOP("RestoreDefaults", "Go menu web sites"),
         &webSitesHoldDefaults, MaxWebSitesFileBytes},
    };
    return files;
}

bool differsFromDefaults(const DataDir& dir, const DefaultedFile& file)
{
    const QString path = dir.filePath(file.name);
    // exists follows a link and says no when its target is gone. The second test keeps such a link
    // from passing as a missing file, so it goes on to the reading below.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return false;
    QByteArray contents;
    // A failed reading counts as a difference, so the file is named to the user instead of being
    // replaced without a word.
    if (!readWholeFile(path, &contents, file.maxBytes).ok())
        return true;
    return !file.holdsDefaults(contents);
}

IoResult keepBeforeDefaults(const DataDir& dir, const QString& name)
{
    // A listed file gets its own limit, the same one differsFromDefaults reads it with; this value
    // serves a name that is not in the list.
    qint64 maxBytes = MaxWebSitesFileBytes;
    for (const DefaultedFile& file : defaultedFiles())
        if (file.name == name)
            maxBytes = file.maxBytes;
    QByteArray contents;
    const IoResult read = readWholeFile(dir.filePath(name), &contents, maxBytes);
    // Nothing has been written at this point, so an older copy is still there. The caller has to
    // look at the result before replacing the file, or its contents would be kept nowhere.
    if (!read.ok())
        return read;
    // A link left at the copy's name is replaced, never written through.
    return writeOwnFileWhole(dir.filePath(name + BeforeDefaultsSuffix), contents);
}

QString restoreDefaultsQuestion(const DataDir& dir,
                                const std::vector<const DefaultedFile*>& changed,
                                bool preferencesChanged)
{
    QString text =
        QCoreApplication::translate("RestoreDefaults", "Restore defaults will replace:\n\n");
    QString copies;
    // One pass fills both lists, so every file named as replaced also has the name of its copy, in
    // the same order.
    for (const DefaultedFile* file : changed) {
        // Both values go into a single arg call, which fills the two places at once; a "%2" inside
        // the first value would not be taken for a place.
        text += QCoreApplication::translate("RestoreDefaults", "    your %1 in %2\n")
                    .arg(QCoreApplication::translate("RestoreDefaults", file->description),
                         quoted(file->name));
        copies += QStringLiteral("    %1\n").arg(quoted(file->name + BeforeDefaultsSuffix));
    }
    // The preferences add nothing to copies, as no copy of them is promised. When they alone have
    // changed, the part about kept files is left out.
    if (preferencesChanged)
        text += QCoreApplication::translate(
            "RestoreDefaults", "    your clock and update settings (to 12-hour, every 1sec)\n");
    text += QLatin1Char('\n');
    // One name a line: a long name would otherwise be broken where the box wraps it.
    if (!copies.isEmpty())
        text += (changed.size() == 1
                     ? QCoreApplication::translate("RestoreDefaults",
                                                   "Your present file will be kept as:\n\n")
                     : QCoreApplication::translate("RestoreDefaults",
                                                   "Your present files will be kept as:\n\n")) +
                copies +
                QCoreApplication::translate("RestoreDefaults", "\nin the folder\n%1\n\n")
                    .arg(QDir::toNativeSeparators(dir.path()));
    return text + QCoreApplication::translate("RestoreDefaults", "Restore the defaults?");
}

} // namespace dialtaly
