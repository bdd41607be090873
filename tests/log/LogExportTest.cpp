// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export access log's choice of file, with the desktop's save dialog driven as a user
// drives it: the name typed, then Enter.
#include "log/LogExport.h"

#include "CaseName.h"
#include "DialogDriver.h"
#include "Locales.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "log/DataUseText.h"
#include "log/LogRecord.h"
#include "tariff/DataTariff.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Exports one month's log to CSV and checks the file chosen, the questions asked and the text
// written. TypedName drives the real save dialog: handlers are set up first, because
// exportMonthLog returns only once the dialog is done, and they type the name and answer the
// dialog's own question. Questions from the program itself go to ScriptedQuestions, which gets its
// answers beforehand and records what was asked and told. DataColumns skips the dialog with a
// function that returns a fixed path and compares the whole CSV.
const QByteArray Log = "£1.20   14:05  Wednesday, November 26 1997   00:40:00\r\n";
const QByteArray Before = "kept\r\n";

struct TypedNameCase {
    const char* name;
    const char* typed;
    const char* existing; // a file there before, or ""
    bool dialogAsks;      // the dialog's own question about the typed name, answered Yes
    // 1 answers Yes and 0 answers No; from 0 up, exactly one question is expected.
    int replaceAnswer;    // Dialtaly's question about the name with ".csv": -1 not asked
    const char* written;  // the file the log went to, or "" for none
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class TypedName : public ::testing::TestWithParam<TypedNameCase> {
protected:
    QString path(const char* name) const { return QDir(folder.path()).filePath(name); }
    // A file that cannot be opened reads as empty, the same as an empty one, so callers compare
    // with text that is not empty.
    QByteArray read(const char* name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempDataDir data;
    // Kept apart from the data directory, so that listing this folder shows just the file put
    // there beforehand and what the export made.
    QTemporaryDir folder;
    ScriptedQuestions questions;
};

TEST_P(TypedName, GetsItsEndingAndIsAskedAboutBeforeReplacing)
{
    const TypedNameCase& c = GetParam();
    data.write(QStringLiteral("DialtalyLog.11"), Log);
    // The QFile lives only in this block: leaving it closes the file and flushes the bytes before
    // the export looks at it.
    if (*c.existing) {
        QFile file(path(c.existing));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Before);
    }
    if (c.replaceAnswer >= 0)
        questions.answer(c.replaceAnswer == 1);

    bool dialogSeen = false;
    // Has to be registered before exportMonthLog is called, since that call does not return while
    // the dialog is open.
    whenDialogOpens([&](QWidget* dialog) {
        dialogSeen = true;
        // fileNameEdit is the object name of the name box in Qt's own file dialog; a native dialog
        // has no such child widget.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            // ADD_FAILURE lets the next line close the dialog. An ASSERT would return at once and
            // leave the export waiting on it.
            ADD_FAILURE() << "no name box in the save dialog";
            dialog->close();
            return;
        }
        // As typed, without the completer's list over the box.
        name->setText(path(c.typed));
        // The second handler is set before Return is pressed, because that key press is what
        // brings up the dialog's question.
        if (c.dialogAsks)
            whenDialogOpens([](QWidget* asked) {
                auto* box = qobject_cast<QMessageBox*>(asked);
                if (!box) {
                    ADD_FAILURE() << "the dialog did not ask";
                    asked->close();
                    return;
                }
                box->button(QMessageBox::Yes)->click();
            });
        QTest::keyClick(name, Qt::Key_Return);
    });
    const QString result = exportMonthLog(nullptr, data.dir(), 11, QDate(1997, 11, 26),
                                          test::british(), questions, saveFileDialog());
    EXPECT_TRUE(dialogSeen);

    EXPECT_EQ(questions.asked.size(), c.replaceAnswer >= 0 ? 1u : 0u);
    if (!questions.asked.empty()) {
        EXPECT_EQ(questions.asked[0].defaultButton, QuestionDefault::No);
        EXPECT_TRUE(questions.asked[0].text.contains(QStringLiteral("\"%1\"").arg(c.existing)))
            << questions.asked[0].text.toStdString();
    }
    // An export given up on No returns an empty path, and then nothing is told either.
    EXPECT_EQ(result, *c.written ? path(c.written) : QString());
    if (*c.written) {
        EXPECT_TRUE(read(c.written).startsWith("date,start,duration_seconds,cost\r\n"));
        ASSERT_EQ(questions.told.size(), 1u);
        EXPECT_EQ(questions.told[0].copyable, path(c.written));
    } else {
        EXPECT_TRUE(questions.told.empty());
    }
    // Nothing but the file written changes.
    if (*c.existing && QString::fromLatin1(c.existing) != QString::fromLatin1(c.written)) {
        EXPECT_EQ(read(c.existing), Before);
    }
    QStringList wanted;
    // A file that was there and is replaced counts once. The sort matches the order of entryList,
    // so a leftover extra file shows up as a difference.
    for (const char* name : {c.existing, c.written})
        if (*name && !wanted.contains(QString::fromLatin1(name)))
            wanted << QString::fromLatin1(name);
    wanted.sort();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), wanted);
}

// The dialog can ask only about the name as typed. For "calls" with "calls.csv" present it sees no
// clash, so the question must come after the ending is added; for "calls.csv" the dialog has
// already asked, and a second question would be one too many.
INSTANTIATE_TEST_SUITE_P(
    Export, TypedName,
    ::testing::Values(
        TypedNameCase{"NameWithoutEndingGetsCsv", "calls", "", false, -1, "calls.csv"},
        TypedNameCase{"NameEndingInAPoint", "calls.", "", false, -1, "calls.csv"},
        TypedNameCase{"OtherEndingIsKept", "calls.txt", "", false, -1, "calls.txt"},
        TypedNameCase{"CsvNameIsAskedByTheDialogAlone", "calls.csv", "calls.csv", true, -1,
                      "calls.csv"},
        TypedNameCase{"ExistingCsvReplacedOnYes", "calls", "calls.csv", false, 1, "calls.csv"},
        TypedNameCase{"ExistingCsvKeptOnNo", "calls", "calls.csv", false, 0, ""},
        // The dialog asked about "calls", which the export leaves alone.
        TypedNameCase{"TypedNameThatExistsIsLeftAlone", "calls", "calls", true, -1, "calls.csv"}),
    test::caseNames);

struct DataColumnsCase {
    const char* name;
    const char* tariff; // "on", "off" or "" for no file
    QByteArray csv;
};

class DataColumns : public ::testing::TestWithParam<DataColumnsCase> {};

// The export has the data's columns exactly while data is charged, as the viewer shows them.
TEST_P(DataColumns, OnlyWhileDataIsCharged)
{
    TempDataDir data;
    QTemporaryDir folder;
    ScriptedQuestions questions;
    data.write(LogFileName(11), Log);
    DataUse use;
    use.received = 3000000;
    // The single part carries the whole of received, so parts and total agree.
    use.parts = {{QDateTime(QDate(1997, 11, 26), QTime(14, 5), Qt::UTC), use.received}};
    data.write(QStringLiteral("DialtalyBytes.11"), byteFileLine(0, use, Log.chopped(2)));
    // The byte file is written in every row, so the tariff alone decides whether the columns
    // appear.
    if (*GetParam().tariff) {
        DataTariffFile tariff = DataTariffFile::defaults(); // a penny a megabyte
        tariff.on = QByteArray(GetParam().tariff) == "on";
        data.write(DataTariffFileName, tariff.serialize(NumberStyle::Compact));
    }
    const QString target = QDir(folder.path()).filePath(QStringLiteral("out.csv"));
    // The target does not exist yet, so no answer needs to be queued for a replace question.
    EXPECT_EQ(exportMonthLog(
                  nullptr, data.dir(), 11, QDate(1997, 11, 26), test::british(), questions,
                  [&](QWidget*, const QString&, const QString&, const QString&) { return target; }),
              target);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), GetParam().csv);
}

// At a penny a megabyte, 3000000 bytes cost 0.03. The call's 40 minutes come out as 2400 seconds,
// and a tariff switched off gives the same four columns as no tariff file.
INSTANTIATE_TEST_SUITE_P(
    LogExport, DataColumns,
    ::testing::Values(
        DataColumnsCase{"NoDataTariff", "",
                        "date,start,duration_seconds,cost\r\n1997-11-26,14:05:00,2400,1.20\r\n"},
        DataColumnsCase{"SwitchedOff", "off",
                        "date,start,duration_seconds,cost\r\n1997-11-26,14:05:00,2400,1.20\r\n"},
        DataColumnsCase{"Charged", "on",
                        "date,start,duration_seconds,cost,data_bytes,data_cost\r\n"
                        "1997-11-26,14:05:00,2400,1.20,3000000,0.03\r\n"}),
    test::caseNames);

} // namespace
