// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line is read as: each option, Qt's own windowing options left for the
// application, and the mistakes that end with the usual one-line error.
#include "CaseName.h"

#include "app/cli/CommandLine.h"

#include <QDir>
#include <gtest/gtest.h>

#include <ostream>

using namespace dialtaly;

namespace {

// Argument lists are given to readCommandLine directly, with no program started, and the
// CommandLine it returns is checked. The table compares mode and json for lines that can be read,
// and for the others only that there is an error text. The data folder has a test of its own,
// because the expected path depends on the current directory and is worked out at run time.
struct LineCase {
    const char* name;
    QStringList arguments;
    CommandMode mode;
    bool json;
    bool error;
};
using dialtaly::test::operator<<;

class CommandLineCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineCases, ReadsAsItSays)
{
    const LineCase& c = GetParam();
    // The list starts with the program's name, as argv does, so each case holds just what follows
    // it.
    const CommandLine line = readCommandLine(QStringList{QStringLiteral("dialtaly")} + c.arguments);
    // Both sides are booleans, so an unexpected error fails as well as a missing one, and the text
    // printed shows which error it was.
    EXPECT_EQ(!line.error.isEmpty(), c.error) << line.error.toStdString();
    // Mode and json are not looked at after an error, so the Window in those rows is a filler and
    // promises nothing about the result.
    if (!c.error) {
        EXPECT_EQ(line.mode, c.mode);
        EXPECT_EQ(line.json, c.json);
    }
}

const QString S = QStringLiteral("--status");

// Help wins over a request beside it, while two requests together are an error, and --json is
// accepted only with --status. Qt's options are passed over along with their values: in "-platform
// xcb --status" the xcb is not taken for a file name, though log.txt by itself is refused. A
// single dash is not enough to be let through, as -x shows.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineCases,
    ::testing::Values(
        LineCase{"nothing", {}, CommandMode::Window, false, false},
        LineCase{"help", {"--help"}, CommandMode::Help, false, false},
        LineCase{"help short", {"-h"}, CommandMode::Help, false, false},
        LineCase{"help beside a request", {"--stop", "--help"}, CommandMode::Help, false, false},
        LineCase{"version", {"--version"}, CommandMode::Version, false, false},
        LineCase{"version short", {"-v"}, CommandMode::Version, false, false},
        LineCase{"status", {"--status"}, CommandMode::Status, false, false},
        LineCase{"status json", {"--status", "--json"}, CommandMode::Status, true, false},
        LineCase{"start", {"--start"}, CommandMode::Start, false, false},
        LineCase{"stop", {"--stop"}, CommandMode::Stop, false, false},
        LineCase{"toggle", {"--toggle"}, CommandMode::Toggle, false, false},
        LineCase{"session restart", {"-session", "1234abcd"}, CommandMode::Window, false, false},
        LineCase{"platform and style",
                 {"-platform", "offscreen", "--style=fusion", "-reverse"},
                 CommandMode::Window,
                 false,
                 false},
        LineCase{"platform before status",
                 {"-platform", "xcb", "--status"},
                 CommandMode::Status,
                 false,
                 false},
        LineCase{"unknown option", {"--bogus"}, CommandMode::Window, false, true},
        LineCase{"unknown beside status", {"--status", "-x"}, CommandMode::Window, false, true},
        LineCase{"a file name", {"log.txt"}, CommandMode::Window, false, true},
        LineCase{"two requests", {"--start", "--stop"}, CommandMode::Window, false, true},
        LineCase{"status and toggle", {"--status", "--toggle"}, CommandMode::Window, false, true},
        LineCase{"json alone", {"--json"}, CommandMode::Window, false, true},
        LineCase{"json with start", {"--start", "--json"}, CommandMode::Window, false, true},
        LineCase{"data dir without a folder", {"--data-dir"}, CommandMode::Window, false, true},
        LineCase{"data dir empty", {"--data-dir="}, CommandMode::Window, false, true}),
    dialtaly::test::caseNames);

TEST(CommandLine, TheDataFolderIsMadeAbsoluteForEveryMode)
{
    // The last round adds no option, which covers the plain start of the window.
    for (const char* mode : {"--status", "--start", ""}) {
        SCOPED_TRACE(mode);
        QStringList arguments{QStringLiteral("dialtaly"), QStringLiteral("--data-dir"),
                              QStringLiteral("some/../logs")};
        if (*mode)
            arguments << QString::fromLatin1(mode);
        const CommandLine line = readCommandLine(arguments);
        EXPECT_TRUE(line.error.isEmpty());
        // The path is tidied as well as made absolute: run from /work, "some/../logs" has to
        // become /work/logs. The comparison is of text, so a result that still held the ".." would
        // fail.
        EXPECT_EQ(line.dataDir, QDir::current().absoluteFilePath(QStringLiteral("logs")));
    }
}

} // namespace
