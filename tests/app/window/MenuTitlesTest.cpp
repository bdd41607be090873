// SPDX-License-Identifier: GPL-3.0-or-later
// Every title of the menu bar shows in each language and each view, under each desktop font
// of the fit cases: none is pushed behind the bar's "»" button, the narrow view included.
#include "FitCases.h"
#include "MainHarness.h"

#include "ui/Language.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenuBar>
#include <QStringList>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

class MenuTitles : public ::testing::TestWithParam<FitCase>, public MainHarness {
protected:
    void SetUp() override
    {
        const FontCase& face = std::get<0>(GetParam());
        QApplication::setFont(QFont(QString::fromLatin1(face.family), face.points));
        const QString language = QString::fromLatin1(std::get<1>(GetParam()));
        if (!language.isEmpty()) {
            ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), language));
        }
        start();
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        removeLanguage();
        QApplication::setFont(designFont());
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

INSTANTIATE_TEST_SUITE_P(Fonts, MenuTitles, fitCases(), fitCaseName);

} // namespace
