// The charts and printing as the program has them: not loaded at start, loaded from the
// module the first time a window of theirs is asked for; a missing or damaged module is
// told, never a crash. This test links none of their code, as the program does not.
#include "MainHarness.h"

#include "app/ExtrasLoader.h"
#include "extras/Extras.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

QWidget* topLevelOfClass(const char* className)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qstrcmp(widget->metaObject()->className(), className) == 0)
            return widget;
    return nullptr;
}

class ExtrasModule : public ::testing::Test, public MainHarness {};

TEST_F(ExtrasModule, ChartsAndPrintingAreLoadedOnlyWhenTheYearOverviewIsFirstAsked)
{
    start();
    for (const char* library : {"libQt6Charts", "libQt6PrintSupport", "libcups"})
        EXPECT_FALSE(mapped(library)) << library << " is loaded at start";

    trigger("FileYearOverview");
    EXPECT_TRUE(questions.told.empty()) << questions.told.front().text.toStdString();
    QWidget* overview = topLevelOfClass("dialtaly::YearOverview");
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isVisible());
    EXPECT_TRUE(mapped("libQt6Charts"));

    // Asked for again, the same window comes forward.
    trigger("FileYearOverview");
    EXPECT_EQ(topLevelOfClass("dialtaly::YearOverview"), overview);
}

TEST_F(ExtrasModule, TheComparisonComesFromTheModuleToo)
{
    start();
    trigger("FileCompareTariffs");
    QWidget* comparison = topLevelOfClass("dialtaly::CompareTariffs");
    ASSERT_NE(comparison, nullptr);
    EXPECT_TRUE(comparison->isVisible());
}

TEST(ExtrasLoader, AMissingModuleIsNamedWithWhereItWasLookedFor)
{
    const QTemporaryDir empty;
    QString error;
    EXPECT_EQ(loadExtras(&error, {empty.path()}), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral(DIALTALY_EXTRAS_FILE_NAME))) << error.toStdString();
    EXPECT_TRUE(error.contains(empty.path())) << error.toStdString();
}

TEST(ExtrasLoader, ADamagedModuleIsRefusedAndTheNextFolderTried)
{
    const QTemporaryDir damaged;
    QFile garbage(damaged.filePath(QStringLiteral(DIALTALY_EXTRAS_FILE_NAME)));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a library\n");
    garbage.close();

    QString error;
    EXPECT_EQ(loadExtras(&error, {damaged.path()}), nullptr);
    EXPECT_TRUE(error.contains(garbage.fileName())) << error.toStdString();

    // The built module, after the damaged one.
    EXPECT_NE(loadExtras(&error, {damaged.path(), QStringLiteral(DIALTALY_EXTRAS_BUILD_DIR)}),
              nullptr)
        << error.toStdString();
}

} // namespace
