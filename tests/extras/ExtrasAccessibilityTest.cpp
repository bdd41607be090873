// SPDX-License-Identifier: GPL-3.0-or-later
// The year overview and the tariff comparison as a screen reader and the keyboard meet them:
// windows named by their titles, charts read as the tables of their figures, kept current,
// Tab in reading order, Esc, and one mnemonic a button in every language.
#include "extras/FiguresChartView.h"
#include "extras/TariffComparisonWindow.h"
#include "extras/YearOverviewWindow.h"

#include "AccessibleTree.h"
#include "CaseName.h"
#include "FiguresShown.h"
#include "Locales.h"
#include "LogLines.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "common/Regional.h"
#include "log/LogRecord.h"
#include "tariff/TariffStore.h"
#include "ui/Language.h"

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QCoreApplication>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

const QDate Today(2026, 1, 15);

// Nothing before June 2025, then a month a row; October's ISP charge is higher.
YearFigures someYear()
{
    YearFigures figures;
    const QDate first(2025, 2, 1);
    for (int i = 0; i < 12; ++i) {
        YearMonth& month = figures.months[static_cast<size_t>(i)];
        month.month = first.addMonths(i);
        month.shown = i >= 4;
        if (!month.shown)
            continue;
        month.charges.tel = 0.25 * i;
        month.charges.isp = i == 8 ? 6.85 : 5;
        month.charges.total = month.charges.tel + month.charges.isp;
        month.charges.minutes = 30 * i;
    }
    return figures;
}

QAccessibleInterface* accessibleOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString cellText(QAccessibleTableInterface* table, int row, int column)
{
    QAccessibleInterface* cell = table->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
}

// A December of ten hours online and a January of one, with the shipped tariff and plan in
// use, compared with a plan of £8 with twenty hours.
struct Comparison {
    Comparison()
    {
        data.write(LogFileName(12), logLine(british(), 6, QDateTime(QDate(2025, 12, 6), QTime()),
                                            QStringLiteral("10:00:00")));
        data.write(LogFileName(1),
                   logLine(british(), 0.6, QDateTime(QDate(2026, 1, 10), QTime(12, 0)),
                           QStringLiteral("01:00:00")));
        offers.write(QStringLiteral("plan.txt"), "8,20\r\n1,999\r\n");
    }

    ::testing::AssertionResult compared()
    {
        window.compare(Today);
        if (::testing::AssertionResult shown = figuresShown(window); !shown)
            return shown;
        if (!window.useIspPlan(offers.path(QStringLiteral("plan.txt"))))
            return ::testing::AssertionFailure() << "the plan was refused";
        return figuresShown(window);
    }

    TempDataDir data;
    TempDataDir offers;
    ScriptedQuestions questions;
    TariffStore current;
    TariffComparisonWindow window{data.dir(), current, british(), questions};
};

class YearChartReading : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(900, 560);
        window.showFigures(someYear(), 20, british());
        window.show();
    }

    FiguresChartView* view() const { return window.findChild<FiguresChartView*>(); }

    ScriptedQuestions questions;
    YearOverviewWindow window{questions};
};

TEST_F(YearChartReading, TheChartIsATableOfTheMonthsShownWithTheirFigures)
{
    QAccessibleInterface* chart = accessibleOf(view());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::Table);
    EXPECT_EQ(chart->text(QAccessible::Name), u"Costs and time online of the last twelve months");
    EXPECT_TRUE(chart->text(QAccessible::Description).contains(u"budget of £20.00 a month"))
        << chart->text(QAccessible::Description).toStdString();

    QAccessibleTableInterface* table = chart->tableInterface();
    ASSERT_NE(table, nullptr);
    // June to January: the months before the program was in use have no bars.
    ASSERT_EQ(table->rowCount(), 8);
    ASSERT_EQ(table->columnCount(), 5);
    EXPECT_EQ(table->columnDescription(0), u"Month");
    EXPECT_EQ(table->columnDescription(4), u"Hours online");
    EXPECT_EQ(cellText(table, 0, 0), u"June 2025");
    EXPECT_EQ(cellText(table, 0, 1), u"£1.00");
    EXPECT_EQ(cellText(table, 0, 2), u"£5.00");
    EXPECT_EQ(cellText(table, 0, 3), u"£6.00");
    EXPECT_EQ(cellText(table, 0, 4), u"2.0");
    EXPECT_EQ(cellText(table, 4, 0), u"October 2025");
    EXPECT_EQ(cellText(table, 4, 2), u"£6.85");
    EXPECT_EQ(cellText(table, 7, 0), u"January 2026");
    EXPECT_EQ(cellText(table, 7, 3), u"£7.75");
    EXPECT_EQ(table->cellAt(8, 0), nullptr);

    // A figure is read with its month and its heading.
    QAccessibleInterface* figure = table->cellAt(4, 2);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->role(), QAccessible::Cell);
    QAccessibleTableCellInterface* cell = figure->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), 4);
    EXPECT_EQ(cell->columnIndex(), 2);
    EXPECT_EQ(cell->table(), chart);
    ASSERT_EQ(cell->columnHeaderCells().size(), 1);
    EXPECT_EQ(cell->columnHeaderCells()[0]->text(QAccessible::Name), u"ISP");
    ASSERT_EQ(cell->rowHeaderCells().size(), 1);
    EXPECT_EQ(cell->rowHeaderCells()[0]->text(QAccessible::Name), u"October 2025");
}

// Each heading and figure is one object of the table, found again at its own place, and
// nothing else is in it: not the picture's port, which would say nothing.
TEST_F(YearChartReading, EachFigureIsOneObjectInItsPlace)
{
    QAccessibleInterface* chart = accessibleOf(view());
    ASSERT_EQ(chart->childCount(), 9 * 5);
    QSet<QAccessibleInterface*> seen;
    for (int index = 0; index < chart->childCount(); ++index) {
        QAccessibleInterface* child = chart->child(index);
        ASSERT_NE(child, nullptr) << index;
        EXPECT_EQ(child->object(), nullptr) << index;
        EXPECT_EQ(child->parent(), chart) << index;
        EXPECT_EQ(chart->indexOfChild(child), index);
        EXPECT_EQ(child->role(), index < 5        ? QAccessible::ColumnHeader
                                 : index % 5 == 0 ? QAccessible::RowHeader
                                                  : QAccessible::Cell)
            << index;
        EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << index;
        seen.insert(child);
    }
    EXPECT_EQ(seen.size(), 9 * 5);
    EXPECT_EQ(chart->child(9 * 5), nullptr);
}

// A month's cells lie over its bars, so that a reader's pointer and its review of the screen
// find them where the eye does.
TEST_F(YearChartReading, AMonthsCellsLieOverItsBars)
{
    QChart* chart = window.chart();
    QAccessibleTableInterface* table = accessibleOf(view())->tableInterface();
    const QRect whole(view()->mapToGlobal(QPoint(0, 0)), view()->size());
    for (int row = 0; row < table->rowCount(); ++row) {
        // Row 0 is June, the fifth month on the axis.
        const QPointF bar = chart->mapToScene(
            chart->mapToPosition(QPointF(row + 4, 0), chart->series().constFirst()));
        const QPoint onScreen = view()->viewport()->mapToGlobal(view()->mapFromScene(bar));
        QRect band;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QRect cell = table->cellAt(row, column)->rect();
            EXPECT_TRUE(whole.contains(cell)) << row << "," << column;
            band |= cell;
        }
        EXPECT_TRUE(band.adjusted(0, -1, 0, 1).contains(onScreen.x(), band.center().y()))
            << "row " << row;
        EXPECT_EQ(accessibleOf(view())->childAt(band.center().x(), band.center().y()),
                  table->cellAt(row, table->columnCount() * (band.center().x() - band.left()) /
                                         band.width()))
            << "row " << row;
    }
}

// New figures are read at once, also through the cells a reader already holds: one whose row
// is gone is no longer valid, rather than reading another month.
TEST_F(YearChartReading, NewFiguresAreReadAtOnce)
{
    QAccessibleInterface* chart = accessibleOf(view());
    QAccessibleTableInterface* table = chart->tableInterface();
    ASSERT_EQ(cellText(table, 7, 1), u"£2.75");
    QAccessibleInterface* january = table->cellAt(7, 1);
    const QAccessible::Id januaryId = QAccessible::uniqueId(january);

    YearFigures later = someYear();
    later.months[4].shown = false;
    later.months.back().charges.tel = 9;
    later.months.back().charges.total = 14;
    window.showFigures(later, 0, british());

    ASSERT_EQ(table->rowCount(), 7);
    EXPECT_EQ(cellText(table, 0, 0), u"July 2025");
    EXPECT_EQ(cellText(table, 6, 1), u"£9.00");
    EXPECT_EQ(cellText(table, 6, 3), u"£14.00");
    EXPECT_FALSE(chart->text(QAccessible::Description).contains(u"budget"));
    if (QAccessibleInterface* held = QAccessible::accessibleInterface(januaryId)) {
        EXPECT_FALSE(held->isValid());
        EXPECT_TRUE(held->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(held->rect().isNull());
    }
}

TEST(ComparisonChartReading, TheChartIsATableOfBothTotalsAndTheTableHeadingsReadOnOneLine)
{
    Comparison comparison;
    comparison.window.show();
    ASSERT_TRUE(comparison.compared());
    auto* view = comparison.window.findChild<FiguresChartView*>();
    ASSERT_NE(view, nullptr);
    QAccessibleInterface* chart = accessibleOf(view);
    EXPECT_EQ(chart->role(), QAccessible::Table);
    EXPECT_EQ(chart->text(QAccessible::Name), u"Monthly totals on both offers");
    EXPECT_FALSE(chart->text(QAccessible::Description).isEmpty());
    QAccessibleTableInterface* table = chart->tableInterface();
    ASSERT_EQ(table->rowCount(), 2);
    ASSERT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->columnDescription(1), u"Now");
    EXPECT_EQ(table->columnDescription(2), u"Alternative");
    EXPECT_EQ(cellText(table, 0, 0), u"December 2025");
    EXPECT_EQ(cellText(table, 0, 1), u"£20.25");
    EXPECT_EQ(cellText(table, 0, 2), u"£14.00");
    EXPECT_EQ(cellText(table, 1, 0), u"January 2026");

    // The figures' table splits its headings over two lines for the eye only, and names each
    // row by its month, as the first column does.
    QStringList headings;
    for (const AccessibleNode& node :
         accessibleTree(comparison.window.findChild<QWidget*>(QStringLiteral("CompareTable"))))
        if (node.role == QAccessible::ColumnHeader)
            headings << node.name;
    ASSERT_EQ(headings.size(), 11) << headings.join(u'|').toStdString();
    EXPECT_EQ(headings[3], u"Telephone as recorded");
    for (const QString& heading : headings)
        EXPECT_FALSE(heading.contains(u'\n')) << heading.toStdString();
    QAccessibleTableInterface* figures =
        accessibleOf(comparison.window.findChild<QWidget*>(QStringLiteral("CompareTable")))
            ->tableInterface();
    ASSERT_EQ(figures->rowCount(), 3);
    const QStringList rows{QStringLiteral("Dec 2025"), QStringLiteral("Jan 2026"),
                           QStringLiteral("Year")};
    for (int row = 0; row < 3; ++row) {
        const QList<QAccessibleInterface*> named =
            figures->cellAt(row, 10)->tableCellInterface()->rowHeaderCells();
        ASSERT_EQ(named.size(), 1) << row;
        EXPECT_EQ(named[0]->text(QAccessible::Name), rows[row]);
    }
}

// The two windows, made in the language installed.
struct ChartWindows {
    ChartWindows() : year(questions)
    {
        year.showFigures(someYear(), 20, british());
        year.show();
        comparison.window.show();
    }

    ScriptedQuestions questions;
    YearOverviewWindow year;
    Comparison comparison;
};

class InEachLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const QString language = QString::fromLatin1(GetParam());
        if (!language.isEmpty()) {
            ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), language));
        }
        windows = std::make_unique<ChartWindows>();
        ASSERT_TRUE(windows->comparison.compared());
    }
    void TearDown() override
    {
        windows.reset();
        removeLanguage();
    }

    std::vector<QWidget*> both() const { return {&windows->year, &windows->comparison.window}; }

    std::unique_ptr<ChartWindows> windows;
};

// Each is a window named by its title, and nothing a reader meets in it lacks a name.
TEST_P(InEachLanguage, EachWindowIsAWindowAndEverythingInItHasAName)
{
    for (QWidget* window : both()) {
        SCOPED_TRACE(window->objectName().toStdString());
        const std::vector<AccessibleNode> nodes = accessibleTree(window);
        ASSERT_FALSE(nodes.empty());
        EXPECT_EQ(nodes.front().role, QAccessible::Window);
        EXPECT_EQ(nodes.front().name, window->windowTitle());
        EXPECT_FALSE(nodes.front().name.isEmpty());
        int charts = 0;
        for (const AccessibleNode& node : nodes) {
            EXPECT_FALSE(announcedWithoutName(node)) << node << "\n" << describe(nodes);
            if (qobject_cast<FiguresChartView*>(node.object)) {
                ++charts;
                EXPECT_EQ(node.role, QAccessible::Table) << node;
                EXPECT_FALSE(node.description.isEmpty()) << node;
            }
            // Every heading and figure of a table says something.
            if (node.role == QAccessible::Cell || node.role == QAccessible::ColumnHeader) {
                EXPECT_FALSE(node.name.isEmpty()) << node;
            }
        }
        EXPECT_EQ(charts, 1);
    }
}

// Alt and a letter reach one button in each window, and each button has its letter.
TEST_P(InEachLanguage, EachButtonHasAMnemonicOfItsOwn)
{
    for (QWidget* window : both()) {
        SCOPED_TRACE(window->objectName().toStdString());
        QStringList letters;
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            const QString text = QString(button->text()).replace(QStringLiteral("&&"), QString());
            const qsizetype at = text.indexOf(u'&');
            ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << text.toStdString();
            EXPECT_EQ(text.indexOf(u'&', at + 1), -1) << text.toStdString();
            const QString letter = text.mid(at + 1, 1).toLower();
            EXPECT_FALSE(letters.contains(letter))
                << "'" << letter.toStdString() << "' again in " << text.toStdString();
            letters << letter;
        }
        EXPECT_GE(letters.size(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InEachLanguage, ::testing::Values("", "de", "fr", "it"),
                         [](const auto& info) {
                             return *info.param ? std::string(info.param) : std::string("en");
                         });

struct KeyboardCase {
    const char* name;
    // The controls in reading order, Tab's order from the first.
    std::vector<const char*> order;
};

using dialtaly::test::operator<<;

class ChartWindowKeyboard : public ::testing::TestWithParam<KeyboardCase> {
protected:
    void SetUp() override { ASSERT_TRUE(windows.comparison.compared()); }
    QWidget* window()
    {
        return GetParam().order.front() == std::string("YearChart")
                   ? static_cast<QWidget*>(&windows.year)
                   : &windows.comparison.window;
    }

    ChartWindows windows;
};

// Tab goes through the window as it reads, top to bottom and left to right, and comes round;
// Shift+Tab goes back the same way.
TEST_P(ChartWindowKeyboard, TabFollowsTheReadingOrder)
{
    QWidget* shown = window();
    QApplication::setActiveWindow(shown);
    QStringList expected;
    for (const char* name : GetParam().order)
        expected << QString::fromLatin1(name);
    shown->findChild<QWidget*>(expected.front())->setFocus();
    QStringList forwards;
    for (qsizetype n = 0; n <= expected.size(); ++n) {
        QWidget* focused = QApplication::focusWidget();
        forwards << (focused ? focused->objectName() : QStringLiteral("(none)"));
        QTest::keyClick(focused ? focused : shown, Qt::Key_Tab);
    }
    EXPECT_EQ(forwards, expected + QStringList{expected.front()});

    shown->findChild<QWidget*>(expected.front())->setFocus();
    QStringList backwards;
    for (qsizetype n = 0; n <= expected.size(); ++n) {
        QWidget* focused = QApplication::focusWidget();
        backwards << (focused ? focused->objectName() : QStringLiteral("(none)"));
        QTest::keyClick(focused ? focused : shown, Qt::Key_Backtab, Qt::ShiftModifier);
    }
    QStringList reversed{expected.front()};
    for (qsizetype n = expected.size() - 1; n >= 0; --n)
        reversed << expected[n];
    EXPECT_EQ(backwards, reversed);
}

// Esc closes the window from any of its controls.
TEST_P(ChartWindowKeyboard, EscClosesFromEveryControl)
{
    QWidget* shown = window();
    for (const char* name : GetParam().order) {
        SCOPED_TRACE(name);
        shown->show();
        QApplication::setActiveWindow(shown);
        auto* control = shown->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_FALSE(shown->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ChartWindowKeyboard,
    ::testing::Values(KeyboardCase{"YearOverview", {"YearChart", "SavePng", "CloseYear"}},
                      KeyboardCase{"CompareTariffs",
                                   {"CompareTable", "CompareChart", "CompareTelephone",
                                    "CompareIsp", "CompareData", "CompareCopy", "CompareSavePng",
                                    "CompareClose"}}),
    test::caseNames);

} // namespace
