// SPDX-License-Identifier: GPL-3.0-or-later
#include "tariff/TariffFiles.h"

#include "CaseName.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

#include <ostream>

namespace dialtaly {
namespace {

using test::ScriptedQuestions;
using test::TempDataDir;

// One minimum and 42 rows, six for each of seven days. Values and spacing both differ from the
// compact defaults, so a rewrite of either kind would show in a byte comparison.
const QByteArray customTariff = " 9 \r\n" + QByteArray(" 2 , 0 \r\n").repeated(42);
const QByteArray customPlan = " 9.8 , 999 \r\n 0 , 0 \r\n";
// A null array stands for a file that is not there at all, which isNull() tells apart from a file
// that exists without contents.
const QByteArray noFile;

// Compact is the style the writers use, so these bytes can be compared directly with a freshly
// written file.
QByteArray defaultTariff()
{
    return TelephoneTariffFile::defaults().serialize(NumberStyle::Compact);
}

QByteArray defaultPlan()
{
    return IspPlanFile::defaults().serialize(NumberStyle::Compact);
}

// The files before and after one of the owner's writers.
struct WriteCase {
    const char* name;
    // The functions below give writers with different arguments this one signature, so that a row
    // can name any of them.
    void (*write)(TariffFiles& files);
    QByteArray tariffBefore;
    QByteArray planBefore;
    QByteArray tariffAfter;
    QByteArray planAfter;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

void writeMissing(TariffFiles& files)
{
    files.writeMissingDefaults();
}

// The argument lists the files to keep, so an empty list restores both.
void restoreBoth(TariffFiles& files)
{
    files.writeDefaults({});
}

// Naming the tariff here protects it; only the plan is written.
void restoreAllButTariff(TariffFiles& files)
{
    files.writeDefaults({TelephoneTariffFileName});
}

void restoreAllButPlan(TariffFiles& files)
{
    files.writeDefaults({IspPlanFileName});
}

class TariffFilesWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(TariffFilesWrite, ReplacesOnlyWhatItShould)
{
    const WriteCase& c = GetParam();
    TempDataDir data;
    // A file is created only for a non-null array, so the rows with noFile start without it.
    if (!c.tariffBefore.isNull())
        data.write(TelephoneTariffFileName, c.tariffBefore);
    if (!c.planBefore.isNull())
        data.write(IspPlanFileName, c.planBefore);
    ScriptedQuestions questions;
    TariffFiles files(data.dir(), questions);

    c.write(files);

    EXPECT_EQ(data.read(TelephoneTariffFileName), c.tariffAfter);
    EXPECT_EQ(data.read(IspPlanFileName), c.planAfter);
    // The whole directory is compared, in order, so a leftover temporary file or a copy set aside
    // would fail the test too.
    EXPECT_EQ(data.files(), QStringList({IspPlanFileName, TelephoneTariffFileName}));
    // Even the damaged plan must pass without a question, since the writers only look at whether a
    // file is to be written.
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_TRUE(questions.told.empty());
}

// The first three rows fill gaps and keep whatever exists, even garbage. The other four overwrite
// whatever is not listed as kept, whether it existed or not.
INSTANTIATE_TEST_SUITE_P(
    Owner, TariffFilesWrite,
    ::testing::Values(
        WriteCase{"FirstStartWritesBoth", &writeMissing, noFile, noFile, defaultTariff(),
                  defaultPlan()},
        WriteCase{"FirstStartKeepsTheUsersTariff", &writeMissing, customTariff, noFile,
                  customTariff, defaultPlan()},
        // Repair is offered when the files are loaded, never by writing over them here.
        WriteCase{"FirstStartKeepsADamagedPlan", &writeMissing, noFile, "garbage", defaultTariff(),
                  "garbage"},
        WriteCase{"RestoreWritesOverBoth", &restoreBoth, customTariff, customPlan, defaultTariff(),
                  defaultPlan()},
        WriteCase{"RestoreWritesAMissingFile", &restoreBoth, noFile, customPlan, defaultTariff(),
                  defaultPlan()},
        WriteCase{"RestoreLeavesTheTariffAlone", &restoreAllButTariff, customTariff, customPlan,
                  customTariff, defaultPlan()},
        WriteCase{"RestoreLeavesThePlanAlone", &restoreAllButPlan, customTariff, customPlan,
                  defaultTariff(), customPlan}),
    test::caseNames);

// A writer whose directory has gone: each file is named to the user with what it means.
struct FailedWriteCase {
    // The message is split around the path and the reason, as neither is known when the table is
    // written.
    const char* name;
    void (*write)(TariffFiles& files);
    const char* before; // the message up to the file's path,
    const char* middle; // from the path to the reason,
    const char* after;  // and from the reason on
};

class TariffFilesWriteFails : public ::testing::TestWithParam<FailedWriteCase> {};

TEST_P(TariffFilesWriteFails, TellsOfEachFile)
{
    const FailedWriteCase& c = GetParam();
    TempDataDir data;
    // This subdirectory is not created, so both writes fail while the temporary directory around
    // it stays usable for the last check.
    const DataDir gone(data.path(QStringLiteral("gone")));
    ScriptedQuestions questions;
    TariffFiles files(gone, questions);

    c.write(files);

    // Fatal because told[0] and told[1] are read below. The tariff must be reported first, and its
    // failure must not keep the plan from being tried.
    ASSERT_EQ(questions.told.size(), 2u);
    const QString names[] = {TelephoneTariffFileName, IspPlanFileName};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const QString& text = questions.told[i].text;
        EXPECT_EQ(questions.told[i].title, "Dialtaly");
        // The reason after this prefix may differ between systems, so only the text before and
        // after it is compared.
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.before) + gone.filePath(names[i]) +
                                    QString::fromUtf8(c.middle)))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.after))) << text.toStdString();
    }
    EXPECT_TRUE(questions.asked.empty());
    // A failed write must not put its file in the parent directory instead.
    EXPECT_TRUE(data.files().isEmpty());
}

// Both writers meet the same failure but word it differently: the first start adds which charges
// are used meanwhile, the restore only says what failed.
INSTANTIATE_TEST_SUITE_P(
    Owner, TariffFilesWriteFails,
    ::testing::Values(FailedWriteCase{"FirstStart", &writeMissing, "\"",
                                      "\" could not be written: ",
                                      ".\nDialtaly uses its default charges for now."},
                      FailedWriteCase{"Restore", &restoreBoth,
                                      "The default charges could not be written to \"",
                                      "\": ", "."}),
    test::caseNames);

} // namespace
} // namespace dialtaly
