// SPDX-License-Identifier: GPL-3.0-or-later
// The charts and printing as the program has them: not loaded at start, loaded from the
// module the first time a window of theirs is asked for; a missing, damaged or foreign module
// is told, never a crash. This test links none of their code, as the program does not.
#include "MainHarness.h"

#include "CaseName.h"

#include "extras/Extras.h"
#include "extras/ExtrasLoader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

const QString ModuleName = QStringLiteral(DIALTALY_EXTRAS_FILE_NAME);
const QString BuildFolder = QStringLiteral(DIALTALY_EXTRAS_BUILD_DIR);
const QString BuiltModule = BuildFolder + QLatin1Char('/') + ModuleName;

bool mapped(const QString& library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library.toLocal8Bit());
}

QWidget* topLevelOfClass(const char* className)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qstrcmp(widget->metaObject()->className(), className) == 0)
            return widget;
    return nullptr;
}

bool copyFile(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(from, to);
}

// Only root can give a file to another user.
bool giveToNobody(const QString& path)
{
    const passwd* nobody = ::getpwnam("nobody");
    return nobody &&
           ::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0;
}

class ExtrasModule : public ::testing::Test, public MainHarness {
protected:
    // The window, taking its module from folder as the program takes it from its own place.
    void startWithModuleIn(const QString& folder)
    {
        create().setExtrasFolder(folder);
        window->startUp();
    }
};

TEST_F(ExtrasModule, ChartsAndPrintingAreLoadedOnlyWhenTheYearOverviewIsFirstAsked)
{
    startWithModuleIn(BuildFolder);
    for (const char* library : {"libQt6Charts", "libQt6PrintSupport", "libcups"})
        EXPECT_FALSE(mapped(QString::fromLatin1(library))) << library << " is loaded at start";

    trigger("FileYearOverview");
    EXPECT_TRUE(questions.told.empty()) << questions.told.front().text.toStdString();
    QWidget* overview = topLevelOfClass("dialtaly::YearOverviewWindow");
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isVisible());
    EXPECT_TRUE(mapped(QStringLiteral("libQt6Charts")));

    // Asked for again, the same window comes forward.
    trigger("FileYearOverview");
    EXPECT_EQ(topLevelOfClass("dialtaly::YearOverviewWindow"), overview);
}

TEST_F(ExtrasModule, TheComparisonComesFromTheModuleToo)
{
    startWithModuleIn(BuildFolder);
    trigger("FileCompareTariffs");
    QWidget* comparison = topLevelOfClass("dialtaly::TariffComparisonWindow");
    ASSERT_NE(comparison, nullptr);
    EXPECT_TRUE(comparison->isVisible());
}

// The call is on disk with its time up to the moment the module was loaded, although no
// autosave fell due since the call began.
TEST_F(ExtrasModule, AModuleThatCrashesAsItIsLoadedCostsTheRunningCallNoTime)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(copyFile(QStringLiteral(DIALTALY_CRASHING_EXTRAS), folder.filePath(ModuleName)));
    startWithModuleIn(folder.path());
    window->session().start();
    clock.advance(53);

    // Forked, not started afresh: the crash happens on this test's data folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_DEATH(trigger("FileYearOverview"), "");
    EXPECT_TRUE(data.read(QStringLiteral("autosave.txt")).contains("00:00:53"))
        << data.read(QStringLiteral("autosave.txt")).toStdString();
}

TEST(ExtrasLoader, AMissingModuleIsNamedWithItsFolder)
{
    const QTemporaryDir empty;
    QString error;
    EXPECT_EQ(loadExtras(&error, empty.path()), nullptr);
    EXPECT_TRUE(error.contains(QDir(empty.path()).filePath(ModuleName))) << error.toStdString();
    EXPECT_TRUE(error.contains(u"not found")) << error.toStdString();
}

// The interface is named with the build's version, and the module that is built with it.
TEST(ExtrasLoader, TheInterfaceAndTheModuleCarryTheBuildsVersion)
{
    const QString iid = QStringLiteral("io.github.dialtaly.Dialtaly.Extras/" DIALTALY_VERSION);
    EXPECT_EQ(QLatin1String(qobject_interface_iid<Extras*>()), iid);
    EXPECT_EQ(QPluginLoader(BuiltModule).metaData().value(QLatin1String("IID")).toString(), iid);
}

// What is found where the module should be, and why it is not taken. Nothing of it is loaded:
// a module of another build crashes as it is loaded.
struct Refused {
    const char* what;
    // Puts the file at module in folder; false when this cannot be done here.
    std::function<bool(const QString& folder, const QString& module)> make;
    const char* reason;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

bool copyChanged(const QString& module, const std::function<void(QByteArray&)>& change)
{
    QFile built(BuiltModule);
    if (!built.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = built.readAll();
    change(bytes);
    QFile copy(module);
    return copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size();
}

bool copyWithMode(const QString& module, mode_t mode)
{
    return QFile::copy(BuiltModule, module) &&
           ::chmod(QFile::encodeName(module).constData(), mode) == 0;
}

bool folderWithMode(const QString& folder, mode_t mode)
{
    return ::chmod(QFile::encodeName(folder).constData(), mode) == 0;
}

class RefusedModule : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedModule, IsNamedWithWhyAndNotLoaded)
{
    const QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("lib"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(folderWithMode(folder, 0755));
    const QString module = QDir(folder).filePath(ModuleName);
    if (!GetParam().make(folder, module))
        GTEST_SKIP() << "only root can give a file to another user";

    QString error;
    EXPECT_EQ(loadExtras(&error, folder), nullptr);
    EXPECT_TRUE(error.contains(module)) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().reason))) << error.toStdString();
    EXPECT_FALSE(mapped(module));
    folderWithMode(folder, 0755);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedModule,
    ::testing::Values(
        Refused{"nothing", [](const QString&, const QString&) { return true; }, "not found"},
        Refused{"a FIFO",
                [](const QString&, const QString& module) {
                    return ::mkfifo(QFile::encodeName(module).constData(), 0600) == 0;
                },
                "a FIFO"},
        Refused{
            "a link to the built module",
            [](const QString&, const QString& module) { return QFile::link(BuiltModule, module); },
            "a link"},
        Refused{"a folder",
                [](const QString&, const QString& module) { return QDir().mkdir(module); },
                "not an ordinary file"},
        Refused{"zeroed bytes",
                [](const QString&, const QString& module) {
                    return copyChanged(module, [](QByteArray& bytes) { bytes.fill('\0'); });
                },
                "damaged"},
        Refused{"cut to 4 KiB",
                [](const QString&, const QString& module) {
                    return copyChanged(module, [](QByteArray& bytes) { bytes.truncate(4096); });
                },
                "damaged"},
        Refused{"garbled after the ELF header",
                [](const QString&, const QString& module) {
                    return copyChanged(module, [](QByteArray& bytes) {
                        for (qsizetype i = 64; i < bytes.size(); ++i)
                            bytes[i] = static_cast<char>(i * 131 + 7);
                    });
                },
                "damaged"},
        Refused{"another build's module",
                [](const QString&, const QString& module) {
                    return QFile::copy(QStringLiteral(DIALTALY_OTHER_BUILD_EXTRAS), module);
                },
                "another version"},
        Refused{"writable by its group",
                [](const QString&, const QString& module) { return copyWithMode(module, 0775); },
                "writable by others"},
        Refused{"writable by all",
                [](const QString&, const QString& module) { return copyWithMode(module, 0777); },
                "writable by others"},
        Refused{"in a folder all may write",
                [](const QString& folder, const QString& module) {
                    return copyWithMode(module, 0755) && folderWithMode(folder, 0777);
                },
                "its folder is writable by others"},
        Refused{"owned by another user",
                [](const QString&, const QString& module) {
                    return copyWithMode(module, 0755) && giveToNobody(module);
                },
                "owned by another user"},
        Refused{"in a folder of another user",
                [](const QString& folder, const QString& module) {
                    return copyWithMode(module, 0755) && giveToNobody(folder);
                },
                "its folder is owned by another user"}),
    test::caseNames);

// A copy of a program that takes its module as the real one does, run from a folder laid out
// as installed (with its desktop entry) or not, and where the module is put.
struct Place {
    const char* what;
    bool installed;
    // Where the module is, from the program's folder ("bin").
    const char* module;
    std::function<bool(const QString& module)> damage;
    // "loaded", else what is told: the module's path from the prefix, and why.
    const char* told;
    const char* reason = "";
};

const char* const Beside = "bin";
const char* const Library = "bin/" DIALTALY_EXTRAS_INSTALLED_DIR;

bool intact(const QString&)
{
    return true;
}

class ModulePlace : public ::testing::TestWithParam<Place> {};

TEST_P(ModulePlace, IsTheOnlyOneTried)
{
    const Place& place = GetParam();
    const QTemporaryDir prefix;
    const QDir root(prefix.path());
    const QString program = root.filePath(QStringLiteral("bin/dialtaly"));
    ASSERT_TRUE(copyFile(QStringLiteral(DIALTALY_EXTRAS_PROBE), program));
    if (place.installed) {
        QFile entry(root.filePath(QStringLiteral("bin/" DIALTALY_INSTALLED_MARKER)));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).absolutePath()));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    }
    const QString module =
        QDir::cleanPath(root.filePath(QString::fromLatin1(place.module) + u'/' + ModuleName));
    ASSERT_TRUE(copyFile(BuiltModule, module));
    if (!place.damage(module))
        GTEST_SKIP() << "only root can give a file to another user";

    QProcess run;
    run.start(program, {});
    ASSERT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    const QString out = QString::fromLocal8Bit(run.readAllStandardOutput()).trimmed();
    if (qstrcmp(place.told, "loaded") == 0) {
        EXPECT_EQ(out, QStringLiteral("loaded"));
        return;
    }
    EXPECT_EQ(run.exitCode(), 1);
    const QString named =
        QDir::cleanPath(root.filePath(QString::fromLatin1(place.told) + u'/' + ModuleName));
    EXPECT_TRUE(out.contains(u'"' + named + u'"')) << out.toStdString();
    EXPECT_TRUE(out.contains(QString::fromUtf8(place.reason))) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ModulePlace,
    ::testing::Values(
        Place{"a copy not installed, with its module beside it", false, Beside, intact, "loaded"},
        Place{"an installed copy, with its module in its library folder", true, Library, intact,
              "loaded"},
        // A copy unpacked in a shared folder, where another user may have put a module.
        Place{"a copy not installed, with a module in the library folder", false, Library, intact,
              Beside, "not found"},
        Place{"an installed copy, with a module beside it", true, Beside, intact, Library,
              "not found"},
        // The build folder compiled in is not tried after it.
        Place{"an installed copy, with its module cut to 4 KiB", true, Library,
              [](const QString& module) { return QFile::resize(module, 4096); }, Library,
              "damaged"},
        Place{"an installed copy, with another user's module", true, Library, giveToNobody, Library,
              "owned by another user"}),
    test::caseNames);

} // namespace
