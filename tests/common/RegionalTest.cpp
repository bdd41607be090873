#include "common/Regional.h"
#include "common/Clock.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <ostream>

using namespace dialtaly;

namespace {

const Regional british(QLocale(QLocale::English, QLocale::UnitedKingdom));

TEST(Regional, CurrencyTextIsSymbolFirstWithTwoDecimals)
{
    EXPECT_EQ(british.currencyText(0.05), u"£0.05");
    EXPECT_EQ(british.currencyText(12.5), u"£12.50");
    EXPECT_EQ(british.currencyText(0.033), u"£0.03");
    EXPECT_EQ(british.currencyText(1000), u"£1,000.00");
    EXPECT_EQ(british.currencySymbol(), u"£");
    EXPECT_EQ(british.fixedForm(5), u"5.00");
    EXPECT_EQ(british.fixedForm(1234.5), u"1234.50");
}

struct SymbolCase {
    const char* name;
    QLocale locale;
    const char16_t* symbol;
};

void PrintTo(const SymbolCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class CurrencySymbol : public ::testing::TestWithParam<SymbolCase> {};

// The whole symbol, wherever the locale puts it: not the first character of a money text.
TEST_P(CurrencySymbol, IsTheLocales)
{
    EXPECT_EQ(Regional(GetParam().locale).currencySymbol(), GetParam().symbol);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CurrencySymbol,
    ::testing::Values(
        SymbolCase{"British", QLocale(QLocale::English, QLocale::UnitedKingdom), u"£"},
        SymbolCase{"CTakenAsBritish", QLocale::c(), u"£"},
        SymbolCase{"American", QLocale(QLocale::English, QLocale::UnitedStates), u"$"},
        SymbolCase{"GermanAfterTheNumber", QLocale(QLocale::German, QLocale::Germany), u"€"},
        SymbolCase{"FrenchAfterTheNumber", QLocale(QLocale::French, QLocale::France), u"€"},
        SymbolCase{"SwissOfThreeLetters", QLocale(QLocale::German, QLocale::Switzerland), u"CHF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Regional, TimeAndDateForms)
{
    const QTime afternoon(14, 5, 9);
    EXPECT_EQ(british.shortTime(afternoon), u"14:05");
    EXPECT_EQ(british.mediumTime(afternoon), u"02:05 PM");
    EXPECT_EQ(british.mediumTime(QTime(0, 30)), u"12:30 AM");
    EXPECT_EQ(british.mediumTime(QTime(12, 0)), u"12:00 PM");
    EXPECT_EQ(british.clockWithSeconds(afternoon), u"14:05:09");
    EXPECT_EQ(british.longDate(QDate(1997, 11, 25)), u"Tuesday, November 25 1997");
    EXPECT_EQ(british.longDate(QDate(1997, 9, 24)), u"Wednesday, September 24 1997");
    EXPECT_EQ(hhmmNumber(QTime(7, 59)), 759);
}

TEST(Regional, CLocaleBecomesBritish)
{
    const QLocale effective = Regional::effectiveLocale(QLocale::c());
    EXPECT_EQ(effective.language(), QLocale::English);
    EXPECT_EQ(effective.territory(), QLocale::UnitedKingdom);
    EXPECT_EQ(Regional::effectiveLocale(QLocale(QLocale::French, QLocale::France)).language(),
              QLocale::French);
}

TEST(Clock, DayIndexStartsOnSunday)
{
    EXPECT_EQ(DayIndex(QDate(1997, 11, 23)), 1); // Sunday
    EXPECT_EQ(DayIndex(QDate(1997, 11, 24)), 2); // Monday
    EXPECT_EQ(DayIndex(QDate(1997, 11, 26)), 4); // Wednesday
    EXPECT_EQ(DayIndex(QDate(1997, 11, 29)), 7); // Saturday
}

TEST(Clock, SecondsBetweenAreRealSecondsAcrossDaylightSaving)
{
    const QTimeZone london("Europe/London");
    ASSERT_TRUE(london.isValid());
    // 2026-10-25 01:30 BST, then 01:30 GMT an hour later: the wall clock shows no change.
    const QDateTime before(QDate(2026, 10, 25), QTime(0, 59, 30), london);
    const QDateTime after = before.addSecs(3600 + 60);
    EXPECT_EQ(wholeSecondsBetween(before, after), 3660);
    EXPECT_EQ(after.time(), QTime(1, 0, 30));
    // Whole seconds: the difference of the moments truncated to seconds.
    const QDateTime a(QDate(2026, 1, 1), QTime(10, 0, 0, 900));
    const QDateTime b(QDate(2026, 1, 1), QTime(10, 0, 1, 100));
    EXPECT_EQ(wholeSecondsBetween(a, b), 1);
}

} // namespace
