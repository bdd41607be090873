// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and dialog under the desktop fonts people use, in English and in each
// translation, on a small screen (this file's main() sets one up, built once for 1024 x 768
// and once for 800 x 600): each label's and button's text fits inside its control, no two
// controls overlap, and each window, after each step that changes its size, lies on the
// screen. The layout's twips grow with the font, so a larger or wider face gets the room its
// texts need; a translation's longer words must fit the same room.
#include "FitCases.h"
#include "MainHarness.h"
#include "ScreenTestMain.h"

#include "CaseName.h"
#include "extras/YearOverviewWindow.h"
#include "log/YearFigures.h"
#include "tariff/DataTariff.h"
#include "ui/Language.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QAbstractSeries>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Failure messages name the rows.
using dialtaly::test::operator<<;

QString where(const QWidget* widget)
{
    return widget->window()->objectName() + QLatin1Char('/') + widget->objectName();
}

// The text as it is drawn: a mnemonic's "&" takes no room, "&&" is one "&".
QString drawnText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

bool plainText(const QLabel* label)
{
    return label->textFormat() == Qt::PlainText ||
           (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

// Where a line of text drawn with alignment in room puts its ink: the line's box (its advance
// and the font's height) aligned as QStyle aligns it, the glyphs' own bounds on its baseline.
QRect inkOf(const QFontMetrics& metrics, const QString& text, const QRect& room,
            Qt::Alignment alignment)
{
    const QString drawn = drawnText(text);
    const QSize line(metrics.horizontalAdvance(drawn), metrics.height());
    QPoint at = room.topLeft();
    if (alignment & Qt::AlignHCenter)
        at.rx() += (room.width() - line.width()) / 2;
    else if (alignment & Qt::AlignRight)
        at.rx() += room.width() - line.width();
    if (alignment & Qt::AlignVCenter)
        at.ry() += (room.height() - line.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        at.ry() += room.height() - line.height();
    const QRect glyphs = metrics.tightBoundingRect(drawn);
    // Across, the whole advance: a text is cut where its box is, whatever its glyphs.
    return QRect(at.x(), at.y() + metrics.ascent() + glyphs.top(), line.width(), glyphs.height());
}

struct Text {
    const QWidget* control;
    QRect ink; // in the window
};

// The texts of the window's visible labels and buttons, each told where it does not fit.
std::vector<Text> textsOf(const QWidget* window, QStringList* problems)
{
    std::vector<Text> texts;
    const auto inWindow = [window](const QWidget* w, const QRect& r) {
        return r.translated(w->mapTo(window, QPoint(0, 0)));
    };
    const auto tell = [problems](const QWidget* w, const QString& text, const QRect& ink,
                                 const QRect& room) {
        *problems << QStringLiteral("%1 \"%2\" needs %3x%4 at (%5,%6) in %7x%8 at (%9,%10)")
                         .arg(where(w), text)
                         .arg(ink.width())
                         .arg(ink.height())
                         .arg(ink.x())
                         .arg(ink.y())
                         .arg(room.width())
                         .arg(room.height())
                         .arg(room.x())
                         .arg(room.y());
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        QRect ink;
        if (plainText(label) && !label->wordWrap() && !label->text().contains(QLatin1Char('\n')))
            ink = inkOf(label->fontMetrics(), label->text(), room, label->alignment());
        else if (label->wordWrap())
            ink = QRect(room.topLeft(), QSize(room.width(), label->heightForWidth(label->width()) -
                                                                (label->height() - room.height())));
        else
            ink = QRect(room.topLeft(), label->minimumSizeHint() - (label->size() - room.size()));
        if (!room.contains(ink))
            tell(label, label->text(), ink, room);
        texts.push_back({label, inWindow(label, ink & room)});
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        if (qobject_cast<const QPushButton*>(button)) {
            // Inside the bevel.
            const QRect room = button->rect().adjusted(3, 1, -3, -1);
            const QRect ink = inkOf(button->fontMetrics(), button->text(), room, Qt::AlignCenter);
            if (!room.contains(ink))
                tell(button, drawnText(button->text()), ink, room);
            texts.push_back({button, inWindow(button, ink & room)});
        } else if (button->sizeHint().width() > button->width() ||
                   button->sizeHint().height() > button->height()) {
            tell(button, drawnText(button->text()), QRect(QPoint(), button->sizeHint()),
                 button->rect());
        }
    }
    return texts;
}

// No text is drawn over another, nor over a control a user types into or presses.
void checkOverlaps(const QWidget* window, const std::vector<Text>& texts, QStringList* problems)
{
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].ink.intersects(texts[j].ink))
                *problems << QStringLiteral("the texts of %1 and %2 overlap")
                                 .arg(where(texts[i].control), where(texts[j].control));
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<const QAbstractButton*>(child) ||
                             qobject_cast<const QLineEdit*>(child) ||
                             qobject_cast<const QComboBox*>(child);
        if (!control || !child->isVisibleTo(window))
            continue;
        const QRect placed(child->mapTo(window, QPoint(0, 0)), child->size());
        for (const Text& text : texts)
            if (text.control != child && !child->isAncestorOf(text.control) &&
                !text.control->isAncestorOf(child) && text.ink.intersects(placed))
                *problems << QStringLiteral("the text of %1 lies over %2")
                                 .arg(where(text.control), where(child));
    }
}

class FontFit : public ::testing::TestWithParam<FitCase>, public MainHarness {
protected:
    void SetUp() override
    {
        const FontCase& face = std::get<0>(GetParam());
        QFont font(QString::fromLatin1(face.family), face.points);
        QApplication::setFont(font);
        const QString language = QString::fromLatin1(std::get<1>(GetParam()));
        if (!language.isEmpty()) {
            ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), language));
        }
    }
    void TearDown() override
    {
        window.reset();
        removeLanguage();
        QApplication::setFont(designFont());
    }
    void expectFits(const QWidget* shown, const std::string& what)
    {
        QStringList problems;
        const std::vector<Text> texts = textsOf(shown, &problems);
        EXPECT_FALSE(texts.empty()) << what;
        checkOverlaps(shown, texts, &problems);
        EXPECT_TRUE(problems.isEmpty()) << what << ":\n  " << problems.join("\n  ").toStdString();
        expectOnTheScreen(shown->window(), what);
    }
    // The window lies on the screen's free area with room for a title bar and borders, which
    // the offscreen platform does not draw, on any screen from 800 x 600 up.
    void expectOnTheScreen(const QWidget* shown, const std::string& what)
    {
        const QRect free = shown->screen()->availableGeometry();
        if (free.width() < 800 || free.height() < 600)
            return;
        const QRect placed = shown->frameGeometry();
        EXPECT_TRUE(free.contains(placed.marginsAdded(QMargins(4, 32, 4, 4)) & free) &&
                    placed.width() + 8 <= free.width() && placed.height() + 36 <= free.height())
            << what << " at " << placed.x() << "," << placed.y() << " " << placed.width() << "x"
            << placed.height() << " on " << free.width() << "x" << free.height();
    }
    // Opens a modal dialog from the menu and checks it while it is open.
    void expectDialogFits(const char* item)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr) << item;
            seen = true;
            expectFits(dialog, item);
            dialog->close();
        });
        trigger(item);
        EXPECT_TRUE(seen) << item;
    }
};

TEST_P(FontFit, TheMainWindowInEachView)
{
    start();
    window->show();
    expectFits(window.get(), "This month");
    trigger("WindowSmall");
    expectFits(window.get(), "This call");
    trigger("WindowBig");
    trigger("FileLoad");
    // The log's panel covers both figure panels.
    const QWidget* log = window->findChild<QWidget*>(QStringLiteral("Frame3"));
    ASSERT_NE(log, nullptr);
    expectFits(log, "the log");
}

TEST_P(FontFit, TheMainWindowWithDataCharged)
{
    DataTariffFile file = DataTariffFile::defaults();
    file.on = true;
    file.allowanceUnits = 2000;
    file.overPence = 10;
    data.write(DataTariffFileName, file.serialize(NumberStyle::Compact));
    start();
    window->show();
    const QLabel* used = window->findChild<QLabel*>(QStringLiteral("DataUsed"));
    ASSERT_NE(used, nullptr);
    EXPECT_TRUE(used->isVisible());
    expectFits(window.get(), "This month with data");
    trigger("WindowSmall");
    expectFits(window.get(), "This call with data");
}

TEST_P(FontFit, EveryDialog)
{
    start();
    window->show();
    for (const char* item : {"EditPhone", "EditISP", "EditBudget", "EditFollowConnection",
                             "EditWebsites", "HelpUpgrade", "HelpAbout"})
        expectDialogFits(item);
}

// The editors' help, opened over each: every paragraph shows whole.
TEST_P(FontFit, EveryHelpPanel)
{
    start();
    window->show();
    for (const auto& [item, name] : {std::pair{"EditPhone", "Frame2"}, {"EditISP", "Frame1"}}) {
        bool seen = false;
        QTimer::singleShot(0, [&, item = item, name = name] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr) << item;
            auto* help = dialog->findChild<QPushButton*>(QStringLiteral("Command3"));
            const auto* panel = dialog->findChild<QWidget*>(QString::fromLatin1(name));
            if (help && panel) {
                help->click();
                seen = panel->isVisible();
                expectFits(dialog, std::string(item) + " with its help");
            }
            dialog->close();
        });
        trigger(item);
        EXPECT_TRUE(seen) << item;
    }
}

// The year overview's chart cuts none of its words to "...", the months' years under large
// fonts included, and with data charges on, whose cost and bytes the chart draws as well.
TEST_P(FontFit, TheYearOverview)
{
    for (const bool charged : {false, true}) {
        SCOPED_TRACE(charged ? "data charged" : "no data charges");
        if (charged) {
            DataTariffFile charges = DataTariffFile::defaults();
            charges.on = true;
            data.write(DataTariffFileName, charges.serialize(NumberStyle::Compact));
        }
        if (!window)
            start();
        window->show();
        trigger("FileYearOverview");
        auto* overview = window->findChild<YearOverviewWindow*>();
        ASSERT_NE(overview, nullptr);
        // Opened again, it draws its figures anew.
        if (charged)
            overview->showFigures(yearFigures(data.dir(), clock.now().date(), IspPlan{}, regional),
                                  0, regional);
        QApplication::processEvents();
        ASSERT_TRUE(overview->isVisible());
        const auto* view = overview->findChild<QChartView*>();
        ASSERT_NE(view, nullptr);
        bool dataDrawn = false;
        for (const QAbstractSeries* series : overview->chart()->series())
            dataDrawn = dataDrawn || series->name() == YearOverviewWindow::dataUsedName();
        EXPECT_EQ(dataDrawn, charged);
        QStringList cut;
        for (const QGraphicsItem* item : view->scene()->items())
            if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
                text && text->isVisible() &&
                (text->toPlainText().contains(QChar(0x2026)) ||
                 text->toPlainText().contains(QStringLiteral("..."))))
                cut << text->toPlainText();
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
        expectOnTheScreen(overview, "the year overview");
    }
}

// The headings stay larger than the text under them, as they are at the design font (the
// smallest, the About title, by half again; a quarter at least where whole pixels round), and the
// log's fixed-pitch lines are no smaller than the text around them.
TEST_P(FontFit, HeadingsAndTheLogGrowWithTheFont)
{
    start();
    window->show();
    const double body = QApplication::font().pointSizeF();
    for (const auto& [item, heading] : {std::pair{"EditPhone", "Label2"},
                                        {"EditISP", "Label2"},
                                        {"EditBudget", "Label1"},
                                        {"HelpAbout", "Label1"}}) {
        double points = 0;
        QTimer::singleShot(0, [&, heading = heading] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            const auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(heading));
            ASSERT_NE(label, nullptr);
            points = label->font().pointSizeF();
            dialog->close();
        });
        trigger(item);
        EXPECT_GE(points, 1.25 * body) << item;
    }
    trigger("FileLoad");
    for (const char* name : {"List1", "Label19"}) {
        const auto* fixed = window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(fixed, nullptr);
        EXPECT_TRUE(QFontInfo(fixed->font()).fixedPitch()) << name;
        EXPECT_GE(fixed->font().pointSizeF(), body) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontFit, fitCases(), fitCaseName);

} // namespace

// The test environment of every widgets test, on an offscreen screen of the size above.
int main(int argc, char** argv)
{
    return runTestsOnScreen(argc, argv,
                            QRect(0, 0, DIALTALY_TEST_SCREEN_WIDTH, DIALTALY_TEST_SCREEN_HEIGHT));
}
