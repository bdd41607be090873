// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Language.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>

using namespace dialtaly;

namespace {

// Checks how a locale picks the program's language and how installing that language changes the
// application's translated text. The first suite turns a locale name into a language code, where
// an empty code stands for English. The second installs a language on the one application object,
// looks up translations, then removes it and looks again. Since that installed state is shared by
// the whole process, each test has to leave it as English for the next.
struct LocaleCase {
    const char* locale;
    const char* language; // empty: English
};

class ChooseLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ChooseLanguage, FromTheLocale)
{
    // Comparing as std::string compares the characters, and a null and an empty QString both come
    // out as "", so either counts as English.
    EXPECT_EQ(chooseLanguage(QLocale(QString::fromLatin1(GetParam().locale))).toStdString(),
              GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Locales, ChooseLanguage,
                         ::testing::Values(LocaleCase{"de_DE", "de"}, LocaleCase{"de_AT", "de"},
                                           LocaleCase{"de_CH", "de"}, LocaleCase{"fr_FR", "fr"},
                                           LocaleCase{"fr_CA", "fr"}, LocaleCase{"it_IT", "it"},
                                           LocaleCase{"it_CH", "it"}, LocaleCase{"en_GB", ""},
                                           LocaleCase{"en_US", ""}, LocaleCase{"C", ""},
                                           LocaleCase{"es_ES", ""}, LocaleCase{"nl_NL", ""}),
                         [](const auto& info) {
                             // Googletest wants names of letters, digits and underscores, none
                             // used twice. The locale keeps the names apart and "en" fills in for
                             // an empty language: de_AT gives "de_AT_de", C gives "C_en".
                             return std::string(info.param.locale) + "_" +
                                    (*info.param.language ? info.param.language : "en");
                         });

class InstalledLanguage : public ::testing::TestWithParam<const char*> {
protected:
    // Runs even when an ASSERT ends the test early, so no translation leaks into later tests.
    // After a full run it is the second removal in a row, so removeLanguage() must accept being
    // called with nothing installed.
    void TearDown() override { removeLanguage(); }
};

// The built-in translation and Qt's own for the standard buttons are both there.
TEST_P(InstalledLanguage, TranslatesOurWordsAndQtsButtons)
{
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), QString::fromLatin1(GetParam())));
    EXPECT_EQ(currentLanguage(), QLatin1String(GetParam()));
    // translate() hands back the source text when no translator knows it, so a result that differs
    // proves an entry was found.
    EXPECT_NE(QCoreApplication::translate("ThisCallPanel", "&Start timer"),
              QStringLiteral("&Start timer"));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    removeLanguage();
    EXPECT_TRUE(currentLanguage().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("ThisCallPanel", "&Start timer"),
              QStringLiteral("&Start timer"));
}

INSTANTIATE_TEST_SUITE_P(Languages, InstalledLanguage, ::testing::Values("de", "fr", "it"));

TEST(InstalledLanguageEnglish, InstallsNothing)
{
    EXPECT_FALSE(installLanguage(*QCoreApplication::instance(), QString()));
    // A language without a translation is refused like an empty one, and neither attempt may leave
    // anything behind.
    EXPECT_FALSE(installLanguage(*QCoreApplication::instance(), QStringLiteral("xx")));
    EXPECT_TRUE(currentLanguage().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("ThisCallPanel", "&Start timer"),
              QStringLiteral("&Start timer"));
}

} // namespace
