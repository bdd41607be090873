// SPDX-License-Identifier: GPL-3.0-or-later
// The module's windows as the program has them, through the interfaces alone: windows of
// their own under the program's, each chooser where it belongs, and out of the program's
// hands once they are gone.
#include "extras/ExtrasPlugin.h"
#include "extras/TariffComparisonWindow.h"
#include "extras/YearOverviewWindow.h"

#include "CaseName.h"
#include "Locales.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "common/Regional.h"
#include "log/YearFigures.h"
#include "tariff/TariffStore.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// The plugin, what its windows are made with, and the main window they are made under.
struct ModuleFixture {
    // Answers as a cancelled dialog, and notes which of the window's choosers was asked.
    SaveFileChooser chooser(const QString& kind)
    {
        // Notes the kind in the fixture's asked list, so the fixture must outlive every window
        // holding this chooser. The empty path it returns is what makes the windows' choose and
        // save calls give up.
        return [this, kind](QWidget*, const QString&, const QString&, const QString&) {
            asked << kind;
            return QString();
        };
    }

    ExtrasPlugin plugin;
    ScriptedQuestions questions;
    Regional regional = test::british();
    TariffStore current;
    TempDataDir data;
    // Declared after the plugin, questions, settings, tariffs and data folder, so it is destroyed
    // before them: a window still open under it goes while the things it was made with exist.
    std::unique_ptr<QWidget> main = std::make_unique<QWidget>();
    QStringList asked;
};

class ModuleChoosers : public ::testing::Test, public ModuleFixture {};

TEST_F(ModuleChoosers, TheComparisonReadsWithTheOpenChooserAndSavesWithTheSaveChooser)
{
    // The view is not deleted here. Its window is a child of main and goes with it.
    TariffComparisonView* view =
        plugin.newTariffComparison(data.dir(), current, regional, questions, main.get());
    view->setFileChoosers(chooser(QStringLiteral("open")), chooser(QStringLiteral("save")));
    // The interface has no calls for the single choosers, so the test goes down to the concrete
    // window to reach them.
    auto* window = qobject_cast<TariffComparisonWindow*>(&view->widget());
    ASSERT_NE(window, nullptr);

    // Opening and saving are mixed on purpose: with the two choosers swapped, the list below would
    // read save, open, save.
    EXPECT_FALSE(window->chooseTelephoneTariff());
    EXPECT_TRUE(window->saveAsPng().isEmpty());
    EXPECT_FALSE(window->chooseIspPlan());
    EXPECT_EQ(asked, QStringList(
                         {QStringLiteral("open"), QStringLiteral("save"), QStringLiteral("open")}));
}

TEST_F(ModuleChoosers, TheYearOverviewSavesWithTheChooserSet)
{
    YearOverviewView* view = plugin.newYearOverview(questions, main.get());
    view->setFileChooser(chooser(QStringLiteral("save")));
    // Figures are shown before saving, here an empty year.
    view->showFigures(YearFigures{}, 40, regional);
    auto* window = qobject_cast<YearOverviewWindow*>(&view->widget());
    ASSERT_NE(window, nullptr);

    EXPECT_TRUE(window->saveAsPng().isEmpty());
    EXPECT_EQ(asked, QStringList({QStringLiteral("save")}));
}

// A window the module made, as the program holds it.
struct Held {
    // Dangles once the window is gone, so the tests use it only before that.
    QWidget* widget;
    std::function<bool()> open; // what the program's OpenView says
};

template <typename View> Held held(View* view)
{
    // Shared, because a std::function may be copied: the copies then ask one and the same
    // OpenView, which lives as long as the last of them.
    auto open = std::make_shared<OpenView<View>>(view);
    // True only when get() and the conversion to bool both say that the window is there.
    return {&view->widget(), [open] { return open->get() != nullptr && bool(*open); }};
}

struct WindowCase {
    const char* what;
    // Takes the fixture as an argument because the rows are built when the tests are registered,
    // before there is a fixture to capture.
    std::function<Held(ModuleFixture&)> make;
    const char* objectName;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

// The two ways a window goes: closed on its own, or destroyed as a child of the main window.
enum class Gone { Closed, WithTheMainWindow };

class ModuleWindow : public ::testing::TestWithParam<std::tuple<WindowCase, Gone>>,
                     public ModuleFixture {};

TEST_P(ModuleWindow, IsAWindowOfItsOwnUnderTheMainWindowAndNullOnceGone)
{
    const Held window = std::get<0>(GetParam()).make(*this);
    EXPECT_EQ(window.widget->parentWidget(), main.get());
    // A widget with a parent is drawn inside it unless it has a window flag, so having the parent
    // above does not already prove this.
    EXPECT_TRUE(window.widget->isWindow());
    EXPECT_EQ(window.widget->objectName(), QLatin1String(std::get<0>(GetParam()).objectName));
    EXPECT_TRUE(window.open());

    if (std::get<1>(GetParam()) == Gone::Closed) {
        window.widget->setAttribute(Qt::WA_DeleteOnClose);
        window.widget->show();
        window.widget->close();
        // Closing with WA_DeleteOnClose only posts the deletion, and no event loop runs here to
        // carry it out. Without this line the window would still exist at the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
        // Destroying the parent deletes its child windows at once, so no posted event has to be
        // sent.
        main.reset();
    }
    EXPECT_FALSE(window.open());
}

INSTANTIATE_TEST_SUITE_P(
    Extras, ModuleWindow,
    ::testing::Combine(::testing::Values(WindowCase{"year overview",
                                                    [](ModuleFixture& f) {
                                                        return held(f.plugin.newYearOverview(
                                                            f.questions, f.main.get()));
                                                    },
                                                    "YearOverview"},
                                         WindowCase{"tariff comparison",
                                                    [](ModuleFixture& f) {
                                                        return held(f.plugin.newTariffComparison(
                                                            f.data.dir(), f.current, f.regional,
                                                            f.questions, f.main.get()));
                                                    },
                                                    "CompareTariffs"}),
                       ::testing::Values(Gone::Closed, Gone::WithTheMainWindow)),
    [](const auto& info) {
        // Each window is run with both ways of going, so its name alone would occur twice. The
        // ending keeps the test names unique, as GoogleTest requires.
        return caseName(std::get<0>(info.param).what) +
               (std::get<1>(info.param) == Gone::Closed ? "_Closed" : "_WithTheMainWindow");
    });

} // namespace
