// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Regional.h"
#include "CaseName.h"
#include "Locales.h"
#include "common/Clock.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <limits>

#include <optional>
#include <ostream>
#include <string>

using namespace dialtaly;

namespace {

// Checks how Regional writes money, dates, times and data sizes for a locale and how it reads
// typed numbers, then the calendar and elapsed-time functions of the clock. Tables pair a locale
// with an input and the expected text or value, and their test bodies build a fresh Regional from
// the row. Plain tests share this constant British one. The entry form tests join both directions:
// what is written for an input box must be accepted by typedNumber() and give the same number.
const Regional british = test::british();

TEST(Regional, CurrencyTextIsSymbolFirstWithTwoDecimals)
{
    EXPECT_EQ(british.currencyText(0.05), u"£0.05");
    EXPECT_EQ(british.currencyText(12.5), u"£12.50");
    EXPECT_EQ(british.currencyText(0.033), u"£0.03");
    EXPECT_EQ(british.currencyText(1000), u"£1,000.00");
    EXPECT_EQ(british.currencySymbol(), u"£");
    EXPECT_EQ(british.fixedForm(5), u"5.00");
    // No symbol and no group separator, unlike currencyText(), which writes 1000 as "£1,000.00".
    EXPECT_EQ(british.fixedForm(1234.5), u"1234.50");
}

struct SymbolCase {
    const char* name;
    QLocale locale;
    const char16_t* symbol;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class CurrencySymbol : public ::testing::TestWithParam<SymbolCase> {};

// The whole symbol, wherever the locale puts it: not the first character of a money text.
TEST_P(CurrencySymbol, IsTheLocales)
{
    EXPECT_EQ(Regional(GetParam().locale).currencySymbol(), GetParam().symbol);
}

// The C locale has to give the pound because Regional treats it as British. The German and French
// rows have the symbol behind the number, and the Swiss one is three letters long, so neither a
// fixed position nor a fixed length would find them all.
INSTANTIATE_TEST_SUITE_P(
    Locales, CurrencySymbol,
    ::testing::Values(SymbolCase{"British", test::britishLocale(), u"£"},
                      SymbolCase{"CTakenAsBritish", QLocale::c(), u"£"},
                      SymbolCase{"American", test::americanLocale(), u"$"},
                      SymbolCase{"GermanAfterTheNumber", test::germanLocale(), u"€"},
                      SymbolCase{"FrenchAfterTheNumber", test::frenchLocale(), u"€"},
                      SymbolCase{"SwissOfThreeLetters", test::swissLocale(), u"CHF"}),
    test::caseNames);

// A text typed into a box under a locale, and the number read from it.
struct TypedCase {
    const char* name;
    QLocale locale;
    const char16_t* typed;
    // Zero is a proper reading and differs from a refusal: empty text gives 0, while a lone "."
    // gives nothing.
    std::optional<double> read; // nothing: refused
};

// Group separators are checked, not just dropped: three digits must follow each one, so British
// "1,234.5" is read while "1,70" and "1,2345" are refused. French accepts a plain space as well as
// both no-break spaces. Swiss accepts the typed apostrophe as well as U+2019, even mixed in one
// text. Neither is a group separator in German.
class TypedNumber : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedNumber, IsReadAsTheLocaleWritesIt)
{
    const TypedCase& entry = GetParam();
    const std::optional<double> read =
        Regional(entry.locale).typedNumber(QString::fromUtf16(entry.typed));
    // Must stop the test on a mismatch, since the value is dereferenced below. In the message -1
    // stands for a refusal; it can't be confused with a number read, because signed input is
    // refused.
    ASSERT_EQ(read.has_value(), entry.read.has_value())
        << "read as " << read.value_or(-1) << " under " << entry.locale.name().toStdString();
    if (entry.read) {
        // Exact comparison: the reading must be the same double as the literal in the row.
        EXPECT_EQ(*read, *entry.read);
    }
}

constexpr std::nullopt_t refused = std::nullopt;

// Under a decimal comma, a point is also taken as the decimal sign where it can't be a group
// separator. German "1.70" has two digits behind it, "1.2345" has four, and "0.125" starts with a
// zero, which no group does. "1.234" could be 1.234 or 1234, so it is refused instead of guessed;
// French refuses it too. Once a comma is the decimal sign, points must form proper groups:
// "1.234,5" is 1234.5, "12.34,5" is refused. Signs, exponents, letters and currency symbols are
// refused under the locales tried.
INSTANTIATE_TEST_SUITE_P(
    Locales, TypedNumber,
    ::testing::Values(
        TypedCase{"BritishPoint", test::britishLocale(), u"1.70", 1.7},
        TypedCase{"BritishCommaBeforeTwoDigitsIsNoDecimal", test::britishLocale(), u"1,70",
                  refused},
        TypedCase{"BritishLeadingComma", test::britishLocale(), u",5", refused},
        TypedCase{"BritishThousands", test::britishLocale(), u"1,234.5", 1234.5},
        TypedCase{"BritishThousandsWithoutFraction", test::britishLocale(), u"12,345", 12345},
        TypedCase{"BritishGermanThousands", test::britishLocale(), u"1.234,5", refused},
        TypedCase{"BritishGroupOfFour", test::britishLocale(), u"1,2345", refused},
        TypedCase{"BritishTwoPoints", test::britishLocale(), u"1.2.3", refused},
        TypedCase{"BritishLeadingPoint", test::britishLocale(), u".5", 0.5},
        TypedCase{"BritishTrailingPoint", test::britishLocale(), u"5.", 5},
        TypedCase{"BritishBlankInside", test::britishLocale(), u"1 2", refused},
        TypedCase{"AmericanPoint", test::americanLocale(), u"1.70", 1.7},
        TypedCase{"AmericanComma", test::americanLocale(), u"1,70", refused},
        TypedCase{"GermanComma", test::germanLocale(), u"1,70", 1.7},
        TypedCase{"GermanPoint", test::germanLocale(), u"1.70", 1.7},
        TypedCase{"GermanLeadingComma", test::germanLocale(), u",5", 0.5},
        TypedCase{"GermanThousands", test::germanLocale(), u"1.234,5", 1234.5},
        TypedCase{"GermanPointBeforeThreeDigitsReadsTwoWays", test::germanLocale(), u"1.234",
                  refused},
        TypedCase{"GermanZeroPointThreeDigits", test::germanLocale(), u"0.125", 0.125},
        TypedCase{"GermanPointBeforeFourDigits", test::germanLocale(), u"1.2345", 1.2345},
        TypedCase{"GermanMillions", test::germanLocale(), u"1.234.567", 1234567},
        TypedCase{"GermanMisplacedPoint", test::germanLocale(), u"12.34,5", refused},
        TypedCase{"GermanTwoCommas", test::germanLocale(), u"1,2,3", refused},
        TypedCase{"GermanPointAfterComma", test::germanLocale(), u"1,234.5", refused},
        TypedCase{"GermanSpaceIsNoGroup", test::germanLocale(), u"1 234,5", refused},
        TypedCase{"FrenchComma", test::frenchLocale(), u"1,70", 1.7},
        TypedCase{"FrenchPoint", test::frenchLocale(), u"1.70", 1.7},
        TypedCase{"FrenchLeadingComma", test::frenchLocale(), u",5", 0.5},
        TypedCase{"FrenchNarrowNoBreakSpace", test::frenchLocale(), u"1\u202f234,5", 1234.5},
        TypedCase{"FrenchNoBreakSpace", test::frenchLocale(), u"1\u00a0234,5", 1234.5},
        TypedCase{"FrenchSpace", test::frenchLocale(), u"1 234,5", 1234.5},
        TypedCase{"FrenchSpaceBeforeTwoDigits", test::frenchLocale(), u"1 23,5", refused},
        TypedCase{"FrenchGermanThousands", test::frenchLocale(), u"1.234,5", refused},
        TypedCase{"FrenchPointBeforeThreeDigitsReadsTwoWays", test::frenchLocale(), u"1.234",
                  refused},
        TypedCase{"FrenchPointsAreNoGroups", test::frenchLocale(), u"1.234.567", refused},
        TypedCase{"SwissApostrophe", test::swissLocale(), u"1\u2019234.5", 1234.5},
        TypedCase{"SwissTypedApostrophe", test::swissLocale(), u"1'234.5", 1234.5},
        TypedCase{"SwissTypedApostropheMillions", test::swissLocale(), u"1'234\u2019567", 1234567},
        TypedCase{"SwissTypedApostropheBeforeTwoDigits", test::swissLocale(), u"1'23.5", refused},
        TypedCase{"SwissTypedApostropheInTheDecimals", test::swissLocale(), u"1.234'5", refused},
        TypedCase{"BritishApostropheIsNoGroup", test::britishLocale(), u"1'234", refused},
        TypedCase{"GermanApostropheIsNoGroup", test::germanLocale(), u"1'234", refused},
        TypedCase{"SwissComma", test::swissLocale(), u"1,70", refused},
        TypedCase{"ExponentBritish", test::britishLocale(), u"1e3", refused},
        TypedCase{"ExponentGerman", test::germanLocale(), u"1e3", refused},
        TypedCase{"LettersBritish", test::britishLocale(), u"abc", refused},
        TypedCase{"LettersAfterDigits", test::germanLocale(), u"12p", refused},
        TypedCase{"Minus", test::britishLocale(), u"-5", refused},
        TypedCase{"Plus", test::germanLocale(), u"+5", refused},
        TypedCase{"CurrencySymbol", test::britishLocale(), u"\u00a35", refused},
        TypedCase{"PointAlone", test::britishLocale(), u".", refused},
        TypedCase{"CommaAlone", test::germanLocale(), u",", refused},
        TypedCase{"NothingIsZero", test::germanLocale(), u"", 0},
        TypedCase{"BlanksAroundAreSkipped", test::frenchLocale(), u" \t7,5 ", 7.5},
        TypedCase{"LeadingZeros", test::britishLocale(), u"007", 7},
        TypedCase{"CTakesPoint", QLocale::c(), u"2.5", 2.5}),
    test::caseNames);

// What the boxes show is read back as the same number, under every locale.
TEST(Regional, EntryFormsReadBackExactly)
{
    // Chosen to tempt a formatter into a loss: 0.00001 invites an exponent, 1234.5 a group
    // separator, and 12.345 and 0.1255 have more decimals than money usually shows.
    const double values[] = {0, 0.5, 1.65, 1.7, 5, 12.345, 0.1255, 0.00001, 99999, 1234.5};
    for (const QLocale& locale :
         {test::britishLocale(), test::americanLocale(), test::germanLocale(), test::frenchLocale(),
          test::swissLocale()}) {
        const Regional regional(locale);
        for (const double value : values) {
            SCOPED_TRACE(locale.name().toStdString() + " " + std::to_string(value));
            // typedNumber() returns an optional, and an empty one never equals a number, so a
            // refused text fails here as well as a changed value.
            EXPECT_EQ(regional.typedNumber(regional.entryForm(value)), value);
            EXPECT_EQ(regional.typedNumber(regional.moneyEntryForm(value)), value);
        }
    }
}

// Shown with the locale's decimal separator and no group separators or exponent.
TEST(Regional, EntryFormsUseTheDecimalSeparatorAlone)
{
    const Regional german = test::german();
    const Regional french(test::frenchLocale());
    // The locale's own separator is essential for reading back: 12.345 written with a point would
    // be refused under German as ambiguous, while "12,345" has one meaning.
    EXPECT_EQ(german.entryForm(1.65), u"1,65");
    EXPECT_EQ(german.entryForm(5), u"5");
    EXPECT_EQ(german.entryForm(0.00001), u"0,00001");
    EXPECT_EQ(french.entryForm(1234.5), u"1234,5");
    EXPECT_EQ(british.entryForm(99999), u"99999");
    EXPECT_EQ(british.entryForm(0.1255), u"0.1255");
    // Money is filled up to two decimals but not rounded to two: 5 becomes "5,00", while 12.345
    // keeps its third decimal. Rounding would change a stored rate merely by showing it in a box.
    EXPECT_EQ(german.moneyEntryForm(1.85), u"1,85");
    EXPECT_EQ(french.moneyEntryForm(5), u"5,00");
    EXPECT_EQ(british.moneyEntryForm(1234.5), u"1234.50");
    EXPECT_EQ(german.moneyEntryForm(12.345), u"12,345");
}

TEST(Regional, TimeAndDateForms)
{
    const QTime afternoon(14, 5, 9);
    EXPECT_EQ(british.shortTime(afternoon), u"14:05");
    // Twelve-hour clock with a two-digit hour. Hour 0 must appear as 12 AM and hour 12 as 12 PM,
    // the two cases a plain remainder by 12 would turn into 00.
    EXPECT_EQ(british.mediumTime(afternoon), u"02:05 PM");
    EXPECT_EQ(british.mediumTime(QTime(0, 30)), u"12:30 AM");
    EXPECT_EQ(british.mediumTime(QTime(12, 0)), u"12:00 PM");
    EXPECT_EQ(british.clockWithSeconds(afternoon), u"14:05:09");
    EXPECT_EQ(british.longDate(QDate(1997, 11, 25)), u"Tuesday, November 25 1997");
    EXPECT_EQ(british.longDate(QDate(1997, 9, 24)), u"Wednesday, September 24 1997");
    EXPECT_EQ(british.monthName(3), u"March");
    EXPECT_EQ(test::german().monthName(3), u"M\u00e4rz");
    // Hour times 100 plus minute, 7 * 100 + 59, not minutes since midnight. The values rise
    // through the day but have gaps: 800 follows 759.
    EXPECT_EQ(hhmmNumber(QTime(7, 59)), 759);
}

// The rows come from the shared test::localeForms(), so a locale added there is checked here too
// and needs all five expected texts: date, afternoon, morning, amount and logged.
class LocaleFormsTest : public ::testing::TestWithParam<test::LocaleForms> {};

// A window's date, clock and money in the locale's forms; the log's date field in its own.
TEST_P(LocaleFormsTest, DateClockAndMoneyAreTheLocales)
{
    const test::LocaleForms& row = GetParam();
    const Regional regional(row.regional());
    const QDate day(2026, 12, 15);
    EXPECT_EQ(regional.shownDate(day), row.date);
    EXPECT_EQ(regional.mediumTime(QTime(14, 5)), row.afternoon);
    EXPECT_EQ(regional.mediumTime(QTime(0, 30)), row.morning);
    EXPECT_EQ(regional.currencyText(1234.5), row.amount);
    EXPECT_EQ(regional.longDate(day), row.logged);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleFormsTest, ::testing::ValuesIn(test::localeForms()),
                         test::caseNames);

// Sizes in decimal units, each locale's own words and separators, never "1,000.00 kB".
struct DataSizeCase {
    const char* name;
    QLocale locale;
    quint64 bytes;
    const char* shown;
};

class DataSizeForms : public ::testing::TestWithParam<DataSizeCase> {};

TEST_P(DataSizeForms, AsProvidersCountThem)
{
    // Compared as UTF-8 bytes, so the expected literals must be UTF-8 too and any special space
    // has to match exactly.
    EXPECT_EQ(Regional(GetParam().locale).dataSize(GetParam().bytes).toStdString(),
              GetParam().shown);
}

// The unit must be chosen after rounding to two decimals. 999999 bytes are 999.999 kB, which
// rounds to 1000.00 and so moves up to "1.00 MB"; 999994 bytes round to 999.99 and stay in kB. The
// same carry takes 999996000 to "1.00 GB". Below 1000 the count is whole, without decimals. The
// largest row is the top of qint64, 9223372036854775807 bytes.
INSTANTIATE_TEST_SUITE_P(
    Regional, DataSizeForms,
    ::testing::Values(DataSizeCase{"NoBytes", test::britishLocale(), 0, "0 bytes"},
                      DataSizeCase{"BelowAKilobyte", test::britishLocale(), 999, "999 bytes"},
                      DataSizeCase{"AKilobyte", test::britishLocale(), 1000, "1.00 kB"},
                      DataSizeCase{"RoundsIntoTheNextUnit", test::britishLocale(), 999999,
                                   "1.00 MB"},
                      DataSizeCase{"JustBelowTheCarry", test::britishLocale(), 999994, "999.99 kB"},
                      DataSizeCase{"GigabytesCarry", test::britishLocale(), 999996000, "1.00 GB"},
                      DataSizeCase{"Megabytes", test::britishLocale(), 12345678, "12.35 MB"},
                      DataSizeCase{"GermanComma", test::germanLocale(), 1500000, "1,50 MB"},
                      DataSizeCase{"FrenchOctets", test::frenchLocale(), 1500000, "1,50 Mo"},
                      DataSizeCase{"ItalianBytes", test::italianLocale(), 2500000000, "2,50 GB"},
                      DataSizeCase{"SwissPoint", test::swissLocale(), 1500000, "1.50 MB"},
                      DataSizeCase{"Largest", test::britishLocale(),
                                   quint64(std::numeric_limits<qint64>::max()), "9.22 EB"}),
    test::caseNames);

TEST(Regional, CLocaleBecomesBritish)
{
    const QLocale effective = Regional::effectiveLocale(QLocale::c());
    EXPECT_EQ(effective.language(), QLocale::English);
    EXPECT_EQ(effective.territory(), QLocale::UnitedKingdom);
    // Other locales keep their language; the replacement is for the C locale, which names no
    // country whose currency could be shown.
    EXPECT_EQ(Regional::effectiveLocale(test::frenchLocale()).language(), QLocale::French);
}

TEST(Clock, DayIndexStartsOnSunday)
{
    // Counts from 1 for Sunday to 7 for Saturday. QDate::dayOfWeek() counts from Monday as 1 to
    // Sunday as 7, so the two numbers can't be exchanged.
    EXPECT_EQ(DayIndex(QDate(1997, 11, 23)), 1); // Sunday
    EXPECT_EQ(DayIndex(QDate(1997, 11, 24)), 2); // Monday
    EXPECT_EQ(DayIndex(QDate(1997, 11, 26)), 4); // Wednesday
    EXPECT_EQ(DayIndex(QDate(1997, 11, 29)), 7); // Saturday
}

TEST(Clock, SecondsBetweenAreRealSecondsAcrossDaylightSaving)
{
    const QTimeZone london("Europe/London");
    // Needs the system's time zone data. Without the zone the expected times below would mean
    // nothing, so the test stops here.
    ASSERT_TRUE(london.isValid());
    // 2026-10-25 01:30 BST, then 01:30 GMT an hour later: the wall clock shows no change.
    const QDateTime before(QDate(2026, 10, 25), QTime(0, 59, 30), london);
    // The start, 00:59:30 BST, is 23:59:30 UTC. Adding 3660 seconds gives 01:00:30 UTC, by when
    // the clocks have gone back, so London shows 01:00:30 GMT.
    const QDateTime after = before.addSecs(3600 + 60);
    // Subtracting the clock readings would give only 60 seconds and lose the repeated hour.
    EXPECT_EQ(wholeSecondsBetween(before, after), 3660);
    EXPECT_EQ(after.time(), QTime(1, 0, 30));
    // Whole seconds: the difference of the moments truncated to seconds.
    const QDateTime a(QDate(2026, 1, 1), QTime(10, 0, 0, 900));
    const QDateTime b(QDate(2026, 1, 1), QTime(10, 0, 1, 100));
    // Only 200 ms pass, yet the result is 1: each moment loses its milliseconds first, leaving
    // 10:00:00 and 10:00:01. Cutting the elapsed time instead would give 0.
    EXPECT_EQ(wholeSecondsBetween(a, b), 1);
}

} // namespace
