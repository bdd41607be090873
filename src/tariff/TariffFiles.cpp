// SPDX-License-Identifier: GPL-3.0-or-later
#include "TariffFiles.h"

#include "TariffStore.h"
#include "common/Questions.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>

namespace dialtaly {

namespace {

// What the methods below need to handle either tariff file in the same loop. writeDefaults is a
// plain function pointer and so takes only static methods; load is a member pointer and is called
// on a particular store.
struct FileKind {
    QString name;
    const char* what; // what the messages call the file's contents, translated when told
    IoResult (*writeDefaults)(const DataDir& dir);
    std::optional<TariffLoadError> (TariffStore::*load)(const DataDir& dir);
};

// The table is built on the first call and shared afterwards. kindOf() relies on its order,
// telephone first and ISP second.
const std::array<FileKind, 2>& fileKinds()
{
    static const std::array<FileKind, 2> kinds = {{
        {TelephoneTariffFileName, QT_TRANSLATE_NOOP("TariffFiles", "telephone charges"),
         &TariffFiles::WriteDefaultTelephoneTariff, &TariffStore::loadTelephoneTariff},
        {IspPlanFileName, QT_TRANSLATE_NOOP("TariffFiles", "ISP charges"),
         &TariffFiles::WriteDefaultIspPlan, &TariffStore::loadIspPlan},
    }};
    return kinds;
}

// Any name other than the telephone tariff's is taken as the ISP plan, so a third kind of file
// needs a case here as well as a table entry.
const FileKind& kindOf(const QString& fileName)
{
    return fileName == TelephoneTariffFileName ? fileKinds()[0] : fileKinds()[1];
}

// Has no general body: loadForEditor() can be built only for file types given a name below.
template <typename File> const QString& fileNameOf();
template <> const QString& fileNameOf<TelephoneTariffFile>()
{
    return TelephoneTariffFileName;
}
template <> const QString& fileNameOf<IspPlanFile>()
{
    return IspPlanFileName;
}

} // namespace

TariffFiles::TariffFiles(const DataDir& dir, Questions& questions)
    : m_dir(dir), m_questions(questions)
{
}

// Static, like the ISP one, so that the table can point to it and defaults can be written without
// a TariffFiles object.
IoResult TariffFiles::WriteDefaultTelephoneTariff(const DataDir& dir)
{
    return writeFileWhole(dir.filePath(TelephoneTariffFileName),
                          TelephoneTariffFile::defaults().serialize(NumberStyle::Compact));
}

IoResult TariffFiles::WriteDefaultIspPlan(const DataDir& dir)
{
    return writeFileWhole(dir.filePath(IspPlanFileName),
                          IspPlanFile::defaults().serialize(NumberStyle::Compact));
}

// Looks only at whether a file exists. A damaged one is left for loadWithRepair() to offer for
// repair. A failed write is told, and the loop goes on to the next file.
void TariffFiles::writeMissingDefaults()
{
    for (const FileKind& kind : fileKinds()) {
        if (m_dir.exists(kind.name))
            continue;
        const IoResult result = kind.writeDefaults(m_dir);
        if (!result.ok())
            m_questions.tell(
                QStringLiteral("Dialtaly"),
                QCoreApplication::translate("TariffFiles",
                                            "\"%1\" could not be written: %2.\nDialtaly uses its "
                                            "default charges for now.")
                    .arg(m_dir.filePath(kind.name), result.error));
    }
}

// Unlike writeMissingDefaults(), this replaces existing files too and keeps no copy. Only the
// names in leftAlone are spared.
void TariffFiles::writeDefaults(const QStringList& leftAlone)
{
    for (const FileKind& kind : fileKinds()) {
        if (leftAlone.contains(kind.name))
            continue;
        const IoResult result = kind.writeDefaults(m_dir);
        if (!result.ok())
            m_questions.tell(
                QStringLiteral("Dialtaly"),
                QCoreApplication::translate(
                    "TariffFiles", "The default charges could not be written to \"%1\": %2.")
                    .arg(m_dir.filePath(kind.name), result.error));
    }
}

// True means that the defaults are now on disk. A No, a failed move and a failed write all give
// false, and callers then do not read the file again.
bool TariffFiles::offerRepair(const TariffLoadError& error)
{
    const FileKind& kind = kindOf(error.fileName);
    const QString path = m_dir.filePath(error.fileName);
    const bool replace = m_questions.askYesNo(
        QCoreApplication::translate("TariffFiles", "Damaged file"),
        QCoreApplication::translate(
            "TariffFiles",
            "The %1 file \"%2\" cannot be read: %3.\n\n"
            "Replace it with the default %1? The damaged file will be kept beside it.\n"
            "If you answer No, the file is left as it is and Dialtaly uses the %1 "
            "it already holds until the file is mended.")
            .arg(QCoreApplication::translate("TariffFiles", kind.what), path, error.reason));
    if (!replace)
        return false;
    QString keptAs;
    // The damaged file is moved away before the defaults are written. If the move fails nothing is
    // written, so its contents are not lost. With no file at the path there is nothing to move,
    // and keptAs stays empty.
    IoResult result = QFileInfo::exists(path) ? moveAside(path, &keptAs) : IoResult::success();
    if (result.ok())
        result = kind.writeDefaults(m_dir);
    if (!result.ok()) {
        m_questions.tell(
            QCoreApplication::translate("TariffFiles", "Damaged file"),
            QCoreApplication::translate("TariffFiles", "\"%1\" could not be replaced: %2.")
                .arg(path, result.error));
        return false;
    }
    // Silent when no file was moved, as there is no kept copy to name.
    if (!keptAs.isEmpty())
        m_questions.tell(
            QCoreApplication::translate("TariffFiles", "Damaged file"),
            QCoreApplication::translate(
                "TariffFiles", "The default %1 are in place. The damaged file was kept as \"%2\".")
                .arg(QCoreApplication::translate("TariffFiles", kind.what), keptAs));
    return true;
}

// Each file that failed to load is offered by itself, so declining one still leaves the other to
// be repaired.
void TariffFiles::loadWithRepair(TariffStore& store)
{
    for (const TariffLoadError& error : store.LoadTariffs(m_dir)) {
        if (!offerRepair(error))
            continue;
        // Loads just the repaired file into the store, through the table's member pointer.
        const std::optional<TariffLoadError> again = (store.*kindOf(error.fileName).load)(m_dir);
        if (again)
            m_questions.tell(
                QCoreApplication::translate("TariffFiles", "Damaged file"),
                QCoreApplication::translate("TariffFiles", "\"%1\" still cannot be read: %2.")
                    .arg(m_dir.filePath(error.fileName), again->reason));
    }
}

// The editor opens on the defaults just written rather than reading them back.
template <typename File> std::optional<File> TariffFiles::loadForEditor()
{
    // Filled in by a failed read, then shown to the user in the offer. No TariffStore is changed
    // by this method.
    QString reason;
    if (std::optional<File> file = File::read(m_dir, &reason))
        return file;
    if (!offerRepair({fileNameOf<File>(), reason}))
        return std::nullopt;
    return File::defaults();
}

// The template's body is in this source file, so the types the editors use are instantiated here
// for them to link against. A new type needs a line here and its own fileNameOf().
template std::optional<TelephoneTariffFile> TariffFiles::loadForEditor<TelephoneTariffFile>();
template std::optional<IspPlanFile> TariffFiles::loadForEditor<IspPlanFile>();

} // namespace dialtaly
