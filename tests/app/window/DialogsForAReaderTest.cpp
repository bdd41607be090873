// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog as a screen reader meets it, in English and in German: each control has a name
// and every edit box is told by what it holds, not read as "text 0000"; the editors' help
// panels too.
#include "AccessibleTree.h"
#include "EveryDialog.h"
#include "MainHarness.h"

#include "ui/Language.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

class DialogsForAReader : public ::testing::TestWithParam<const char*>, public MainHarness {
protected:
    void SetUp() override
    {
        const QString language = QString::fromLatin1(GetParam());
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
    }
};

// What a reader would announce without a name in the dialog, and every edit box the walk
// did not reach or reached with no name of its own.
QStringList namelessIn(QWidget* dialog)
{
    const std::vector<AccessibleNode> nodes = accessibleTree(dialog);
    QStringList problems;
    for (const AccessibleNode& node : nodes)
        if (announcedWithoutName(node))
            problems << QString::fromStdString(describe(node));
    for (QLineEdit* box : dialog->findChildren<QLineEdit*>()) {
        if (!box->isVisibleTo(dialog))
            continue;
        const AccessibleNode* node = nodeOf(nodes, box);
        if (!node)
            problems << box->objectName() + QStringLiteral(" not reached");
        else if (node->name.trimmed().isEmpty())
            problems << QString::fromStdString(describe(*node));
    }
    return problems;
}

TEST_P(DialogsForAReader, EveryControlHasAName)
{
    for (const char* item : DialogItems)
        whileOpen(*this, item, [item](QWidget* dialog) {
            const QStringList problems = namelessIn(dialog);
            EXPECT_TRUE(problems.isEmpty())
                << item << ":\n  " << problems.join(QStringLiteral("\n  ")).toStdString();
        });
}

TEST_P(DialogsForAReader, TheHelpPanelsToo)
{
    for (const char* item : {"EditPhone", "EditISP"})
        whileOpen(*this, item, [item](QWidget* dialog) {
            auto* help = dialog->findChild<QPushButton*>(QStringLiteral("Command3"));
            ASSERT_NE(help, nullptr) << item;
            help->click();
            auto* close = dialog->findChild<QPushButton*>(QStringLiteral("Command4"));
            ASSERT_NE(close, nullptr) << item;
            ASSERT_TRUE(close->isVisible()) << item;
            const std::vector<AccessibleNode> nodes = accessibleTree(dialog);
            const QStringList problems = namelessIn(dialog);
            EXPECT_TRUE(problems.isEmpty())
                << item << ":\n  " << problems.join(QStringLiteral("\n  ")).toStdString();
            // The page under the help is not read with it.
            for (const AccessibleNode& node : nodes)
                EXPECT_NE(node.role, QAccessible::EditableText) << item << ": " << node;
            ASSERT_NE(nodeOf(nodes, close), nullptr) << item;
            close->click();
            EXPECT_NE(nodeOf(accessibleTree(dialog), dialog->findChild<QLineEdit*>()), nullptr)
                << item << ": the page did not come back";
        });
}

// No two boxes of a dialog share a name: a reader could not tell them apart.
TEST_P(DialogsForAReader, NoTwoBoxesShareAName)
{
    for (const char* item : DialogItems)
        whileOpen(*this, item, [item](QWidget* dialog) {
            QStringList names;
            for (const AccessibleNode& node : accessibleTree(dialog))
                if (node.role == QAccessible::EditableText)
                    names << node.name.trimmed();
            names.sort();
            for (qsizetype n = 1; n < names.size(); ++n)
                EXPECT_NE(names[n - 1], names[n]) << item;
        });
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogsForAReader, ::testing::Values("", "de"),
                         [](const auto& info) {
                             return std::string(*info.param ? info.param : "en");
                         });

} // namespace
