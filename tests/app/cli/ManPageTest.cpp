// SPDX-License-Identifier: GPL-3.0-or-later
// The man page made at build time from --help: every option there, and nothing of the
// machine that built it.
#include "app/cli/CommandLine.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Holds the built man page against the program's own help text. One test takes the option names
// out of helpText() and looks for each in the page, the other looks for build and source paths.
QString manPage()
{
    QFile file(QStringLiteral(DIALTALY_MAN_PAGE));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(ManPage, ListsEveryOptionOfTheHelp)
{
    const QString page = manPage();
    ASSERT_FALSE(page.isEmpty()) << DIALTALY_MAN_PAGE;
    const QRegularExpression option(QStringLiteral("^\\s+(?:-\\w, )?(--[a-z-]+)"),
                                    QRegularExpression::MultilineOption);
    int options = 0;
    for (const auto& match : option.globalMatch(dialtaly::helpText())) {
        QString escaped = match.captured(1);
        // Roff writes a literal hyphen as \-, so --status is looked for as \-\-status.
        escaped.replace(QLatin1Char('-'), QStringLiteral("\\-"));
        EXPECT_TRUE(page.contains(escaped)) << match.captured(1).toStdString();
        ++options;
    }
    // Without the count, a pattern that matched nothing would pass the loop unnoticed. A new
    // option in the help changes this number.
    EXPECT_EQ(options, 8);
    EXPECT_TRUE(page.contains(QStringLiteral(".TH DIALTALY \"1\"")));
}

TEST(ManPage, HoldsNoBuildOrSourcePath)
{
    const QString page = manPage();
    EXPECT_FALSE(page.contains(QStringLiteral(DIALTALY_BUILD_DIR)));
    EXPECT_FALSE(page.contains(QStringLiteral(DIALTALY_SOURCE_DIR)));
}

} // namespace
