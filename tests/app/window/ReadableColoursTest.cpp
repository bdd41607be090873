// SPDX-License-Identifier: GPL-3.0-or-later
// Every window's texts, bars and marks stand out from what is behind them by at least 4.5:1,
// under a light palette and under dark ones, whether the window was opened under the palette
// or the palette changed while it was open; and the light palette keeps the program's colours.
#include "Contrast.h"
#include "MainHarness.h"

#include "CaseName.h"
#include "app/window/ThisMonthPanel.h"
#include "extras/YearOverviewWindow.h"
#include "net/FollowConnectionDialog.h"
#include "tariff/Charges.h"
#include "tariff/GetBudget.h"
#include "tariff/Isp.h"
#include "web/About.h"
#include "web/Upgrades.h"
#include "web/WebList.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QFrame>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMap>
#include <QMouseEvent>
#include <QStyle>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <tuple>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Three parameterised suites open one window per test through a plain function pointer, under an
// application palette set first, then read colours back from the live widgets. The contrast suite
// and the round-trip suite may switch the palette while the window is open; the third compares
// single widgets with fixed colours. The window is owned by the fixture, either as the harness's
// main window or as one kept dialog, and the palette is global to the application, so each suite
// saves and restores it. Palette changes go through usePalette(), which lets the windows react
// before anything is measured.
constexpr double Readable = 4.5;

QPalette lightPalette()
{
    // Asked of the style rather than of QApplication::palette(), which an earlier step may have
    // set to a dark one.
    return QApplication::style()->standardPalette();
}

// A dark palette shaded from its window colour, with light texts.
QPalette darkPalette(const QColor& window, const QColor& text)
{
    QPalette palette(window);
    // setColor() without a colour group sets the active, inactive and disabled groups alike, so
    // disabled texts get the full text colour too.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText})
        palette.setColor(role, text);
    // darker(130) divides the brightness by 1.3: a window grey of 53 gives a base of about 41.
    palette.setColor(QPalette::Base, window.darker(130));
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::Link, QColor(42, 130, 218));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    // Black on this blue is about 5.3:1; white would reach only about 4:1 and miss the threshold.
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

// Fusion's usual dark scheme, and a dimmer one whose window is a lighter grey: a colour made
// to suit only the first would fail on the second.
QPalette dark()
{
    return darkPalette(QColor(53, 53, 53), Qt::white);
}
QPalette dim()
{
    // Text on window is about 7:1 here against about 12:1 in dark(). A mark with a relative
    // luminance of 0.4 shows the difference: about 5.3:1 on the grey of 53, but only about 3.5:1
    // on the grey of 80.
    return darkPalette(QColor(80, 80, 80), QColor(240, 240, 240));
}

// The desktop changing the palette: the windows hear of it from the event loop.
void usePalette(const QPalette& palette)
{
    QApplication::setPalette(palette);
    // Runs the handlers that recolour the open windows before this returns; without it a check
    // could read the colours from before the change.
    QApplication::processEvents();
}

bool isDarkPalette(const QPalette& palette)
{
    // Judged from the colours themselves, so a palette row needs no flag of its own to say which
    // chart theme to expect. Equal luminances count as light.
    return relativeLuminance(palette.color(QPalette::Window)) <
           relativeLuminance(palette.color(QPalette::WindowText));
}

// The figures of twelve months, the last six with calls.
YearFigures someYear(const Regional& regional)
{
    YearFigures figures;
    // The twelfth month is November 1997. Index 6, June 1997, is the first one shown.
    const QDate first(1996, 12, 1);
    for (int i = 0; i < 12; ++i) {
        YearMonth& month = figures.months[static_cast<size_t>(i)];
        month.month = first.addMonths(i);
        month.label = regional.locale().toString(month.month, QStringLiteral("MMM yyyy"));
        month.shown = i >= 6;
        if (!month.shown)
            continue;
        // Grows with the index so that the months differ: June gets 9.00 and 240 minutes, a total
        // of 14.00; November gets 16.50 and 440 minutes, a total of 21.50. Months not shown keep
        // their default charges.
        month.charges.tel = 1.5 * i;
        month.charges.isp = 5;
        month.charges.total = month.charges.tel + month.charges.isp;
        month.charges.minutes = 40 * i;
    }
    return figures;
}

class WindowsFixture : public LondonTime, public MainHarness {
public:
    // Takes ownership and hands back a plain pointer, valid until the next keep() or the end of
    // the fixture. A window kept earlier is destroyed here.
    QWidget* keep(std::unique_ptr<QWidget> opened)
    {
        m_opened = std::move(opened);
        return m_opened.get();
    }
    // The view is given as a pointer to a member of Views, so one function serves every view of
    // the main window. The harness keeps ownership, and start() must come first because the window
    // is used straight after it.
    QWidget* mainWindow(void (Views::*view)())
    {
        start();
        (window->windowViews().*view)();
        return window.get();
    }
    // The arguments are forwarded, so a dialog that takes references gets the fixture's own
    // objects and not copies made on the way.
    template <typename Dialog, typename... Args> QWidget* dialog(Args&&... args)
    {
        return keep(std::make_unique<Dialog>(std::forward<Args>(args)...));
    }

private:
    // A member of the derived class goes before the bases do, so the dialog is destroyed while the
    // harness objects handed to it still exist.
    std::unique_ptr<QWidget> m_opened;
};

void press(QWidget* window, const char* button)
{
    auto* found = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
    // ASSERT leaves only this function: the caller carries on with the unpressed window and the
    // test is already marked as failed.
    ASSERT_NE(found, nullptr) << button;
    // click() runs the connected slots before it returns, so what the button opens is there for
    // the caller.
    found->click();
}

void hover(QWidget* window, const char* name)
{
    auto* target = window->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(target, nullptr) << name;
    const QPointF centre = QRectF(target->rect()).center();
    // A made-up event sent straight to the widget, so the result does not depend on where the real
    // pointer is or on the window being on screen. sendEvent() delivers it at once, which the
    // event needs as it lives on the stack.
    QMouseEvent move(QEvent::MouseMove, centre, target->mapToGlobal(centre), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

QWidget* openThisMonth(WindowsFixture& f)
{
    return f.mainWindow(&Views::showThisMonth);
}
QWidget* openThisCall(WindowsFixture& f)
{
    return f.mainWindow(&Views::showThisCall);
}
QWidget* openLogViewer(WindowsFixture& f)
{
    return f.mainWindow(&Views::openLog);
}
QWidget* openCharges(WindowsFixture& f)
{
    return f.dialog<Charges>(f.data.dir(), f.questions, f.regional);
}
QWidget* openChargesHelp(WindowsFixture& f)
{
    QWidget* editor = openCharges(f);
    press(editor, "Command3");
    // The editor is returned and not the help, since the checks search the whole window and find
    // the help panel among its children.
    return editor;
}
QWidget* openIsp(WindowsFixture& f)
{
    return f.dialog<ISP>(f.data.dir(), f.questions, f.regional);
}
QWidget* openIspHelp(WindowsFixture& f)
{
    QWidget* editor = openIsp(f);
    press(editor, "Command3");
    return editor;
}
QWidget* openBudget(WindowsFixture& f)
{
    return f.dialog<GetBudget>(f.data.dir(), f.questions, f.regional);
}
QWidget* openUpgrades(WindowsFixture& f)
{
    return f.dialog<Upgrades>(f.opener, f.questions);
}
// With the pointer over a link, which lights it.
QWidget* openUpgradesLit(WindowsFixture& f)
{
    QWidget* upgrades = openUpgrades(f);
    hover(upgrades, "Label3");
    return upgrades;
}
QWidget* openAbout(WindowsFixture& f)
{
    return f.dialog<About>();
}
QWidget* openWebSites(WindowsFixture& f)
{
    return f.dialog<weblist>(f.data.dir(), f.questions);
}
QWidget* openFollow(WindowsFixture& f)
{
    return f.dialog<FollowConnectionDialog>(f.data.dir(), f.questions, FollowSettings());
}
QWidget* openYear(WindowsFixture& f)
{
    auto year = std::make_unique<YearOverviewWindow>(f.questions);
    // Filled before keep(), which stores the window as a plain QWidget without showFigures().
    year->showFigures(someYear(f.regional), 20, f.regional);
    return f.keep(std::move(year));
}

struct WindowCase {
    const char* name;
    // A function and not a widget: the tables are built before main() runs, when there is no
    // QApplication and no widget may be made.
    QWidget* (*open)(WindowsFixture&);
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores. With the six palettes these fourteen rows make 84 contrast tests.
const WindowCase Windows[] = {
    {"ThisMonth", openThisMonth},
    {"ThisCall", openThisCall},
    {"LogViewer", openLogViewer},
    {"TelephoneCharges", openCharges},
    {"TelephoneChargesHelp", openChargesHelp},
    {"IspCharges", openIsp},
    {"IspChargesHelp", openIspHelp},
    {"Budget", openBudget},
    {"Upgrades", openUpgrades},
    {"UpgradesLinkLit", openUpgradesLit},
    {"About", openAbout},
    {"WebSites", openWebSites},
    {"FollowConnection", openFollow},
    {"YearOverview", openYear},
};

QString describe(const QWidget* widget)
{
    // Labels add their text, because an object name alone says little in a failure message.
    // colourSnapshot() also uses the result in its keys, so a changed text shows up as a
    // difference there.
    const auto* label = qobject_cast<const QLabel*>(widget);
    return widget->objectName() + (label ? QStringLiteral(" \"") + label->text() + '"' : QString());
}

// Every label with words on show, against what is behind it.
void expectReadableLabels(QWidget* window)
{
    // Counted so that a window whose labels are all hidden or blank fails instead of passing with
    // nothing checked.
    int checked = 0;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // isVisibleTo() asks whether the label would show if the window did, so this works for
        // windows never put on screen and still skips labels inside a hidden panel.
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty())
            continue;
        ++checked;
        const QColor text = textColour(label);
        const QColor behind = backgroundBehind(label);
        EXPECT_GE(contrastRatio(text, behind), Readable)
            << describe(label).toStdString() << ": " << text.name().toStdString() << " on "
            << behind.name().toStdString();
    }
    // The year overview has only its chart and buttons.
    if (!qobject_cast<YearOverviewWindow*>(window)) {
        EXPECT_GT(checked, 0);
    }
}

// Both ends are included and the range does not wrap at 360, so red takes two calls, 0 to 15 and
// 345 to 359. The saturation floor turns away greys, whose hue is -1 or means little.
bool hueWithin(const QColor& colour, int from, int to)
{
    const int hue = colour.toHsl().hslHue();
    return colour.toHsl().hslSaturationF() > 0.4 && hue >= from && hue <= to;
}

// The month's bars: each stands out on the window, the green one (what is left) on the red
// one (what is spent), and the even-pace mark on both and on the window around them.
void expectBarsStandOut(QWidget* window)
{
    auto* panel = window->findChild<ThisMonthPanel*>();
    const auto* logPanel = window->findChild<QWidget*>(QStringLiteral("Frame3"));
    // Windows without the month panel have nothing to check. With the log viewer open the panel
    // still counts as visible although the viewer covers it, hence the second test.
    if (!panel || !panel->isVisibleTo(window) || (logPanel && logPanel->isVisibleTo(window)))
        return;
    // EXPECT because gtest's ASSERT macros work only in functions returning void, and this one
    // returns the box.
    const auto box = [panel](const char* name) {
        const auto* found = panel->findChild<QFrame*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    const QColor behind = backgroundBehind(panel);
    const std::pair<const char*, const char*> bars[] = {{"Shape4", "Shape3"}, {"Shape2", "Shape1"}};
    for (const auto& [leftName, spentName] : bars) {
        const BoxLook left = boxLook(box(leftName));
        const BoxLook spent = boxLook(box(spentName));
        EXPECT_TRUE(hueWithin(left.fill, 90, 150))
            << leftName << " " << left.fill.name().toStdString();
        EXPECT_TRUE(hueWithin(spent.fill, 0, 15) || hueWithin(spent.fill, 345, 359))
            << spentName << " " << spent.fill.name().toStdString();
        EXPECT_GE(standsOut(left, behind), Readable) << leftName;
        EXPECT_GE(standsOut(spent, behind), Readable) << spentName;
        // The box's whole look is passed, not its fill alone: the light palette's pure green on
        // pure red is only about 2.9:1 from fill to fill.
        EXPECT_GE(standsOut(left, spent.fill), Readable) << leftName << " on " << spentName;
    }
    const QFrame* mark = box("BudgetPace");
    ASSERT_FALSE(mark->isHidden());
    const BoxLook pace = boxLook(mark);
    EXPECT_GE(standsOut(pace, behind), Readable);
    // Compared fill to fill, unlike the bars: black reaches about 5.3:1 on pure red and about 15:1
    // on pure green.
    for (const char* bar : {"Shape1", "Shape2"})
        EXPECT_GE(contrastRatio(pace.fill, boxLook(box(bar)).fill), Readable) << bar;
}

// The colours the chart fills its background with: a gradient's every stop.
QList<QColor> chartBackground(const QChart* chart)
{
    QList<QColor> colours;
    const QBrush brush = chart->backgroundBrush();
    // gradient() is null for a plain brush. With a gradient, words may lie over any part of it, so
    // each stop has to be tested.
    if (const QGradient* gradient = brush.gradient())
        for (const QGradientStop& stop : gradient->stops())
            colours << stop.second;
    else
        colours << brush.color();
    return colours;
}

// The chart takes the theme of the palette; its words stand out on its background, and under
// a dark palette so do the budget and hours lines (on the light one they keep their colours).
void expectReadableChart(QWidget* window, bool dark)
{
    auto* year = qobject_cast<YearOverviewWindow*>(window);
    if (!year)
        return;
    const QChart* chart = year->chart();
    EXPECT_EQ(chart->theme(), dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    QList<std::pair<QString, QColor>> marks = {{"title", chart->titleBrush().color()},
                                               {"legend", chart->legend()->labelColor()}};
    for (const QAbstractAxis* axis : chart->axes()) {
        marks.append({axis->titleText() + " labels", axis->labelsBrush().color()});
        marks.append({axis->titleText() + " title", axis->titleBrush().color()});
    }
    // Counts the line series so that the dark case cannot pass by finding none. Under a light
    // palette the condition below skips them all, so the count must stay 0.
    int lines = 0;
    for (QAbstractSeries* series : chart->series())
        if (auto* line = qobject_cast<QLineSeries*>(series); line && dark) {
            marks.append({line->name(), line->pen().color()});
            ++lines;
        }
    EXPECT_EQ(lines, dark ? 2 : 0);
    for (const QColor& behind : chartBackground(chart))
        for (const auto& [what, colour] : marks)
            EXPECT_GE(contrastRatio(colour, behind), Readable)
                << what.toStdString() << ": " << colour.name().toStdString() << " on "
                << behind.name().toStdString();
}

struct PaletteCase {
    const char* name;
    // Functions again, as lightPalette() needs the application's style, which does not exist yet
    // when the table is built.
    QPalette (*palette)();
    // The palette the window is opened under; the case's own comes while it is open.
    QPalette (*openedUnder)();
};

// In the first three rows both palettes are the same, so the window only ever sees one. The last
// three switch while it is open, and DimWhileOpen goes from dark to dark, which catches a window
// that reacts only to a change between light and dark.
const PaletteCase Palettes[] = {
    {"Light", lightPalette, lightPalette},
    {"Dark", dark, dark},
    {"Dim", dim, dim},
    {"DarkWhileOpen", dark, lightPalette},
    {"DimWhileOpen", dim, dark},
    {"LightWhileOpen", lightPalette, dark},
};

// Puts the application's palette back after each test.
class PaletteRestored {
public:
    PaletteRestored() : m_saved(QApplication::palette()) {}
    // Goes through usePalette() so that the change is also worked off before the next test starts.
    ~PaletteRestored() { usePalette(m_saved); }

private:
    QPalette m_saved;
};

// The order of the bases matters: the palette is saved before the harness is built, and put back
// only after WindowsFixture and its windows are gone, since bases are destroyed in reverse. The
// other two suites keep the same order.
class ReadableColours : public ::testing::TestWithParam<std::tuple<PaletteCase, WindowCase>>,
                        public PaletteRestored,
                        public WindowsFixture {};

TEST_P(ReadableColours, EveryTextBarAndMarkStandsOut)
{
    const auto& [palette, windowCase] = GetParam();
    usePalette(palette.openedUnder());
    QWidget* opened = windowCase.open(*this);
    ASSERT_NE(opened, nullptr);
    // Must follow the opening: this is the change that the WhileOpen rows are about.
    usePalette(palette.palette());

    expectReadableLabels(opened);
    expectBarsStandOut(opened);
    expectReadableChart(opened, isDarkPalette(palette.palette()));
}

INSTANTIATE_TEST_SUITE_P(Windows, ReadableColours,
                         ::testing::Combine(::testing::ValuesIn(Palettes),
                                            ::testing::ValuesIn(Windows)),
                         [](const auto& info) {
                             // Gives names such as DarkWhileOpen_Budget in place of bare numbers,
                             // so a failing pair can be read off and run by itself.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// What a window shows, colour by colour: every widget's palette where the program may have
// set one, and the chart's theme and lines.
QMap<QString, QString> colourSnapshot(QWidget* window)
{
    QMap<QString, QString> seen;
    int index = 0;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // The running number keeps apart widgets with the same or no object name. Two snapshots
        // match only if the window lists its children in the same order, so a widget added,
        // removed or moved between them counts as a difference.
        const QString key = QString::number(index++) + QLatin1Char(' ') + describe(widget);
        seen[key] = widget->palette().color(QPalette::WindowText).name() + QLatin1Char(' ') +
                    widget->palette().color(QPalette::Window).name() + QLatin1Char(' ') +
                    QString::number(widget->width());
    }
    // The chart's colours are not in any widget's palette, so they are read from the chart itself.
    if (auto* year = qobject_cast<YearOverviewWindow*>(window)) {
        seen[QStringLiteral("theme")] = QString::number(year->chart()->theme());
        for (QAbstractSeries* series : year->chart()->series())
            if (auto* line = qobject_cast<QLineSeries*>(series))
                seen[line->name()] = line->pen().color().name();
    }
    return seen;
}

class PaletteRoundTrip : public ::testing::TestWithParam<WindowCase>,
                         public PaletteRestored,
                         public WindowsFixture {};

// A window that goes dark and light again shows just what it showed before.
TEST_P(PaletteRoundTrip, BringsBackTheLightColoursExactly)
{
    usePalette(lightPalette());
    QWidget* opened = GetParam().open(*this);
    const QMap<QString, QString> light = colourSnapshot(opened);
    usePalette(dark());
    // Without this, a window that ignored the palette altogether would pass the comparison below.
    EXPECT_NE(colourSnapshot(opened), light) << "nothing changed with the dark palette";
    usePalette(lightPalette());
    EXPECT_EQ(colourSnapshot(opened), light);
}

INSTANTIATE_TEST_SUITE_P(Windows, PaletteRoundTrip, ::testing::ValuesIn(Windows), test::caseNames);

struct LightColourCase {
    const char* name;
    QWidget* (*open)(WindowsFixture&);
    const char* widget;
    // Which palette entry holds the colour: WindowText for words and for the bar's border, Window
    // for fills.
    QPalette::ColorRole role;
    QColor colour;
};

// Defined above the table that copies it, because objects in one source file are initialised from
// top to bottom.
const QColor Navy(0, 0, 128);

const LightColourCase LightColours[] = {
    {"MinimumCharge", openThisCall, "Label12", QPalette::WindowText, Navy},
    {"Rate", openThisCall, "Label20", QPalette::WindowText, Navy},
    {"Date", openThisMonth, "Label2", QPalette::WindowText, Navy},
    {"FreeTimeLeft", openThisMonth, "Shape4", QPalette::Window, QColor(0, 255, 0)},
    {"FreeTimeSpent", openThisMonth, "Shape3", QPalette::Window, QColor(255, 0, 0)},
    {"BudgetLeft", openThisMonth, "Shape2", QPalette::Window, QColor(0, 255, 0)},
    {"BudgetSpent", openThisMonth, "Shape1", QPalette::Window, QColor(255, 0, 0)},
    {"BarBorder", openThisMonth, "Shape1", QPalette::WindowText, Qt::black},
    {"PaceMark", openThisMonth, "BudgetPace", QPalette::Window, Qt::black},
    {"LogHeading", openLogViewer, "Label21", QPalette::WindowText, Navy},
    {"LogColumns", openLogViewer, "Label19", QPalette::Window, QColor(192, 192, 192)},
    {"DayName", openCharges, "Label2", QPalette::WindowText, Navy},
    {"IspTitle", openIsp, "Label2", QPalette::WindowText, Navy},
    {"BudgetPrompt", openBudget, "Label2", QPalette::WindowText, Navy},
    {"HelpPanel", openChargesHelp, "Frame2", QPalette::Window, QColor(192, 192, 192)},
    {"WebSites", openWebSites, "weblist", QPalette::Window, QColor(192, 192, 192)},
    {"AboutNotice", openAbout, "Label4(1)", QPalette::WindowText, Navy},
    {"FollowNote", openFollow, "Label2", QPalette::WindowText, Navy},
    {"Link", openUpgrades, "Label3", QPalette::WindowText, Qt::black},
    {"LitLink", openUpgradesLit, "Label3", QPalette::WindowText, QColor(0, 0, 255)},
    {"Announcement", openUpgrades, "Label6", QPalette::WindowText, QColor(0, 255, 255)},
};

class LightPalette : public ::testing::TestWithParam<LightColourCase>,
                     public PaletteRestored,
                     public WindowsFixture {};

// A light palette keeps the colours the program has always had.
TEST_P(LightPalette, KeepsTheProgramsColours)
{
    const LightColourCase& c = GetParam();
    usePalette(lightPalette());
    QWidget* opened = c.open(*this);
    const QString name = QString::fromLatin1(c.widget);
    // findChild() looks only at descendants, so a row that names the window itself has to be
    // matched first.
    const QWidget* widget =
        opened->objectName() == name ? opened : opened->findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr);
    // Compared as text such as #000080: a failure prints readable colours, and transparency plays
    // no part.
    EXPECT_EQ(widget->palette().color(c.role).name(), c.colour.name());
}

INSTANTIATE_TEST_SUITE_P(Windows, LightPalette, ::testing::ValuesIn(LightColours), test::caseNames);

} // namespace
