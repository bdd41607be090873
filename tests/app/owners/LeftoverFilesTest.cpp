// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up tidies in the data folder: a killed whole write's temporary of any file
// the program writes whole, and nothing of the user's; and a copy kept before the defaults
// never written through a link.
#include "TempDataDir.h"

#include "app/owners/LeftoverFiles.h"
#include "app/owners/RestoreDefaults.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Beside every file the program writes whole: what a killed write of it left, which goes,
// and copies a user may have made of it, which stay, whatever they are called.
TEST(LeftoverFiles, EveryFileWrittenWholeLosesItsLeftoverAndNothingElseGoes)
{
    const QStringList userCopies{
        QStringLiteral("%1.BTplan"),   QStringLiteral("%1.2026v1"),
        QStringLiteral("%1.backup1"),  QStringLiteral("%1.backup"),
        QStringLiteral("%1.Mar 25"),   QStringLiteral("%1.aBcDeF"),
        QStringLiteral("%1~"),         QStringLiteral("%1.bak"),
        QStringLiteral("Copy of %1"),  QStringLiteral("%1 (2)"),
        QStringLiteral(".%1.swp"),     QStringLiteral("%1.v1.2.3"),
        QStringLiteral("%1.dialtaly"), QStringLiteral("%1.dialtaly-tmp-aBcDeF")};
    TempDataDir data;
    QStringList leftovers;
    QStringList users;
    for (QString name : filesWrittenWhole()) {
        name.replace(QLatin1Char('*'), QStringLiteral("7"));
        data.write(name, "kept");
        leftovers << QStringLiteral(".%1.dialtaly-tmp-aBcD9F").arg(name);
        for (const QString& copy : userCopies)
            users << copy.arg(name);
    }
    users << QStringLiteral("notes.aBcDeF") << QStringLiteral(".notes.dialtaly-tmp-aBcDeF")
          << QStringLiteral("DialtalyLog.11.aBcDeF")
          << QStringLiteral(".DialtalyLog.11.dialtaly-tmp-aBcDeF");
    for (const QString& name : leftovers)
        data.write(name, "torn");
    for (const QString& name : users)
        data.write(name, "mine");

    removeOwnLeftovers(data.dir());

    for (const QString& name : leftovers)
        EXPECT_FALSE(data.exists(name)) << name.toStdString();
    for (const QString& name : users)
        EXPECT_EQ(data.read(name), "mine") << name.toStdString();
    for (QString name : filesWrittenWhole())
        EXPECT_EQ(data.read(name.replace(QLatin1Char('*'), QStringLiteral("7"))), "kept");
}

TEST(BeforeDefaults, ALinkAtTheCopysNameIsReplacedNotWrittenThrough)
{
    TempDataDir data;
    TempDataDir elsewhere;
    elsewhere.write("precious.txt", "the user's own\r\n");
    data.write("TelCost.txt", "mine\r\n");
    ASSERT_TRUE(
        QFile::link(elsewhere.path("precious.txt"), data.path("TelCost.txt.before-defaults")));
    ASSERT_TRUE(keepBeforeDefaults(data.dir(), QStringLiteral("TelCost.txt")).ok());
    EXPECT_EQ(elsewhere.read("precious.txt"), "the user's own\r\n");
    EXPECT_EQ(data.read("TelCost.txt.before-defaults"), "mine\r\n");
}

} // namespace
