// SPDX-License-Identifier: GPL-3.0-or-later
#include "DefaultsRestorer.h"

#include "app/owners/CallSession.h"
#include "app/owners/GoMenuSites.h"
#include "app/owners/RestoreDefaults.h"
#include "common/Questions.h"
#include "tariff/DataTariff.h"
#include "tariff/TariffFiles.h"
#include "web/WebShortcuts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <vector>

namespace dialtaly {

// Puts the defaults back in a fixed order: find what differs, ask, copy each changed file, and
// only then remove or rewrite. Until the question is answered with yes nothing on disk or in the
// session is touched. A file whose copy fails goes into leftAlone, which both the removal loop and
// writeDefaults are given, so the user's only version survives.
DefaultsRestorer::DefaultsRestorer(const DataDir& dir, Questions& questions, CallSession& session,
                                   TariffFiles& tariffFiles, GoMenuSites& sites)
    : m_dir(dir), m_questions(questions), m_session(session), m_tariffFiles(tariffFiles),
      m_sites(sites)
{
}

bool DefaultsRestorer::restore()
{
    std::vector<const DefaultedFile*> changed;
    for (const DefaultedFile& file : defaultedFiles())
        if (differsFromDefaults(m_dir, file))
            changed.push_back(&file);
    const DisplayPreferences defaultPreferences;
    const bool preferencesChanged = !(m_session.preferences() == defaultPreferences);
    // With nothing changed there is no question, yet the steps below still run and the result is
    // true.
    if ((!changed.empty() || preferencesChanged) &&
        !m_questions.askYesNo(QCoreApplication::translate("Dialogs", "Restore defaults"),
                              restoreDefaultsQuestion(m_dir, changed, preferencesChanged),
                              QuestionDefault::No))
        return false;
    // A file whose copy could not be kept is not replaced.
    QStringList leftAlone;
    for (const DefaultedFile* file : changed) {
        const IoResult kept = keepBeforeDefaults(m_dir, file->name);
        if (kept.ok())
            continue;
        leftAlone << file->name;
        m_questions.tell(QCoreApplication::translate("Dialogs", "Restore defaults"),
                         QCoreApplication::translate(
                             "Dialogs", "\"%1\" was not replaced with the defaults, as a copy of "
                                        "it could not be kept as \"%2\": %3.")
                             .arg(m_dir.filePath(file->name),
                                  m_dir.filePath(file->name + BeforeDefaultsSuffix), kept.error));
    }

    // No data tariff file is data charges off. Where there is none, nothing more is done.
    const bool dataTariffFile = QFileInfo::exists(m_dir.filePath(DataTariffFileName)) ||
                                QFileInfo(m_dir.filePath(DataTariffFileName)).isSymLink();
    // These two are removed, not rewritten. QFileInfo::exists follows links and is false for one
    // whose target is gone, so the isSymLink test above makes such a link count as a file here.
    for (const QString& name : {DataTariffFileName, WebSitesFileName}) {
        if (leftAlone.contains(name) || (name == DataTariffFileName && !dataTariffFile))
            continue;
        const IoResult removed = removeFile(m_dir.filePath(name));
        if (!removed.ok())
            m_questions.tell(
                QStringLiteral("Dialtaly"),
                QCoreApplication::translate("Dialogs", "\"%1\" could not be removed: %2.")
                    .arg(m_dir.filePath(name), removed.error));
        // Read after the removal, so that a missing file is made again with its defaults and the
        // menu's listeners get the new sites.
        if (name == WebSitesFileName)
            m_sites.read();
    }
    // Set through the session, so that the meter, the timer and listeners change at once; the
    // setters themselves write no file.
    m_session.setTwentyFourHour(defaultPreferences.twentyFourHour);
    m_session.setUpdateSeconds(defaultPreferences.updateSeconds);
    m_tariffFiles.writeDefaults(leftAlone);
    return true;
}

} // namespace dialtaly
