// SPDX-License-Identifier: GPL-3.0-or-later
// File > Compare tariffs... on a small screen (the offscreen platform's, set up by this file's
// main(); built once for 1024 x 768 and once for 800 x 600): wherever the main window stands,
// under each desktop font and in each language, and after each file the user chooses, the
// comparison lies wholly on the screen, with room for its title bar, its table and its buttons.
#include "FiguresShown.h"
#include "FitCases.h"
#include "MainHarness.h"
#include "ScreenTestMain.h"

#include "CaseName.h"
#include "TempDataDir.h"
#include "common/NumberText.h"
#include "extras/TariffComparisonWindow.h"
#include "log/LogRecord.h"
#include "tariff/DataTariff.h"
#include "tariff/TariffStore.h"
#include "ui/Language.h"
#include "ui/Twips.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QScrollBar>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

const QRect Screen(0, 0, DIALTALY_TEST_SCREEN_WIDTH, DIALTALY_TEST_SCREEN_HEIGHT);
// A title bar and borders, which the offscreen platform does not draw.
const QMargins Decoration(4, 32, 4, 4);

struct Place {
    const char* name;
    double across; // the main window's frame from the screen's left edge (0) to its right (1)
    double down;   // and from its top (0) to its bottom (1)
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

// A call in each of the last twelve months, so that the table has all its rows.
class TwelveMonths : public MainHarness {
protected:
    TwelveMonths()
    {
        for (int back = 0; back < 12; ++back) {
            const QDate day = QDate(1997, 11, 3).addMonths(-back);
            data.write(
                LogFileName(day.month()),
                logRecordBytes({QStringLiteral("£1.20   "), QStringLiteral("14:05  "),
                                padRight(regional.longDate(day), 30), QStringLiteral("00:40:00")}));
        }
    }
};

class CompareFits : public ::testing::TestWithParam<Place>, public TwelveMonths {};

// Where the comparison is cut or leaves the screen, each fault in words.
QStringList faultsOf(const TariffComparisonWindow& comparison)
{
    QStringList faults;
    const auto at = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const QRect placed = comparison.frameGeometry();
    // The offscreen platform draws no frame: the window lies on the screen with room for one.
    const QSize decorated = placed.size().grownBy(Decoration);
    if (!Screen.contains(placed) || decorated.width() > Screen.width() ||
        decorated.height() > Screen.height())
        faults << QStringLiteral("the window at %1 leaves no room on the screen").arg(at(placed));
    if (comparison.height() < comparison.minimumSizeHint().height() ||
        comparison.width() < comparison.minimumSizeHint().width())
        faults << QStringLiteral("the window is smaller than its layout needs");
    const auto placedIn = [&comparison](const QWidget* w) {
        return QRect(w->mapTo(&comparison, QPoint(0, 0)), w->size());
    };
    for (const QPushButton* button : comparison.findChildren<QPushButton*>())
        if (!comparison.rect().contains(placedIn(button)))
            faults << button->objectName() + QStringLiteral(" lies outside the window");

    // The year's row shows whole, or the table scrolls to it.
    const auto* table = comparison.findChild<QTableWidget*>(QStringLiteral("CompareTable"));
    const int rows = table->rowCount() * table->rowHeight(0);
    const QScrollBar* scroll = table->verticalScrollBar();
    if (table->viewport()->height() < rows && (!scroll->isVisible() || scroll->maximum() == 0))
        faults << QStringLiteral("the table shows %1 of its %2 pixels of rows and does not scroll")
                      .arg(table->viewport()->height())
                      .arg(rows);
    if (table->viewport()->height() < 2 * table->rowHeight(0))
        faults << QStringLiteral("the table shows less than two rows");

    // Each wrapped text has the lines it needs, and none lies over the chart.
    const auto* chart = comparison.findChild<QChartView*>(QStringLiteral("CompareChart"));
    for (const QLabel* label : comparison.findChildren<QLabel*>()) {
        if (label->wordWrap() && label->heightForWidth(label->width()) > label->height())
            faults << QStringLiteral("%1 needs %2 pixels in %3")
                          .arg(label->objectName())
                          .arg(label->heightForWidth(label->width()))
                          .arg(label->height());
        if (placedIn(label).intersects(placedIn(chart)))
            faults << label->objectName() + QStringLiteral(" at %1 lies over the chart at %2")
                                                .arg(at(placedIn(label)), at(placedIn(chart)));
    }
    // No word of the chart is cut to an ellipsis.
    for (const QGraphicsItem* item : chart->scene()->items())
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            text && text->isVisible() &&
            (text->toPlainText().contains(QChar(0x2026)) ||
             text->toPlainText().contains(QStringLiteral("..."))))
            faults << QStringLiteral("the chart cuts \"%1\"").arg(text->toPlainText());
    return faults;
}

TEST_P(CompareFits, OpensWhollyOnTheScreen)
{
    ASSERT_EQ(QApplication::primaryScreen()->availableGeometry(), Screen);
    start();
    window->show();
    const QSize main = window->frameGeometry().size();
    window->move(static_cast<int>(GetParam().across * (Screen.width() - main.width())),
                 static_cast<int>(GetParam().down * (Screen.height() - main.height())));
    QApplication::processEvents();

    trigger("FileCompareTariffs");
    auto* comparison = window->findChild<TariffComparisonWindow*>();
    ASSERT_NE(comparison, nullptr);
    // Placed while it works, the window takes its size once the figures come.
    ASSERT_TRUE(figuresShown(*comparison));
    QApplication::processEvents();
    ASSERT_TRUE(comparison->isVisible());
    const QRect placed = comparison->frameGeometry();
    EXPECT_TRUE(Screen.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    const QSize decorated = placed.size().grownBy(Decoration);
    EXPECT_LE(decorated.width(), Screen.width());
    EXPECT_LE(decorated.height(), Screen.height());

    // Nothing is cut: the window is as large as its layout needs, the whole year shows in
    // the table, and every button lies inside the window.
    EXPECT_GE(comparison->height(), comparison->minimumSizeHint().height());
    EXPECT_GE(comparison->width(), comparison->minimumSizeHint().width());
    auto* table = comparison->findChild<QTableWidget*>(QStringLiteral("CompareTable"));
    ASSERT_EQ(table->rowCount(), 13);
    // Where the screen has room, the whole year shows; on a smaller one the table scrolls.
    if (Screen.height() >= 768) {
        EXPECT_GE(table->viewport()->height(), 13 * table->rowHeight(0));
    }
    const QStringList faults = faultsOf(*comparison);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n  ").toStdString();
    for (QPushButton* button : comparison->findChildren<QPushButton*>()) {
        const QRect at(button->mapTo(comparison, QPoint(0, 0)), button->size());
        EXPECT_TRUE(comparison->rect().contains(at)) << button->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Places, CompareFits,
                         ::testing::Values(Place{"TopLeft", 0, 0}, Place{"TopRight", 1, 0},
                                           Place{"Middle", 0.5, 0.5}, Place{"BottomLeft", 0, 1},
                                           Place{"BottomRight", 1, 1}),
                         test::caseNames);

class CompareFitsFont : public ::testing::TestWithParam<FitCase>, public TwelveMonths {
protected:
    void SetUp() override
    {
        QApplication::setFont(QFont(QString::fromLatin1(std::get<0>(GetParam()).family),
                                    std::get<0>(GetParam()).points));
        const QString language = QString::fromLatin1(std::get<1>(GetParam()));
        if (!language.isEmpty()) {
            ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), language));
        }
        // Offers kept deep in the user's folders, so that their names take room.
        offers.write(QStringLiteral("offers from the telephone company for next year, "
                                    "evening and weekend tariff.txt"),
                     TelephoneTariffFile::defaults().serialize(NumberStyle::Compact));
        offers.write(QStringLiteral("offers from the internet providers for next year, "
                                    "plan with twenty hours included.txt"),
                     "8,20\r\n1,999\r\n");
        DataTariffFile data = DataTariffFile::defaults();
        data.on = true;
        offers.write(QStringLiteral("offers from the mobile networks for next year, "
                                    "data charges with an allowance.txt"),
                     data.serialize(NumberStyle::Compact));
    }
    void TearDown() override
    {
        window.reset();
        removeLanguage();
        QApplication::setFont(designFont());
    }
    // Checks the window after a step, and tells of each fault with the step's name.
    void expectFits(const TariffComparisonWindow& comparison, const char* step)
    {
        const QStringList faults = faultsOf(comparison);
        EXPECT_TRUE(faults.isEmpty()) << step << ":\n  " << faults.join("\n  ").toStdString();
    }
    TempDataDir offers;
};

TEST_P(CompareFitsFont, FitsBeforeAndAfterEachChoice)
{
    start();
    window->show();
    QApplication::processEvents();
    trigger("FileCompareTariffs");
    auto* comparison = window->findChild<TariffComparisonWindow*>();
    ASSERT_NE(comparison, nullptr);
    ASSERT_TRUE(figuresShown(*comparison));
    QApplication::processEvents();
    expectFits(*comparison, "opened");

    QString chosen;
    comparison->setFileChooser(
        [&chosen](QWidget*, const QString&, const QString&, const QString&) { return chosen; });
    const struct {
        const char* step;
        const char* button;
        const char* file;
    } choices[] = {
        {"a telephone tariff chosen", "CompareTelephone",
         "offers from the telephone company for next year, evening and weekend tariff.txt"},
        {"an ISP plan chosen too", "CompareIsp",
         "offers from the internet providers for next year, "
         "plan with twenty hours included.txt"},
        // The table gains the data's columns and the files a line.
        {"data charges chosen too", "CompareData",
         "offers from the mobile networks for next year, data charges with an allowance.txt"},
    };
    for (const auto& choice : choices) {
        chosen = offers.path(QString::fromLatin1(choice.file));
        comparison->findChild<QPushButton*>(QString::fromLatin1(choice.button))->click();
        ASSERT_TRUE(figuresShown(*comparison)) << choice.step;
        QApplication::processEvents();
        expectFits(*comparison, choice.step);
    }

    // Data charges switched on add the data's columns and a line of the files.
    DataTariffFile charges = DataTariffFile::defaults();
    charges.on = true;
    data.write(DataTariffFileName, charges.serialize(NumberStyle::Compact));
    comparison->compare(clock.now().date());
    ASSERT_TRUE(figuresShown(*comparison));
    QApplication::processEvents();
    ASSERT_TRUE(comparison->figures().dataCharged);
    expectFits(*comparison, "data charges switched on");
}

INSTANTIATE_TEST_SUITE_P(Fonts, CompareFitsFont, fitCases(), fitCaseName);

} // namespace

// The test environment of every widgets test, on an offscreen screen of the size above.
int main(int argc, char** argv)
{
    return runTestsOnScreen(argc, argv, Screen);
}
