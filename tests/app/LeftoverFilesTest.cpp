// What the start-up tidies in the data folder: a killed whole write's temporary of any file
// the program writes whole, and nothing of the user's; and a copy kept before the defaults
// never written through a link.
#include "TempDataDir.h"

#include "app/LeftoverFiles.h"
#include "app/RestoreDefaults.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

TEST(LeftoverFiles, EveryFileWrittenWholeLosesItsLeftoverAndNothingElseGoes)
{
    TempDataDir data;
    QStringList leftovers;
    for (QString name : filesWrittenWhole()) {
        name.replace(QLatin1Char('*'), QStringLiteral("7"));
        data.write(name, "kept");
        leftovers << name + QStringLiteral(".aBcDeF");
    }
    for (const QString& name : leftovers)
        data.write(name, "torn");
    const QStringList users{QStringLiteral("TelCost.txt.backup"), QStringLiteral("notes.aBcDeF"),
                            QStringLiteral("DialtalyLog.11.aBcDeF")};
    for (const QString& name : users)
        data.write(name, "mine");

    removeOwnLeftovers(data.dir());

    for (const QString& name : leftovers)
        EXPECT_FALSE(data.exists(name)) << name.toStdString();
    for (const QString& name : users)
        EXPECT_TRUE(data.exists(name)) << name.toStdString();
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
