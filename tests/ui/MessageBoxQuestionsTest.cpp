#include "ui/MessageBoxQuestions.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace dialtaly;

namespace {

struct DefaultCase {
    const char* name;
    std::optional<QuestionDefault> asked; // nothing: the caller does not say
    bool enterAnswers;
};

void PrintTo(const DefaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class DefaultButton : public ::testing::TestWithParam<DefaultCase> {};

// Enter answers with the button the question names as its default; Yes when it names none.
TEST_P(DefaultButton, EnterGivesTheDefaultAnswer)
{
    MessageBoxQuestions box;
    Questions& questions = box;
    QString title;
    QString text;
    bool defaultIsMarked = false;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        title = shown->windowTitle();
        text = shown->text();
        const QMessageBox::StandardButton expected =
            GetParam().enterAnswers ? QMessageBox::Yes : QMessageBox::No;
        defaultIsMarked = shown->defaultButton() == shown->button(expected);
        QTest::keyClick(shown, Qt::Key_Return);
    });
    const bool yes = GetParam().asked
                         ? questions.askYesNo(QStringLiteral("Title"), QStringLiteral("Text?"),
                                              *GetParam().asked)
                         : questions.askYesNo(QStringLiteral("Title"), QStringLiteral("Text?"));
    EXPECT_EQ(yes, GetParam().enterAnswers);
    EXPECT_TRUE(defaultIsMarked);
    EXPECT_EQ(title, u"Title");
    EXPECT_EQ(text, u"Text?");
}

INSTANTIATE_TEST_SUITE_P(Questions, DefaultButton,
                         ::testing::Values(DefaultCase{"YesUnlessSaid", std::nullopt, true},
                                           DefaultCase{"Yes", QuestionDefault::Yes, true},
                                           DefaultCase{"No", QuestionDefault::No, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
