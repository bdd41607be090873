// SPDX-License-Identifier: GPL-3.0-or-later
// The language Dialtaly speaks: English as written in the sources, or German, French or
// Italian from the translations built into it, chosen by the user's locale.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace dialtaly {

// The languages there is a translation for, by their two-letter codes.
QStringList translatedLanguages();

// The first of the locale's languages (its uiLanguages, in the user's order) that Dialtaly
// speaks: "de", "fr" or "it", or empty for English. An English one ends the search, so a
// user who lists English before German gets English.
QString chooseLanguage(const QLocale& locale);

// Installs Dialtaly's translation into language, and Qt's own (the standard buttons), on the
// application. False when Dialtaly's could not be loaded; English stays then.
bool installLanguage(QCoreApplication& app, const QString& language);

// Back to English: removes what installLanguage installed.
void removeLanguage();

// The language installLanguage last installed, empty for English.
QString currentLanguage();

} // namespace dialtaly
