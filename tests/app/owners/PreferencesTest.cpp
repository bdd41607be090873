// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/owners/Preferences.h"

#include "CaseName.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

using namespace dialtaly;
using dialtaly::test::TempDataDir;

namespace {

// Each test runs Read_INI or Write_INI against a directory of its own and checks the returned
// preferences, the reported result and, where a file exists, its exact bytes. A first read with no
// file both returns the defaults and creates the file, so reading has a side effect here. The
// parameterized rows then put hand-made contents in place before reading, to show which spellings
// count and that an existing file stays as it was. The last tests send choices through a write and
// a read, and point both calls at a directory that does not exist.
TEST(Preferences, FirstStartWritesTheDefaults)
{
    TempDataDir data;
    // Starts as a failure so that ok() can hold afterwards only if Read_INI stores a success
    // itself.
    IoResult problem = IoResult::failure("not set");

    const DisplayPreferences read = Read_INI(data.dir(), &problem);

    EXPECT_TRUE(problem.ok()) << problem.error.toStdString();
    EXPECT_EQ(read, DisplayPreferences());
    EXPECT_FALSE(read.twentyFourHour);
    EXPECT_EQ(read.updateSeconds, 1);
    EXPECT_EQ(data.read(PreferencesFileName), QByteArray("Clock=12\r\nUpdate=1\r\n"));
}

struct FileCase {
    const char* name;
    // A QByteArray, not a C string, so that a row can hold null bytes.
    QByteArray contents;
    // What is expected after any fallback: a field that is not accepted leaves false here, or 1
    // for the seconds.
    bool twentyFourHour;
    int updateSeconds;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class PreferencesFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(PreferencesFile, SelectsOnlyWhatItsFieldsSayExactly)
{
    const FileCase& row = GetParam();
    TempDataDir data;
    data.write(PreferencesFileName, row.contents);
    IoResult problem = IoResult::failure("not set");

    const DisplayPreferences read = Read_INI(data.dir(), &problem);

    EXPECT_TRUE(problem.ok());
    EXPECT_EQ(read.twentyFourHour, row.twentyFourHour);
    EXPECT_EQ(read.updateSeconds, row.updateSeconds);
    EXPECT_EQ(data.read(PreferencesFileName), row.contents); // reading never rewrites it
}

// Fields count by position, clock first and interval second, and each falls back alone: "Clock=24"
// with "Update=3" gives true and 1, while the swapped lines match neither place and give false and
// 1. A comma parts the fields as a line end does. NotText passes its length of 4 because its first
// byte is null, where a length-less C string would end.
INSTANTIATE_TEST_SUITE_P(
    Contents, PreferencesFile,
    ::testing::Values(FileCase{"Defaults", "Clock=12\r\nUpdate=1\r\n", false, 1},
                      FileCase{"Update2", "Clock=12\r\nUpdate=2\r\n", false, 2},
                      FileCase{"Update5", "Clock=12\r\nUpdate=5\r\n", false, 5},
                      FileCase{"Clock24Update10", "Clock=24\r\nUpdate=10\r\n", true, 10},
                      FileCase{"BlanksBeforeClock24", "  Clock=24\r\nUpdate=1\r\n", true, 1},
                      FileCase{"BlanksAroundUpdate", "Clock=12\r\n Update=5 \r\n", false, 5},
                      FileCase{"Clock24h", "Clock=24h\r\nUpdate=2\r\n", false, 2},
                      FileCase{"LowerCaseClock", "clock=24\r\nUpdate=1\r\n", false, 1},
                      FileCase{"UpdateOfThree", "Clock=24\r\nUpdate=3\r\n", true, 1},
                      FileCase{"Update05", "Clock=12\r\nUpdate=05\r\n", false, 1},
                      FileCase{"LinesSwapped", "Update=5\r\nClock=24\r\n", false, 1},
                      FileCase{"BothFieldsOnOneLine", "Clock=24,Update=5\r\n", true, 5},
                      FileCase{"LineFeedEndings", "Clock=24\nUpdate=10\n", true, 10},
                      FileCase{"OneLineKeepsTheDefaultInterval", "Clock=24\r\n", true, 1},
                      FileCase{"OneLineWithoutLineEnd", "Clock=24", true, 1},
                      FileCase{"EmptyFile", "", false, 1},
                      FileCase{"NotText", QByteArray("\0\xff\xfe\x01", 4), false, 1}),
    test::caseNames);

TEST(Preferences, EveryChoiceIsWrittenAndReadBack)
{
    for (const bool twentyFourHour : {false, true})
        for (const int seconds : {1, 2, 5, 10}) {
            SCOPED_TRACE(testing::Message() << twentyFourHour << " " << seconds);
            // A new directory for each of the eight pairs, so no read can be satisfied by the file
            // of an earlier pair.
            TempDataDir data;
            const DisplayPreferences chosen{twentyFourHour, seconds};
            ASSERT_TRUE(Write_INI(data.dir(), chosen).ok());
            EXPECT_EQ(data.read(PreferencesFileName),
                      QByteArray(twentyFourHour ? "Clock=24" : "Clock=12") +
                          "\r\nUpdate=" + QByteArray::number(seconds) + "\r\n");
            EXPECT_EQ(Read_INI(data.dir()), chosen);
        }
}

TEST(Preferences, FailuresAreReportedAndTheDefaultsKept)
{
    TempDataDir data;
    // Nothing creates this subdirectory, so the write has nowhere to go, and the read can neither
    // find a file nor leave the defaults there as a first start does. The read still returns
    // usable defaults, so a caller learns of the failure only through the result.
    const DataDir missing(data.path("no-such-directory"));

    const IoResult written = Write_INI(missing, {true, 5});
    EXPECT_FALSE(written.ok());
    EXPECT_FALSE(written.error.isEmpty());

    IoResult problem;
    EXPECT_EQ(Read_INI(missing, &problem), DisplayPreferences());
    EXPECT_FALSE(problem.ok());
}

} // namespace
