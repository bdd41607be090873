// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace dialtaly {

namespace {

QString& installed()
{
    static QString language;
    return language;
}

QList<QTranslator*>& translators()
{
    static QList<QTranslator*> list;
    return list;
}

} // namespace

QStringList translatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("it")};
}

QString chooseLanguage(const QLocale& locale)
{
    // "C" reads as English, as does an empty list.
    if (locale.language() == QLocale::C)
        return QString();
    for (const QString& name : locale.uiLanguages()) {
        const QString language =
            name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en") || language == QLatin1String("C"))
            return QString();
        if (translatedLanguages().contains(language))
            return language;
    }
    return QString();
}

bool installLanguage(QCoreApplication& app, const QString& language)
{
    removeLanguage();
    if (language.isEmpty())
        return false;
    // Owned by the application: they are needed for as long as it runs.
    auto* own = new QTranslator(&app);
    if (!own->load(QStringLiteral(":/i18n/dialtaly_") + language + QStringLiteral(".qm"))) {
        delete own;
        return false;
    }
    // Qt's own words for its standard buttons and dialogs; without them those stay English.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        translators().append(qt);
    } else {
        delete qt;
    }
    QCoreApplication::installTranslator(own);
    translators().append(own);
    installed() = language;
    return true;
}

void removeLanguage()
{
    for (QTranslator* translator : translators()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    translators().clear();
    installed().clear();
}

QString currentLanguage()
{
    return installed();
}

} // namespace dialtaly
