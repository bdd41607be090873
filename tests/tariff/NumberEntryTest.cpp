// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers typed into the boxes of the telephone, ISP and budget dialogs under British,
// American, German, French and Swiss German settings: what the file then holds, byte for
// byte, or for an entry refused, the dialog left open with the reason beside the box; and
// what the boxes show of the files, which an unchanged OK writes back as they were.
#include "tariff/Budget.h"
#include "tariff/Charges.h"
#include "tariff/GetBudget.h"
#include "tariff/Isp.h"
#include "tariff/TariffFiles.h"

#include "CaseName.h"
#include "Locales.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "common/Regional.h"
#include "ui/EntryNote.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace dialtaly {
namespace {

using test::ScriptedQuestions;
using test::TempDataDir;

enum class Dialog { Charges, Isp, Budget };

struct LocaleCase {
    const char* name;
    QLocale locale;
    QChar decimal; // the decimal separator the boxes show
    int column;    // of EntryCase::read
};

const LocaleCase Locales[] = {
    {"British", test::britishLocale(), u'.', 0}, {"American", test::americanLocale(), u'.', 1},
    {"German", test::germanLocale(), u',', 2},   {"French", test::frenchLocale(), u',', 3},
    {"Swiss", test::swissLocale(), u'.', 4},
};

// A number box, the range it takes and the file it goes to.
struct BoxCase {
    const char* name;
    Dialog dialog;
    const char* box;
    bool (*takes)(double value);
    const char16_t* reason; // '#' stands for the decimal separator
    // The file written when the box holds the value: fileForm is the value as the file
    // writes numbers.
    QByteArray (*written)(double value, const char* fileForm);
};

QByteArray tariffWith(void (*change)(TelephoneTariffFile&, double), double value)
{
    TelephoneTariffFile file = TelephoneTariffFile::defaults();
    change(file, value);
    return file.serialize(NumberStyle::Spaced);
}

const BoxCase Boxes[] = {
    {"MondaysFirstPrice", Dialog::Charges, "Text1(6)",
     [](double value) { return value >= 0 && value <= 100; },
     u"Enter pence per minute from 0 to 100, such as 1#65",
     [](double value, const char*) {
         return tariffWith([](TelephoneTariffFile& file, double v) { file.band(2, 0).pence = v; },
                           value);
     }},
    // Rows of boxes above and below: a note under or over the box would cover the next row.
    {"MondaysThirdStart", Dialog::Charges, "Text1(2)", [](double) { return false; },
     u"Enter a time of day as four figures, 0000 to 2359, such as 0800 or 1830",
     [](double, const char*) { return QByteArray(); }},
    {"MondaysThirdPrice", Dialog::Charges, "Text1(8)",
     [](double value) { return value >= 0 && value <= 100; },
     u"Enter pence per minute from 0 to 100, such as 1#65",
     [](double value, const char*) {
         return tariffWith([](TelephoneTariffFile& file, double v) { file.band(2, 2).pence = v; },
                           value);
     }},
    {"MinimumCharge", Dialog::Charges, "Text2",
     [](double value) { return value >= 0 && value <= 99999; },
     u"Enter pence from 0 to 99999, such as 5 or 7#5",
     [](double value, const char*) {
         return tariffWith([](TelephoneTariffFile& file, double v) { file.minimumPence = v; },
                           value);
     }},
    {"IspFee", Dialog::Isp, "Text2(2)", [](double value) { return value >= 0 && value <= 50; },
     u"Enter an amount from 0 to 50, such as 1#70",
     [](double, const char* form) {
         return QStringLiteral(" %1 , 5 \r\n 1.85 , 999 \r\n").arg(QLatin1String(form)).toUtf8();
     }},
    {"IspHourlyRate", Dialog::Isp, "Text2(3)",
     [](double value) { return value >= 0 && value <= 50; },
     u"Enter an amount from 0 to 50, such as 1#70",
     [](double, const char* form) {
         return QStringLiteral(" 5 , 5 \r\n %1 , 999 \r\n").arg(QLatin1String(form)).toUtf8();
     }},
    {"Budget", Dialog::Budget, "Text1", [](double value) { return value > 0 && value <= 200; },
     u"Enter an amount above 0 and up to 200, such as 25#50",
     [](double, const char* form) {
         return QStringLiteral(" %1 \r\n").arg(QLatin1String(form)).toUtf8();
     }},
};

// Text typed and the number read from it under each locale (nothing: refused).
struct EntryCase {
    const char* name;
    const char16_t* typed;
    std::optional<double> read[5];
    const char* fileForm; // the number as the file writes it
};

constexpr std::nullopt_t no = std::nullopt;

const EntryCase Entries[] = {
    {"DecimalComma", u"1,70", {no, no, 1.7, 1.7, no}, "1.7"},
    {"DecimalPoint", u"1.70", {1.7, 1.7, 1.7, 1.7, 1.7}, "1.7"},
    {"LeadingComma", u",5", {no, no, 0.5, 0.5, no}, ".5"},
    // The boxes take five characters: "1.234" is left, which reads two ways where the
    // decimal separator is a comma.
    {"GermanThousands", u"1.234,5", {1.234, 1.234, no, no, 1.234}, "1.234"},
    {"FrenchThousands", u"1\u202f234", {no, no, no, 1234, no}, "1234"},
    // The Swiss group separator as Qt writes it, and as the keyboard types it.
    {"SwissThousands", u"1\u2019234", {no, no, no, no, 1234}, "1234"},
    {"SwissTypedThousands", u"1'234", {no, no, no, no, 1234}, "1234"},
    {"Exponent", u"1e3", {no, no, no, no, no}, nullptr},
    {"Letters", u"abc", {no, no, no, no, no}, nullptr},
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

using NumberEntryCase = std::tuple<BoxCase, EntryCase, LocaleCase>;

// One dialog under one locale, on the default files.
class DialogUnderLocale {
public:
    DialogUnderLocale(Dialog which, const QLocale& locale) : m_which(which), m_regional(locale)
    {
        EXPECT_TRUE(TariffFiles::WriteDefaultTelephoneTariff(data.dir()).ok());
        EXPECT_TRUE(TariffFiles::WriteDefaultIspPlan(data.dir()).ok());
    }

    QDialog& open()
    {
        switch (m_which) {
        case Dialog::Charges: {
            auto charges = std::make_unique<Charges>(data.dir(), questions, m_regional);
            EXPECT_TRUE(charges->load());
            m_dialog = std::move(charges);
            break;
        }
        case Dialog::Isp: {
            auto isp = std::make_unique<ISP>(data.dir(), questions, m_regional);
            EXPECT_TRUE(isp->load());
            m_dialog = std::move(isp);
            break;
        }
        case Dialog::Budget:
            m_dialog = std::make_unique<GetBudget>(data.dir(), questions, m_regional);
            break;
        }
        m_dialog->show();
        return *m_dialog;
    }

    QLineEdit* box(const char* name) const
    {
        return m_dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QString fileName() const
    {
        switch (m_which) {
        case Dialog::Charges:
            return TelephoneTariffFileName;
        case Dialog::Isp:
            return IspPlanFileName;
        case Dialog::Budget:
            break;
        }
        return BudgetFileName;
    }
    QByteArray file() const { return data.exists(fileName()) ? data.read(fileName()) : "none"; }

    // OK, or Next Day through the week to Done; false when the dialog stays open.
    bool confirm()
    {
        auto* button = m_dialog->findChild<QPushButton*>(QStringLiteral("Command1"));
        const int presses = m_which == Dialog::Charges ? 7 : 1;
        for (int i = 0; i < presses && m_dialog->isVisible(); ++i)
            QTest::mouseClick(button, Qt::LeftButton);
        return !m_dialog->isVisible();
    }

    EntryNote* note() const { return m_dialog->findChild<EntryNote*>(); }
    QDialog& dialog() const { return *m_dialog; }

    TempDataDir data;
    ScriptedQuestions questions;

private:
    Dialog m_which;
    Regional m_regional;
    std::unique_ptr<QDialog> m_dialog;
};

// The note lies whole inside the dialog over no box or button but its own: just beside the
// box on one of its sides or, where rows of boxes leave no room there, in line with it above
// or below, with only boxes between.
void expectBesideTheBox(const QDialog& dialog, const EntryNote& note, const QLineEdit& box)
{
    const QRect boxArea(box.mapTo(&dialog, QPoint(0, 0)), box.size());
    const QRect noteArea = note.geometry();
    EXPECT_TRUE(note.isVisible());
    EXPECT_TRUE(dialog.rect().contains(noteArea));
    EXPECT_FALSE(noteArea.intersects(boxArea));
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        if (control == &box || !control->isVisibleTo(&dialog) ||
            !(qobject_cast<const QLineEdit*>(control) ||
              qobject_cast<const QAbstractButton*>(control)))
            continue;
        EXPECT_FALSE(
            noteArea.intersects(QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size())))
            << "the note lies over " << control->objectName().toStdString();
    }
    const bool inColumn = noteArea.left() <= boxArea.right() && noteArea.right() >= boxArea.left();
    const bool inRow = noteArea.top() <= boxArea.bottom() && noteArea.bottom() >= boxArea.top();
    int apart = 0;
    QRect between;
    if (inColumn) {
        apart = noteArea.top() > boxArea.bottom() ? noteArea.top() - boxArea.bottom()
                                                  : boxArea.top() - noteArea.bottom();
        between = noteArea.top() > boxArea.bottom()
                      ? QRect(QPoint(boxArea.left(), boxArea.bottom() + 1),
                              QPoint(boxArea.right(), noteArea.top() - 1))
                      : QRect(QPoint(boxArea.left(), noteArea.bottom() + 1),
                              QPoint(boxArea.right(), boxArea.top() - 1));
    } else if (inRow) {
        apart = noteArea.left() > boxArea.right() ? noteArea.left() - boxArea.right()
                                                  : boxArea.left() - noteArea.right();
    }
    EXPECT_TRUE(inColumn || inRow);
    EXPECT_GT(apart, 0);
    if (apart > 4) {
        // Farther off only past another box in the way.
        ASSERT_TRUE(inColumn) << apart;
        bool boxBetween = false;
        for (const QLineEdit* other : dialog.findChildren<QLineEdit*>())
            boxBetween =
                boxBetween ||
                (other != &box && other->isVisibleTo(&dialog) &&
                 between.intersects(QRect(other->mapTo(&dialog, QPoint(0, 0)), other->size())));
        EXPECT_TRUE(boxBetween) << apart;
    }
    const QSize needed =
        note.wordWrap() ? QSize(note.width(), note.heightForWidth(note.width())) : note.sizeHint();
    EXPECT_LE(needed.width(), note.width());
    EXPECT_LE(needed.height(), note.height());
}

class NumberEntry : public ::testing::TestWithParam<NumberEntryCase> {};

TEST_P(NumberEntry, IsStoredAsTheLocaleReadsItOrRefusedBesideTheBox)
{
    const auto& [boxCase, entry, locale] = GetParam();
    DialogUnderLocale scene(boxCase.dialog, locale.locale);
    const QByteArray before = scene.file();
    QDialog& dialog = scene.open();
    QLineEdit* box = scene.box(boxCase.box);
    ASSERT_NE(box, nullptr);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    // Key by key; a character beyond Latin-1 (a French group separator) as its text alone.
    for (const QChar c : QString::fromUtf16(entry.typed)) {
        if (c.unicode() < 0x100)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    const std::optional<double> read = entry.read[locale.column];
    const bool taken = read && boxCase.takes(*read);
    EXPECT_EQ(scene.confirm(), taken) << "the box holds \"" << box->text().toStdString() << "\"";
    EXPECT_TRUE(scene.questions.told.empty());
    EXPECT_TRUE(scene.questions.asked.empty());
    if (taken) {
        EXPECT_EQ(scene.file(), boxCase.written(*read, entry.fileForm));
        return;
    }
    EXPECT_EQ(scene.file(), before);
    EntryNote* note = scene.note();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->box(), box);
    EXPECT_EQ(note->text(), QString::fromUtf16(boxCase.reason).replace(u'#', locale.decimal));
    expectBesideTheBox(dialog, *note, *box);
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberEntry,
                         ::testing::Combine(::testing::ValuesIn(Boxes),
                                            ::testing::ValuesIn(Entries),
                                            ::testing::ValuesIn(Locales)),
                         [](const ::testing::TestParamInfo<NumberEntryCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name + "_" +
                                    std::get<2>(info.param).name;
                         });

// Files holding amounts finer than pounds and pence, and what the boxes show of them.
struct ShownCase {
    const char* name;
    Dialog dialog;
    const char* contents;
    std::vector<std::pair<const char*, const char16_t*>> shown; // box, text ('#': decimal)
};

QByteArray tariffOfFineAmounts()
{
    TelephoneTariffFile file = TelephoneTariffFile::defaults();
    file.band(2, 0).pence = 0.1255;
    file.minimumPence = 7.5;
    return file.serialize(NumberStyle::Spaced);
}

const QByteArray FineTariff = tariffOfFineAmounts();

const ShownCase ShownFiles[] = {
    {"Charges",
     Dialog::Charges,
     FineTariff.constData(),
     {{"Text1(6)", u"0#1255"}, {"Text1(7)", u"3#95"}, {"Text2", u"7#5"}, {"Text1(0)", u"0000"}}},
    {"Isp",
     Dialog::Isp,
     " 12.345 , 2.5 \r\n 1.8 , 999 \r\n",
     {{"Text2(0)", u"2#5"}, {"Text2(2)", u"12#345"}, {"Text2(1)", u"999"}, {"Text2(3)", u"1#80"}}},
    {"Budget", Dialog::Budget, " 12.5 \r\n", {{"Text1", u"12#50"}}},
};

using ShownFileCase = std::tuple<ShownCase, LocaleCase>;

class ShownFile : public ::testing::TestWithParam<ShownFileCase> {};

TEST_P(ShownFile, InTheLocalesFormAndWrittenBackUnchanged)
{
    const auto& [file, locale] = GetParam();
    DialogUnderLocale scene(file.dialog, locale.locale);
    scene.data.write(scene.fileName(), file.contents);
    scene.open();
    for (const auto& [name, shown] : file.shown) {
        SCOPED_TRACE(name);
        ASSERT_NE(scene.box(name), nullptr);
        EXPECT_EQ(scene.box(name)->text(), QString::fromUtf16(shown).replace(u'#', locale.decimal));
    }
    EXPECT_TRUE(scene.confirm());
    EXPECT_EQ(scene.file(), QByteArray(file.contents));
}

INSTANTIATE_TEST_SUITE_P(Locales, ShownFile,
                         ::testing::Combine(::testing::ValuesIn(ShownFiles),
                                            ::testing::ValuesIn(Locales)),
                         [](const ::testing::TestParamInfo<ShownFileCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
} // namespace dialtaly
