// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever stands where the lock file goes: a start never hangs on it, never takes a lock
// no copy holds for a running copy, and never removes anything but a lock of its own.
#include "app/desktop/SingleInstance.h"

#include "CaseName.h"
#include "TempDataDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace dialtaly {
namespace {

using test::TempDataDir;

// What the test makes at the lock's path; outside is a folder of its own for link targets.
using Make = std::function<bool(const QString& lock, const TempDataDir& outside)>;

struct LockCase {
    const char* name;
    Make make;
    SingleInstance::Claim claim;
    const char* refusalWord; // a word of the refusal; nullptr when not refused
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

class LockFile : public ::testing::TestWithParam<LockCase> {
protected:
    TempDataDir data;
    TempDataDir outside;
    const QString lock = data.path(LockFileName);
};

TEST_P(LockFile, IsTakenOverOrRefusedAtOnce)
{
    const LockCase& row = GetParam();
    ASSERT_TRUE(row.make(lock, outside));
    const QFileInfo before(lock);
    outside.write("other.txt", "someone else's\n");

    SingleInstance instance(data.dir().path());
    EXPECT_EQ(instance.claim(200), row.claim);

    if (row.claim == SingleInstance::Claim::First) {
        // The lock is a file of its own now, naming this process.
        EXPECT_FALSE(QFileInfo(lock).isSymLink());
        EXPECT_EQ(data.read(LockFileName).split('\n').value(0), QByteArray::number(getpid()));
        instance.release();
    } else if (row.claim == SingleInstance::Claim::Refused) {
        // Told what is in the way and what to remove; it is left as it was.
        EXPECT_TRUE(instance.refusal().contains(lock)) << instance.refusal().toStdString();
        EXPECT_TRUE(instance.refusal().contains(QLatin1String(row.refusalWord)))
            << instance.refusal().toStdString();
        EXPECT_TRUE(instance.refusal().contains(QStringLiteral("Remove")));
        const QFileInfo after(lock);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
        EXPECT_EQ(after.isDir(), before.isDir());
    }
    EXPECT_EQ(outside.read("other.txt"), QByteArray("someone else's\n"));
}

const Make Nothing = [](const QString&, const TempDataDir&) { return true; };

INSTANTIATE_TEST_SUITE_P(
    Faults, LockFile,
    ::testing::Values(
        LockCase{"None", Nothing, SingleInstance::Claim::First, nullptr},
        // A power cut between making the lock and writing it.
        LockCase{"Empty",
                 [](const QString& lock, const TempDataDir&) { return writeFile(lock, {}); },
                 SingleInstance::Claim::First, nullptr},
        LockCase{"RandomBytes",
                 [](const QString& lock, const TempDataDir&) {
                     QByteArray bytes(300, '\0');
                     QRandomGenerator generator(21);
                     for (char& byte : bytes)
                         byte = static_cast<char>(generator.bounded(256));
                     return writeFile(lock, bytes);
                 },
                 SingleInstance::Claim::First, nullptr},
        LockCase{"ProcessIdThatDoesNotRun",
                 [](const QString& lock, const TempDataDir&) {
                     return writeFile(lock, "2147483646\ndialtaly\nhost\n");
                 },
                 SingleInstance::Claim::First, nullptr},
        LockCase{"ProcessIdOfAnotherProgram",
                 [](const QString& lock, const TempDataDir&) {
                     return writeFile(lock, "1\ninit\nhost\n");
                 },
                 SingleInstance::Claim::First, nullptr},
        // A copy that crashed while holding it: its own process id, nobody holding it.
        LockCase{"ThisProcessIdNotHeld",
                 [](const QString& lock, const TempDataDir&) {
                     return writeFile(lock, QByteArray::number(getpid()) + "\ndialtaly\nhost\n");
                 },
                 SingleInstance::Claim::First, nullptr},
        LockCase{"Folder",
                 [](const QString& lock, const TempDataDir&) { return QDir().mkdir(lock); },
                 SingleInstance::Claim::Refused, "folder"},
        // Opened the usual way it would hold the start for ever.
        LockCase{"Fifo",
                 [](const QString& lock, const TempDataDir&) {
                     return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0;
                 },
                 SingleInstance::Claim::Refused, "pipe"},
        LockCase{"DanglingLink",
                 [](const QString& lock, const TempDataDir& outside) {
                     return QFile::link(outside.path("nowhere"), lock);
                 },
                 SingleInstance::Claim::Refused, "link"},
        LockCase{"LinkToAnotherFile",
                 [](const QString& lock, const TempDataDir& outside) {
                     return QFile::link(outside.path("other.txt"), lock);
                 },
                 SingleInstance::Claim::Refused, "link"}),
    test::caseNames);

// A lock that a running copy holds is never taken over, whatever it says inside.
TEST(LockFileHeld, ByARunningCopyIsLeftToIt)
{
    TempDataDir data;
    QLockFile held(data.path(LockFileName));
    ASSERT_TRUE(held.tryLock(0)); // alive (this process), listening on nothing
    const QByteArray contents = data.read(LockFileName);
    SingleInstance instance(data.dir().path());
    EXPECT_EQ(instance.claim(200), SingleInstance::Claim::OtherRunning);
    EXPECT_EQ(data.read(LockFileName), contents);
}

} // namespace
} // namespace dialtaly
