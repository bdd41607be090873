// Every title of the menu bar shows in each language and each view: none is pushed behind the
// bar's "»" button, the narrow view included.
#include "MainHarness.h"

#include "ui/Language.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QStringList>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

class MenuTitles : public ::testing::TestWithParam<const char*>, public MainHarness {
protected:
    void SetUp() override
    {
        const QString language = QString::fromLatin1(GetParam());
        if (language != QLatin1String("en")) {
            ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), language));
        }
        start();
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        removeLanguage();
    }
    // The titles the bar could not lay out whole within its width.
    QStringList hiddenTitles() const
    {
        QMenuBar* bar = window->menuBar();
        QCoreApplication::processEvents();
        QStringList hidden;
        for (QAction* title : bar->actions()) {
            if (!title->isVisible())
                continue;
            const QRect place = bar->actionGeometry(title);
            if (place.isEmpty() || !bar->rect().contains(place))
                hidden << title->text();
        }
        return hidden;
    }
};

TEST_P(MenuTitles, AllShowInEveryView)
{
    for (const char* view : {"WindowBig", "WindowSmall", "FileLoad"}) {
        trigger(view);
        EXPECT_TRUE(hiddenTitles().isEmpty())
            << view << ": " << hiddenTitles().join(QStringLiteral(", ")).toStdString();
        const auto* more =
            window->menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        EXPECT_TRUE(more == nullptr || !more->isVisible()) << view;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuTitles, ::testing::Values("en", "de", "fr", "it"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
